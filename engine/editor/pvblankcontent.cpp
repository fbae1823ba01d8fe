/*
 * Searches a node and its descendants depth first, stopping at the first character that is not
 * blank.
 */
#include "engine/editor/pvblankcontent.h"

#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

bool pvHoldsOnlySpaceAndPIs(const PVNode* node) {
  // Returns before the instruction's own text is read, which could otherwise fail the test below.
  if (node->GetKind() == kKindPI) return true;
  if (const PVWChar* text = pvNodeText(node))
    for (PVUInt32 i = 0; i < node->GetLength(); ++i)
      if (text[i] != 0 && text[i] != u' ' && text[i] != u'\t' && text[i] != u'\n' && text[i] != u'\r') return false;
  for (const PVNode* child = node->GetFirstChild(); child; child = child->GetNext())
    if (!pvHoldsOnlySpaceAndPIs(child)) return false;
  return true;
}
