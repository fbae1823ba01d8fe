#include "engine/operations/pvreplacealloperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindpaneaccess.h"
#include "commands/find/pvfindspec.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/operations/pvnewnodes.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"

namespace {

bool isBlankReplacement(const std::u16string& text) {
  return text.find_first_not_of(u" \t\r\n") == std::u16string::npos;
}

}  // namespace

PVReplaceAllOperation::PVReplaceAllOperation(PVInt32 commandId, PVDocEditor* editor, PVFindPaneAccess* pane)
    : PVOperation(commandId, editor), editor_(editor), pane_(pane) {
  changesDocument = true;
  keptInHistory = true;
}

PVReplaceAllOperation::~PVReplaceAllOperation() = default;

void PVReplaceAllOperation::ExecuteCommand(PVCommand& command) {
  spec_ = pvMakeFindSpec(command, *editor_, pane_);
  const PVCaretPos* selection = editor_->GetSelection();
  if (!selection || !selection->GetContainer()) pvThrowFailure(&gDefaultFailure);
  if (const PVWChar* text = command.GetString()) replacement_ = text;
  else if (pane_) replacement_ = pane_->GetReplaceText();
  blankReplacement_ = isBlankReplacement(replacement_);
  before_ = std::make_unique<PVCaretPos>(*selection);
  settings_ = pvFindSettingsOf(*spec_);
  settings_.replaceText = replacement_;
}

PVWChar* PVReplaceAllOperation::GetScriptText() {
  return pvFindStatement(GetCommandName(), GetCommandId(), settings_);
}

void pvRunOverEveryMatch(PVDocEditor& editor, PVFindPaneAccess* pane, const PVCaretPos& before,
                         const std::function<PVInt32(PVInt32& found)>& replaceMatches,
                         const std::function<void()>& selectResult) {
  PVFindBusyScope busy;
  editor.BeginViewUpdate();
  editor.LockDisplay();
  PVInt32 found = 0;
  PVInt32 replaced = 0;
  try {
    replaced = replaceMatches(found);
  } catch (...) {
    editor.UnlockDisplay();
    editor.EndViewUpdate(true);
    throw;
  }
  if (pane) pane->ShowCount(found, replaced);
  if (found == 0 || replaced == 0) {
    editor.SetSelection(before);
    editor.UnlockDisplay();
    editor.EndViewUpdate(false);
    pvThrowFailure(&gDefaultFailure);
  }
  selectResult();
  editor.UnlockDisplay();
  editor.EndViewUpdate(true);
  if (PVEditorDisplay* display = editor.GetMainDisplay()) display->ScrollCaretIntoView();
}

bool pvStartRunOverEveryMatch(PVFindSpec& spec, PVDocument& document, const PVCaretPos& selection,
                              bool afterSelection) {
  const bool wrap = spec.wrap;
  if (wrap) {
    spec.forward = true;
    spec.wrap = false;
    spec.Set(0, 0, document.GetRoot());
  } else if (afterSelection) {
    spec.Set(selection.GetStart(), selection.GetEnd(), selection.GetContainer());
  } else {
    const PVUInt32 at = spec.forward ? selection.GetStart() : selection.GetEnd();
    spec.Set(at, at, selection.GetContainer());
  }
  return wrap;
}

void PVReplaceAllOperation::Do() {
  if (!spec_) pvThrowFailure(&gDefaultFailure);
  pvRunOverEveryMatch(
      *editor_, pane_, *before_, [this](PVInt32& found) { return ReplaceMatches(found); },
      [this] { SelectAfterLast(); });
  editor_->SetLastFindSpec(std::move(spec_));
  PVOperation::Do();
}

PVInt32 PVReplaceAllOperation::ReplaceMatches(PVInt32& found) {
  PVFindSpec& spec = *spec_;
  const bool wrap = pvStartRunOverEveryMatch(spec, *editor_->GetDocument(), *before_, StartsAfterSelection());
  forward_ = spec.forward;
  PVInt32 count = 0;
  while (spec.Find()) {
    if (spec.IsCollapsed()) {
      if (!StepPastEmptyMatch()) break;
      continue;
    }
    ++found;
    if (MayReplace(spec) && Replace(spec)) ++count;
  }
  spec.wrap = wrap;
  return count;
}

// The rules are asked only where the structure is edited.
bool PVReplaceAllOperation::MayReplace(const PVSpan& match) {
  if (!editor_->IsStructureEditable()) return true;
  if (!match.IsEditable()) return false;
  if (editor_->MayDeleteSelection(match, 40, false) == PVDocTarget::kRefused) return false;
  return blankReplacement_ || editor_->MayReplaceWithText(match, false) != PVDocTarget::kRefused;
}

bool PVReplaceAllOperation::FillReplacement(PVDocument& scratch) {
  const std::u16string text = spec_->ExpandReplacement(replacement_);
  PVSpan(scratch.GetRoot(), 0, 0).InsertText(text.c_str());
  return true;
}

bool PVReplaceAllOperation::Replace(const PVSpan& match) {
  Replaced step{std::make_unique<PVSpan>(match.GetContainer(), match.GetStart(), match.GetEnd()),
                PVDocument::PVDocumentCopy(*editor_->GetDocument())};
  if (!FillReplacement(*step.content)) return false;
  PVSpan incoming = pvWholeRoot(*step.content);
  editor_->CopySpanTo(*step.range, incoming, *step.content);
  // The search goes on from the new content.
  spec_->Set(step.range->GetStart(), step.range->GetEnd(), step.range->GetContainer());
  replaced_.push_back(std::move(step));
  return true;
}

// One character on in the direction of the search; false at the document's edge.
bool PVReplaceAllOperation::StepPastEmptyMatch() {
  PVCaretPos step(PVSpan(spec_->GetContainer(), spec_->GetStart(), spec_->GetEnd()), editor_, false);
  if (forward_)
    step.MoveForward(false, true);
  else
    step.MoveBackward(false, true);
  if (step.GetContainer() == spec_->GetContainer() && step.GetStart() == spec_->GetStart()) return false;
  spec_->Set(step.GetStart(), step.GetStart(), step.GetContainer());
  return true;
}

void PVReplaceAllOperation::SelectAfterLast() {
  const PVSpan& last = *replaced_.back().range;
  const PVUInt32 at = forward_ ? last.GetEnd() : last.GetStart();
  editor_->SetSelection(PVCaretPos(PVSpan(last.GetContainer(), at, at), editor_, false));
}

// Each exchange is valid in the state the one before it left, so undo walks
// from the last to the first and redo from the first to the last.
void PVReplaceAllOperation::ExchangeAll(bool backward) {
  editor_->BeginViewUpdate();
  editor_->LockDisplay();
  auto exchange = [this](Replaced& step) {
    PVSpan content = pvWholeRoot(*step.content);
    editor_->CopySpanTo(*step.range, content, *step.content);
  };
  if (backward)
    for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) exchange(*it);
  else
    for (Replaced& step : replaced_) exchange(step);
  editor_->UnlockDisplay();
  editor_->EndViewUpdate(true);
}

void PVReplaceAllOperation::Undo() {
  ExchangeAll(true);
  editor_->SetSelection(*before_);
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
  PVOperation::Undo();
}

void PVReplaceAllOperation::Redo() {
  ExchangeAll(false);
  SelectAfterLast();
  if (PVEditorDisplay* display = editor_->GetMainDisplay()) display->ScrollCaretIntoView();
  PVOperation::Redo();
}
