// The command dispatcher: factories along the chain, the three answers, the
// hooks, the history and the failures on the way.
#include <gtest/gtest.h>

#include "base/commands/pvcommandargs.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "engine_fakes.h"

#include <memory>

namespace {

// The last target of the chain, standing in for the engine: it keeps no history.
class EngineLevel : public PVCmdTarget {
public:
  PVOperation* CreateOperation(PVCommand& command) override { return factory ? factory(command) : nullptr; }
  void ReportFailure(PVCommand&, Failure* failure) override { reported.push_back(failure->GetKind()); }
  std::function<PVOperation*(PVCommand&)> factory;
  std::vector<PVInt32> reported;
};

class DispatchTest : public testing::Test {
protected:
  void SetUp() override {
    editor.SetParent(&engine);
    history = &pvAttachHistory(editor, 30);
  }
  // The editor answers every command with a counted operation.
  void Answer(CountedOp::Fail fail = CountedOp::kNever, bool kept = true) {
    editor.factory = [this, fail, kept](PVCommand& command) {
      made = new CountedOp(counts, &editor, command.GetCommandId());
      made->fail = fail;
      made->keptInHistory = kept;
      return made;
    };
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(editor, command);
  }

  OpCounts counts;  // outlives the operations
  EngineLevel engine;
  FakeTarget editor;
  PVOpHistory* history = nullptr;
  CountedOp* made = nullptr;
};

TEST_F(DispatchTest, AnOperationRunsAndJoinsItsDocumentsHistory) {
  Answer();
  EXPECT_TRUE(Send(40));
  EXPECT_EQ(counts.runs, 1);
  EXPECT_EQ(history->GetCurrent(), made);
  EXPECT_EQ(editor.GetChangeCount(), 1);
  EXPECT_EQ(editor.afterRuns, std::vector<PVInt32>{40});
  EXPECT_TRUE(editor.ProducedOperation());
  EXPECT_TRUE(editor.BracketsBalanced());
  EXPECT_EQ(editor.begins, 1);
  EXPECT_TRUE(editor.reported.empty());
}

TEST_F(DispatchTest, AnOperationNotKeptIsReleasedAfterItsHook) {
  Answer(CountedOp::kNever, false);
  EXPECT_TRUE(Send(40));
  EXPECT_EQ(counts.runs, 1);
  EXPECT_EQ(counts.releases, 1);
  EXPECT_EQ(editor.afterRuns.size(), 1u);
  EXPECT_EQ(history->GetCount(), 0);
}

TEST_F(DispatchTest, NullPassesTheCommandToTheParent) {
  OpCounts engineCounts;
  engine.factory = [&](PVCommand& command) { return new CountedOp(engineCounts, &engine, command.GetCommandId()); };
  EXPECT_TRUE(Send(57601));
  EXPECT_EQ(engineCounts.runs, 1);
  // The engine keeps no history: its operation is released.
  EXPECT_EQ(engineCounts.releases, 1);
  EXPECT_EQ(history->GetCount(), 0);
  EXPECT_FALSE(editor.ProducedOperation());
}

TEST_F(DispatchTest, TheHandledValueEndsDispatchWithNothingRecorded) {
  editor.factory = [](PVCommand&) { return pvHandledOperation(); };
  engine.factory = [](PVCommand&) -> PVOperation* { ADD_FAILURE() << "asked after handled"; return nullptr; };
  EXPECT_TRUE(Send(416));
  EXPECT_EQ(history->GetCount(), 0);
  EXPECT_TRUE(editor.afterRuns.empty());
  EXPECT_EQ(editor.begins, 0);
  EXPECT_EQ(pvHandledOperation()->GetState(), PVOperation::kNew);
}

TEST_F(DispatchTest, ACommandNoTargetCarriesOutIsReportedWithItsNumber) {
  EXPECT_FALSE(Send(12345));
  ASSERT_EQ(editor.descriptions.size(), 1u);
  EXPECT_NE(editor.descriptions[0].find(u"command 12345"), std::u16string::npos);
  EXPECT_EQ(editor.reported, std::vector<PVInt32>{Failure::kSpecific});
}

TEST_F(DispatchTest, FailuresOnTheWayAreReportedAndTheOperationReleased) {
  const struct {
    const char* where;
    CountedOp::Fail fail;
    bool veto;
    PVInt32 kind;
  } cases[] = {
      {"arguments", CountedOp::kInArguments, false, Failure::kSilent},
      {"veto", CountedOp::kNever, true, Failure::kSilent},
      {"do", CountedOp::kInDo, false, Failure::kSilent},
      {"memory", CountedOp::kOutOfMemoryInDo, false, Failure::kOutOfMemory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    counts = {};
    editor.reported.clear();
    editor.afterRuns.clear();
    editor.allowed = !c.veto;
    Answer(c.fail);
    EXPECT_FALSE(Send(40));
    EXPECT_EQ(counts.runs, 0);
    EXPECT_EQ(counts.releases, 1);
    EXPECT_EQ(editor.reported, std::vector<PVInt32>{c.kind});
    EXPECT_TRUE(editor.afterRuns.empty());
    EXPECT_TRUE(editor.BracketsBalanced());
    EXPECT_EQ(history->GetCount(), 0);
    EXPECT_EQ(pvGetFailure(), &gDefaultFailure);  // none current
  }
}

TEST_F(DispatchTest, AFailingFactoryIsReportedAtItsTarget) {
  editor.factory = [](PVCommand&) -> PVOperation* { pvThrowFailure(&gOutOfMemoryFailure); return nullptr; };
  EXPECT_FALSE(Send(40));
  EXPECT_EQ(editor.reported, std::vector<PVInt32>{Failure::kOutOfMemory});
  EXPECT_EQ(editor.begins, 0);
}

TEST_F(DispatchTest, TheAfterHookSeesTheOperationAliveWhenTheLimitKeepsNone) {
  history = &pvAttachHistory(editor, 0);
  Answer();
  EXPECT_TRUE(Send(40));
  EXPECT_EQ(editor.afterRuns, std::vector<PVInt32>{40});
  EXPECT_EQ(counts.releases, 1);
  EXPECT_EQ(history->GetCount(), 0);
  EXPECT_EQ(editor.GetChangeCount(), 1);
}

TEST_F(DispatchTest, UndoLimitsApplyToDispatchedCommands) {
  for (PVInt32 limit : {0, 1, 30}) {
    SCOPED_TRACE(limit);
    history = &pvAttachHistory(editor, limit);
    counts = {};
    Answer();
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(Send(40));
    EXPECT_EQ(history->GetCount(), limit);
    EXPECT_EQ(counts.releases, 31 - limit);
    EXPECT_EQ(history->Undo(PVOpHistory::kAllSteps), limit);
  }
}

// A target declines after reading its arguments: the next one reads them from the first.
TEST_F(DispatchTest, TheParentReadsAnArgumentListFromItsFirstArgument) {
  std::vector<std::u16string> firstArguments;
  auto readFirst = [&](PVCommand& command) -> PVOperation* {
    const PVWChar* first = command.GetArgs()->NextString();
    firstArguments.emplace_back(first ? first : u"(none)");
    return nullptr;
  };
  editor.factory = readFirst;
  engine.factory = [&](PVCommand& command) {
    readFirst(command);
    return pvHandledOperation();
  };
  PVCommand command(77, nullptr);
  command.AddStringArg(u"JScript");
  command.AddStringArg(u"x = 1;");
  EXPECT_TRUE(pvDispatchCommand(editor, command));
  EXPECT_EQ(firstArguments, (std::vector<std::u16string>{u"JScript", u"JScript"}));
}

// A failure of the after hook is reported there and does not leave the
// dispatch; the operation still settles and the brackets close.
TEST_F(DispatchTest, AFailingAfterHookIsReportedAndTheBracketsClose) {
  class FailingAfter : public FakeTarget {
  public:
    void AfterRun(PVOperation*, PVCommand&) override { pvThrowFailure(&gOutOfMemoryFailure); }
  } target;
  pvAttachHistory(target, 30);
  OpCounts local;
  target.factory = [&](PVCommand& command) { return new CountedOp(local, &target, command.GetCommandId()); };
  PVCommand command(40, nullptr);
  EXPECT_FALSE(pvDispatchCommand(target, command));
  EXPECT_EQ(target.reported, std::vector<PVInt32>{Failure::kOutOfMemory});
  EXPECT_EQ(pvHistoryOf(target).GetCount(), 1);
  EXPECT_TRUE(target.BracketsBalanced());
  EXPECT_EQ(pvGetFailure(), &gDefaultFailure);
}

TEST(UpdateBracket, OnlyTheOutermostCloseIsDoneAndAnExtraCloseIsDoneAgain) {
  class Counting : public PVCmdTarget {
  public:
    void OnUpdateDone() override { ++done; }
    int done = 0;
  } target;
  target.BeginUpdate();
  target.BeginUpdate();
  target.EndUpdate();
  EXPECT_EQ(target.done, 0);
  target.EndUpdate();
  EXPECT_EQ(target.done, 1);
  target.EndUpdate();
  EXPECT_EQ(target.done, 2);
  EXPECT_EQ(target.GetUpdateDepth(), 0);
}

TEST(MarkedCommands, MarksAreASetInTheOrderMarked) {
  PVCmdTarget target;
  for (PVInt32 id : {5, 7, 5, 9}) target.MarkCommand(id, true);
  target.MarkCommand(7, false);
  target.MarkCommand(11, false);
  EXPECT_EQ(target.GetMarkedIds(), (std::vector<PVInt32>{5, 9}));
  EXPECT_TRUE(target.HasMark(9));
  EXPECT_FALSE(target.HasMark(7));

  EXPECT_FALSE(target.IsStateChanged());
  target.SetStateChanged(true);
  EXPECT_TRUE(target.IsStateChanged());
  target.ClearStateChanged();
  EXPECT_FALSE(target.IsStateChanged());
}

}  // namespace
