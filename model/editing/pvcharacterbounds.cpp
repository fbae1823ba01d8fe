/*
 * Keeps offsets from falling between the two halves of a surrogate pair. One test decides whether
 * an offset splits a pair, and the start, end and span adjustments all rest on it.
 */
#include "model/editing/pvcharacterbounds.h"

#include "model/document/pvspan.h"
#include "model/nodes/pvcontentnode.h"

bool pvSplitsCharacter(const PVNode* node, PVUInt32 offset) {
  // Excluding 0 and the length keeps both text[offset - 1] and text[offset] inside the text.
  if (!node || !node->HasText() || offset == 0 || offset >= node->GetLength()) return false;
  const PVWChar* text = static_cast<const PVContentNode*>(node)->GetText();
  return text[offset - 1] >= 0xD800 && text[offset - 1] <= 0xDBFF && text[offset] >= 0xDC00 && text[offset] <= 0xDFFF;
}

PVUInt32 pvCharacterStart(const PVNode* node, PVUInt32 offset) {
  return pvSplitsCharacter(node, offset) ? offset - 1 : offset;
}

PVUInt32 pvCharacterEnd(const PVNode* node, PVUInt32 offset) {
  // With a pair at units 3 and 4, offset 3 gives 5.
  return pvSplitsCharacter(node, offset + 1) ? offset + 2 : offset + 1;
}

void pvKeepCharactersWhole(PVSpan& span) {
  const PVNode* node = span.GetContainer();
  const PVUInt32 start = pvCharacterStart(node, span.GetStart());
  const PVUInt32 end = pvCharacterStart(node, span.GetEnd());
  if (start != span.GetStart() || end != span.GetEnd()) span.Set(start, end);
}
