// Finding through commands: from the pane's pages, find next and previous,
// and with an argument list; the statements they record; a find that finds
// nothing refuses and records nothing.
#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvmessages.h"
#include "commands/find/pvfindspec.h"
#include "editor_test_support.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/host/pvengine.h"
#include "engine/macros/pvmacrorecording.h"
#include "engine/macros/pvrecordedstatement.h"
#include "engine/tests/engine_startup_fixture.h"
#include "engine/tests/fake_find_pane.h"
#include "model/nodes/pvcontentnode.h"
#include "parser/builders/pvvalidationrun.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the find commands through the dispatcher with a fake pane in place of the real one. Tests
// set the pane's text and options, send a command by number, and then read the selection, the
// pane's log or the recorded statements.
class FindOperationTest : public EngineStartupTest {
protected:
  void SetUp() override {
    // The base class prepares its part before the engine is made.
    EngineStartupTest::SetUp();
    pvInstallValidationRun();
    engine_ = std::make_unique<PVEngine>(&host_);
    // The provider is how a command sent without a value can still reach the pane.
    engine_->SetDocCommandProvider(&shell_);
    edtest::open(editor_, edtest::testData("editing/ops.xml"));
    before_ = edtest::written(*editor_.GetDocument());
    PVNode* title = edtest::find(*editor_.GetDocument(), u"title");
    // The caret starts at the beginning of the title, so every test that does not move it searches
    // from the same place.
    editor_.SetSelection(PVCaretPos(PVSpan(title, 0, 0), &editor_, false));
  }
  void TearDown() override {
    // The engine goes before the base class undoes its own set-up, the reverse of the order in
    // SetUp.
    engine_.reset();
    EngineStartupTest::TearDown();
  }
  // With a value the command carries the pane itself, as one sent from a pane's page does. Without
  // it, the command stands for a menu or key command that has to find the pane through the
  // provider.
  bool Send(PVInt32 id, bool withValue = true) {
    PVCommand command(id, nullptr);
    if (withValue) command.SetPointer(&shell_.pane);
    return pvDispatchCommand(editor_, command);
  }
  // Sends 20103 with its options in the argument list, so the pane's text is not used. The
  // arguments go by position: the text to find, an empty second string, then five flags, of which
  // the first is the direction and the second is wrapping.
  bool FindWithArguments(const char16_t* text, bool forward = true, bool wrap = false) {
    PVCommand command(20103, nullptr);
    auto arguments = std::make_unique<PVCommandArgs>();
    arguments->Append(PVCommandArg::MakeString(text));
    arguments->Append(PVCommandArg::MakeString(u""));
    for (const bool flag : {forward, wrap, false, false, false}) arguments->Append(PVCommandArg::MakeBool(flag));
    command.SetArgs(std::move(arguments));
    return pvDispatchCommand(editor_, command);
  }
  // The selected text and its element.
  std::string Selected() {
    // The cast below holds only when the selection lies in a node that carries text, so this is
    // for use after a find that succeeded. A match of "Text" in a para gives "para:Text"; an
    // element without a name gives "?".
    const PVCaretPos* s = editor_.GetSelection();
    PVWChar* name = editor_.GetDocument()->GetElementName(s->GetContainer());
    const PVWChar* text = static_cast<const PVContentNode*>(s->GetContainer())->GetText();
    std::string out = (name ? pvToUtf8(name) : "?") + ":" +
                      pvToUtf8(std::u16string(text + s->GetStart(), s->GetEnd() - s->GetStart()).c_str());
    // The name is a buffer the caller has to free; it is already copied into the result.
    pvFree(name);
    return out;
  }

  FakeEngineHost host_;
  PaneProvider shell_;
  std::unique_ptr<PVEngine> engine_;
  PVDocEditor editor_;
  std::string before_;
};

TEST_F(FindOperationTest, ThePaneTextPageFindsAndFindNextGoesOn) {
  shell_.pane.findText = u"para";
  ASSERT_TRUE(Send(475));
  EXPECT_EQ(Selected(), "para:para");
  ASSERT_NE(editor_.GetLastFindSpec(), nullptr);
  EXPECT_EQ(editor_.GetSelection()->GetActiveEnd(), 1);
  // The pane's text changes between the two commands, and find next must take the new text rather
  // than repeat the last find.
  shell_.pane.findText = u"Text";
  ASSERT_TRUE(Send(20102, false));
  EXPECT_EQ(Selected(), "para:Text");
  EXPECT_EQ(edtest::written(*editor_.GetDocument()), before_);  // finding changes nothing
}

TEST_F(FindOperationTest, NothingFoundAsksOnceThenReportsAndRefuses) {
  shell_.pane.findText = u"nowhere";
  // Without wrapping the pane is asked first; it declines, so the command fails with no further
  // report.
  EXPECT_FALSE(Send(475));
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"ask 3687"}));  // declined: no report
  shell_.pane.log.clear();
  // With wrapping already chosen there is nothing to ask, and the pane is told straight away that
  // nothing was found.
  shell_.pane.wrap = true;
  EXPECT_FALSE(Send(475));
  EXPECT_EQ(shell_.pane.log, (std::vector<std::string>{"not found"}));
}

TEST_F(FindOperationTest, FindWithoutAValueOpensThePaneWithTheSelection) {
  PVNode* para = edtest::find(*editor_.GetDocument(), u"para", 1);
  // Offsets 0 to 6 cover the word "Second", which the pane should be opened with.
  editor_.SetSelection(PVCaretPos(PVSpan(para, 0, 6), &editor_, false));
  EXPECT_TRUE(Send(20103, false));
  // Marks the pane as closed, so that the next command has to open it again.
  shell_.pane.shown = false;
  EXPECT_TRUE(Send(20102, false));  // find next with nothing to find opens it too
  EXPECT_EQ(shell_.opened, (std::vector<std::u16string>{u"Second", u"Second"}));
  shell_.pane.findText = u"para";
  ASSERT_TRUE(Send(20102, false));  // now it finds
  // Still two: with text in the pane, find next searches and does not open the pane again.
  EXPECT_EQ(shell_.opened.size(), 2u);
}

TEST_F(FindOperationTest, StatementsOfFinds) {
  PVMacroRecording recording;
  recording.StartRecording();
  shell_.pane.findText = u"para";
  // Of the four finds in this recording, this one and the next leave a statement. The two differ
  // in the text and in the last argument, which is false for find next and true for a find with
  // arguments.
  ASSERT_TRUE(Send(20102, false));
  ASSERT_TRUE(FindWithArguments(u"Part"));
  shell_.pane.findText = u"with";
  ASSERT_TRUE(Send(475));                  // a page's command records nothing
  EXPECT_FALSE(FindWithArguments(u"zzz"));  // nor does a find that fails
  std::vector<std::string> statements;
  // The texts are copied out of the linked list while the recording is still running, so the
  // comparison does not depend on the list afterwards.
  for (const PVRecordedStatement* s = recording.GetStatements(); s; s = s->GetNext())
    statements.push_back(pvToUtf8(s->GetText()));
  recording.StopRecording();
  EXPECT_EQ(statements,
            (std::vector<std::string>{
                "Selection.Find.Execute \"para\", \"\", \"\", false, false, false, true, false, 0, false 'pvFind",
                "Selection.Find.Execute \"Part\", \"\", \"\", false, false, false, true, false, 0, true 'pvFind"}));
}

TEST_F(FindOperationTest, AFindNextRecordsItsOptionsInEitherLanguage) {
  shell_.pane.findText = u"para";
  shell_.pane.wrap = true;
  std::vector<std::string> statements;
  for (const char16_t* language : {u"VBScript", u"JScript"}) {
    // Each language gets a recording of its own, so the first statement read is the one made in
    // that language.
    PVMacroRecording recording;
    recording.SetMacroLanguage(language);
    recording.StartRecording();
    ASSERT_TRUE(Send(20102, false));
    statements.push_back(pvToUtf8(recording.GetStatements()->GetText()));
    recording.StopRecording();
  }
  // The wrap option shows as true in the eighth argument. Both languages get the same ten values;
  // only the brackets, the semicolon and the comment sign differ.
  EXPECT_EQ(statements,
            (std::vector<std::string>{
                "Selection.Find.Execute \"para\", \"\", \"\", false, false, false, true, true, 0, false 'pvFind",
                "Selection.Find.Execute(\"para\", \"\", \"\", false, false, false, true, true, 0, false); //pvFind"}));
}

TEST_F(FindOperationTest, FindPreviousGoesBackward) {
  PVNode* section = edtest::find(*editor_.GetDocument(), u"section");
  // The caret goes behind the section's last child, so that the whole section lies in the
  // direction of the search.
  editor_.SetSelection(PVCaretPos(PVSpan(section, section->GetLength(), section->GetLength()), &editor_, false));
  shell_.pane.findText = u"e";
  ASSERT_TRUE(Send(20114, false));
  EXPECT_EQ(Selected(), "para:e");
  // The direction comes from the command, and it is kept in the specification that the editor
  // remembers.
  EXPECT_FALSE(editor_.GetLastFindSpec()->forward);
}

}  // namespace
