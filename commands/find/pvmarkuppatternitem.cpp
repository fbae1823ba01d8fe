/*
 * Decides whether one node of the document fits one element or entity named in a markup pattern.
 * An entity item compares entity ids, while an element item compares shown names and then runs its
 * compiled attribute constraints one after another. AddAttrConstraint fills that list, and group
 * numbers run on from one constraint to the next through its return value. The constraints keep
 * the captures of their last search, so CaptureAttributes has to be run on the chosen element
 * before its captures are read.
 */
#include "commands/find/pvmarkuppatternitem.h"

#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnode.h"
#include "platform/text/pvcase.h"

#include <string_view>

namespace {

// Declared-value kinds whose values are entity names.
bool takesEntityNames(PVUInt8 kind) { return kind == 1 || kind == 2; }

}  // namespace

const PVWChar* pvShownElementName(PVDocType& doctype, PVInt16 elementId) {
  if (elementId >= 0) {
    const PVWChar* description = doctype.GetElementDescription(elementId);
    if (description && *description) return description;
  }
  return doctype.ElementName(elementId);
}

PVMarkupPatternItem::PVMarkupPatternItem(PVDocument& document, PVInt16 elementId,
                                         std::u16string name, bool caseSensitive)
    : document_(document), elementId_(elementId), name_(std::move(name)),
      caseSensitive_(caseSensitive) {}

PVMarkupPatternItem::PVMarkupPatternItem(PVDocument& document, const PVEntityRefEntry& entity,
                                         std::u16string name, bool caseSensitive)
    : document_(document), elementId_(-1), entity_(entity), name_(std::move(name)),
      caseSensitive_(caseSensitive) {}

// An id of -1 makes this an entity item, which needs an entry that is not null. An element item
// whose id is set to -1 later has no such entry and so becomes invalid, and so does an entity item
// that is given an element id.
bool PVMarkupPatternItem::IsValid() const {
  return IsEntity() ? !entity_.IsNull() : entity_.IsNull();
}

PVInt32 PVMarkupPatternItem::GetEntityId() const {
  return entity_.kind == PVEntityTable::kSourceTable ? PVInt32(entity_.id) : -1;
}

// Compares shown names, not ids, so two element types with the same description both match.
// Without a document type no element matches.
bool PVMarkupPatternItem::NameMatches(const PVNode& node) const {
  PVDocType* doctype = document_.GetDocType();
  if (!doctype) return false;
  const PVWChar* name = pvShownElementName(*doctype, node.GetElementId());
  if (!name) return false;
  return caseSensitive_ ? name_ == name : pvEqualNoCase(name_, name);
}

bool PVMarkupPatternItem::Matches(const PVNode& node) const {
  if (IsEntity()) {
    // The test for an id of 0 or more keeps an unresolved entity, whose id is -1, from matching a
    // reference that also answers -1.
    return node.GetKind() == kKindEntityRef && GetEntityId() >= 0 &&
           static_cast<const PVEntityRefNode&>(node).GetEntityId() == GetEntityId();
  }
  if (!node.HasTags() || !NameMatches(node)) return false;
  for (const auto& constraint : constraints_) {
    if (!ConstraintHolds(*constraint, node)) return false;
  }
  return true;
}

bool PVMarkupPatternItem::ConstraintHolds(PVAttrConstraint& constraint, const PVNode& node) const {
  if (!node.IsAttrElement()) return false;
  const PVWChar* value = static_cast<const PVAttrElement&>(node).GetSpecifiedValue(
      constraint.attrId, document_.GetDocType());
  // A null value fails the constraint, even when the pattern would accept empty text.
  if (!value) return false;
  PVInt32 start = 0;
  PVInt32 end = 0;
  // Search may match a part of the value, so the bounds are checked as well: a match 0..1 in the
  // value "ab" fails because the length is 2.
  return constraint.value.Search(value, &start, &end, true, true) && start == 0 &&
         end == PVInt32(std::u16string_view(value).size());
}

// Stops at the first constraint that fails, and those after it still hold the captures of an
// earlier search.
bool PVMarkupPatternItem::CaptureAttributes(const PVNode& element) const {
  for (const auto& constraint : constraints_) {
    if (!ConstraintHolds(*constraint, element)) return false;
  }
  return true;
}

bool PVMarkupPatternItem::CanTakeAttributes() const {
  if (!constraints_.empty()) return true;
  if (elementId_ < 0) return false;
  PVDocType* doctype = document_.GetDocType();
  return doctype && doctype->GetAttributeCount(elementId_) > 0;
}

// Entity-valued attributes fold case as entity names do, the others as
// general names; CDATA values follow the find's case option.
bool PVMarkupPatternItem::IgnoresCaseFor(PVInt16 attrId) const {
  PVDocType* doctype = document_.GetDocType();
  // Without a document type the attribute counts as kind 0, so the find's own case option decides.
  const PVUInt8 kind = doctype ? doctype->GetAttributeType(attrId) : 0;
  if (kind == 0) return !caseSensitive_;
  if (takesEntityNames(kind)) return !document_.GetEntityTable().IsCaseSensitive();
  return doctype && !doctype->IsCaseSensitive();
}

PVInt32 PVMarkupPatternItem::AddAttrConstraint(PVInt16 attrId, const std::u16string& value,
                                               bool patterns, PVInt32 firstGroup) {
  if (!CanTakeAttributes()) return 0;
  auto constraint = std::make_unique<PVAttrConstraint>(attrId);
  constraint->value.fullSyntax = patterns;
  constraint->value.escapeSyntax = patterns;
  constraint->value.ignoreCase = IgnoresCaseFor(attrId);
  const PVInt32 next = constraint->value.Compile(value.c_str(), firstGroup);
  // Zero means failure, so a caller must not pass it on as the next firstGroup. The failed
  // constraint stays out of constraints_ and remains the last failed one until another failure
  // replaces it.
  if (next == 0) {
    lastFailed_ = std::move(constraint);
    return 0;
  }
  constraints_.push_back(std::move(constraint));
  return next;
}

bool PVMarkupPatternItem::IsComment() const { return elementId_ == kPVCommentElement; }
bool PVMarkupPatternItem::IsProcessingInstruction() const { return elementId_ == kPVProcInsElement; }
bool PVMarkupPatternItem::IsMarkedSection() const { return elementId_ == kPVMarkSecElement; }

void PVMarkupPatternItem::ApplyAttributes(PVNode& element, PVDocType* doctype) const {
  if (!element.IsAttrElement()) return;
  for (const auto& constraint : constraints_) {
    static_cast<PVAttrElement&>(element).SetAttrValue(constraint->attrId, doctype,
                                                      constraint->value.GetPattern());
  }
}
