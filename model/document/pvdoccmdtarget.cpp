/*
 * Carries out the history commands at once on the document's operation history and keeps the count
 * by which the document is modified or not. Undo and redo run between the veto and after hooks,
 * and a command that finds nothing to do ends by throwing. The history's notices arrive through
 * AddChanges, which feeds the change count and, outside groups, the automatic-save counter;
 * CheckAutoSave weighs that counter and the clock, then saves or asks. A group restores the count
 * it started with when it closes.
 */
#include "model/document/pvdoccmdtarget.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "model/document/pvdoctargetowner.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr PVUInt16 kMsgUntitled = 3760;
constexpr PVUInt16 kMsgSaveDueByChanges = 3762;
constexpr PVUInt16 kMsgSaveDueByChangesNoFile = 3763;
constexpr PVUInt16 kMsgSaveDueByTime = 3765;
constexpr PVUInt16 kMsgSaveDueByTimeNoFile = 3766;
constexpr PVUInt16 kMsgSaveQuestionCaption = 3768;
constexpr PVUInt16 kMsgSaveQuestionDetail = 3769;

// The operation the veto and after hooks see for the history commands.
PVOperation* historyPlaceholder() {
  // Redo hands out this same object, undo id and all, so a hook has to tell the two apart by the
  // command it gets beside it.
  static PVOperation placeholder(PVDocCmdTarget::kCmdUndo, nullptr);
  return &placeholder;
}

PVInt32 stepCount(const PVCommand& command) {
  return command.GetValueKind() == PVCommand::kInt ? command.GetInt() : 1;
}

}  // namespace

PVDocCmdTarget::PVDocCmdTarget(PVCmdTarget* parent, PVDocTargetOwner* owner)
    : PVCmdTarget(parent), lastAutoSaveTime_(CurrentTime()), owner_(owner) {
  SetHistoryHolder(this);
  // The owner hears of the target during construction: a virtual call made on it at that moment
  // reaches this class's version, not that of a derived class.
  if (owner_) owner_->AnnounceTarget(this);
}

// The history goes first: its operations still refer to this target.
PVDocCmdTarget::~PVDocCmdTarget() { DropHistory(); }

void PVDocCmdTarget::SetHistory(HistoryPtr history) { history_ = std::move(history); }

PVInt32 PVDocCmdTarget::ForgetHistory() {
  const PVInt32 dropped = history_ ? history_->DropAll() : 0;
  SetChangeCount(0);
  return dropped;
}

PVDocHistory* PVDocCmdTarget::BeginGroup(PVInt32 limit) {
  if (!history_) pvThrowFailure(&gDefaultFailure);
  // A nested group must not overwrite the count the outermost one stored. Recording, by contrast,
  // is suspended once per level, and EndGroup resumes it once per level.
  if (!history_->IsGrouping()) groupChangeCount_ = changeCount_;
  pvSuspendMacroRecording();
  return history_->BeginGroup(limit);
}

// A close without an open group would resume recording that was never
// suspended and set the change count back to a stale value, making an edited
// document look saved: it changes nothing.
bool PVDocCmdTarget::EndGroup(PVGroupOperation* operation) {
  if (!IsGrouping()) return false;
  pvResumeMacroRecording();
  // At depth 1 the outermost group is closing. The count goes back before the history closes it,
  // so that a notice for the group operation lands on the old value: a count of 5 that rose to 8
  // inside returns to 5 and ends at 6.
  if (history_->GroupDepth() == 1) SetChangeCount(groupChangeCount_);
  history_->EndGroup(operation);
  return true;
}

PVInt32 PVDocCmdTarget::SetChangeCount(PVInt32 n) {
  changeCount_ = n;
  return changeCount_;
}

bool PVDocCmdTarget::AddChanges(PVInt32 delta) {
  // The serial rises for an undo too, where delta is negative. The sum below is formed in 64 bits
  // and held at the ends of the 32-bit range, so the count cannot wrap round to 0 and look saved.
  ++editSerial_;
  const PVInt64 sum = static_cast<PVInt64>(changeCount_) + delta;
  changeCount_ = static_cast<PVInt32>(std::clamp<PVInt64>(sum, std::numeric_limits<PVInt32>::min(),
                                                          std::numeric_limits<PVInt32>::max()));
  const bool grouping = IsGrouping();
  if (!grouping) changesSinceAutoSave_ += delta;
  return grouping;
}

void PVDocCmdTarget::ResetAutoSaveCounters() {
  changesSinceAutoSave_ = 0;
  lastAutoSaveTime_ = CurrentTime();
}

void PVDocCmdTarget::CheckAutoSave(const PVAutoSaveSettings& settings, bool engineBusy) {
  if (IsGrouping() || engineBusy) return;
  // Undone changes weigh as much as new ones: -3 counts as 3. The value is widened first because
  // the lowest 32-bit number has no positive counterpart in 32 bits.
  const PVUInt32 changes = static_cast<PVUInt32>(std::abs(static_cast<PVInt64>(changesSinceAutoSave_)));
  const bool dueByChanges = changes > 0 && changes >= settings.maxChanges;
  const PVUInt64 elapsed = static_cast<PVUInt64>(CurrentTime() - lastAutoSaveTime_);
  // Time alone makes no save due, at least one change must be waiting. A setting of 10 minutes is
  // met after 600 seconds.
  const bool dueByTime = changes > 0 && elapsed >= static_cast<PVUInt64>(settings.maxMinutes) * 60;
  if (!dueByChanges && !dueByTime) return;
  // The counters start over before the save or the question, so a refused question does not come
  // back at the next check but waits for a full new term.
  ResetAutoSaveCounters();
  // A document without a file is asked about even when warnings are switched off.
  if (!settings.warnBeforeSaving && hasFile_) {
    AutoSave();
    return;
  }
  AskForAutoSave(settings, dueByChanges);
}

// Without a user interface, or in quiet mode, the question counts as agreed.
void PVDocCmdTarget::AskForAutoSave(const PVAutoSaveSettings& settings, bool dueByChanges) {
  // When both limits are reached, the changes are named as the reason; the number shown with the
  // message is picked by the same test and must stay in step with it.
  const PVUInt16 number = dueByChanges ? (settings.warnBeforeSaving ? kMsgSaveDueByChanges : kMsgSaveDueByChangesNoFile)
                                       : (settings.warnBeforeSaving ? kMsgSaveDueByTime : kMsgSaveDueByTimeNoFile);
  const PVUInt32 limit = dueByChanges ? settings.maxChanges : settings.maxMinutes;
  const std::u16string title = GetTitle();
  std::u16string question;
  pvFormatMessageString(question, number, static_cast<PVInt32>(limit), title.c_str());
  if (pvConfirmRefused(question.c_str(), pvLoadMessage(kMsgSaveQuestionCaption), pvLoadMessage(kMsgSaveQuestionDetail)))
    return;
  AutoSave();
}

// ---- File name, title, source ----

void PVDocCmdTarget::SetFileName(const PVWChar* name) {
  // Pointers are compared here, not text: the test catches the stored buffer itself being handed
  // back, as GetFileName gives it out. An equal name in another buffer is simply stored again.
  if (fileName_ && name == fileName_->c_str()) return;
  if (name) fileName_ = std::u16string(name);
  else fileName_.reset();
}

void PVDocCmdTarget::SetTitle(const PVWChar* title) {
  if (title) title_ = std::u16string(title);
  else title_.reset();
}

std::u16string PVDocCmdTarget::GetTitle() const {
  if (title_) return *title_;
  if (!fileName_) return std::u16string();
  // Either kind of slash ends the folder part, whichever comes last: "a/b\c.xml" gives "c.xml".
  const std::size_t slash = fileName_->find_last_of(u"/\\");
  return slash == std::u16string::npos ? *fileName_ : fileName_->substr(slash + 1);
}

void PVDocCmdTarget::SetSource(const PVWChar* fileName) {
  EnsureDisplays(0);
  if (fileName) {
    SetFileName(fileName);
    return;
  }
  const std::optional<std::u16string> name = NewDocumentName();
  const std::u16string chosen = name ? *name : std::u16string(pvLoadMessage(kMsgUntitled));
  SetFileName(chosen.c_str());
}

void PVDocCmdTarget::NotifyClosing(PVCmdTarget* listener) {
  if (PVCmdTarget* told = listener ? listener : GetParent()) told->OnDocumentClosing(this);
}

// ---- Commands ----

PVInt32 PVDocCmdTarget::UndoSteps(PVCommand& command) {
  if (!MayRun(historyPlaceholder(), command)) pvThrowFailure(&gDefaultFailure);
  const PVInt32 undone = history_ ? history_->Undo(stepCount(command)) : 0;
  if (undone == 0) pvThrowFailure(&gDefaultFailure);
  AfterRun(historyPlaceholder(), command);
  return undone;
}

PVInt32 PVDocCmdTarget::RedoSteps(PVCommand& command) {
  if (!MayRun(historyPlaceholder(), command)) pvThrowFailure(&gDefaultFailure);
  // Redo asks beforehand whether there is a step to take, while undo judges by the number of steps
  // taken. In both, the after hook runs just when the history was really called on and did not
  // fail.
  if (!history_ || history_->RedoCount() == 0) pvThrowFailure(&gDefaultFailure);
  const PVInt32 redone = history_->Redo(stepCount(command));
  AfterRun(historyPlaceholder(), command);
  return redone;
}

PVInt32 PVDocCmdTarget::DropSteps(PVCommand& command) {
  if (!history_ || !history_->GetCurrent()) pvThrowFailure(&gDefaultFailure);
  return history_->DropOldest(stepCount(command));
}

PVOperation* PVDocCmdTarget::CreateOperation(PVCommand& command) {
  switch (command.GetCommandId()) {
    case kCmdUndo: UndoSteps(command); break;
    case kCmdRedo: RedoSteps(command); break;
    case kCmdDropOldest: DropSteps(command); break;
    case kCmdBeginGroup: BeginGroup(kGroupCommandLimit); break;
    case kCmdEndGroup:
      if (!EndGroup()) pvThrowFailure(&gDefaultFailure);
      break;
    default: return nullptr;
  }
  // Failures have left by throwing before this point. Null would instead pass the finished command
  // on to the parent.
  return pvHandledOperation();
}
