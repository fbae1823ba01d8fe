// Command 72: a prepared list of drop commands as one undo step; a failing
// or throwing list leaves the document, its history and its brackets as
// they were.
#include <gtest/gtest.h>

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "editor_test_support.h"
#include "engine/assetdrop/pvfxdropcommands.h"
#include "engine/assetdrop/pvfxoperation.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pvmarkupfragments.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "model/nodes/pvdocroot.h"
#include "parser/builders/pvfragmentreader.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <functional>
#include <string>

namespace {

// Hands lists of callables to the editor as a single command, then checks the written text, the
// change count and the history. SetUp puts the caret between "a" and "b" and keeps the text, and
// the inserting steps work at the editor's selection, not at the span they are given.
const char* const kMarkup =
    "<?xml version=\"1.0\"?><!DOCTYPE d [<!ELEMENT d (p)*><!ELEMENT p (#PCDATA|e)*><!ELEMENT e (#PCDATA)>]>"
    "<d><p>ab</p></d>";

// Steps run in order at the span; the first false (or throw) ends the run.
class Steps final : public PVFxDropCommands {
public:
  bool Run(PVSpan* span) override {
    for (const auto& step : steps)
      if (!step(span)) return false;
    // An empty list counts as a failure, which the last test relies on.
    return !steps.empty();
  }
  std::vector<std::function<bool(PVSpan*)>> steps;
};

class FxOperationTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    PVDocEditor::SetFragmentParser(pvReadMarkupFragment);
    edtest::load(editor, kMarkup);
    editor.SelectSpan(PVSpan(Para(), 1, 1));
    before = Now();
  }
  void TearDown() override {
    PVDocEditor::SetFragmentParser(nullptr);
    pvSetUserInterface(nullptr);
  }
  PVNode* Para() { return editor.GetDocument()->GetRoot()->ChildAt(0)->ChildAt(0); }
  std::string Now() { return edtest::written(*editor.GetDocument()); }
  bool Drop(PVFxDropCommands& commands, PVSpan* span = nullptr) {
    // The argument lives on the stack, so the command is dispatched before this method returns.
    PVFxDropArgument argument{&commands, span};
    PVCommand command(PVFxOperation::kCommandId, &argument, nullptr);
    return pvDispatchCommand(editor, command);
  }
  std::function<bool(PVSpan*)> Insert(const char16_t* markup) {
    return [this, markup](PVSpan*) {
      // The selection is read when the step runs, not when the list is built, so a second
      // insertion starts from where the first left it. There must be a selection by then.
      PVSpan at(*editor.GetSelection());
      return pvInsertMarkupFragment(markup, editor, at, false);
    };
  }

  PVHeadlessUserInterface ui{false};
  PVDocEditor editor;
  std::string before;
};

TEST_F(FxOperationTest, ADropIsOneStepThatOneUndoTakesBack) {
  Steps steps;
  steps.steps = {Insert(u"<e>x</e>"), Insert(u"<e>y</e>")};
  EXPECT_TRUE(Drop(steps));
  EXPECT_NE(Now(), before);
  // Two insertions ran, yet they count as one change and one done step.
  EXPECT_EQ(editor.GetChangeCount(), 1);
  PVOpHistory& history = pvHistoryOf(editor);
  ASSERT_EQ(history.DoneCount(), 1);
  history.Undo(1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(editor.GetChangeCount(), 0);
}

TEST_F(FxOperationTest, AFailingOrThrowingStepLeavesNothing) {
  const std::function<bool(PVSpan*)> fails = [](PVSpan*) { return false; };
  const std::function<bool(PVSpan*)> throws = [](PVSpan*) {
    pvThrowFailure(&gDefaultFailure);
    // Needed for the type: without a return the lambda would yield void and not fit a function
    // returning bool.
    return false;
  };
  // Both are declared as std::function because a braced list needs one common type, and two
  // lambdas never share theirs.
  for (const auto& last : {fails, throws}) {
    Steps steps;
    // The first step has already inserted its element when the last one ends the run, so the
    // unchanged text below shows a real rollback.
    steps.steps = {Insert(u"<e>x</e>"), last};
    EXPECT_FALSE(Drop(steps));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(editor.GetChangeCount(), 0);
    EXPECT_EQ(pvHistoryOf(editor).DoneCount(), 0);
    // Both counters must be back at zero on either way out, by return value or by exception.
    EXPECT_EQ(editor.GetUpdateDepth(), 0);
    EXPECT_EQ(editor.GetViewUpdateLock(), 0);
    // Stops the test here if there is no selection, since the next lines dereference it.
    ASSERT_TRUE(editor.GetSelection());
    EXPECT_EQ(editor.GetSelection()->GetContainer(), Para());
    EXPECT_EQ(editor.GetSelection()->GetStart(), 1u);
  }
  Steps none;
  EXPECT_FALSE(Drop(none));
  EXPECT_EQ(Now(), before);
}

}  // namespace
