#pragma once

#include "base/core/pvfailure.h"
#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <memory>
#include <string>

class PVCmdTarget;
class PVCommand;

// The base of every undoable operation. It keeps the command id that made it,
// the target it acts on, its state, its place in the history chain and a
// piece of content that it owns while it is not applied. Derived operations
// do their own work in Do, Undo and Redo and then call the base, which moves
// the state and reports the step to the macro recorder.
class PVOperation : public PVObject {
public:
  enum State : PVInt32 {
    kNew = 0,
    kDone = 1,
    kUndone = 2,
    kRedone = 3,
    kDetached = 4,  // released by a history that does not own it
  };

  static constexpr PVInt32 kUndoCommand = 57643;
  static constexpr PVInt32 kRedoCommand = 57644;

  // State new, unlinked, no content; owned by the history and ending a typing run.
  PVOperation(PVInt32 commandId, PVCmdTarget* target);
  PVOperation(const PVOperation&) = delete;
  PVOperation& operator=(const PVOperation&) = delete;
  // Deletes the owned content and leaves the history chain joined.
  ~PVOperation() override;

  // Takes the command's value and arguments before Do; may refuse by raising
  // a failure. The base takes nothing.
  virtual void ExecuteCommand(PVCommand& command);
  // The statement that replays the operation in a recorded macro, as a new
  // heap string the caller frees with pvFree, or null to record nothing. The
  // base calls the command's script name without arguments.
  virtual PVWChar* GetScriptText();
  // new -> done, then the recorder records the operation.
  virtual void Do();
  // done or redone -> undone, then the recorder notes an undo.
  virtual void Undo();
  // undone -> redone, then the recorder notes a redo.
  virtual void Redo();
  // The history drops the operation. Owned by the history: deleted, after
  // letting go of the content when the operation is applied (the document
  // has it now). Otherwise detached and kept for its creator to delete.
  virtual void Release();
  virtual bool WantsWaitCursor() { return true; }
  // The script name of a command id (this operation's own for 0); the empty
  // text for an id without one.
  virtual const PVWChar* GetCommandName(PVInt32 commandId = 0);

  // Links the operation between older and older's newer neighbour, leaving
  // any chain it was in first. Linking after itself or after nothing raises
  // a failure.
  void LinkAfter(PVOperation* older);
  // Joins the neighbours to each other and clears both links.
  void Unlink();

  PVInt32 GetCommandId() const { return commandId_; }
  void SetCommandId(PVInt32 commandId) { commandId_ = commandId; }
  PVCmdTarget* GetTarget() const { return target_; }
  void SetTarget(PVCmdTarget* target) { target_ = target; }
  State GetState() const { return state_; }
  bool IsApplied() const { return state_ == kDone || state_ == kRedone; }

  PVObject* GetContent() const { return content_.get(); }
  void SetContent(std::unique_ptr<PVObject> content) { content_ = std::move(content); }
  std::unique_ptr<PVObject> TakeContent() { return std::move(content_); }

  PVOperation* GetNewer() const { return newer_; }
  PVOperation* GetOlder() const { return older_; }

  // The history reports operations that change the document to its owner target.
  bool changesDocument = false;
  // When clear, the dispatcher releases the operation right after Do.
  bool keptInHistory = false;
  bool ownedByHistory = true;
  // When set, the dispatcher ends an open typing run before the operation runs.
  bool endsTypingRun = true;

protected:
  // For operations that come into being in a state other than new (a group
  // made of steps already done); records nothing.
  void SetState(State state) { state_ = state; }

private:
  // Raises a PVOperationStateFailure unless the state is one of the allowed.
  void RequireState(PVInt32 step, bool allowed) const;

  PVCmdTarget* target_;
  std::unique_ptr<PVObject> content_;
  PVInt32 commandId_;
  State state_ = kNew;
  PVOperation* newer_ = nullptr;
  PVOperation* older_ = nullptr;
};

// An operation asked to take a step that its state does not allow: done
// twice, undone before it was done, redone without an undo, any step after
// it was detached, or linked after itself or nothing.
class PVOperationStateFailure : public Failure {
public:
  enum Step : PVInt32 { kDo = 0, kUndo = 1, kRedo = 2, kLink = 3 };

  PVOperationStateFailure(PVInt32 step, PVInt32 state);
  Failure* Clone() const override { return new PVOperationStateFailure(*this); }
  const PVWChar* GetDescription() override;

  PVInt32 GetStep() const { return step_; }
  PVInt32 GetState() const { return state_; }

private:
  PVInt32 step_;
  PVInt32 state_;
  std::u16string description_;
};
