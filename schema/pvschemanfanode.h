#pragma once

#include "schema/pvschemaref.h"

// Labels that exist only in the graph: an edge that consumes nothing, and
// the label with which a walk enters its first node.
inline constexpr PVSchemaRef kPVSchemaEpsilon = PVSchemaRef::FromValue(0xFFFFFFFE);
inline constexpr PVSchemaRef kPVSchemaStartMark = PVSchemaRef::FromValue(0xFFFFFFFD);

struct PVSchemaNfaNode;

struct PVSchemaNfaEdge {
  PVSchemaNfaNode* target = nullptr;  // null when the edge is absent
  PVSchemaRef label = kPVSchemaEpsilon;
  bool required = false;

  bool IsEpsilon() const { return target && label == kPVSchemaEpsilon; }
  bool IsElement() const { return target && label != kPVSchemaEpsilon; }
};

// A node of the nondeterministic graph: a symbol node (edge 1 on an
// element, no edge 2), an epsilon node, or the final node (no edges).
struct PVSchemaNfaNode {
  PVSchemaNfaEdge edge1;
  PVSchemaNfaEdge edge2;
  bool inSetRequired = true;  // reached along required edges only, within the set last closed
  // Stamps of the last walk and the last node set that took this node; a
  // fresh stamp per walk stands for clearing every mark.
  unsigned long long visitStamp = 0;
  unsigned long long setStamp = 0;
};
