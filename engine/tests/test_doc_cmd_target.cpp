// The per-document command target: the history commands through the
// dispatcher, the change count across groups, the automatic-save check and
// the document's title.
#include <gtest/gtest.h>

#include <limits>

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvmessages.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/operations/pvophistory.h"
#include "engine_fakes.h"
#include "model/document/pvdoccmdtarget.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <string>
#include <vector>

namespace {

// A document target whose hooks, clock and automatic saves are seen.
class CommandTarget : public PVDocCmdTarget {
public:
  // The history is attached here, so pvHistoryOf(target) can be used as soon as the target exists,
  // before any command is sent.
  CommandTarget() { pvAttachHistory(*this, 30); }
  bool MayRun(PVOperation* operation, PVCommand&) override {
    // The id is noted before the answer is given, so a refused command shows up too, and an empty
    // vetoSeen proves that the hook was not asked at all.
    vetoSeen.push_back(operation->GetCommandId());
    return allowed;
  }
  void AfterRun(PVOperation* operation, PVCommand&) override { afterRuns.push_back(operation->GetCommandId()); }
  void ReportFailure(PVCommand&, Failure* failure) override { reported.push_back(failure->GetKind()); }
  void AutoSave() override { ++saves; }
  std::time_t CurrentTime() const override { return now; }

  bool allowed = true;
  std::vector<PVInt32> vetoSeen, afterRuns, reported;
  int saves = 0;
  std::time_t now = 1000000;
};

// Confirmations answered as told, questions kept.
class AnsweringUi : public PVHeadlessUserInterface {
public:
  AnsweringUi() : PVHeadlessUserInterface(false) {}
  bool Confirm(std::u16string_view question, std::u16string_view, std::u16string_view) override {
    questions.emplace_back(question);
    return agree;
  }
  bool agree = true;
  std::vector<std::u16string> questions;
};

// Counts the suspensions of macro recording.
class SuspensionCounter : public PVMacroRecorder {
public:
  void RecordOperation(PVOperation&) override {}
  void RecordUndoRedo(PVInt32) override {}
  const PVWChar* GetCommandName(PVInt32) const override { return u""; }
  const PVWChar* GetMacroLanguage() const override { return u"VBScript"; }
  // Suspending adds one and resuming takes one away: 0 means the calls balance, 2 that two groups
  // are open, and a negative depth would show one resume too many.
  void SuspendRecording() override { ++depth; }
  void ResumeRecording() override { --depth; }
  int depth = 0;
};

// Holds a target with its own history, a user interface that answers by itself and a recorder that
// only counts. Commands go in through Send, as the dispatcher would get them, while Edit and
// History reach the history directly.
class DocCmdTargetTest : public testing::Test {
protected:
  void SetUp() override {
    pvSetUserInterface(&ui);
    previousRecorder = pvSetMacroRecorder(&recorder);
    // A virtual call made while the base class is being constructed does not reach the CurrentTime
    // override, so a time taken that early could not come from now. Resetting here makes the
    // minutes counted by the time cases start at now.
    target.ResetAutoSaveCounters();  // on the test's clock
  }
  void TearDown() override {
    // Both globals point at members of the fixture, so they must be put back before those members
    // are destroyed.
    pvSetMacroRecorder(previousRecorder);
    pvSetUserInterface(nullptr);
  }
  bool Send(PVInt32 id) {
    PVCommand command(id, nullptr);
    return pvDispatchCommand(target, command);
  }
  // The number travels as the command's integer argument; the overload above sends a command
  // without one.
  bool Send(PVInt32 id, PVInt32 n) {
    PVCommand command(id, nullptr);
    command.SetInt(n);
    return pvDispatchCommand(target, command);
  }
  // A changing operation run and added as the dispatcher would.
  CountedOp* Edit() {
    // The history takes the operation over and releases it when it drops it, so the returned
    // pointer is good only while the history still holds the operation.
    auto* op = new CountedOp(counts, &target, 40);
    op->Do();
    pvHistoryOf(target).Add(op);
    return op;
  }
  PVOpHistory& History() { return pvHistoryOf(target); }

  // The operations write into counts even as they are released. Members are destroyed in reverse
  // order, so counts has to stand before target, whose history may still hold operations at the
  // end.
  OpCounts counts;
  AnsweringUi ui;
  SuspensionCounter recorder;
  PVMacroRecorder* previousRecorder = nullptr;
  CommandTarget target;
};

TEST_F(DocCmdTargetTest, UndoTakesItsCountFromTheArgumentAndFailsSilentlyWithNothingDone) {
  Edit();
  Edit();
  // Three are asked for and two are done: the undo stops after two, still succeeds, and takes the
  // change count from 2 to 0.
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdUndo, 3));
  EXPECT_EQ(counts.undos, 2);
  EXPECT_EQ(target.GetChangeCount(), 0);
  EXPECT_EQ(target.afterRuns, std::vector<PVInt32>{PVDocCmdTarget::kCmdUndo});
  EXPECT_FALSE(Send(PVDocCmdTarget::kCmdUndo));
  EXPECT_EQ(target.afterRuns.size(), 1u) << "no after hook for an undo that did nothing";
  // Only the second undo failed, so there is a single report, and its kind is the silent one.
  EXPECT_EQ(target.reported, std::vector<PVInt32>{Failure::kSilent});
  EXPECT_EQ(History().DoneCount(), 0) << "the handled value records nothing";
}

TEST_F(DocCmdTargetTest, RedoNeedsSomethingUndoneAndTheVetoStopsBoth) {
  Edit();
  // The new operation has left nothing to redo. After the undo below, the same command succeeds
  // and the change count goes 1, 0, 1.
  EXPECT_FALSE(Send(PVDocCmdTarget::kCmdRedo)) << "redo right after a new operation";
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdUndo));
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdRedo));
  EXPECT_EQ(counts.redos, 1);
  EXPECT_EQ(target.GetChangeCount(), 1);
  target.allowed = false;
  EXPECT_FALSE(Send(PVDocCmdTarget::kCmdUndo));
  EXPECT_EQ(counts.undos, 1) << "a vetoed undo undoes nothing";
}

TEST_F(DocCmdTargetTest, DropTakesTheOldestAndNeedsSomethingDone) {
  EXPECT_FALSE(Send(PVDocCmdTarget::kCmdDropOldest));
  Edit();
  Edit();
  CountedOp* newest = Edit();
  // Two of the three operations are released from the old end, so the newest is now also the
  // oldest one left.
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdDropOldest, 2));
  EXPECT_EQ(counts.releases, 2);
  EXPECT_EQ(History().GetOldest(), newest);
  EXPECT_TRUE(target.vetoSeen.empty()) << "drop asks no veto";
}

// The count goes from 1 to 2 although two operations are added, since both lie in one outermost
// group. Each begin suspends macro recording once, nested or not, and each end resumes it once.
TEST_F(DocCmdTargetTest, NestedGroupsCountAsOneChangeOfTheOutermost) {
  Edit();
  ASSERT_EQ(target.GetChangeCount(), 1);
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdBeginGroup));
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdBeginGroup));
  EXPECT_EQ(recorder.depth, 2);
  Edit();
  Edit();
  EXPECT_EQ(target.GetChangesSinceAutoSave(), 1) << "changes inside a group do not count towards a save";
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdEndGroup));
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdEndGroup));
  EXPECT_EQ(target.GetChangeCount(), 2);
  EXPECT_EQ(recorder.depth, 0);

  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdBeginGroup));
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdEndGroup));
  EXPECT_EQ(target.GetChangeCount(), 2) << "an empty group changes nothing";
}

// A close without an open group used to set the count back to the one
// remembered by the last group: an edited document looked saved.
TEST_F(DocCmdTargetTest, AnUnmatchedEndGroupIsRefusedAndChangesNothing) {
  // This closed pair leaves a remembered count of 0 behind. If the unmatched end below restored
  // it, the count would read 0 instead of the 2 made by the edits.
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdBeginGroup));
  EXPECT_TRUE(Send(PVDocCmdTarget::kCmdEndGroup));
  Edit();
  Edit();
  EXPECT_FALSE(Send(PVDocCmdTarget::kCmdEndGroup));
  EXPECT_EQ(target.GetChangeCount(), 2);
  EXPECT_EQ(recorder.depth, 0) << "recording is not resumed past its suspensions";
}

TEST_F(DocCmdTargetTest, CommandsOfOtherIdsGoOnToTheParent) {
  // This is the id that Edit gives its operations, but the target itself makes no operation for it
  // and returns null.
  PVCommand other(40, nullptr);
  EXPECT_EQ(target.CreateOperation(other), nullptr);
}

// One row of the table below. The settings hold, in order, the number of changes that makes a save
// due, the number of minutes that does, and whether the user is asked first.
struct AutoSaveCase {
  const char* name;
  PVAutoSaveSettings settings;
  bool hasFile;
  int changes;        // done (positive) or undone after being done (negative)
  int minutesLater;
  bool agree;
  int questions;      // asked
  int saves;
  int changesAfter;   // the counter after the check
};

class AutoSaveTest : public DocCmdTargetTest, public testing::WithParamInterface<AutoSaveCase> {};

TEST_P(AutoSaveTest, FiresByChangesOrTimeAsTheSettingsSay) {
  const AutoSaveCase& c = GetParam();
  target.SetHasFile(c.hasFile);
  ui.agree = c.agree;
  const int done = c.changes > 0 ? c.changes : -c.changes;
  for (int i = 0; i < done; ++i) Edit();
  if (c.changes < 0) {
    // Starts the counter again after the edits, so that only the undos are counted: with -5, five
    // undone changes alone have to reach the limit of 5.
    target.ResetAutoSaveCounters();
    ASSERT_EQ(History().Undo(done), done);
  }
  // The clock counts seconds, so 10 minutes move it by 600, which exactly reaches the limit of the
  // dueByTime case.
  target.now += c.minutesLater * 60;
  target.CheckAutoSave(c.settings, false);
  EXPECT_EQ(static_cast<int>(ui.questions.size()), c.questions);
  EXPECT_EQ(target.saves, c.saves);
  // A refusal clears the counter as a save does, so the user is not asked again at the very next
  // change; a check that finds nothing due leaves it, as with the 4 changes.
  EXPECT_EQ(target.GetChangesSinceAutoSave(), c.changesAfter);
}

// Each row puts the limit it does not test out of reach, 1000 minutes or 64000 changes, so only
// the other one can fire. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoSaveTest,
    testing::Values(AutoSaveCase{"fifthChangeAsks", {5, 1000, true}, true, 5, 0, true, 1, 1, 0},
                    AutoSaveCase{"fourChangesDoNot", {5, 1000, true}, true, 4, 0, true, 0, 0, 4},
                    AutoSaveCase{"undoneChangesCountByTheirSize", {5, 1000, true}, true, -5, 0, true, 1, 1, 0},
                    AutoSaveCase{"refusedSavesNothingButResets", {5, 1000, true}, true, 5, 0, false, 1, 0, 0},
                    AutoSaveCase{"noWarningWithFileSavesAtOnce", {5, 1000, false}, true, 5, 0, true, 0, 1, 0},
                    AutoSaveCase{"noWarningWithoutFileAsks", {5, 1000, false}, false, 5, 0, true, 1, 1, 0},
                    AutoSaveCase{"dueByTime", {64000, 10, true}, true, 1, 10, true, 1, 1, 0},
                    AutoSaveCase{"timeWithoutChanges", {64000, 10, true}, true, 0, 60, true, 0, 0, 0}),
    [](const testing::TestParamInfo<AutoSaveCase>& info) { return std::string(info.param.name); });

// With a limit of one change, no warning and a file, a save is due at once. The two checks that
// are held back must not use up the change, because the last one still has to save for it.
TEST_F(DocCmdTargetTest, NoAutomaticSaveWhileAGroupIsOpenOrTheEngineIsBusy) {
  const PVAutoSaveSettings settings{1, 1000, false};
  target.SetHasFile(true);
  Edit();
  target.CheckAutoSave(settings, true);
  EXPECT_EQ(target.saves, 0);
  target.BeginGroup(10);
  target.CheckAutoSave(settings, false);
  EXPECT_EQ(target.saves, 0);
  target.EndGroup();
  target.CheckAutoSave(settings, false);
  EXPECT_EQ(target.saves, 1);
}

TEST_F(DocCmdTargetTest, TheQuestionNamesTheLimitAndTheTitle) {
  target.SetFileName(u"/home/ann/notes.xml");
  for (int i = 0; i < 3; ++i) Edit();
  target.CheckAutoSave({3, 1000, true}, false);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_NE(ui.questions[0].find(u"notes.xml"), std::u16string::npos);
  // The path has no digit in it, so the 3 cannot come from the title.
  EXPECT_NE(ui.questions[0].find(u"3"), std::u16string::npos);
}

// A title that was set wins over the file name. Without one, the title is the part after the last
// separator, and both slashes and backslashes separate, whatever platform the test runs on.
TEST(DocCmdTargetTitle, TitleFileNameAndDefaultName) {
  PVDocCmdTarget target;
  EXPECT_EQ(target.GetTitle(), u"");
  target.SetFileName(u"/work/book/ch1.xml");
  EXPECT_EQ(target.GetTitle(), u"ch1.xml");
  target.SetFileName(u"C:\\docs\\old.sgm");
  EXPECT_EQ(target.GetTitle(), u"old.sgm");
  target.SetTitle(u"Chapter");
  EXPECT_EQ(target.GetTitle(), u"Chapter");
  target.SetTitle(nullptr);
  target.SetSource(nullptr);
  // Both sides are made into strings so that the texts are compared, whatever the two calls
  // return.
  EXPECT_EQ(std::u16string(target.GetFileName()), std::u16string(pvLoadMessage(3760)));
}

// Undo back past the saved state leaves the document as different from
// its file as new changes do: it asks to be saved again until redo returns.
TEST_F(DocCmdTargetTest, UndoingPastTheSavedStateModifiesTheDocument) {
  Edit();
  Edit();
  // Only the count is set back; both operations stay in the history. One undo therefore takes it
  // to -1, and a check for counts above 0 would miss that change.
  target.SetChangeCount(0);  // saved
  EXPECT_FALSE(target.IsModified());
  ASSERT_EQ(History().Undo(1), 1);
  EXPECT_EQ(target.GetChangeCount(), -1);
  EXPECT_TRUE(target.IsModified());
  ASSERT_EQ(History().Redo(1), 1);
  EXPECT_FALSE(target.IsModified());
}

// The change count comes back after an undo; the edit serial never does,
// so that what was read of the tree before is known to be stale.
TEST_F(DocCmdTargetTest, TheEditSerialCountsEveryDoUndoAndRedo) {
  const PVUInt64 start = target.GetEditSerial();
  Edit();
  ASSERT_EQ(History().Undo(1), 1);
  EXPECT_EQ(target.GetChangeCount(), 0);
  // One do and one undo add 2 to the serial, while the change count is back at 0.
  EXPECT_EQ(target.GetEditSerial(), start + 2);
  ASSERT_EQ(History().Redo(1), 1);
  EXPECT_EQ(target.GetEditSerial(), start + 3);
  target.SetChangeCount(0);
  EXPECT_EQ(target.GetEditSerial(), start + 3) << "saving changes no tree";
}

// Adding 5 at the largest value, or taking 5 away at the smallest, leaves the count where it is.
// Signed overflow would be undefined behaviour, and a count that wrapped round could pass through
// 0 and look saved.
TEST(DocCmdTargetTitle, ChangeCountStopsAtTheEndsOfItsRange) {
  PVDocCmdTarget target;
  target.SetChangeCount(std::numeric_limits<PVInt32>::max());
  target.AddChanges(5);
  EXPECT_EQ(target.GetChangeCount(), std::numeric_limits<PVInt32>::max());
  target.SetChangeCount(std::numeric_limits<PVInt32>::min());
  target.AddChanges(-5);
  EXPECT_EQ(target.GetChangeCount(), std::numeric_limits<PVInt32>::min());
  EXPECT_EQ(target.GetChangesSinceAutoSave(), 0);
}

}  // namespace
