/*
 * Answers the questions that deletion asks about text and blocks: how far a unit reaches, whether
 * white space lies at an edge, and which element counts as a block. The functions keep no state
 * and change nothing in the document.
 */
#include "engine/operations/pvdeleteextent.h"

#include "engine/editor/pvdoceditor.h"
#include "engine/operations/pvnewnodes.h"
#include "model/editing/pvcharacterbounds.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"

bool pvIsDeleteSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

PVNode* pvChildAnchoredAt(const PVNode* container, PVUInt32 offset) {
  if (!container) return nullptr;
  PVNode* child = container->FirstChildAtOrAfter(offset);
  // The search may return a later child, so its anchor has to match the offset exactly.
  return child && child->GetAnchor() == offset ? child : nullptr;
}

PVWChar pvTextCharAt(const PVNode* container, PVUInt32 offset) {
  const PVWChar* text = pvNodeText(container);
  // The result 0 stands for missing text and an offset past the end alike.
  if (!text || offset >= container->GetLength()) return 0;
  return text[offset];
}

PVUInt32 pvWhiteSpaceExtentEnd(const PVNode* container, PVUInt32 offset) {
  const PVWChar* text = pvNodeText(container);
  const PVUInt32 length = container ? container->GetLength() : 0;
  if (!text || offset >= length) return offset;
  // A character after a space takes the spaces behind it along. In "a b  c" offset 2 gives 5, so b
  // and both following spaces go and one space remains between a and c.
  const bool afterSpace = offset > 0 && pvIsDeleteSpace(text[offset - 1]);
  if (!afterSpace && !pvIsDeleteSpace(text[offset])) return pvCharacterEnd(container, offset);
  PVUInt32 end = pvCharacterEnd(container, offset);
  while (end < length && pvIsDeleteSpace(text[end])) ++end;
  return end;
}

bool pvIsWhiteSpaceAtBoundary(const PVSpan& span) {
  const PVNode* container = span.GetContainer();
  const PVWChar* text = pvNodeText(container);
  const PVUInt32 start = span.GetStart();
  const PVUInt32 end = span.GetEnd();
  if (!text || start >= end) return false;
  for (PVUInt32 k = start; k < end; ++k)
    if (!pvIsDeleteSpace(text[k])) return false;
  const PVUInt32 length = container->GetLength();
  // A child's placeholder is 0: an edge of the text as the container's ends are.
  const bool atStart = start == 0 || text[start - 1] == 0;
  const bool atEnd = end == length || text[end] == 0;
  const bool spaceAfter = end < length && pvIsDeleteSpace(text[end]);
  const bool spaceBefore = start > 0 && pvIsDeleteSpace(text[start - 1]);
  // In "  x" the span 0 to 1 qualifies, as a space follows it at the start of the text; the span 0
  // to 2 does not, because x follows.
  return (atStart && spaceAfter) || (atEnd && spaceBefore);
}

bool pvIsEditingBlock(const PVDocEditor& editor, const PVNode* node) {
  if (!node || !node->IsElement()) return false;
  if (editor.GetMainDisplay()) return editor.IsBlockContainer(node);
  const PVNode* parent = node->GetParent();
  // Without a display to ask, an element is a block if it is outermost or its parent has element
  // content.
  return !parent || !parent->IsElement() || editor.HasElementContent(parent);
}

// The search begins with the node itself, so a block is its own answer; null means that no block
// encloses it.
PVNode* pvEnclosingEditingBlock(const PVDocEditor& editor, PVNode* node) {
  for (; node; node = node->GetParent())
    if (pvIsEditingBlock(editor, node)) return node;
  return nullptr;
}
