#pragma once

#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvtextmarker.h"

// Small readings of the text-marker chains that the DOM objects walk.

inline PVTextMarker* pvAsTextMarker(PVNode* node) {
  return node && node->IsTextMarker() ? static_cast<PVTextMarker*>(node) : nullptr;
}

// The chain at the start of the node's own content.
inline PVTextMarker* pvLeadingChainOf(const PVNode* node) {
  const PVDOMTextNodeProperty* property = node->FindDOMTextNodeProperty();
  return property ? property->GetStartChain() : nullptr;
}

// The chain that follows the node in its parent's content.
inline PVTextMarker* pvTrailingChainOf(const PVNode* node) {
  const PVDOMTextNodeProperty* property = node->FindDOMTextNodeProperty();
  return property ? property->GetAfterChain() : nullptr;
}

inline PVTextMarker* pvLastOfChain(PVTextMarker* marker) {
  while (PVTextMarker* next = marker->NextMarker()) marker = next;
  return marker;
}
