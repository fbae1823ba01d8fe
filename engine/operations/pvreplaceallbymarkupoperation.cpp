#include "engine/operations/pvreplaceallbymarkupoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "commands/find/pvfindspec.h"
#include "commands/find/pvmarkuppattern.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "model/document/pvdocument.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"

#include <memory>

PVReplaceAllByMarkupOperation::PVReplaceAllByMarkupOperation(PVInt32 commandId, PVDocEditor* editor,
                                                             PVFindPaneAccess* pane)
    : PVReplaceAllOperation(commandId, editor, pane) {}

void PVReplaceAllByMarkupOperation::ExecuteCommand(PVCommand& command) {
  if (!editor_->IsStructureEditable()) pvThrowFailure(&gDefaultFailure);
  PVDocument& document = *editor_->GetDocument();
  const PVCaretPos& selection = pvRequireSelection(editor_);
  if (ReplacesByElement()) {
    const PVQName* name = command.GetQName();
    if (!name) pvThrowFailure(&gDefaultFailure);
    elementId_ = pvElementTypeAt(document, selection.GetContainer(), *name);
  } else {
    const PVWChar* name = command.GetString();
    if (!name || !*name) pvThrowFailure(&gDefaultFailure);
    entityId_ = addedEntities_.DeclareForReference(document, name);
    if (entityId_ == PVEntityTable::kNoId) pvThrowFailure(&gDefaultFailure);
  }
  try {
    PVReplaceAllOperation::ExecuteCommand(command);
  } catch (...) {
    addedEntities_.Remove(document);
    throw;
  }
}

void PVReplaceAllByMarkupOperation::Do() {
  try {
    PVReplaceAllOperation::Do();
  } catch (...) {
    // Nothing was replaced: no reference needs the declaration.
    addedEntities_.Remove(*editor_->GetDocument());
    throw;
  }
}

void PVReplaceAllByMarkupOperation::Undo() {
  PVReplaceAllOperation::Undo();
  addedEntities_.Hide(*editor_->GetDocument());
}

void PVReplaceAllByMarkupOperation::Redo() {
  addedEntities_.Show(*editor_->GetDocument());
  PVReplaceAllOperation::Redo();
}

void PVReplaceAllByMarkupOperation::Release() {
  PVDocument* document = editor_->GetDocument();
  if (GetState() == kUndone && document) addedEntities_.Remove(*document);
  PVReplaceAllOperation::Release();
}

bool PVReplaceAllByMarkupOperation::MayReplace(const PVSpan& match) {
  if (!match.IsEditable()) return false;
  if (editor_->MayDeleteSelection(match, 40, false) == PVDocTarget::kRefused) return false;
  if (ReplacesByElement()) return editor_->MayInsertElement(match, elementId_, false) != PVDocTarget::kRefused;
  return editor_->MayReplaceWithText(match, false) != PVDocTarget::kRefused;
}

bool PVReplaceAllByMarkupOperation::FillReplacement(PVDocument& scratch) {
  PVSpan at(scratch.GetRoot(), 0, 0);
  if (!ReplacesByElement()) {
    scratch.InsertNodeAt(at, new PVEntityRefNode(entityId_));
    return true;
  }
  PVDocType* doctype = editor_->GetDocument()->GetDocType();
  std::unique_ptr<PVElement> element(pvNewElementOfType(doctype, elementId_));
  if (element->IsAttrElement()) {
    // The start tag's attributes, expanded for this match.
    const std::u16string tag = Spec().ExpandReplacement(Replacement());
    if (editor_->ParseTextSnippet(tag.c_str()) < 0) return false;
    if (const PVMarkupPattern* parsed = editor_->GetSnippetParser(); parsed && parsed->GetHead())
      parsed->GetHead()->ApplyAttributes(*element, doctype);
  }
  scratch.InsertNodeAt(at, element.release());
  return true;
}
