#pragma once

#include "forms/framework/controls/colourpickerpopup.h"
#include "forms/framework/controls/coolcombo.h"

// How the picker's face shows its colour.
struct CoolColourFace {
  // The fill; the button face for no colour.
  PVUInt32 fill = 0;
  // No colour of its own: an outline in button shadow, not black.
  bool dimmed = false;
  // Etched: button highlight, then button shadow one pixel smaller.
  bool etched = false;
  bool outline = false;
};

// The colour button: a combo whose body shows a colour and whose popup
// offers the colour table, "Automatic" and "More Colors...".
class CColourPicker : public CCoolCombo {
public:
  CColourPicker();

  // Copies the table (the standard one when empty); the cell count follows it.
  bool SetColours(std::span<const COLOURENTRY> table);
  void SetColour(PVUInt32 colour);
  PVUInt32 GetColour() const { return m_crColour; }
  PVUInt32 GetLastColour() const { return m_crLast; }
  void SetCustomColours(CoolCustomColours* custom);
  const std::vector<COLOURENTRY>& GetTable() const { return m_table; }
  // The dialog "More Colors..." opens in the popups this picker makes.
  void SetColourDialog(ICoolColourDialog* dialog) { m_pDialog = dialog; }

  void OpenPopup() override;
  void OnBodyClick() override;
  std::intptr_t OnSelect(PVInt32 value) override;
  std::intptr_t OnSelectDefault() override;
  std::intptr_t OnHotChange(PVInt32 value) override;
  std::intptr_t OnCoolNotify(const NMCOOLCOMBO& record) override;
  virtual std::intptr_t OnCustomColours(const NMCOOLCOMBO& record, PVInt32 value);

  CoolColourFace FaceLook(PVUInt32 buttonFace, bool disabled) const;
  CColourPickerPopup* ColourPopup() const { return static_cast<CColourPickerPopup*>(Popup()); }

  // Settings the owner makes.
  bool m_bLastColourMode = false;
  bool m_bSwatchUnderImage = false;

private:
  PVUInt32 m_crColour = kCoolNoColour;
  PVUInt32 m_crLast = kCoolNoColour;
  CoolCustomColours* m_pCustom = nullptr;
  std::vector<COLOURENTRY> m_table;
  ICoolColourDialog* m_pDialog = nullptr;
};
