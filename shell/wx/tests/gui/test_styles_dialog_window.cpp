// The Styles dialog (20841) on Debian's DocBook sample: its list, Delete,
// Undo and Redo as commands of the document, and Cancel taking back
// exactly what was done in the dialog.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/document/pvdochistory.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "shell/wx/tests/gui/authorfixture.h"
#include "styleeditor/wx/pvwxnewstyle.h"
#include "styleeditor/wx/pvwxstylelist.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

// Works the modal Styles dialog from inside its own event loop and compares the list, the user's
// copy of the sheet and the document's history before and after. The deletions made in the dialog
// are steps of the document's history, so Cancel has to take back just those and stop at the step
// that was current on opening, while OK leaves them to be undone later. The last test goes one
// dialog deeper, into the selector dialog that New opens.
constexpr const char* kStylesSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

class StylesDialogTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    AuthorRoadTest::SetUp();
    if (!std::filesystem::exists(kStylesSample)) GTEST_SKIP() << "docbook-xml is installed by scripts/install-deps.sh";
    StartWith(kStylesSample, "test-4.5.xml");
    // The edits are written to this copy in the per-user folder, under the same file name as the
    // program's sheet.
    copy_ = pvToUtf8(pvPerUserFolder()) + "/docbookx.css";
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Dispatch(int id, const char16_t* text = nullptr) {
    PVCommand command(id, nullptr);
    // Command 467 needs the selector as its string; the command that opens the dialog is sent
    // without one, and the call then lasts until the dialog closes.
    if (text) command.SetString(text);
    pvDispatchCommand(Editor(), command);
    pvguitest::PumpEvents();
  }
  static void Press(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    // A fatal assertion leaves only this helper, and the caller goes on with its next line.
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
  }
  static bool Enabled(wxDialog& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }

  std::string copy_;
};

TEST_F(StylesDialogTest, ThreeDeletesThenCancelLeaveTheSheetAndTheHistoryAsTheyWere) {
  // An edit before the dialog opens, which the dialog must never take back.
  Dispatch(467, u"qandaentry");
  // Kept as a pointer, so the check at the end asks for the very same operation and not merely a
  // similar one.
  const PVOperation* before = Editor().GetHistory()->GetCurrent();
  ASSERT_NE(before, nullptr);
  const std::string opened = readFile(copy_);
  // Shows that the first deletion did write the user's copy; otherwise the comparison after Cancel
  // could be between two empty strings.
  ASSERT_FALSE(opened.empty());

  bool ran = false;
  // Runs once the dialog's event loop is going, since the dispatch further down blocks until the
  // dialog is closed.
  wxTheApp->CallAfter([&] {
    PVWxStyleListDlg* dialog = PVWxStyleListDlg::GetRunning();
    ASSERT_NE(dialog, nullptr);
    ran = true;
    EXPECT_FALSE(Enabled(*dialog, PVWxStyleListDlg::kUndo)) << "the history's own operation is not the dialog's";
    EXPECT_FALSE(Enabled(*dialog, PVWxStyleListDlg::kRedo));
    wxListBox& list = *dialog->GetList();
    // Every selector once, case ignored; the last rule's first.
    for (unsigned i = 0; i < list.GetCount(); ++i)
      for (unsigned j = i + 1; j < list.GetCount(); ++j)
        EXPECT_FALSE(pvEqualNoCase(pvFromWx(list.GetString(i)), pvFromWx(list.GetString(j)))) << list.GetString(i);
    EXPECT_EQ(list.GetString(0), "$PROCINS");
    const unsigned count = list.GetCount();
    const wxString first = list.GetString(0);
    // Nothing is selected again between the presses, so the dialog itself must leave a rule
    // selected after each deletion for the next press to work on.
    for (int n = 0; n < 3; ++n) Press(*dialog, PVWxStyleListDlg::kDelete);  // no question asked
    EXPECT_EQ(list.GetCount(), count - 3);
    EXPECT_EQ(list.FindString(first), wxNOT_FOUND);
    EXPECT_TRUE(Enabled(*dialog, PVWxStyleListDlg::kUndo));
    // Redo becomes available only after an undo, as the steps below show.
    EXPECT_FALSE(Enabled(*dialog, PVWxStyleListDlg::kRedo));
    Press(*dialog, PVWxStyleListDlg::kUndo);
    // Three deletions less one undone leave count - 2 entries; the redo that follows makes it
    // count - 3 again.
    EXPECT_EQ(list.GetCount(), count - 2) << "Undo brings the rule back";
    EXPECT_TRUE(Enabled(*dialog, PVWxStyleListDlg::kRedo));
    Press(*dialog, PVWxStyleListDlg::kRedo);
    EXPECT_EQ(list.GetCount(), count - 3);
    pvguitest::WaitUntilShownWindowsPainted();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "styles_dialog").empty());
    // Three deletions are in force at this point, after one of them was undone and redone, and
    // Cancel has to take back all three.
    Press(*dialog, wxID_CANCEL);
  });
  Dispatch(20841);
  ASSERT_TRUE(ran) << "the dialog did not open";
  EXPECT_EQ(readFile(copy_), opened) << "the sheet as it was at opening";
  // The earlier deletion of qandaentry is still the current step, so Cancel did not go back too
  // far.
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), before) << "the history as it was";
}

TEST_F(StylesDialogTest, OkKeepsTheChangesAsEntriesOfTheHistory) {
  wxTheApp->CallAfter([&] {
    PVWxStyleListDlg* dialog = PVWxStyleListDlg::GetRunning();
    ASSERT_NE(dialog, nullptr);
    Press(*dialog, PVWxStyleListDlg::kDelete);
    // Ends the dialog with the OK result directly, without pressing the button.
    dialog->EndModal(wxID_OK);
  });
  Dispatch(20841);
  ASSERT_NE(Editor().GetHistory()->GetCurrent(), nullptr);
  EXPECT_EQ(readFile(copy_).find("$PROCINS"), std::string::npos);
  // The rule is in the copy again after this command, so a deletion made in the dialog can still
  // be undone once it has closed.
  Dispatch(57643);
  EXPECT_NE(readFile(copy_).find("$PROCINS"), std::string::npos);
}

TEST_F(StylesDialogTest, TheNewStyleSelectorOffersASectionItselfAndAnEmptyFieldChangesNothing) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    PVWxStyleListDlg* dialog = PVWxStyleListDlg::GetRunning();
    ASSERT_NE(dialog, nullptr);
    // Queued before New is pressed, because that press blocks in the selector dialog's own loop,
    // and this inner part runs there.
    wxTheApp->CallAfter([&] {
      PVWxNewStyleDlg* selector = PVWxNewStyleDlg::GetRunning();
      ASSERT_NE(selector, nullptr);
      ran = true;
      auto* element = dynamic_cast<wxChoice*>(selector->FindWindow(PVWxNewStyleDlg::kElement));
      auto* parent = dynamic_cast<wxChoice*>(selector->FindWindow(PVWxNewStyleDlg::kParent));
      auto* field = dynamic_cast<wxTextCtrl*>(selector->FindWindow(PVWxNewStyleDlg::kSelector));
      ASSERT_TRUE(element && parent && field);
      element->SetStringSelection("section");
      // Selecting in a wxChoice from code sends no event, so the choice event is sent by hand to
      // make the dialog react.
      wxCommandEvent chosen(wxEVT_CHOICE, PVWxNewStyleDlg::kElement);
      chosen.SetEventObject(element);
      element->ProcessWindowEvent(chosen);
      // A section may stand within a section, so the chosen element must be offered as its own
      // parent as well.
      EXPECT_NE(parent->FindString("section"), wxNOT_FOUND);
      parent->SetStringSelection("chapter");
      wxCommandEvent parentChosen(wxEVT_CHOICE, PVWxNewStyleDlg::kParent);
      parentChosen.SetEventObject(parent);
      parent->ProcessWindowEvent(parentChosen);
      // Parent and element are joined with the CSS child combinator: chapter and section give
      // "chapter > section".
      EXPECT_EQ(field->GetValue(), "chapter > section");
      pvguitest::WaitUntilShownWindowsPainted();
      EXPECT_FALSE(pvguitest::SaveScreenshot(*selector, "new_style_selector").empty());
      // Clears the field without a text event; OK is then given with no selector at all.
      field->ChangeValue(wxEmptyString);
      selector->EndModal(wxID_OK);
    });
    Press(*dialog, PVWxStyleListDlg::kNew);
    // Undo would be enabled if the dialog had recorded a step of its own.
    EXPECT_FALSE(Enabled(*dialog, PVWxStyleListDlg::kUndo)) << "an empty selector edits nothing";
    Press(*dialog, wxID_CANCEL);
  });
  Dispatch(20841);
  ASSERT_TRUE(ran) << "the selector dialog did not open";
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr);
}

}  // namespace
