/*
 * Walks a subtree and stops at the first text character that is neither white space nor null.
 */
#include "engine/pvblankcontent.h"

#include "engine/pvnewnodes.h"
#include "model/pvnode.h"
#include "model/pvnodekinds.h"

bool pvHoldsOnlySpaceAndPIs(const PVNode* node) {
  // A PI passes whatever its text says; a node without text or children passes too.
  if (node->GetKind() == kKindPI) return true;
  if (const PVWChar* text = pvNodeText(node))
    for (PVUInt32 i = 0; i < node->GetLength(); ++i)
      if (text[i] != 0 && text[i] != u' ' && text[i] != u'\t' && text[i] != u'\n' && text[i] != u'\r') return false;
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (!pvHoldsOnlySpaceAndPIs(child)) return false;
  return true;
}
