#pragma once

#include "model/document/pvcmdtarget.h"
#include "model/document/pvdochistory.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>

class PVDocTargetOwner;

// The automatic-save settings (max_changes_between_saves,
// max_time_between_saves in minutes, warn_before_saving).
struct PVAutoSaveSettings {
  PVUInt32 maxChanges = 64000;
  PVUInt32 maxMinutes = 1000;
  bool warnBeforeSaving = true;
};

// The per-document command target, between the document's editor and the
// engine (its parent). It owns the document's operation history, counts the
// document's changes, carries out the undo, redo, drop and group commands,
// decides when an automatic save is due, and keeps the document's file name
// and title. The history's class belongs to the editing engine, which
// attaches one to every editor it makes.
class PVDocCmdTarget : public PVCmdTarget {
public:
  using HistoryPtr = std::unique_ptr<PVDocHistory>;

  // Command ids carried out here.
  static constexpr PVInt32 kCmdUndo = 57643;
  static constexpr PVInt32 kCmdRedo = 57644;
  static constexpr PVInt32 kCmdDropOldest = 36;
  static constexpr PVInt32 kCmdBeginGroup = 416;
  static constexpr PVInt32 kCmdEndGroup = 109;
  static constexpr PVInt32 kGroupCommandLimit = 1000;

  // The owner (may be null for a document opened without the application
  // shell) is told of the target at once.
  explicit PVDocCmdTarget(PVCmdTarget* parent = nullptr, PVDocTargetOwner* owner = nullptr);
  // Drops the history (and so every operation) before the target goes.
  ~PVDocCmdTarget() override;

  // ---- History ----
  // Null until the engine attaches one.
  PVDocHistory* GetHistory() const { return history_.get(); }
  void SetHistory(HistoryPtr history);
  // Destroys the history with every operation it holds.
  void DropHistory() { history_.reset(); }
  bool IsGrouping() const { return history_ && history_->IsGrouping(); }
  // Drops every operation and sets the change count to 0; gives the number dropped.
  PVInt32 ForgetHistory();
  // Opens a group of the history (the outermost one remembers the change
  // count) with macro recording suspended; gives the nested level.
  PVDocHistory* BeginGroup(PVInt32 limit);
  // Closes the innermost group; the outermost one counts as one change when
  // its operation changes the document. Without an open group nothing
  // happens and the answer is false.
  bool EndGroup(PVGroupOperation* operation = nullptr);

  // ---- Change count: changes since the document was last saved ----
  // Negative once undo has gone back past the saved state, which the
  // document then differs from as much as after new changes.
  PVInt32 GetChangeCount() const { return changeCount_; }
  bool IsModified() const { return changeCount_ != 0; }
  // Stores n; gives the count stored.
  PVInt32 SetChangeCount(PVInt32 n);
  // Adds delta and, outside groups, to the changes since the last
  // automatic-save check; gives whether a group is open.
  bool AddChanges(PVInt32 delta);
  // Counts every change that reached the history (done, undone or redone)
  // and never goes back: while it stands, the document's tree is the one
  // that was seen when it was read (what a node list's cursor relies on).
  PVUInt64 GetEditSerial() const { return editSerial_; }
  PVInt32 GetChangesSinceAutoSave() const { return changesSinceAutoSave_; }
  std::time_t GetLastAutoSaveTime() const { return lastAutoSaveTime_; }
  void ResetAutoSaveCounters();
  // After an outermost update bracket: asks for (or makes) an automatic save
  // when enough changes or enough time have passed. Nothing while a group is
  // open or the engine is busy.
  void CheckAutoSave(const PVAutoSaveSettings& settings, bool engineBusy);

  // ---- File name, title, source ----
  bool HasFile() const { return hasFile_; }
  void SetHasFile(bool flag) { hasFile_ = flag; }
  // Null when there is none.
  const PVWChar* GetFileName() const { return fileName_ ? fileName_->c_str() : nullptr; }
  virtual void SetFileName(const PVWChar* name);
  virtual void SetTitle(const PVWChar* title);
  // The title; else the file name after its last separator; else "".
  virtual std::u16string GetTitle() const;
  // Sets the displays up, then the file name: the one given, else the
  // default name, else message 3760.
  void SetSource(const PVWChar* fileName);
  // A default file name for a new document; none here.
  virtual std::optional<std::u16string> NewDocumentName() const { return std::nullopt; }
  virtual void EnsureDisplays(PVInt32) {}
  // Tells the listener, or the parent when none is given, that this target closes.
  virtual void NotifyClosing(PVCmdTarget* listener);
  PVDocTargetOwner* GetOwner() const { return owner_; }

  // ---- Command target ----
  // Undo, redo, drop, begin and end group: carried out at once (the handled
  // value); null for every other command.
  PVOperation* CreateOperation(PVCommand& command) override;
  // The character counts as handled.
  virtual bool HandleTyping(PVWChar, bool) { return true; }

  // The history's notices: an operation that changes the document was
  // added or redone (one change more), or undone (one less).
  virtual void OnOperationDone(PVOperation*) { AddChanges(1); }
  virtual void OnOperationUndone(PVOperation*) { AddChanges(-1); }
  // Saves without asking; nothing here (the editor dispatches a save).
  virtual void AutoSave() {}

protected:
  // The clock of the automatic-save counters.
  virtual std::time_t CurrentTime() const { return std::time(nullptr); }

private:
  PVInt32 UndoSteps(PVCommand& command);
  PVInt32 RedoSteps(PVCommand& command);
  PVInt32 DropSteps(PVCommand& command);
  void AskForAutoSave(const PVAutoSaveSettings& settings, bool dueByChanges);

  PVInt32 changeCount_ = 0;
  PVUInt64 editSerial_ = 0;
  HistoryPtr history_;
  bool hasFile_ = false;
  std::optional<std::u16string> fileName_;
  PVInt32 groupChangeCount_ = 0;
  std::optional<std::u16string> title_;
  PVInt32 changesSinceAutoSave_ = 0;
  std::time_t lastAutoSaveTime_ = 0;
  PVDocTargetOwner* owner_;  // not owned
};
