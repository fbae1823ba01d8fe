#pragma once

#include "forms/framework/larkcustomcolors.h"
#include "forms/framework/larkfont.h"
#include "forms/framework/wx/controls/coolwxcolourpicker.h"

#include <wx/dialog.h>

class CPropOb;
class wxBitmapButton;
class wxFontPickerCtrl;

// The designer's colour and font dialogs: the toolkit's picker with one
// extra button (28546) for no specific value, which ends the dialog with
// Cancel and sets the flag that tells it from a plain Cancel.
inline constexpr int kLarkNoValueButton = 28546;

// Sent to the font dialog's window to notify when Apply (1026) is pressed
// (the font dialog's message 0x8100).
wxDECLARE_EVENT(LARK_EVT_FONT_APPLY, wxCommandEvent);

// The colour dialog shows the colour on a swatch that opens the system
// colour dialog with the view's custom colours, which it changes in place.
class CLarkColorDlg : public wxDialog {
public:
  // initial: a COLORREF, -1 automatic. The item is the one that opened the
  // dialog; custom: the view's custom colours, null for the system's own.
  CLarkColorDlg(wxWindow* parent, PVInt32 initial, CPropOb* item, LarkCustomColors* custom = nullptr);
  PVInt32 GetColor() const { return m_color; }
  bool ChoseNone() const { return m_bNone; }
  CPropOb* GetItem() const { return m_pItem; }
  // The system colour dialog at the colour; true when it gave a colour.
  bool ChooseColor();
  // The system colour dialog the swatch opens; null: the toolkit's.
  void SetColourDialog(ICoolColourDialog* dialog) { m_pColourDialog = dialog ? dialog : &m_systemDialog; }

private:
  void ShowColor();

  CoolWxColourDialog m_systemDialog;
  ICoolColourDialog* m_pColourDialog;
  wxBitmapButton* m_pSwatch;
  CPropOb* m_pItem;
  LarkCustomColors* m_pCustom;
  PVInt32 m_color;
  bool m_bNone = false;
};

class CLarkFontDlg : public wxDialog {
public:
  static constexpr int kApply = 1026;
  // notify: the window told of Apply; none for no Apply.
  CLarkFontDlg(wxWindow* parent, const LarkLogFont& font, wxWindow* notify);
  LarkLogFont GetLogFont() const;
  bool ChoseNone() const { return m_bNone; }

private:
  wxFontPickerCtrl* m_pPicker;
  wxWindow* m_pNotify;
  LarkLogFont m_initial;
  bool m_bNone = false;
};

// Runs the font dialog on a copy of the font: true after OK (the font
// takes the choice) or after the no-value button (the font becomes all
// zero); false after Cancel (the font is unchanged).
bool LarkChooseFont(wxWindow* parent, LarkLogFont& font, wxWindow* notify);
