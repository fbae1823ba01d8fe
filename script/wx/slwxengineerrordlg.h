#pragma once

#include "script/engine/slengineerrordlg.h"

#include <functional>

#include <wx/dialog.h>

class wxStaticText;

// The engine error dialogs in the window system, laid out as their templates
// (217 x 77 dialog units): the message over Continue, End and Debug for a
// run-time error, over End alone for a syntax error. A button ends the
// dialog with its own id; closing it otherwise gives the cancel answer.
class SLWxEngineErrorDlg : public wxDialog {
public:
  SLWxEngineErrorDlg(wxWindow* parent, const CSLEngineErrorDlg& logic);

  // The answer: a button's id, or the cancel answer.
  int GetAnswer() const { return answer_; }
  wxStaticText* GetMessageText() const { return message_; }

private:
  wxStaticText* message_ = nullptr;
  int answer_;
};

// Makes these dialogs the ones CSLEngineErrorDlg runs; onShown (for tests)
// is called once each dialog is up.
void slInstallWxEngineErrorDialog(std::function<void(SLWxEngineErrorDlg&)> onShown = {});
