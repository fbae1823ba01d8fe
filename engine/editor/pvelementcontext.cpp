// Where the selection stands: the context names of automation's
// InContextOfType, the list questions (answered by the document type's list
// elements) and the list toggle of commands 20404, 20408 and 20412.
#include "engine/editor/pvdoceditor.h"

#include "base/commands/pvcommand.h"
#include "base/encoding/pvqname.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pveditordisplay.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/rules/pvrules.h"
#include "model/nodes/pvtableelement.h"
#include "model/nodes/pvtableroles.h"
#include "platform/text/pvcase.h"

#include <string_view>

namespace {

constexpr PVInt32 kCmdChangeElement = 13;
constexpr PVInt32 kCmdListOutdent = 20122;
constexpr PVInt32 kCmdListIndent = 20123;
constexpr PVInt32 kFormatInPlaceControl = 8;
// The computed display values that make a block container.
constexpr PVInt32 kDisplayBlock = 0;
constexpr PVInt32 kDisplayListItem = 2;
constexpr PVInt32 kDisplayTable = 3;
constexpr PVInt32 kDisplayTableRow = 5;

PVInt16 elementIdOf(const PVNode* node) { return node && node->IsElement() ? node->GetElementId() : kPVNoElement; }

// The table role of a table part: its own for a table-part node, else
// its element type's; 0 for a node that is no table part.
PVInt32 tableRoleOf(const PVNode* node, PVTableRoleMap& roles) {
  if (node->GetKind() == kKindTableElement) return static_cast<const PVTableElement*>(node)->GetRole();
  PVInt32 role = 0, model = 0;
  const PVInt16 id = elementIdOf(node);
  return id != kPVNoElement && roles.GetRole(id, &role, &model) ? role : 0;
}

bool nearestTablePartHasRole(const PVNode* node, PVInt32 role, PVTableRoleMap& roles) {
  for (; node; node = node->GetParent())
    if (const PVInt32 own = tableRoleOf(node, roles)) return own == role;
  return false;
}

bool someTablePartHasRole(const PVNode* node, PVInt32 role, PVTableRoleMap& roles) {
  for (; node; node = node->GetParent())
    if (tableRoleOf(node, roles) == role) return true;
  return false;
}

// The outermost node at or above the node whose "FormatInfo" is of the kind.
const PVNode* outermostWithRecordKind(const PVNode* node, PVInt32 kind) {
  const PVNode* found = nullptr;
  for (; node; node = node->GetParent()) {
    const auto* property = dynamic_cast<const PVFormatInfoProperty*>(node->FindProperty(kFormatInfoName));
    if (property && property->GetInfo() && property->GetInfo()->GetRecordKind() == kind) found = node;
  }
  return found;
}

}  // namespace

PVDocType* PVDocEditor::GetDocType() const {
  const PVRules* rules = GetRules();
  return rules ? rules->GetDocType() : nullptr;
}

bool PVDocEditor::IsInElementRole(const PVWChar* name, const PVCaretPos* position) {
  if (!name || !position) return false;
  const std::u16string_view context(name);
  const PVNode* container = position->GetContainer();
  auto is = [&](std::u16string_view known) { return pvEqualNoCase(context, known); };
  PVTableRoleMap roles(GetDocType());
  if (is(u"TableCell")) return nearestTablePartHasRole(container, kPVRoleCell, roles);
  if (is(u"Table")) return someTablePartHasRole(container, kPVRoleTable, roles);
  if (is(u"List")) return FindEnclosingList(position) != nullptr;
  if (is(u"ListItem")) return FindEnclosingListPart(container) != nullptr;
  if (is(u"ListTabSpot")) return IsListTabSpot(*position);
  if (is(u"Graphic")) return OutermostFormattedAncestor(container) != nullptr;
  if (is(u"Image")) return IsImageElement(container);
  // In-document forms of the forms toolkit are not hosted in this program:
  // every in-place control is another kind of control, and none is a form.
  if (is(u"InPlaceControl")) return outermostWithRecordKind(container, kFormatInPlaceControl) != nullptr;
  if (is(u"QFT")) return false;
  if (is(u"ListDemoteTabSpot")) return IsListDemoteTabSpot(*position);
  if (is(u"ContainerIsBlock")) return IsBlockContainer(container);
  return false;
}

PVNode* PVDocEditor::OutermostFormattedAncestor(const PVNode* node) const {
  PVNode* found = nullptr;
  for (PVNode* n = const_cast<PVNode*>(node); n; n = n->GetParent())
    if (n->HasFormatInfo()) found = n;
  return found;
}

// ---- List queries ----

bool PVDocEditor::IsList(PVInt16 id) const { return IsListOfKind(id, PVListElementEntry::kAnyKind); }
bool PVDocEditor::IsBulletedList(PVInt16 id) const { return IsListOfKind(id, PVListElementEntry::kBulleted); }
bool PVDocEditor::IsNumberedList(PVInt16 id) const { return IsListOfKind(id, PVListElementEntry::kNumbered); }

bool PVDocEditor::IsListOfKind(PVInt16 id, PVInt32 kind) const {
  const PVDocType* doctype = GetDocType();
  return doctype && id != kPVNoElement && doctype->IsListElementOfKind(id, kind);
}

bool PVDocEditor::IsListPart(PVInt16 id) const {
  const PVDocType* doctype = GetDocType();
  return doctype && id != kPVNoElement && (doctype->IsListElementOfKind(id, PVListElementEntry::kAnyKind) ||
                                           doctype->IsAnyListPart(id));
}

bool PVDocEditor::IsListItem(const PVNode* node) const {
  const PVDocType* doctype = GetDocType();
  const PVInt16 id = elementIdOf(node);
  return doctype && id != kPVNoElement && doctype->IsListItemOf(id, PVListElementEntry::kAnyKind);
}

bool PVDocEditor::IsListHeader(const PVNode* node) const {
  const PVDocType* doctype = GetDocType();
  const PVInt16 id = elementIdOf(node);
  return doctype && id != kPVNoElement && doctype->IsListHeaderOf(id, PVListElementEntry::kAnyKind);
}

bool PVDocEditor::IsDefinitionTerm(PVInt16 id) const {
  const PVDocType* doctype = GetDocType();
  return doctype && doctype->IsDefinitionTerm(id);
}

bool PVDocEditor::IsDefinitionDefinition(PVInt16 id) const {
  const PVDocType* doctype = GetDocType();
  return doctype && doctype->IsDefinitionDefinition(id);
}

PVInt16 PVDocEditor::ListItemElementFor(PVInt16 id) const {
  const PVDocType* doctype = GetDocType();
  return doctype ? doctype->ListItemElementFor(id) : kPVNoElement;
}

PVInt16 PVDocEditor::ListHeaderElementFor(PVInt16 id) const {
  const PVDocType* doctype = GetDocType();
  return doctype ? doctype->ListHeaderElementFor(id) : kPVNoElement;
}

PVInt16 PVDocEditor::DefinitionTermId() const {
  const PVDocType* doctype = GetDocType();
  return doctype ? doctype->DefinitionTermId() : kPVNoElement;
}

PVInt16 PVDocEditor::DefinitionDefinitionId() const {
  const PVDocType* doctype = GetDocType();
  return doctype ? doctype->DefinitionDefinitionId() : kPVNoElement;
}

PVInt16 PVDocEditor::FirstBulletedListId() const {
  const PVDocType* doctype = GetDocType();
  return doctype ? doctype->FirstBulletedListId() : kPVNoElement;
}

PVNode* PVDocEditor::FindEnclosingList(const PVCaretPos* position) const {
  if (!position) position = GetSelection();
  for (PVNode* n = position ? position->GetContainer() : nullptr; n; n = n->GetParent())
    if (IsList(elementIdOf(n))) return n;
  return nullptr;
}

PVNode* PVDocEditor::FindEnclosingListPart(const PVNode* node) const {
  if (!node && GetSelection()) node = GetSelection()->GetContainer();
  for (PVNode* n = const_cast<PVNode*>(node); n; n = n->GetParent())
    if (IsListPart(elementIdOf(n))) return n;
  return nullptr;
}

bool PVDocEditor::IsEmptyListPart(const PVCaretPos& position) const {
  const PVNode* container = position.GetContainer();
  return container && IsListPart(elementIdOf(container)) && !container->GetFirstChild();
}

bool PVDocEditor::IsLastTopLevelListPart(const PVCaretPos& position) const {
  const PVNode* part = FindEnclosingListPart(position.GetContainer());
  if (!part || part->GetNext()) return false;
  // The part's own list counts as a list part itself: the question is
  // whether that list is nested in another list's part.
  const PVNode* above = part->GetParent();
  if (above && IsList(elementIdOf(above))) above = above->GetParent();
  return !FindEnclosingListPart(above);
}

bool PVDocEditor::IsListTabSpot(const PVCaretPos& position) const {
  const PVNode* container = position.GetContainer();
  if (IsList(elementIdOf(container)) && !position.IsCollapsed()) return true;
  return FindEnclosingListPart(container) != nullptr;
}

bool PVDocEditor::IsListDemoteTabSpot(const PVCaretPos& position) {
  if (position.IsCollapsed()) return false;
  const PVInt16 list = FirstBulletedListId();
  auto mayInsertListAt = [&](const PVSpan& at) {
    return list != kPVNoElement && MayInsertElement(at, list, false) != kRefused;
  };
  if (MayInsertChar(position, false, 0) == kAllowed) {
    PVNode* block = FindBlockContainer(&position);
    PVNode* parent = block ? block->GetParent() : nullptr;
    if (!parent) return false;
    const bool atContentStart = position.GetContainer() == block && position.GetStart() == 0;
    const bool atContentEnd = position.GetContainer() == block && position.GetEnd() == block->GetLength();
    return mayInsertListAt(PVSpan(parent, 0, 0)) && !atContentStart && !atContentEnd;
  }
  return position.FirstChildInRange() && mayInsertListAt(position);
}

bool PVDocEditor::ToggleList(PVInt32 commandId) {
  const PVInt32 kind = commandId == 20404 ? PVListElementEntry::kBulleted
                       : commandId == 20408 ? PVListElementEntry::kDefinition
                       : commandId == 20412 ? PVListElementEntry::kNumbered
                                            : 4;
  PVDocType* doctype = GetDocType();
  const PVInt16 listId = doctype && kind != 4 ? doctype->FirstListElementId(kind) : kPVNoElement;
  if (listId == kPVNoElement) return false;
  PVQName name;
  doctype->ElementQName(name, listId);
  const std::u16string text(name.GetQualifiedName());

  const PVNode* list = FindEnclosingList(nullptr);
  const PVInt32 id = !list                                   ? kCmdListIndent
                     : IsListOfKind(elementIdOf(list), kind) ? kCmdListOutdent
                                                             : kCmdChangeElement;
  PVCommand command(id, nullptr);
  if (id != kCmdListOutdent) command.SetString(text.c_str());
  return pvDispatchCommand(*this, command);
}

// ---- Block containers ----

bool PVDocEditor::IsBlockContainer(const PVNode* node) const {
  if (!node || !node->IsElement() || !mainDisplay_) return false;
  switch (mainDisplay_->GetDisplayValue(node)) {
    case kDisplayBlock: case kDisplayListItem: case kDisplayTable: case kDisplayTableRow: return true;
    default: return false;
  }
}

bool PVDocEditor::HasElementContent(const PVNode* node) const {
  const PVDocType* docType = GetDocType();
  return docType && node && node->IsElement() && node->GetElementId() >= 0 &&
         docType->GetContentKind(node->GetElementId()) == kPVContentElement;
}

PVNode* PVDocEditor::FindBlockContainer(const PVCaretPos* position) const {
  if (!position) position = GetSelection();
  for (PVNode* n = position ? position->GetContainer() : nullptr; n; n = n->GetParent())
    if (IsBlockContainer(n)) return n;
  return nullptr;
}

PVNode* PVDocEditor::FindBlockOrContainer(const PVCaretPos* position) const {
  if (PVNode* block = FindBlockContainer(position)) return block;
  if (!position) position = GetSelection();
  return position ? position->GetContainer() : nullptr;
}

// ---- Table cells ----

PVInt16 PVDocEditor::GetCellElementId() const {
  PVDocType* doctype = GetDocType();
  return doctype ? doctype->GetTableElementIds()[PVTableElementIds::kCell] : kPVNoElement;
}

PVInt16 PVDocEditor::GetHeaderCellElementId() const {
  PVDocType* doctype = GetDocType();
  return doctype ? doctype->GetTableElementIds()[PVTableElementIds::kTh] : kPVNoElement;
}

PVNode* PVDocEditor::FindNearerAncestorOfTypes(PVInt16 a, PVInt16 b, const PVNode* node) const {
  // The nearest ancestor of either type is the deeper one; on a tie (the
  // same node) the type-b ancestor answers, which is that node.
  for (PVNode* n = const_cast<PVNode*>(node); n; n = n->GetParent()) {
    const PVInt16 id = elementIdOf(n);
    if (id != kPVNoElement && (id == a || id == b)) return n;
  }
  return nullptr;
}

PVNode* PVDocEditor::FindEnclosingCellByType(const PVNode* node) const {
  return FindNearerAncestorOfTypes(GetCellElementId(), GetHeaderCellElementId(), node);
}
