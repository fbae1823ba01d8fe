/*
 * Guards what may stand directly under the document root: white space, comments, instructions,
 * some marked sections and at most one element. Each public check first looks whether the place
 * lies in the root node and lets everything through when it does not. Inside the root it tests the
 * kind of the incoming content, then counts the elements that would remain beside it. A broken
 * rule ends in a refusal that does not return, so these checks belong before the edit they guard.
 */
#include "model/editing/pvdocumentlevel.h"

#include "model/nodes/pvcontentnode.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvcase.h"

#include <string_view>

namespace {

bool isDocRoot(const PVNode* node) { return node && node->GetKind() == kKindDocRoot; }

[[noreturn]] void refuse() { pvRefuseEdit(PVEditFailure::kOutsideRootElement); }

// The children anchored in [start, end) of the container, one call each.
template <class Fn>
void forChildrenIn(const PVNode* container, PVUInt32 start, PVUInt32 end, Fn fn) {
  for (const PVNode* child = container->GetFirstChild(); child; child = child->GetNext()) {
    // Children are expected in anchor order, which is what lets the loop stop at the first one at
    // or past the end. An empty range visits none.
    if (child->GetAnchor() < start) continue;
    if (child->GetAnchor() >= end) break;
    fn(child);
  }
}

PVUInt32 elementsIn(const PVNode* container, PVUInt32 start, PVUInt32 end) {
  PVUInt32 count = 0;
  forChildrenIn(container, start, end, [&](const PVNode* child) { count += child->IsElement() ? 1 : 0; });
  return count;
}

// XML names are case-sensitive; other documents compare without regard to case.
bool sameName(const PVDocument& document, std::u16string_view a, std::u16string_view b) {
  return document.IsXml() ? a == b : pvEqualNoCase(a, b);
}

// A node that may stand beside the root element, or be it.
void requireDocumentLevelNode(const PVDocument& document, const PVNode* node) {
  switch (node->GetKind()) {
    case kKindComment:
    case kKindPI:
      return;
    case kKindMarkedSection:
      // XML admits no marked section here. Otherwise only those holding character data, CDATA and
      // RCDATA, are refused.
      if (document.IsXml() || node->IsCDataSection() || node->IsRCDataSection()) refuse();
      return;
    default:
      break;
  }
  if (!node->IsElement()) refuse();
  // The document type declaration names the root element's type.
  const PVDocType* doctype = document.GetDocType();
  const PVWChar* declared = document.IsDoctypePresent() ? document.GetDocTypeName() : nullptr;
  const PVWChar* name = doctype ? doctype->ElementName(node->GetElementId()) : nullptr;
  // The name is compared only when both the declaration and the element type supply one; otherwise
  // any element passes.
  if (declared && *declared && name && !sameName(document, declared, name)) refuse();
}

void requireDocumentLevelText(const PVNode* source, PVUInt32 start, PVUInt32 end) {
  if (!source->HasText()) return;
  const PVWChar* text = static_cast<const PVContentNode*>(source)->GetText();
  for (PVUInt32 k = start; k < end; ++k)
    if (!pvIsDocumentLevelChar(text[k])) refuse();
}

// The elements that stay directly under the document root around the place.
PVUInt32 elementsStaying(const PVSpan& place, const PVSpan* leaving) {
  const PVNode* root = place.GetContainer();
  // Elements inside the place's own range are left out, since the incoming content replaces them.
  // A collapsed place leaves out none.
  PVUInt32 count = elementsIn(root, 0, place.GetStart()) + elementsIn(root, place.GetEnd(), root->GetLength());
  if (leaving && leaving->GetContainer() == root) {
    // Only what lies outside the place's range is counted above.
    const PVUInt32 a = leaving->GetStart(), b = leaving->GetEnd();
    // A leaving range wholly before or after the place was counted in full above, so the
    // subtraction cannot go below zero.
    if (b <= place.GetStart() || a >= place.GetEnd()) count -= elementsIn(root, a, b);
  }
  return count;
}

}  // namespace

// A collapsed span takes no element, as its range is empty.
bool pvTakesRootElement(const PVSpan& span) {
  return isDocRoot(span.GetContainer()) && elementsIn(span.GetContainer(), span.GetStart(), span.GetEnd()) > 0;
}

bool pvIsDocumentLevelChar(PVWChar c) { return c == 0 || pvIsXmlSpace(c); }

void pvRequireFitsDocumentLevel(const PVDocument& document, const PVSpan& place, const PVNode* source,
                                PVUInt32 start, PVUInt32 end, const PVSpan* leaving) {
  if (!isDocRoot(place.GetContainer()) || !source) return;
  requireDocumentLevelText(source, start, end);
  PVUInt32 incoming = 0;
  forChildrenIn(source, start, end, [&](const PVNode* child) {
    requireDocumentLevelNode(document, child);
    incoming += child->IsElement() ? 1 : 0;
  });
  // With one element under the root, putting another beside it gives 1 + 1 and is refused, while
  // replacing it gives 0 + 1 and passes. Content without elements skips the count.
  if (incoming && elementsStaying(place, leaving) + incoming > 1) refuse();
}

void pvRequireNodeFitsDocumentLevel(const PVDocument& document, const PVSpan& place, const PVNode* node) {
  if (!isDocRoot(place.GetContainer()) || !node) return;
  requireDocumentLevelNode(document, node);
  // No leaving span is considered here, so an element already under the root blocks the new one
  // unless the place covers it.
  if (node->IsElement() && elementsStaying(place, nullptr) > 0) refuse();
}

void pvRequireCharFitsDocumentLevel(const PVNode* container, PVWChar c) {
  // A null container counts as outside the root and accepts any character.
  if (isDocRoot(container) && !pvIsDocumentLevelChar(c)) refuse();
}
