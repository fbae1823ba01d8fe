// The style sheet editor as the Tools menu starts it on Debian's DocBook
// sample: 20823 opens the editor on the sheet the document is drawn with,
// OK writes the user's copy and redraws; 20842 (which first asks for a
// selector) and Cancel leave everything as it was.
#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "model/customization/pvcustomizationfolders.h"
#include "model/document/pvdochistory.h"
#include "platform/text/pvutf.h"
#include "shell/tests/doc_road_fakes.h"
#include "shell/wx/tests/gui/authorfixture.h"
#include "shell/wx/tests/gui/csseditordriver.h"
#include "styleeditor/wx/pvwxcreateselector.h"
#include "styleeditor/wx/pvwxquickstyles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kLaunchSample = "/usr/share/doc/docbook-xml/examples/test-4.5.xml";

// Opens the sample and remembers three things for the tests: the path of the sheet the program
// brings, its text before the test, and the path where the user's copy would be written.
class StyleEditorLaunchTest : public AuthorRoadTest {
protected:
  void SetUp() override {
    AuthorRoadTest::SetUp();
    // GTEST_SKIP returns from SetUp and the test body is not run, so the members below may stay
    // unset.
    if (!std::filesystem::exists(kLaunchSample)) GTEST_SKIP() << "docbook-xml is installed by scripts/install-deps.sh";
    StartWith(kLaunchSample, "test-4.5.xml");
    shipped_ = dir_ + "/Display/docbookx.css";
    shippedText_ = readFile(shipped_);
    copy_ = pvToUtf8(pvPerUserFolder()) + "/docbookx.css";
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Sends the command as the menu would. With a command that opens a modal dialog it returns only
  // after the dialog has closed, so a test queues its work on the dialog beforehand.
  void Dispatch(int id) {
    PVCommand command(id, nullptr);
    pvDispatchCommand(Editor(), command);
    pvguitest::PumpEvents();
  }

  std::string shipped_, shippedText_, copy_;
};

TEST_F(StyleEditorLaunchTest, CurrentElementEditsTheUsersCopyOfTheDisplaySheet) {
  PVNode* text = docroad::findText(Editor().GetDocument()->GetRoot(), u"\nfoo");
  ASSERT_NE(text, nullptr);
  // Offset 1 in "\nfoo" lies between the newline and the f. Start and end are equal, so this is a
  // caret and not a selected range.
  Editor().SetSelection(PVCaretPos(PVSpan(text, 1, 1), &Editor(), false));
  ASSERT_TRUE(CaretChain().ends_with(u"para")) << pvToUtf8(CaretChain());
  bool ran = false;
  // Runs inside the editor's modal loop once Dispatch has opened it. The captured locals are still
  // alive then, because Dispatch has not returned.
  wxTheApp->CallAfter([&] {
    PVWxCssEditorDlg* editor = PVWxCssEditorDlg::GetRunning();
    ASSERT_NE(editor, nullptr);
    // Checked after Dispatch; otherwise an editor that never opened would go unnoticed.
    ran = true;
    EXPECT_TRUE(editor->GetTitle().EndsWith("docbookx.css")) << editor->GetTitle();
    auto* elements = dynamic_cast<wxChoice*>(editor->Control(5080));
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(elements->GetStringSelection(), "para") << "the editor starts on the caret's element";
    // More then Less: the rule list comes and goes, the window's size comes back.
    const wxSize compact = editor->GetSize();
    wxWindow* moreLess = editor->Control(57671);
    ASSERT_NE(moreLess, nullptr);
    csseditordriver::press(*editor, moreLess->GetId());
    EXPECT_TRUE(editor->Control(5095)->IsShown());
    EXPECT_GT(editor->GetSize().y, compact.y);
    csseditordriver::press(*editor, moreLess->GetId());
    EXPECT_FALSE(editor->Control(5095)->IsShown());
    EXPECT_EQ(editor->GetSize(), compact);
    csseditordriver::pick(*editor, 5038, "bold");
    pvguitest::WaitUntilShownWindowsPainted();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*editor, "css_editor_20823").empty());
    // OK ends the modal loop and so lets Dispatch return.
    csseditordriver::press(*editor, wxID_OK);
  });
  Dispatch(20823);
  ASSERT_TRUE(ran) << "the editor did not open";
  EXPECT_EQ(readFile(shipped_), shippedText_) << "the program's sheet is left alone";
  const std::string copy = readFile(copy_);
  // The leading newline ties the match to the start of a line, so a selector that merely ends in
  // para, such as "formalpara {", is not taken.
  const std::size_t para = copy.find("\npara {");
  ASSERT_NE(para, std::string::npos) << copy_;
  // Searches only from the start of the rule to its closing brace, so bold in another rule does
  // not count.
  EXPECT_NE(copy.substr(para, copy.find('}', para) - para).find("font-weight: bold"), std::string::npos);
  // No current history entry means that restyling did not become an undo step of the document.
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr) << "nothing is recorded";
  Shoot("css_editor_20823_bold_para");
}

TEST_F(StyleEditorLaunchTest, CancelAndTheSelectorRunsLeaveNoCopyBehind) {
  wxTheApp->CallAfter([] {
    if (PVWxCssEditorDlg* editor = PVWxCssEditorDlg::GetRunning()) csseditordriver::press(*editor, wxID_CANCEL);
  });
  Dispatch(20823);
  // Both commands must ask for a selector first, and cancelling that question must end the run
  // before anything is written.
  for (int id : {20842, 20422}) {
    bool asked = false;
    // asked belongs to this round of the loop; the reference stays valid because Dispatch blocks
    // until the selector dialog has ended.
    wxTheApp->CallAfter([&asked] {
      PVWxCreateSelectorDlg* selector = PVWxCreateSelectorDlg::GetRunning();
      asked = selector != nullptr;
      if (selector) selector->EndModal(wxID_CANCEL);
    });
    Dispatch(id);
    EXPECT_TRUE(asked) << id << ": the create selector dialog comes first";
  }
  EXPECT_EQ(readFile(shipped_), shippedText_);
  // Checked after all three cancelled runs, so a copy left by any of them would show up here.
  EXPECT_FALSE(std::filesystem::exists(copy_));
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr);
}

// The quick styles dialog's row of an element type; -1 without one.
long quickStylesRow(wxListCtrl& list, const wxString& name) { return list.FindItem(-1, name); }

// Works a control by sending its event directly, without the pointer. SetValue sends no event of
// its own, so a checkbox is flipped first and the event then carries the new value; a button needs
// only the event.
void click(wxWindow& dialog, int id) {
  wxWindow* target = dialog.FindWindow(id);
  ASSERT_NE(target, nullptr) << id;
  if (auto* box = dynamic_cast<wxCheckBox*>(target)) {
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->ProcessWindowEvent(event);
    return;
  }
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(target);
  target->ProcessWindowEvent(event);
}

TEST_F(StyleEditorLaunchTest, QuickStylesSetBoldOnTwoElementTypesOfDocBook) {
  bool ran = false;
  wxTheApp->CallAfter([&] {
    PVWxQuickStylesDlg* dialog = PVWxQuickStylesDlg::GetRunning();
    ASSERT_NE(dialog, nullptr);
    ran = true;
    wxListCtrl& list = *dialog->GetList();
    EXPECT_GT(list.GetItemCount(), 300) << "DocBook's element types";
    const long para = quickStylesRow(list, "para"), note = quickStylesRow(list, "note");
    ASSERT_GE(para, 0);
    ASSERT_GE(note, 0);
    // Clears whatever selection the dialog opened with, so that Bold applies to para and note
    // alone. Each search starts from the row just cleared and ends when it gives -1.
    for (long item = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); item >= 0;
         item = list.GetNextItem(item, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
      list.SetItemState(item, 0, wxLIST_STATE_SELECTED);
    list.SetItemState(para, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list.SetItemState(note, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    pvguitest::PumpEvents();
    click(*dialog, PVWxQuickStylesDlg::kBold);
    // Column 3 of the list shows the weight, and both rows must change from the one click.
    EXPECT_EQ(list.GetItemText(para, 3), "bold");
    EXPECT_EQ(list.GetItemText(note, 3), "bold");
    pvguitest::WaitUntilShownWindowsPainted();
    EXPECT_FALSE(pvguitest::SaveScreenshot(*dialog, "quick_styles_docbook").empty());
    click(*dialog, wxID_OK);
  });
  Dispatch(20829);
  ASSERT_TRUE(ran) << "the dialog did not open";
  EXPECT_EQ(readFile(shipped_), shippedText_) << "the program's sheet is left alone";
  const std::string copy = readFile(copy_);
  // Looks for bold anywhere in the copy; the list check above is what ties it to the two element
  // types.
  EXPECT_NE(copy.find("font-weight: bold"), std::string::npos);
  EXPECT_EQ(Editor().GetHistory()->GetCurrent(), nullptr) << "nothing is recorded";
}

TEST_F(StyleEditorLaunchTest, QuickStylesApplyThenCancelLeaveNoTrace) {
  wxTheApp->CallAfter([&] {
    PVWxQuickStylesDlg* dialog = PVWxQuickStylesDlg::GetRunning();
    ASSERT_NE(dialog, nullptr);
    wxListCtrl& list = *dialog->GetList();
    const long title = quickStylesRow(list, "title");
    ASSERT_GE(title, 0);
    list.SetItemState(title, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    pvguitest::PumpEvents();
    click(*dialog, PVWxQuickStylesDlg::kCenter);
    click(*dialog, PVWxQuickStylesDlg::kApply);
    // Read while the dialog is still open, since Cancel removes the file. It shows that there was
    // a copy to take back, which gives the last check its meaning.
    EXPECT_NE(readFile(copy_).find("center"), std::string::npos) << "Apply wrote the user's copy";
    click(*dialog, wxID_CANCEL);
  });
  Dispatch(20829);
  // The program's sheet must be unchanged even though Apply has written styles in between.
  EXPECT_EQ(readFile(shipped_), shippedText_);
  EXPECT_FALSE(std::filesystem::exists(copy_)) << "the copy Apply wrote goes with Cancel";
}

}  // namespace
