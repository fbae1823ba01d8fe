// The engine error dialogs as windows: their buttons by template, the Debug
// button disabled without a debugger, and the answer of each button.
#include "script/wx/slwxengineerrordlg.h"

#include "platform/ui/pvmsgbox.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include <vector>

namespace {

// The runner is static and outlives a test, while hooks below hold references to a test's locals,
// so it is emptied after each test.
struct EngineErrorDialog : ::testing::Test {
  ~EngineErrorDialog() override { CSLEngineErrorDlg::SetRunner({}); }
};

// Null both when no window has the id and when that window is no wxButton; the tests read null as
// a button the template lacks.
wxButton* buttonOf(wxDialog& dialog, int id) { return dynamic_cast<wxButton*>(dialog.FindWindow(id)); }

// Builds the click by hand; as a command event it travels from the button up to the dialog. The
// dialog must have the button.
void press(wxDialog& dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(buttonOf(dialog, id));
  buttonOf(dialog, id)->GetEventHandler()->ProcessEvent(click);
}

TEST_F(EngineErrorDialog, RunTimeErrorsOfferContinueEndAndADisabledDebug) {
  std::vector<int> shown;
  bool debugEnabled = true;
  wxString message;
  // The hook must be in place before DoModal, and it presses a button itself so that DoModal comes
  // back with an answer.
  slInstallWxEngineErrorDialog([&](SLWxEngineErrorDlg& dialog) {
    for (int id : {CSLEngineErrorDlg::kContinue, CSLEngineErrorDlg::kEnd, CSLEngineErrorDlg::kDebug})
      if (buttonOf(dialog, id)) shown.push_back(id);
    debugEnabled = buttonOf(dialog, CSLEngineErrorDlg::kDebug)->IsEnabled();
    message = dialog.GetMessageText()->GetLabel();
    press(dialog, CSLEngineErrorDlg::kContinue);
  });
  CSLEngineErrorDlg logic(CSLEngineErrorDlg::kRunTimeTemplate, nullptr);
  logic.SetMessage(u"Line 2, character 4.\nBoom");
  logic.SetNoDebugger(true);
  EXPECT_EQ(logic.DoModal(), CSLEngineErrorDlg::kContinue);
  // The order is that of the loop in the hook, not of the buttons on the screen; a missing button
  // would shorten the list.
  EXPECT_EQ(shown, (std::vector<int>{CSLEngineErrorDlg::kContinue, CSLEngineErrorDlg::kEnd, CSLEngineErrorDlg::kDebug}));
  EXPECT_FALSE(debugEnabled);
  EXPECT_EQ(message, "Line 2, character 4.\nBoom");
}

TEST_F(EngineErrorDialog, SyntaxErrorsOfferEndAlone) {
  bool onlyEnd = false;
  slInstallWxEngineErrorDialog([&](SLWxEngineErrorDlg& dialog) {
    onlyEnd = buttonOf(dialog, CSLEngineErrorDlg::kEnd) && !buttonOf(dialog, CSLEngineErrorDlg::kContinue) &&
              !buttonOf(dialog, CSLEngineErrorDlg::kDebug);
    EXPECT_EQ(dialog.GetTitle(), "Syntax Error");
    press(dialog, CSLEngineErrorDlg::kEnd);
  });
  CSLEngineErrorDlg logic(CSLEngineErrorDlg::kSyntaxTemplate, nullptr);
  EXPECT_EQ(logic.DoModal(), CSLEngineErrorDlg::kEnd);
  EXPECT_TRUE(onlyEnd);
}

TEST_F(EngineErrorDialog, ClosingItOtherwiseIsTheCancelAnswer) {
  // Ends the dialog without a button: wxID_CANCEL must come out of DoModal as the program's own
  // pvid::kCancel.
  slInstallWxEngineErrorDialog([](SLWxEngineErrorDlg& dialog) { dialog.EndModal(wxID_CANCEL); });
  CSLEngineErrorDlg logic(CSLEngineErrorDlg::kRunTimeTemplate, nullptr);
  EXPECT_EQ(logic.DoModal(), pvid::kCancel);
}

}  // namespace
