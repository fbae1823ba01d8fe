/*
 * Carries a dialog's parameter entity edit into the document's entity table, and takes it back or
 * repeats it from the history. ExecuteCommand reads the dialog, looks the name up and refuses what
 * cannot be done; Do, Undo and Redo then work from the saved values. A change also passes through
 * the marked sections and, with rules checking on, through validation, which can still refuse it.
 * Do writes the table before it edits the kept subset, because the new declaration text is read
 * from the table.
 */
#include "engine/entities/pvparamentitydeclop.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "platform/ui/pvmessageboxes.h"
#include "base/core/pvmessages.h"
#include "base/core/pvformat.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/entities/pvdeclrefusals.h"
#include "engine/entities/pventitynamecheck.h"
#include "model/document/pvdocument.h"
#include "model/document/pvparamentitytable.h"
#include "model/nodes/pvdocroot.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"

namespace {

constexpr PVUInt16 kMsgParamNameTooLong = 3484;
constexpr PVUInt16 kMsgParamAlreadyDeclared = 3485;
constexpr PVUInt16 kMsgParamNotDeclared = 3488;
constexpr PVUInt16 kMsgParamStillUsed = 3489;
constexpr PVUInt16 kMsgChangeMakesInvalid = 3491;
constexpr PVUInt16 kMsgChangeParamCaption = 3492;

// An empty comment goes to the table as a null pointer.
const PVWChar* orNull(const std::u16string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

PVParamEntityDeclOperation::PVParamEntityDeclOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVOperation(commandId, editor), editor_(editor),
      table_(&editor->GetDocument()->GetParamEntityTable()), entityId_(PVParamEntityTable::kNoId) {
  changesDocument = true;
  keptInHistory = true;
}

void PVParamEntityDeclOperation::ExecuteCommand(PVCommand& command) {
  dialog_ = static_cast<PVParamEntityDialog*>(command.GetPointer());
  if (!dialog_) pvRefuseDeclaration();
  name_ = dialog_->GetName();
  newStatus_ = dialog_->GetStatus();
  newComment_ = dialog_->GetComment();
  // Validate judges by this id, so the lookup comes first; the old values below are read only once
  // the id is known to be declared.
  entityId_ = table_->Lookup(name_.c_str());
  Validate();
  if (GetCommandId() != kChange) return;
  oldStatus_ = table_->GetStatusFlags(entityId_);
  oldComment_ = pvDeclText(table_->GetComment(entityId_));
  hadText_ = table_->HasText(entityId_);
  oldText_ = pvDeclText(table_->GetText(entityId_));
}

void PVParamEntityDeclOperation::Validate() {
  if (name_.empty()) pvRefuseDeclaration();
  const bool declared = entityId_ != PVParamEntityTable::kNoId;
  switch (GetCommandId()) {
    case kChange:
      if (!declared) pvRefuseDeclarationWith(kMsgParamNotDeclared, name_.c_str());
      return;
    case kDelete:
      if (!declared) pvRefuseDeclarationWith(kMsgParamNotDeclared, name_.c_str());
      if (table_->GetUseCount(entityId_) > 0) pvRefuseDeclarationWith(kMsgParamStillUsed, name_.c_str());
      return;
    default: {
      // A name must stay under the limit: with 128, one of 128 units is refused and the message
      // gives 127 as the longest.
      const PVInt32 limit = pvEntityNameRules().nameLength;
      if (static_cast<PVInt32>(name_.size()) >= limit) pvRefuseDeclarationWith(kMsgParamNameTooLong, limit - 1);
      pvRefuseBadEntityName(name_, [this](PVUInt32 column) { dialog_->SelectNameFrom(column); });
      if (table_->IsDeclared(name_.c_str())) pvRefuseDeclarationWith(kMsgParamAlreadyDeclared, name_.c_str());
    }
  }
}

// Redo comes here too and may get another id than the first time, so entityId_ is set anew for the
// Undo that follows.
void PVParamEntityDeclOperation::Add() {
  entityId_ = table_->AddEntity(name_.c_str());
  if (entityId_ == PVParamEntityTable::kNoId) pvThrowOutOfMemory();
  table_->SetEntity(entityId_, orNull(newComment_), newStatus_);
}

void PVParamEntityDeclOperation::PutNew() {
  table_->SetEntity(entityId_, orNull(newComment_), newStatus_);
  RecomputeMarkedSections();
  PVDocument* document = editor_->GetDocument();
  // Saved before it is cleared, and again on each Redo, so that PutOld restores the flag as it
  // stood just before the change.
  wasValidated_ = document->IsValidated();
  document->SetValidated(false);
}

void PVParamEntityDeclOperation::PutOld() {
  if (hadText_) table_->SetTextEntity(entityId_, orNull(oldComment_), oldText_.c_str(), oldStatus_);
  else table_->SetEntity(entityId_, orNull(oldComment_), oldStatus_);
  // The sections are recomputed after the table is written, since they take their status from it.
  RecomputeMarkedSections();
  editor_->GetDocument()->SetValidated(wasValidated_);
}

// The marked sections whose status lists name parameter entities take the
// status the table now gives them, and the view folds the ignored ones.
void PVParamEntityDeclOperation::RecomputeMarkedSections() {
  editor_->GetValidityTracker().Forget();  // a section's status is no change of the tree
  if (table_->GetUseCount(entityId_) > 0) {
    PVNode* root = editor_->GetDocument()->GetRoot();
    for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
      if (node->GetKind() != kKindMarkedSection) continue;
      auto* section = static_cast<PVMarkedSectionNode*>(node);
      // Called for the status it works out from the table; the returned value is not needed here.
      if (section->GetEntityCount() > 0) section->GetEffectiveStatus(table_);
    }
  }
  editor_->ApplySectionStates(true);
}

void PVParamEntityDeclOperation::RefreshDialog() {
  if (dialog_) dialog_->Refresh();
}

// With rules checking on, a change whose new status leaves the document
// invalid stands only when the author keeps it; either way the validity
// display shows the new state.
void PVParamEntityDeclOperation::CheckValidity() {
  if (!editor_->IsRulesCheckingOn()) return;
  if (!Revalidate()) {
    std::u16string question;
    pvFormatMessageString(question, kMsgChangeMakesInvalid, name_.c_str());
    if (pvConfirmRefused(question.c_str(), pvLoadMessage(kMsgChangeParamCaption), nullptr)) {
      // The refusal leaves Do before the kept subset is edited, so only the table, the sections
      // and the display have to be put back.
      PutOld();
      Revalidate();
      pvRefuseDeclaration();
    }
  }
  // Set for a valid result too: Undo and Redo then validate again for the display but ask nothing.
  needsRefresh_ = true;
}

// The document is validated quietly and the validity display follows; true
// when it is valid.
bool PVParamEntityDeclOperation::Revalidate() {
  const bool valid = editor_->IsDocumentValid();
  if (valid)
    editor_->ShowValidityValid();
  else
    editor_->ShowValidityInvalid();
  return valid;
}

void PVParamEntityDeclOperation::Do() {
  switch (GetCommandId()) {
    case kChange:
      PutNew();
      CheckValidity();
      break;
    case kDelete:
      // Hidden rather than removed, the entry can still be reached by its id, so Undo can bring
      // the declaration back.
      if (!table_->HideEntity(entityId_)) pvRefuseDeclaration();
      break;
    default: Add();
  }
  // Empty for a delete, which takes the declaration out of the subset text.
  const std::u16string declaration =
      GetCommandId() == kDelete ? std::u16string() : pvParamEntityDeclText(*table_, entityId_, true);
  subset_.Apply(*editor_->GetDocument(), PVKeptSubsetEdit::Kind::kParameter, name_, declaration);
  RefreshDialog();
  PVOperation::Do();
}

void PVParamEntityDeclOperation::Undo() {
  switch (GetCommandId()) {
    case kChange:
      PutOld();
      if (needsRefresh_) Revalidate();
      break;
    case kDelete: table_->UnhideEntity(entityId_); break;
    default: table_->RemoveEntity(entityId_);
  }
  subset_.Before(*editor_->GetDocument());
  RefreshDialog();
  PVOperation::Undo();
}

void PVParamEntityDeclOperation::Redo() {
  switch (GetCommandId()) {
    case kChange:
      PutNew();
      if (needsRefresh_) Revalidate();
      break;
    case kDelete: table_->HideEntity(entityId_); break;
    default: Add();
  }
  subset_.After(*editor_->GetDocument());
  RefreshDialog();
  PVOperation::Redo();
}

// Only a delete still in force removes its hidden entry for good; after an Undo the entity is
// declared again and must stay.
void PVParamEntityDeclOperation::Release() {
  const State state = GetState();
  if (GetCommandId() == kDelete && (state == kDone || state == kRedone)) table_->RemoveEntity(entityId_);
  PVOperation::Release();
}
