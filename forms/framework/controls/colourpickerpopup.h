#pragma once

#include "forms/framework/controls/colourtable.h"
#include "forms/framework/controls/coolcombopopup.h"

#include <array>

using CoolCustomColours = std::array<PVUInt32, 16>;

// The system colour dialog as the colour popup uses it.
class ICoolColourDialog {
public:
  struct Result {
    // The chosen colour; none on cancel.
    std::optional<PVUInt32> colour;
    // The dialog could not be shown.
    bool failed = false;
  };
  // Opens fully, at the initial colour, with the custom colours when given (edited in place).
  virtual Result Run(PVUInt32 initial, CoolCustomColours* custom) = 0;
  virtual void ShowFailure(const std::u16string& text) = 0;

protected:
  ~ICoolColourDialog() = default;
};

// The popup of the colour picker: cells are colour swatches; the default
// item is "no colour" and any extra item opens the colour dialog.
class CColourPickerPopup : public CCoolComboPopup {
public:
  CColourPickerPopup();

  void Init() override;
  // Before Create: the colours of the cells, the current colour and the custom colours (or none).
  void SetColours(std::vector<PVUInt32> colours, PVUInt32 current, CoolCustomColours* custom);
  void SetColourDialog(ICoolColourDialog* dialog) { m_pDialog = dialog; }
  bool Create(const CoolPopupParams& params, ICoolPopupWindow& window, const CoolPopupMetrics& metrics) override;

  void SelectDefault() override;
  void SelectExtra(int extra) override;
  void SelectCell(int cell) override;
  void NotifyHot(int cell) override;
  LarkSize MeasureCell() const override;
  void OnKillFocus() override;

  void SetColour(PVUInt32 colour);
  PVUInt32 GetColour() const { return m_crCurrent; }
  void SetCustomColours(CoolCustomColours* custom) { m_pCustom = custom; }
  // -1: the default item; a colour of the table: its first cell; any other:
  // the first extra item when there is one, else none.
  int FindColour(PVUInt32 colour) const;
  PVUInt32 ColourOf(int cell) const { return m_colours.at(std::size_t(cell)); }
  bool IsDialogShowing() const { return m_bDialogShowing; }

  static constexpr PVUInt32 kDialogStartColour = CoolRGB(255, 128, 128);

private:
  int FindColourIn(PVUInt32 colour, bool hasExtras) const;

  std::vector<PVUInt32> m_colours;
  CoolCustomColours* m_pCustom = nullptr;
  PVUInt32 m_crCurrent = kCoolNoColour;
  bool m_bDialogShowing = false;
  std::u16string m_strFailure;
  ICoolColourDialog* m_pDialog = nullptr;
};
