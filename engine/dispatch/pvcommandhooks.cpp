// The editor's hooks around every command: the veto hook remembers the
// change count and the view mode, the after hook keeps rules checking in
// step with the document's validity and tells the view-mode observers. Also
// the rules-checking switch of automation, the observer broadcasts and the
// names of new documents.
#include "engine/editor/pvdoceditor.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvmessages.h"
#include "base/commands/pvoperation.h"
#include "engine/editor/pveditordisplay.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvdoccmdtarget.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvutf.h"

namespace {

constexpr PVUInt16 kMsgNewDocument = 3501;

// What the last veto hook saw, compared by the after hook.
PVInt32 gRememberedChangeCount = 0;
PVInt32 gRememberedViewMode = 0;
bool gRulesCheckingSuspended = false;
// Numbers of new documents keep counting, so that no name repeats.
PVUInt32 gNewDocumentCount = 0;

// The validator at the selection, without message boxes, for one check:
// of what changed since the document was last found valid, else of the
// whole document.
class QuietValidation {
public:
  explicit QuietValidation(PVDocEditor& editor)
      : validator_(editor.GetValidator()), tracker_(editor.GetValidityTracker()) {
    if (const PVCaretPos* selection = editor.GetSelection()) validator_.SetPosition(*selection);
    level_ = validator_.GetMessageLevel();
    validator_.SetMessageLevel(level_ - 1);
  }
  QuietValidation(const QuietValidation&) = delete;
  QuietValidation& operator=(const QuietValidation&) = delete;
  ~QuietValidation() { validator_.SetMessageLevel(level_); }

  bool DocumentIsValid(PVDocument& document) { return !tracker_.Check(validator_, document.GetRoot(), 0); }

private:
  PVValidator& validator_;
  PVValidityTracker& tracker_;
  PVInt32 level_ = 0;
};

}  // namespace

void pvSetRulesCheckingSuspended(bool on) { gRulesCheckingSuspended = on; }
bool pvIsRulesCheckingSuspended() { return gRulesCheckingSuspended; }

bool PVDocEditor::MayRun(PVOperation* operation, PVCommand& command) {
  gRememberedChangeCount = GetChangeCount();
  gRememberedViewMode = GetViewMode();
  return PVDocTarget::MayRun(operation, command);
}

bool PVDocEditor::IsStructureEditable() const { return !IsSourceMode() && GetRules(); }

PVRules* PVDocEditor::GetEditableRules() const { return IsSourceMode() ? nullptr : GetRules(); }

bool PVDocEditor::RulesCheckingState() {
  return GetDocument() && GetDocument()->GetDocType() && GetValidator().GetChecking() > 0;
}

bool PVDocEditor::IsRulesCheckingOn() { return !IsSourceMode() && RulesCheckingState(); }

bool PVDocEditor::IsDocumentValid() {
  QuietValidation validation(*this);
  return validation.DocumentIsValid(*GetDocument());
}

void PVDocEditor::CheckRulesAfterCommand(PVOperation* operation, PVCommand& command) {
  if (gRulesCheckingSuspended || rulesCheckingOff_ || !IsStructureEditable() || !operation) return;
  if (operation->GetCommandId() == kTypedCharacters) return;
  if (RulesCheckingState()) {
    if (command.GetCommandId() == PVDocCmdTarget::kCmdUndo && !IsDocumentValid()) ToggleChecking();
  } else if (GetChangeCount() != gRememberedChangeCount && IsDocumentValid()) {
    ToggleChecking();
  }
}

void PVDocEditor::NotifyViewModeChange() {
  if (GetViewMode() == gRememberedViewMode) return;
  const PVInt32 oldMode = gRememberedViewMode, newMode = GetViewMode();
  observers_.viewMode.ForEach([&](PVViewModeObserver& observer) { observer.OnViewModeChanged(newMode, oldMode); });
}

void PVDocEditor::SetRulesCheckingOff(bool off) {
  rulesCheckingOff_ = off;
  if (!IsStructureEditable()) return;
  if (RulesCheckingState()) {
    if (off) ToggleChecking();
  } else if (!off && !gRulesCheckingSuspended && IsDocumentValid()) {
    ToggleChecking();
  }
}

void PVDocEditor::BroadcastViewEvent(PVInt32 code, bool after, bool undone) {
  const PVRecordingPause pause;
  observers_.viewEvent.ForEach([&](PVViewEventObserver& observer) {
    if (undone)
      after ? observer.OnAfterUndo(code) : observer.OnBeforeUndo(code);
    else
      after ? observer.OnAfterDo(code) : observer.OnBeforeDo(code);
  });
}

long PVDocEditor::NotifyDisplayObservers(long value) {
  return observers_.display.ForEachResult(0L, [&](PVDisplayObserver& observer) { return observer.OnDisplayEvent(value); });
}

std::optional<std::u16string> PVDocEditor::NewDocumentName() const {
  return std::u16string(pvLoadMessage(kMsgNewDocument)) + pvFromUtf8(std::to_string(++gNewDocumentCount));
}

void PVDocEditor::RepaintAll() {
  ForEachDisplay([](PVEditorDisplay& display) { display.Refresh(); });
}

void PVDocEditor::UpdateLabelColours() {
  ForEachDisplay([](PVEditorDisplay& display) { display.UpdateLabelColours(); });
}

void PVDocEditor::UpdateLabelFont() {
  ForEachDisplay([](PVEditorDisplay& display) { display.UpdateLabelFont(); });
}
