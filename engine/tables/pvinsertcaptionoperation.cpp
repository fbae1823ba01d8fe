/*
 * Finds the table around the selection and puts an empty caption into it, or only moves the caret
 * when a caption is there already. TakeArguments resolves the two element ids, the table and the
 * place; BuildFragment and Perform work from these results, so it has to run before them.
 * AfterInsert asks the editor for the table's caption again instead of keeping a pointer to the
 * node made for the fragment.
 */
#include "engine/tables/pvinsertcaptionoperation.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/tables/pveditortablequeries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvtableroles.h"

namespace {

void selectInside(PVDocEditor& editor, PVNode* caption) { editor.SelectSpan(PVSpan(caption, 0, 0)); }

}  // namespace

PVInsertCaptionOperation::PVInsertCaptionOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {
  changesDocument = true;
}

bool PVInsertCaptionOperation::SelectExistingCaption(PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  PVNode* caption = selection ? editor.GetTableCaption(selection->GetContainerNode()) : nullptr;
  if (caption) selectInside(editor, caption);
  return caption != nullptr;
}

void PVInsertCaptionOperation::TakeArguments(PVCommand&) {
  PVDocType* doctype = editor_->GetDocType();
  const PVCaretPos& selection = pvRequireSelection(editor_);
  if (!doctype) pvThrowFailure(&gDefaultFailure);
  const PVTableElementIds& ids = doctype->GetTableElementIds();
  caption_ = ids[PVTableElementIds::kCaption];
  const PVInt16 table = ids[PVTableElementIds::kTable];
  if (!doctype->IsValidElementId(caption_) || !doctype->IsValidElementId(table)) pvThrowFailure(&gDefaultFailure);
  // The climb starts at the container itself and ends at the first match, so with nested tables
  // the innermost one gets the caption.
  for (PVNode* n = selection.GetContainerNode(); n && !table_; n = n->GetParent())
    if (n->IsElement() && n->GetElementId() == table) table_ = n;
  if (!table_) pvThrowFailure(&gDefaultFailure);
  // The empty span at offset 0 inserts ahead of the table's present children and replaces nothing.
  GetPlace().Set(0, 0, table_);
}

void PVInsertCaptionOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(pvNewElementOfType(editor_->GetDocType(), caption_));
}

PVInt32 PVInsertCaptionOperation::Perform() {
  return editor_->MayPasteNode(GetPlace(), GetFragment()->GetRoot(), true);
}

void PVInsertCaptionOperation::AfterInsert() {
  if (PVNode* caption = editor_->GetTableCaption(table_)) selectInside(*editor_, caption);
}
