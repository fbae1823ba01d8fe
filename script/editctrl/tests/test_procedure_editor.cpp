/*
 * Checks the script view together with its edit control, which show a module of event procedures
 * either whole or one procedure at a time. The control takes typing, keys and line flags; the view
 * keeps the parsed script, the combo boxes and the optional script engine, and has to stay in step
 * with every edit. Tests act on the control and then compare its text with the script's
 * procedures, the recorded flag notices and the count of error dialogs. Places in the text are
 * looked up by content just before use, since edits shift them.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/slscriptsyntaxview.h"
#include "script/editctrl/slscriptviewedit.h"
#include "script/engine/slengine.h"
#include "script/engine/slengineerrordlg.h"
#include "script/module/slengineclass.h"
#include "script/sltextparser.h"
#include "script/slvbscriptformater.h"

#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/win/pvvirtualkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::u16string kButton = u"Button1";
const std::u16string kLabel = u"Label1";
const std::u16string kClick = u"Click";

constexpr std::u16string_view kModule =
    u"Sub Button1_Click()\r\n\tA = 1\r\n\tB = 2\r\n\tC = 3\r\nEnd Sub\r\n\r\n"
    u"Sub Label1_Click()\r\n\tD = 4\r\nEnd Sub\r\n";

CSLScriptText parsed(std::u16string_view text) {
  CSLScriptText script;
  script.SetText(text, CSLVBScriptTextParser{});
  return script;
}

struct ProcedureEditor : PVScriptEngineTest {
  void SetUp() override {
    PVScriptEngineTest::SetUp();
    edit.Initialize(false);
    view.SetEditCtrl(&edit);
    view.SetFormatter(&vbscript);
    view.SetTextParser(&parser);
    view.SetDefaultEventName(kClick);
    view.ResetContent();
    view.SetReadOnly(false);
    view.AddObject(kButton, kSLObjectNameList, {kClick}, nullptr, 0);
    view.AddObject(kLabel, kSLObjectNameList, {kClick}, nullptr, 0);
    view.SetScriptText(parsed(kModule));
    view.SetLineFlagCallback([this](const SLLineFlagNotice& notice) {
      notices.push_back(notice);
      return 0;
    });
    // Takes the place of the error dialog, so a syntax error is counted and nobody has to answer
    // it.
    CSLEngineErrorDlg::SetRunner([this](CSLEngineErrorDlg&) {
      ++errorDialogs;
      return CSLEngineErrorDlg::kEnd;
    });
  }
  void TearDown() override {
    // The runner is set on the class and captures the fixture, so it must be cleared while the
    // fixture lives. The view holds a pointer to the edit control, which is the later member and
    // so is destroyed first; it is unhooked here for that reason.
    CSLEngineErrorDlg::SetRunner({});
    view.AttachEngine(nullptr);
    view.SetEditCtrl(nullptr);
    PVScriptEngineTest::TearDown();
  }
  std::u16string text() const { return std::u16string(edit.TextBlock().Text()); }
  // Gives the first occurrence, or -1 when the text is not there.
  int at(std::u16string_view what) const { return static_cast<int>(text().find(what)); }
  void type(std::u16string_view typed) {
    for (char16_t ch : typed) edit.OnChar(ch);
  }
  void caretTo(int pos) { edit.SetSel(pos, pos); }
  // Gives the object's first procedure, so an object that is found must have one. The pointer
  // leads into the view's own script, which is why tests fetch it anew after an edit.
  const SLEVENTCODEINFO* procedure(const std::u16string& object) const {
    for (const SLOBJECTCODEINFO& each : view.ScriptText().Objects())
      if (each.objectName == object) return &each.procedures.front();
    return nullptr;
  }

  FakeView window;
  BeepCounter beeper;
  CSLVBScriptFormater vbscript;
  CSLVBScriptTextParser parser;
  CSLScriptSyntaxView view;
  CSLScriptViewEdit edit{window, view};
  std::vector<SLLineFlagNotice> notices;
  int errorDialogs = 0;
};

TEST_F(ProcedureEditor, BreakpointsBelongToTheirProcedureAndReportModuleOffsets) {
  view.SetDisplayMode(CSLScriptViewBase::kModuleMode);
  const int dLine = edit.LineFromChar(at(u"\tD"));
  edit.ModifyLineFlags(dLine, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kToggleFlags);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].object, kLabel);
  EXPECT_EQ(notices[0].line, 1);
  EXPECT_EQ(notices[0].moduleStart, at(u"Sub Label1"));
  EXPECT_TRUE(notices[0].set);
  EXPECT_EQ(edit.GetLineFlags(dLine), CSRScriptEditCtrl::kBreakpoint);
  ASSERT_EQ(procedure(kLabel)->lineFlags.size(), 1u);

  // In procedure display the offset is still the module's.
  view.SetDisplayMode(CSLScriptViewBase::kProcedureMode);
  ASSERT_TRUE(view.ShowProcedure(&kLabel, &kClick, true));
  EXPECT_EQ(edit.GetLineFlags(1), CSRScriptEditCtrl::kBreakpoint);
  edit.ModifyLineFlags(1, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kToggleFlags);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].moduleStart, notices[0].moduleStart);
  EXPECT_FALSE(notices[1].set);
  EXPECT_TRUE(procedure(kLabel)->lineFlags.empty());
}

TEST_F(ProcedureEditor, NoFlagOnTheLastLineOfAProcedure) {
  view.SetDisplayMode(CSLScriptViewBase::kProcedureMode);
  ASSERT_TRUE(view.ShowProcedure(&kButton, &kClick, true));
  // The procedure's last character ends its blank line, so this is the line after "End Sub". It
  // takes no flag and sends no notice.
  const int last = edit.LineFromChar(procedure(kButton)->TextLength() - 1);
  edit.ModifyLineFlags(last, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  EXPECT_EQ(edit.GetLineFlags(last), 0);
  EXPECT_TRUE(notices.empty());
  edit.ModifyLineFlags(last - 1, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);  // "End Sub"
  EXPECT_EQ(edit.GetLineFlags(last - 1), CSRScriptEditCtrl::kBreakpoint);
}

TEST_F(ProcedureEditor, FlagsFollowEditsDropInsideDeletionsAndMergeOnJoinedLines) {
  view.SetDisplayMode(CSLScriptViewBase::kModuleMode);
  const int aLine = edit.LineFromChar(at(u"\tA"));
  edit.ModifyLineFlags(aLine, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  edit.ModifyLineFlags(aLine + 1, CSRScriptEditCtrl::kBookmark, CSRScriptEditCtrl::kSetFlags);
  edit.ModifyLineFlags(aLine + 2, CSRScriptEditCtrl::kBreakpoint, CSRScriptEditCtrl::kSetFlags);
  // Drops the notices of the setup, so the check further down is about the edits alone.
  notices.clear();
  // Joining the A and B lines: their flags merge on the A line.
  const int endOfA = at(u"\tB") - 2;
  edit.SetSel(endOfA, endOfA + 2);
  edit.OnKeyDown(pvvk::kDelete, false, false);
  EXPECT_EQ(edit.GetLineFlags(aLine), CSRScriptEditCtrl::kBreakpoint | CSRScriptEditCtrl::kBookmark);
  EXPECT_EQ(edit.GetLineFlags(aLine + 1), CSRScriptEditCtrl::kBreakpoint);  // the C line moved up
  // Deleting the whole C line with its breakpoint drops it without a report.
  const int cLine = at(u"\tC");
  // Takes the break before the C line and its six characters, and leaves the break after it.
  edit.SetSel(cLine - 2, cLine + 6);
  edit.OnKeyDown(pvvk::kDelete, false, false);
  EXPECT_EQ(procedure(kButton)->lineFlags.size(), 1u);
  EXPECT_TRUE(notices.empty());
  // Typing before a marked line moves its record with it.
  caretTo(at(u"\tA"));
  type(u"\r");
  EXPECT_EQ(edit.GetLineFlags(aLine + 1), CSRScriptEditCtrl::kBreakpoint | CSRScriptEditCtrl::kBookmark);
  EXPECT_EQ(edit.GetLineFlags(aLine), 0);
}

TEST_F(ProcedureEditor, ATypedDeclarationCreatesTheProcedureOrShowsTheExistingOne) {
  view.SetDisplayMode(CSLScriptViewBase::kModuleMode);
  // Six characters, the tab included, lead to the end of the B line. Enter after the typed
  // declaration takes that line out of Button1's procedure and builds Foo under the general
  // object, with an end line and an indented empty line as its body.
  caretTo(at(u"\tB = 2") + 6);
  type(u"\r");
  type(u"Sub Foo");
  type(u"\r");
  const std::u16string general = CSLScriptText::GeneralObjectName();
  const SLEVENTCODEINFO* foo = nullptr;
  for (const SLOBJECTCODEINFO& each : view.ScriptText().Objects())
    if (each.objectName == general)
      for (const SLEVENTCODEINFO& p : each.procedures)
        if (p.eventName == u"Foo") foo = &p;
  ASSERT_NE(foo, nullptr);
  EXPECT_EQ(foo->declaration, u"Sub Foo\r\n");
  EXPECT_EQ(foo->endLine, u"End Sub\r\n\r\n");
  EXPECT_EQ(text().find(u"\tB = 2\r\n\tC"), at(u"\tB = 2")) << "the typed line went";
  EXPECT_NE(text().find(u"Sub Foo\r\n\t\r\nEnd Sub"), std::u16string::npos);
  EXPECT_EQ(view.ObjectCombo().SelectedName(), general);
  EXPECT_EQ(view.ProcedureCombo().SelectedName(), u"Foo");

  // Declaring it again shows it unchanged.
  caretTo(at(u"\tD = 4") + 6);
  // This handler exists already, so the typed line is removed and its body stays as it was. The
  // script and the shown text must still agree afterwards.
  type(u"\rSub Label1_Click\r");
  EXPECT_EQ(procedure(kLabel)->body, u"\tD = 4\r\n");
  EXPECT_EQ(view.ProcedureCombo().SelectedName(), kClick);
  EXPECT_EQ(view.ScriptText().GetText(), text());
}

TEST_F(ProcedureEditor, UndoAfterSwitchingObjectsShowsTheChangedProcedureAgain) {
  view.SetDisplayMode(CSLScriptViewBase::kProcedureMode);
  ASSERT_TRUE(view.ShowProcedure(&kButton, &kClick, true));
  caretTo(at(u"A = 1") + 5);
  type(u"0");
  ASSERT_NE(text().find(u"A = 10"), std::u16string::npos);
  ASSERT_TRUE(view.ShowProcedure(&kLabel, &kClick, true));
  EXPECT_EQ(text().find(u"A = 10"), std::u16string::npos);
  // The change lies in a procedure that is no longer shown, so Undo has to bring Button1's back,
  // combo boxes included, as well as revert the text.
  ASSERT_TRUE(edit.Undo());
  EXPECT_EQ(view.ObjectCombo().SelectedName(), kButton);
  EXPECT_EQ(view.ProcedureCombo().SelectedName(), kClick);
  EXPECT_NE(text().find(u"\tA = 1\r\n"), std::u16string::npos);
  EXPECT_EQ(text().find(u"A = 10"), std::u16string::npos);
  ASSERT_TRUE(edit.Redo());
  EXPECT_NE(text().find(u"A = 10"), std::u16string::npos);
}

TEST_F(ProcedureEditor, LeavingAProcedureWithASyntaxErrorReportsItAndReturnsToIt) {
  ASSERT_TRUE(view.AttachEngine(&kSLVBScriptEngineClass));
  ASSERT_NE(view.Engine(), nullptr);
  view.SetDisplayMode(CSLScriptViewBase::kModuleMode);
  caretTo(at(u"\tB = 2") + 1);
  type(u"If ");  // "If B = 2" without Then
  EXPECT_EQ(errorDialogs, 0) << "typing never checks";
  const int errorLineStart = edit.LineIndex(edit.LineFromChar(at(u"If B")));
  caretTo(at(u"\tC = 3") + 1);
  edit.OnKeyDown(pvvk::kDown, false, false);  // within the procedure
  EXPECT_EQ(errorDialogs, 0);
  caretTo(at(u"End Sub") + 2);
  // The first Down reaches the blank line, which is still Button1's; the second enters Label1's
  // procedure and sets off the check.
  edit.OnKeyDown(pvvk::kDown, false, false);
  edit.OnKeyDown(pvvk::kDown, false, false);  // into Label1_Click
  EXPECT_EQ(errorDialogs, 1);
  int caret = 0;
  int end = 0;
  edit.GetSel(caret, end, true);
  EXPECT_EQ(edit.LineFromChar(caret), edit.LineFromChar(errorLineStart)) << "back on the error's line";
  // A correct procedure passes.
  EXPECT_TRUE(view.CheckProcedure(kLabel, kClick));
  EXPECT_EQ(errorDialogs, 1);
}

TEST_F(ProcedureEditor, TheViewWithoutEngineChecksNothingAndAnUnknownClassFails) {
  EXPECT_TRUE(view.AttachEngine(nullptr));
  EXPECT_TRUE(view.CheckProcedure(kButton, kClick));
  // The factory makes a bare CSLEngine, which cannot be attached, and the failure leaves the view
  // without an engine.
  const SLEngineClass broken{"Broken", [] { return std::unique_ptr<CSLEngine>(new CSLEngine); }};
  EXPECT_FALSE(view.AttachEngine(&broken));
  EXPECT_EQ(view.Engine(), nullptr);
}

}  // namespace
