#pragma once

#include "base/core/pvtypes.h"

#include <vector>

class Failure;
class PVCommand;
class PVDocCmdTarget;
class PVOperation;

// A link in the chain of command targets that turns commands into
// operations: a document's editor, its document target, then the engine.
// The engine's dispatcher asks each target's factory in turn and runs the
// operation inside the answering target's update bracket, between its veto
// and after hooks. The base answers no command and does nothing in its hooks;
// a document's editor brings its views up to date in its brackets.
class PVCmdTarget {
public:
  explicit PVCmdTarget(PVCmdTarget* parent = nullptr) : parent_(parent) {}
  PVCmdTarget(const PVCmdTarget&) = delete;
  PVCmdTarget& operator=(const PVCmdTarget&) = delete;
  virtual ~PVCmdTarget() = default;

  // The next target of the chain; null for the last.
  PVCmdTarget* GetParent() const { return parent_; }
  void SetParent(PVCmdTarget* parent) { parent_ = parent; }
  // The target that keeps the operation history of this target's document;
  // null when there is none (the engine).
  PVDocCmdTarget* GetHistoryHolder() const { return historyHolder_; }

  // ---- Command dispatch ----
  // Shows a failure that ended a command here; the base lets the failure
  // report itself (the silent failure shows nothing).
  virtual void ReportFailure(PVCommand& command, Failure* failure);
  // The operation that carries the command out at this target: a new one
  // (the dispatcher takes it over), null to pass the command on to the
  // parent, or pvHandledOperation() when it was carried out here already.
  virtual PVOperation* CreateOperation(PVCommand&) { return nullptr; }
  // Asked after the operation took its arguments; false refuses it quietly.
  virtual bool MayRun(PVOperation*, PVCommand&) { return true; }
  // After the operation's Do, before it joins the history.
  virtual void AfterRun(PVOperation*, PVCommand&) {}
  virtual void ShowWaitCursor(bool) {}
  // Set by the dispatcher when this target's factory answered an operation.
  void ClearProducedOperation() { producedOperation_ = false; }
  bool ProducedOperation() const { return producedOperation_; }
  void SetProducedOperation() { producedOperation_ = true; }

  // ---- Update bracket ----
  // Around every step that changes the document; when the outermost bracket
  // closes, OnUpdateDone runs.
  virtual void BeginUpdate() { ++updateDepth_; }
  virtual void EndUpdate();
  virtual void OnUpdateDone() {}
  PVInt32 GetUpdateDepth() const { return updateDepth_; }

  // A group of changes that views should show as one.
  virtual void BeginChangeGroup() {}
  virtual void EndChangeGroup() {}
  // Brings the views up to date after an operation changed the document.
  virtual void RefreshViews() {}
  // A document target below this one in the chain closes.
  virtual void OnDocumentClosing(PVDocCmdTarget*) {}

  // ---- State that the command bars follow ----
  // Set when the active document, the document moved to or the recording
  // state changes; the bars read and clear it.
  void SetStateChanged(bool on) { stateChanged_ = on; }
  virtual void ClearStateChanged() { stateChanged_ = false; }
  virtual bool IsStateChanged() const { return stateChanged_; }
  // The command ids marked on this target, in the order marked.
  virtual void MarkCommand(PVInt32 id, bool on);
  bool HasMark(PVInt32 id) const;
  const std::vector<PVInt32>& GetMarkedIds() const { return markedIds_; }

protected:
  void SetHistoryHolder(PVDocCmdTarget* holder) { historyHolder_ = holder; }

private:
  PVCmdTarget* parent_;                      // not owned
  PVDocCmdTarget* historyHolder_ = nullptr;  // not owned
  PVInt32 updateDepth_ = 0;
  bool producedOperation_ = false;
  bool stateChanged_ = false;
  std::vector<PVInt32> markedIds_;
};

// The answer of a factory that carried a command out itself: the dispatcher
// reports success and records nothing. One static object, never released.
PVOperation* pvHandledOperation();

// Runs the update bracket of a target for a scope.
class PVUpdateBracket {
public:
  explicit PVUpdateBracket(PVCmdTarget* target) : target_(target) {
    if (target_) target_->BeginUpdate();
  }
  PVUpdateBracket(const PVUpdateBracket&) = delete;
  PVUpdateBracket& operator=(const PVUpdateBracket&) = delete;
  ~PVUpdateBracket() {
    if (target_) target_->EndUpdate();
  }

private:
  PVCmdTarget* target_;
};
