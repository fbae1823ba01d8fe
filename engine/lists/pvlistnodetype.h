#pragma once

#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"

// The element type of a node; kPVNoElement for text and other nodes.
inline PVInt16 pvListNodeType(const PVNode* node) {
  return node && node->IsElement() ? node->GetElementId() : kPVNoElement;
}
