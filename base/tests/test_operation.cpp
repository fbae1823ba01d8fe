/*
 * Checks the life of an operation: the order of Do, Undo and Redo, who owns it and its content on
 * Release, its links in the history chain, and the recording of its steps as script text. A step
 * out of turn raises a state failure, which refusal catches and returns for the test to inspect.
 * FakeMacroRecorder supplies script names and collects the recorded steps.
 */
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvoperation.h"
#include "base/tests/fake_macro_recorder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Content that tells whether it is still alive.
class Content : public PVObject {
public:
  // The flag is held by reference and written again on destruction, so it must outlive the
  // content.
  explicit Content(bool& alive) : alive_(alive) { alive_ = true; }
  ~Content() override { alive_ = false; }

private:
  bool& alive_;
};

std::unique_ptr<PVOperation> withContent(bool& alive) {
  auto operation = std::make_unique<PVOperation>(11, nullptr);
  operation->SetContent(std::make_unique<Content>(alive));
  return operation;
}

// Runs the step and answers the state failure it raised, or null.
std::unique_ptr<PVOperationStateFailure> refusal(const std::function<void()>& step) {
  try {
    step();
  } catch (Failure* f) {
    pvSetFailure(nullptr);
    auto* refused = dynamic_cast<PVOperationStateFailure*>(f);
    // A failure of another type is deleted and answered as null, just like a step that raised
    // nothing.
    if (!refused) delete f;
    return std::unique_ptr<PVOperationStateFailure>(refused);
  }
  return nullptr;
}

std::string text(const PVWChar* t) { return t ? pvToUtf8(pvU16View(t)) : "(null)"; }

}  // namespace

TEST(Operation, StartsNewWithItsFlags) {
  const PVOperation operation(42, nullptr);
  EXPECT_EQ(operation.GetState(), PVOperation::kNew);
  EXPECT_EQ(operation.GetCommandId(), 42);
  EXPECT_FALSE(operation.changesDocument);
  EXPECT_FALSE(operation.keptInHistory);
  EXPECT_TRUE(operation.ownedByHistory);
  EXPECT_TRUE(operation.endsTypingRun);
  EXPECT_EQ(operation.GetContent(), nullptr);
  EXPECT_EQ(operation.GetNewer(), nullptr);
  EXPECT_EQ(operation.GetOlder(), nullptr);
}

TEST(Operation, StepsFollowTheStateMachine) {
  PVOperation operation(1, nullptr);
  operation.Do();
  EXPECT_EQ(operation.GetState(), PVOperation::kDone);
  operation.Undo();
  EXPECT_EQ(operation.GetState(), PVOperation::kUndone);
  operation.Redo();
  EXPECT_EQ(operation.GetState(), PVOperation::kRedone);
  // Undo is accepted after Redo as well as after Do, so the two can alternate.
  operation.Undo();
  EXPECT_EQ(operation.GetState(), PVOperation::kUndone);
}

TEST(Operation, StepsOutOfTurnAreRefused) {
  struct Case {
    const char* what;
    // Brings a new operation into the state in which the step must be refused.
    std::function<void(PVOperation&)> prepare;
    std::function<void(PVOperation&)> step;
    PVInt32 failedStep;
  } cases[] = {
      {"undo before do", [](PVOperation&) {}, [](PVOperation& o) { o.Undo(); }, PVOperationStateFailure::kUndo},
      {"redo before do", [](PVOperation&) {}, [](PVOperation& o) { o.Redo(); }, PVOperationStateFailure::kRedo},
      {"do twice", [](PVOperation& o) { o.Do(); }, [](PVOperation& o) { o.Do(); }, PVOperationStateFailure::kDo},
      {"redo a done one", [](PVOperation& o) { o.Do(); }, [](PVOperation& o) { o.Redo(); },
       PVOperationStateFailure::kRedo},
      {"undo twice", [](PVOperation& o) { o.Do(); o.Undo(); }, [](PVOperation& o) { o.Undo(); },
       PVOperationStateFailure::kUndo},
      {"do after detaching",
       [](PVOperation& o) {
         // The operation is a local of the loop below. With the flag left set, Release would
         // delete it, which must not happen to an object on the stack.
         o.ownedByHistory = false;
         o.Release();
       },
       [](PVOperation& o) { o.Do(); }, PVOperationStateFailure::kDo},
  };
  for (const Case& c : cases) {
    PVOperation operation(1, nullptr);
    c.prepare(operation);
    // A refused step must leave the state as it was, and the failure must name that same state.
    const PVInt32 before = operation.GetState();
    const auto failure = refusal([&] { c.step(operation); });
    ASSERT_NE(failure, nullptr) << c.what;
    EXPECT_EQ(failure->GetStep(), c.failedStep) << c.what;
    EXPECT_EQ(failure->GetState(), before) << c.what;
    EXPECT_EQ(failure->GetKind(), Failure::kSpecific);
    EXPECT_EQ(operation.GetState(), before) << c.what;
    EXPECT_NE(text(failure->GetDescription()).find("cannot"), std::string::npos) << c.what;
  }
}

TEST(Operation, ReleaseByTheHistoryKeepsTheContentOfAnAppliedOperation) {
  bool alive = false;
  auto done = withContent(alive);
  PVObject* content = done->GetContent();
  done->Do();
  // Release deletes an operation the history owns, so the smart pointer has to give it up first;
  // otherwise it would be deleted twice.
  done.release()->Release();
  EXPECT_TRUE(alive);  // the document has it now
  // The operation is gone but its content is not, so the test takes the part of the document and
  // deletes it.
  delete content;

  auto undone = withContent(alive);
  undone->Do();
  // Undo gives the content back to the operation, so it now dies with it. The same holds for an
  // operation that was not applied, as below.
  undone->Undo();
  undone.release()->Release();
  EXPECT_FALSE(alive);

  auto fresh = withContent(alive);
  fresh.release()->Release();
  EXPECT_FALSE(alive);
}

TEST(Operation, ReleaseOfAnOperationTheHistoryDoesNotOwnDetachesIt) {
  bool alive = false;
  auto operation = withContent(alive);
  operation->ownedByHistory = false;
  operation->Do();
  // Here Release only changes the state: the object lives on and keeps its content, although it
  // was applied.
  operation->Release();
  EXPECT_EQ(operation->GetState(), PVOperation::kDetached);
  EXPECT_TRUE(alive);
  operation.reset();  // its creator deletes it, with its content
  EXPECT_FALSE(alive);
}

TEST(Operation, HistoryChainLinks) {
  // All three live on the stack and end in reverse order while still linked, so each has to leave
  // the chain as it is destroyed.
  PVOperation a(1, nullptr), b(2, nullptr), c(3, nullptr);
  b.LinkAfter(&a);
  // The newcomer goes directly behind the given operation, which makes the chain a, c, b from old
  // to new.
  c.LinkAfter(&a);  // between a and b
  EXPECT_EQ(a.GetNewer(), &c);
  EXPECT_EQ(c.GetNewer(), &b);
  EXPECT_EQ(b.GetOlder(), &c);
  EXPECT_EQ(c.GetOlder(), &a);

  // If c did not leave its place first, a would still link to it. The chain is now a, b, c.
  c.LinkAfter(&b);  // moves: leaves its place first
  EXPECT_EQ(a.GetNewer(), &b);
  EXPECT_EQ(b.GetNewer(), &c);
  EXPECT_EQ(c.GetNewer(), nullptr);

  // The neighbours are joined to each other, and the links of b itself are cleared.
  b.Unlink();
  EXPECT_EQ(a.GetNewer(), &c);
  EXPECT_EQ(c.GetOlder(), &a);
  EXPECT_EQ(b.GetNewer(), nullptr);
  EXPECT_EQ(b.GetOlder(), nullptr);

  // An operation cannot follow itself or null; both attempts are refused before any link changes,
  // as the check after them shows.
  EXPECT_NE(refusal([&] { a.LinkAfter(&a); }), nullptr);
  EXPECT_NE(refusal([&] { a.LinkAfter(nullptr); }), nullptr);
  EXPECT_EQ(a.GetNewer(), &c);

  {
    PVOperation d(4, nullptr);
    d.LinkAfter(&c);
  }  // destroyed while linked: the chain is joined again
  EXPECT_EQ(c.GetNewer(), nullptr);
}

TEST(Operation, RecordsItsStepsWhileAMacroIsRecorded) {
  // The recorder is not passed to any operation; constructing it is enough for them to find it.
  FakeMacroRecorder recorder;
  recorder.names = {{20105, u"Selection.SelectAll"},
                    {PVOperation::kUndoCommand, u"ActiveDocument.Undo"},
                    {PVOperation::kRedoCommand, u"ActiveDocument.Redo"}};
  // A recorder exists, but it is not recording yet, so this step leaves no trace.
  PVOperation quiet(20105, nullptr);
  quiet.Do();
  EXPECT_TRUE(recorder.steps.empty());

  recorder.recording = true;
  PVOperation operation(20105, nullptr);
  operation.Do();
  operation.Undo();
  operation.Redo();
  PVOperation unnamed(999, nullptr);  // no script name: nothing recorded
  unnamed.Do();
  ASSERT_EQ(recorder.steps.size(), 3u);
  // Do is recorded under the operation's own command, its name followed by a blank. Undo and Redo
  // are recorded under fixed commands of their own, whatever the operation is.
  EXPECT_EQ(recorder.steps[0], std::make_pair(20105, std::u16string(u"Selection.SelectAll ")));
  EXPECT_EQ(recorder.steps[1], std::make_pair(PVOperation::kUndoCommand, std::u16string(u"ActiveDocument.Undo")));
  EXPECT_EQ(recorder.steps[2].first, PVOperation::kRedoCommand);
}

TEST(Operation, DefaultScriptTextCallsTheCommandsScriptName) {
  FakeMacroRecorder recorder(u"JScript");
  recorder.names = {{20105, u"Selection.SelectAll"}, {278, u"Selection.MoveLeft"}};
  PVOperation operation(20105, nullptr);
  EXPECT_EQ(text(operation.GetCommandName()), "Selection.SelectAll");
  // The name of another command can be asked for by its number; one without a name gives an empty
  // text, not null.
  EXPECT_EQ(text(operation.GetCommandName(278)), "Selection.MoveLeft");
  EXPECT_EQ(text(operation.GetCommandName(5)), "");
  // The text is a heap block the caller frees with pvFree. It is null when the command has no
  // script name, as the last check shows.
  PVWChar* script = operation.GetScriptText();
  EXPECT_EQ(text(script), "Selection.SelectAll();");
  pvFree(script);
  EXPECT_EQ(PVOperation(5, nullptr).GetScriptText(), nullptr);
}

TEST(Operation, WithoutARecorderNothingHasAName) {
  PVOperation operation(20105, nullptr);
  EXPECT_EQ(text(operation.GetCommandName()), "");
  EXPECT_EQ(operation.GetScriptText(), nullptr);
  // The step itself needs no recorder.
  operation.Do();
  EXPECT_TRUE(operation.WantsWaitCursor());
}
