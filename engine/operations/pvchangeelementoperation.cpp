/*
 * Turns an element into one of another type by exchanging it with a prepared element that waits in
 * a scratch document. ExecuteCommand checks the request and fills the list of exchanges; Do, Undo
 * and Redo all run that list through ExchangeAll. Each run swaps the two pointers of every entry,
 * so the next run goes the other way. ExecuteCommand must have succeeded first, since it sets the
 * position that the runs read.
 */
#include "engine/operations/pvchangeelementoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/core/pvfailure.h"
#include "commands/pvscripttext.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvcmdtarget.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"

#include <algorithm>

namespace {

// The item type of a list, and the type of its second part (the term of a
// definition list; the item again for the others).
struct ListParts {
  PVInt16 item;
  PVInt16 other;
};

// For a definition list the item is the definition, not the term, so a change to a definition list
// turns the old items into definitions.
ListParts partsOf(const PVListElementEntry& list) {
  if (list.GetKind() == PVListElementEntry::kDefinition)
    return {list.GetDefinitionDefinition(), list.GetDefinitionTerm()};
  return {list.GetListItem(), list.GetListItem()};
}

}  // namespace

PVChangeElementOperation::PVChangeElementOperation(PVDocEditor* editor)
    : PVChangeElementOperation(kCommandId, editor) {}

PVChangeElementOperation::PVChangeElementOperation(PVInt32 commandId, PVDocEditor* editor)
    : PVDocOperation(commandId, editor), editor_(editor) {
  changesDocument = true;
  keptInHistory = true;
}

PVChangeElementOperation::~PVChangeElementOperation() = default;

PVNode* PVChangeElementOperation::ElementToChange(const PVCaretPos& position) {
  return editor_->GetStyleElement(&position);
}

void PVChangeElementOperation::ExecuteCommand(PVCommand& command) {
  PVDocument* document = GetDocument();
  // A name object takes precedence over text; a command with neither fails.
  if (const PVQName* name = command.GetQName()) elementName_ = *name;
  else if (const PVWChar* text = command.GetString()) elementName_ = PVQName::FromQualified(text);
  else pvThrowFailure(&gDefaultFailure);
  if (!document || !document->GetDocType()) pvThrowFailure(&gDefaultFailure);
  position_.emplace(pvRequireSelection(editor_));
  PVNode* element = ElementToChange(*position_);
  if (!element || !element->IsElement() || !element->GetParent()) pvThrowFailure(&gDefaultFailure);
  const PVInt16 oldType = element->GetElementId();
  // The name is resolved against the parent, where the new element will stand. An unknown name, or
  // the type the element already has, ends the command before anything is prepared.
  const PVInt16 newType = pvElementTypeAt(*document, element->GetParent(), elementName_);
  if (newType == kPVNoElement || newType == oldType) pvThrowFailure(&gDefaultFailure);
  const bool betweenLists = editor_->IsList(oldType) && editor_->IsList(newType);
  if (ListsOnly() && !betweenLists) pvThrowFailure(&gDefaultFailure);
  if (!betweenLists && editor_->MayChangeElementTo(element, newType, true) == PVDocTarget::kRefused)
    pvThrowFailure(&gDefaultFailure);
  AddExchange(element, newType);
  if (betweenLists) AddListItems(element, newType);
}

// The new element is inserted into the scratch root at once, so it belongs to a document while it
// waits. The entry owns that scratch document, which must live as long as either element may have
// to wait in it.
void PVChangeElementOperation::AddExchange(PVNode* element, PVInt16 newType) {
  auto scratch = PVDocument::PVDocumentCopy(*GetDocument());
  PVElement* waiting = pvNewElementOfType(GetDocument()->GetDocType(), newType);
  PVSpan(scratch->GetRoot(), 0, 0).InsertNode(waiting);
  exchanges_.push_back({element, waiting, std::move(scratch)});
}

void PVChangeElementOperation::AddListItems(PVNode* list, PVInt16 newList) {
  const PVDocType& doctype = *GetDocument()->GetDocType();
  const PVListElementEntry* from = doctype.FindListElement(list->GetElementId());
  const PVListElementEntry* to = doctype.FindListElement(newList);
  // Unless both types have a list entry, only the list element itself is exchanged.
  if (!from || !to) return;
  const PVInt16 newItem = partsOf(*to).item;
  const ListParts old = partsOf(*from);
  if (newItem == kPVNoElement) return;
  // Only direct children are looked at. If a definition list has terms of type 7 and definitions
  // of type 8, and the new item type is 5, children of types 7 and 8 are exchanged for type 5;
  // children of type 5 or of other types stay.
  for (PVNode* child = list->GetFirstChild(); child; child = child->GetNext()) {
    if (!child->IsElement()) continue;
    const PVInt16 type = child->GetElementId();
    if (type != newItem && (type == old.item || type == old.other)) AddExchange(child, newItem);
  }
}

// The list goes first: its items then stand in the new list, where their
// own exchanges find them. Run again in the same order, the old list takes
// the new items back, and each item exchange gives the old item back.
void PVChangeElementOperation::ExchangeAll() {
  const PVViewUpdateScope update(*editor_);
  // The selection's container may itself be exchanged; the element that replaces it must then take
  // the selection, because the old one has left the document.
  PVNode* const selected = position_->GetContainer();
  PVNode* nowSelected = selected;
  {
    const PVUpdateBracket bracket(editor_);
    for (Exchange& x : exchanges_) {
      editor_->ExchangeContainer(x.inTree, x.waiting, *x.scratch);
      if (x.inTree == selected) nowSelected = x.waiting;
      // Afterwards inTree names the element in the document again, which the next run relies on.
      std::swap(x.inTree, x.waiting);
    }
  }
  PVCaretPos& position = *position_;
  // The offsets are cut to the length of the container: a selection from 4 to 9 in a container of
  // length 6 becomes 4 to 6.
  const PVUInt32 length = nowSelected->GetLength();
  position.Set(std::min(position.GetStart(), length), std::min(position.GetEnd(), length), nowSelected);
  editor_->SelectSpan(position);
  editor_->ResyncSelection();
}

void PVChangeElementOperation::Do() {
  ExchangeAll();
  PVDocOperation::Do();
}

void PVChangeElementOperation::Undo() {
  ExchangeAll();
  PVDocOperation::Undo();
}

void PVChangeElementOperation::Redo() {
  ExchangeAll();
  PVDocOperation::Redo();
}

PVWChar* PVChangeElementOperation::GetScriptText() {
  // An empty script name means that the command is not recorded.
  const PVWChar* script = pvCommandScriptName(GetCommandId());
  return *script ? pvScriptAssignNS(script, elementName_) : nullptr;
}

PVChangeListTypeOperation::PVChangeListTypeOperation(PVDocEditor* editor)
    : PVChangeElementOperation(kCommandId, editor) {}

PVNode* PVChangeListTypeOperation::ElementToChange(const PVCaretPos& position) {
  return editor_->FindEnclosingList(&position);
}
