// The editor's command hooks: automatic rules checking follows the
// document's validity after commands (never after typing), the automation
// switch turns checking on only for a valid document, view-mode observers
// hear of changes, and new documents get names that never repeat.
#include "base/commands/pvcommand.h"
#include "base/core/pvmessages.h"
#include "editor_test_support.h"
#include "engine/host/pvenginebase.h"
#include "engine/tests/engine_fakes.h"
#include "engine/tests/engine_startup_fixture.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/doctype/pvvalidator.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class CommandHookTest : public testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }
  void Open(const std::string& file, bool checking) {
    edtest::open(editor, edtest::testData(file));
    if ((editor.GetValidator().GetChecking() > 0) != checking) editor.ToggleChecking();
  }
  // The section loses its required title: the document is invalid.
  void OpenInvalid(bool checking) {
    Open("editing/ops.xml", checking);
    removed.reset(edtest::find(*editor.GetDocument(), u"title", 1));
    removed->Unlink();
  }
  // The dispatcher's hooks around a command whose operation has the id and
  // may change the document.
  void Run(PVInt32 commandId, PVInt32 operationId, bool changes = true) {
    PVCommand command(commandId, nullptr);
    CountedOp operation(counts, &editor, operationId);
    ASSERT_TRUE(editor.MayRun(&operation, command));
    if (changes) editor.AddChanges(1);
    editor.AfterRun(&operation, command);
  }

  PVHeadlessUserInterface ui{false};
  FakeEngineHost host;
  PVEngineBase engine{&host};
  PVDocEditor editor;
  OpCounts counts;
  std::unique_ptr<PVNode> removed;
};

TEST_F(CommandHookTest, AValidDocumentTurnsCheckingOnAfterACommandButNotAfterTyping) {
  Open("editing/ops.xml", false);
  Run(5, PVDocEditor::kTypedCharacters);
  EXPECT_FALSE(editor.IsRulesCheckingOn());
  Run(5, 5, false);  // nothing changed
  EXPECT_FALSE(editor.IsRulesCheckingOn());
  Run(5, 5);
  EXPECT_TRUE(editor.IsRulesCheckingOn());
  EXPECT_TRUE(ui.shown().empty());  // validated without boxes
}

TEST_F(CommandHookTest, AnUndoThatLeavesTheDocumentInvalidTurnsCheckingOff) {
  OpenInvalid(true);
  Run(5, 5);
  EXPECT_TRUE(editor.IsRulesCheckingOn());
  Run(PVDocCmdTarget::kCmdUndo, PVDocEditor::kTypedCharacters);
  EXPECT_TRUE(editor.IsRulesCheckingOn());
  Run(PVDocCmdTarget::kCmdUndo, 5);
  EXPECT_FALSE(editor.IsRulesCheckingOn());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(CommandHookTest, CheckingSwitchedOffOrSuspendedStaysAsItIs) {
  Open("editing/ops.xml", false);
  editor.SetRulesCheckingOff(true);
  Run(5, 5);
  EXPECT_FALSE(editor.IsRulesCheckingOn());
  editor.SetRulesCheckingOff(false);
  EXPECT_TRUE(editor.IsRulesCheckingOn());

  editor.ToggleChecking();
  pvSetRulesCheckingSuspended(true);
  Run(5, 5);
  editor.SetRulesCheckingOff(false);
  EXPECT_FALSE(editor.IsRulesCheckingOn());
  pvSetRulesCheckingSuspended(false);
}

TEST_F(CommandHookTest, TheSwitchTurnsCheckingOnOnlyForAValidDocument) {
  for (const bool valid : {false, true}) {
    SCOPED_TRACE(valid ? "valid" : "invalid");
    valid ? Open("editing/ops.xml", false) : OpenInvalid(false);
    editor.SetRulesCheckingOff(false);
    EXPECT_EQ(editor.IsRulesCheckingOn(), valid);
    editor.SetRulesCheckingOff(true);
    EXPECT_FALSE(editor.IsRulesCheckingOn());
  }
}

TEST_F(CommandHookTest, SourceModeHasNoRulesChecking) {
  Open("editing/ops.xml", true);
  EXPECT_TRUE(editor.IsStructureEditable());
  editor.SetSourceMode(true);
  EXPECT_FALSE(editor.IsRulesCheckingOn());
  EXPECT_FALSE(editor.IsStructureEditable());
  EXPECT_EQ(editor.GetEditableRules(), nullptr);
}

class ModeRecorder : public PVViewModeObserver {
public:
  void OnViewModeChanged(PVInt32 newMode, PVInt32 oldMode) override { heard.emplace_back(newMode, oldMode); }
  std::vector<std::pair<PVInt32, PVInt32>> heard;
};

TEST_F(CommandHookTest, ViewModeObserversHearAChangeMadeByACommand) {
  Open("editing/ops.xml", true);
  ModeRecorder first, second;
  editor.GetObservers().viewMode.Add(&first);
  editor.GetObservers().viewMode.Add(&second);
  editor.GetObservers().viewMode.Add(&second);
  editor.GetObservers().viewMode.Remove(&second);
  Run(5, 5);
  EXPECT_TRUE(first.heard.empty());
  PVCommand command(7, nullptr);
  CountedOp operation(counts, &editor, 7);
  editor.MayRun(&operation, command);
  editor.SetViewMode(1);
  editor.AfterRun(&operation, command);
  EXPECT_EQ(first.heard, (std::vector<std::pair<PVInt32, PVInt32>>{{1, 2}}));
  EXPECT_TRUE(second.heard.empty());
}

class DisplayAnswer : public PVDisplayObserver {
public:
  explicit DisplayAnswer(long answer) : answer_(answer) {}
  long OnDisplayEvent(long value) override { return value + answer_; }

private:
  long answer_;
};

TEST_F(CommandHookTest, TheLastDisplayObserverAnswers) {
  EXPECT_EQ(editor.NotifyDisplayObservers(5), 0);
  DisplayAnswer one(1), ten(10);
  editor.GetObservers().display.Add(&one);
  editor.GetObservers().display.Add(&ten);
  EXPECT_EQ(editor.NotifyDisplayObservers(5), 15);
}

TEST_F(CommandHookTest, NewDocumentNumbersKeepCountingPastNinetyNine) {
  std::set<std::u16string> names;
  std::u16string last;
  for (int i = 0; i < 150; ++i) names.insert(last = *editor.NewDocumentName());
  EXPECT_EQ(names.size(), 150u);
  EXPECT_TRUE(last.ends_with(u"150")) << pvToUtf8(last);
  editor.SetSource(nullptr);
  EXPECT_EQ(std::u16string(editor.GetFileName()), pvLoadMessage(3501) + std::u16string(u"151"));
}

}  // namespace
