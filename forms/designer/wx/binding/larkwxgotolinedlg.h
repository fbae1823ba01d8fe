#pragma once

#include "forms/designer/binding/larkgotoline.h"

#include <wx/dialog.h>

#include <optional>

class wxTextCtrl;

// The go-to-line dialog on the toolkit: the prompt and the line's edit.
// OK, Enter and closing the window take a valid line; an invalid one keeps
// the dialog with the message.
class CLarkWxGoToLineDlg : public wxDialog {
public:
  CLarkWxGoToLineDlg(wxWindow* parent, CLarkGoToLineDlg& data);
  wxTextCtrl& LineEdit() { return *m_pEdit; }
  // The typed line taken, or the message shown; true when taken.
  bool TakeLine();

private:
  CLarkGoToLineDlg& m_data;
  wxTextCtrl* m_pEdit;
};

// The dialog run modally with the data's value offered; the line chosen, none when cancelled.
std::optional<int> LarkAskGoToLine(wxWindow* parent, CLarkGoToLineDlg& data);
