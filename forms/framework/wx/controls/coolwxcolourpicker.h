#pragma once

#include "forms/framework/controls/colourpicker.h"
#include "forms/framework/wx/controls/coolwxcombo.h"

// "More Colors..." on the toolkit: the colour dialog with the 16 custom
// colours; a dialog that cannot be shown gives the failure text in a message box.
class CoolWxColourDialog : public ICoolColourDialog {
public:
  explicit CoolWxColourDialog(wxWindow* parent) : m_pParent(parent) {}
  Result Run(PVUInt32 initial, CoolCustomColours* custom) override;
  void ShowFailure(const std::u16string& text) override;

private:
  wxWindow* m_pParent;
};

// The colour button's window. Displays are true colour: no palette is built
// or realised, and the palette messages have nothing to do.
class CoolWxColourPicker : public CoolWxCombo {
public:
  CoolWxColourPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(100, 21));

  CColourPicker& Picker() { return static_cast<CColourPicker&>(Logic()); }
  // The colour dialog the popups use; the toolkit's by default.
  void SetColourDialog(ICoolColourDialog* dialog) { Picker().SetColourDialog(dialog ? dialog : &m_dialog); }

  // How a colour popup draws its swatches: the cell shrunk by 2, a button-shadow outline filled with the colour.
  static void DrawSwatch(wxDC& dc, const CCoolComboPopup& popup, int cell, const wxRect& rect, bool enabled);

protected:
  void DrawBody(wxDC& dc, const wxRect& inner) override;
  CCoolComboPopup* OpenPopupWindow(std::unique_ptr<CCoolComboPopup> popup, const CoolPopupParams& params) override;

private:
  void DrawColourFace(wxDC& dc, const wxRect& rect);

  CoolWxColourDialog m_dialog;
};
