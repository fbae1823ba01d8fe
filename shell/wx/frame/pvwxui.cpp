/*
 * Answers the program's questions with modal wx dialogs and turns each result back into the
 * caller's terms: a button code, an index, a bool or an optional text. The dialogs take their
 * parent from pvDialogOwner, live on the stack and block the caller until they are answered.
 * Message boxes pass through dialogStyle on the way in and answerOf on the way out, and the two
 * must agree on which wx button stands for which answer.
 */
#include "shell/wx/frame/pvwxui.h"

#include "platform/ui/pvmsgbox.h"
#include "platform/wx/pvwxtext.h"
#include "shell/startup/pvsplash.h"
#include "shell/wx/dialogs/pvwxpromptdialog.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

wxWindow* pvDialogOwner() {
  // The splash stays on top: a question asked while it shows would lie under it.
  PVSplashNotify(kSplashCloseRequested);
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

namespace {

long dialogStyle(unsigned style) {
  long out = 0;
  switch (style & pvmb::kButtonMask) {
    case pvmb::kOkCancel: out = wxOK | wxCANCEL; break;
    case pvmb::kYesNoCancel: out = wxYES_NO | wxCANCEL; break;
    case pvmb::kYesNo: out = wxYES_NO; break;
    case pvmb::kRetryCancel:
    // The message dialog has no Retry or Abort button of its own, so OK and Cancel stand in;
    // ShowMessageBox relabels them and answerOf translates them back.
    case pvmb::kAbortRetryIgnore: out = wxOK | wxCANCEL; break;
    default: out = wxOK; break;
  }
  switch (style & pvmb::kIconMask) {
    case pvmb::kIconStop: out |= wxICON_ERROR; break;
    case pvmb::kIconQuestion: out |= wxICON_QUESTION; break;
    case pvmb::kIconWarning: out |= wxICON_WARNING; break;
    case pvmb::kIconInformation: out |= wxICON_INFORMATION; break;
    default: break;
  }
  return out;
}

// The same wx result means different things by button set: wxID_CANCEL is kAbort for
// kAbortRetryIgnore and kCancel otherwise, and wxID_OK is kRetry for both retry sets and kOk for
// the others. The style must therefore be the one the dialog was built from.
int answerOf(int result, unsigned style) {
  const unsigned buttons = style & pvmb::kButtonMask;
  switch (result) {
    case wxID_YES: return pvid::kYes;
    case wxID_NO: return pvid::kNo;
    case wxID_CANCEL: return buttons == pvmb::kAbortRetryIgnore ? pvid::kAbort : pvid::kCancel;
    default:
      if (buttons == pvmb::kRetryCancel || buttons == pvmb::kAbortRetryIgnore) return pvid::kRetry;
      return pvid::kOk;
  }
}

}  // namespace

int PVWxUserInterface::ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) {
  wxMessageDialog dialog(pvDialogOwner(), pvToWx(text), pvToWx(caption), dialogStyle(style));
  if ((style & pvmb::kButtonMask) == pvmb::kRetryCancel) dialog.SetOKCancelLabels("&Retry", "Cancel");
  if ((style & pvmb::kButtonMask) == pvmb::kAbortRetryIgnore) dialog.SetOKCancelLabels("&Retry", "&Abort");
  return answerOf(dialog.ShowModal(), style);
}

int PVWxUserInterface::ShowNotice(std::u16string_view caption, std::u16string_view text,
                                  const std::vector<std::u16string>& buttons) {
  // The result is an index into buttons: Yes is 0, No is 1, Cancel is 2. With fewer than three
  // there is no Cancel button, and a result other than Yes counts as 1. Entries past the third are
  // ignored; with fewer than two the toolkit's own Yes and No labels stay.
  const bool three = buttons.size() >= 3;
  wxMessageDialog dialog(pvDialogOwner(), pvToWx(text), pvToWx(caption),
                         (three ? wxYES_NO | wxCANCEL : wxYES_NO) | wxICON_WARNING);
  if (three) dialog.SetYesNoCancelLabels(pvToWx(buttons[0]), pvToWx(buttons[1]), pvToWx(buttons[2]));
  else if (buttons.size() == 2) dialog.SetYesNoLabels(pvToWx(buttons[0]), pvToWx(buttons[1]));
  switch (dialog.ShowModal()) {
    case wxID_YES: return 0;
    case wxID_NO: return 1;
    default: return three ? 2 : 1;
  }
}

bool PVWxUserInterface::Confirm(std::u16string_view question, std::u16string_view caption,
                                std::u16string_view detail) {
  wxMessageDialog dialog(pvDialogOwner(), pvToWx(question), pvToWx(caption), wxYES_NO | wxICON_QUESTION);
  if (!detail.empty()) dialog.SetExtendedMessage(pvToWx(detail));
  return dialog.ShowModal() == wxID_YES;
}

std::optional<std::u16string> PVWxUserInterface::ChooseFile(std::u16string_view title, std::u16string_view filter) {
  wxFileDialog dialog(pvDialogOwner(), pvToWx(title), wxEmptyString, wxEmptyString, pvToWx(filter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return pvFromWx(dialog.GetPath());
}

std::optional<std::u16string> PVWxUserInterface::AskText(std::u16string_view prompt, std::u16string_view title,
                                                         std::u16string_view initial) {
  return AskSizedText(prompt, title, initial, -1, -1);
}

std::optional<std::u16string> PVWxUserInterface::AskSizedText(std::u16string_view prompt, std::u16string_view title,
                                                              std::u16string_view initial, int width, int maxLength) {
  PVWxPromptDialog dialog(pvDialogOwner(), prompt, initial, width, maxLength, title);
  // Cancelling gives nullopt, which the caller can tell from a text that was confirmed while
  // empty.
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.Text();
}

std::optional<std::u16string> PVWxUserInterface::AskPassword(std::u16string_view prompt, std::u16string_view title) {
  PVWxPromptDialog dialog(pvDialogOwner(), prompt, u"", -1, -1, title, true);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.Text();
}

void PVWxUserInterface::Beep() { wxBell(); }

void PVWxUserInterface::ShowStatusText(std::u16string_view text) {
  if (showStatus) showStatus(text);
}
