#pragma once

#include "forms/framework/larkfont.h"

#include <wx/dialog.h>

class CPropOb;
class wxColourPickerCtrl;
class wxFontPickerCtrl;

// The designer's colour and font dialogs: the toolkit's picker with one
// extra button (28546) for no specific value, which ends the dialog with
// Cancel and sets the flag that tells it from a plain Cancel.
inline constexpr int kLarkNoValueButton = 28546;

// Sent to the font dialog's window to notify when Apply (1026) is pressed
// (the font dialog's message 0x8100).
wxDECLARE_EVENT(LARK_EVT_FONT_APPLY, wxCommandEvent);

class CLarkColorDlg : public wxDialog {
public:
  // initial: a COLORREF, -1 automatic. The item is the one that opened the dialog.
  CLarkColorDlg(wxWindow* parent, PVInt32 initial, CPropOb* item);
  PVInt32 GetColor() const;
  bool ChoseNone() const { return m_bNone; }
  CPropOb* GetItem() const { return m_pItem; }

private:
  wxColourPickerCtrl* m_pPicker;
  CPropOb* m_pItem;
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
