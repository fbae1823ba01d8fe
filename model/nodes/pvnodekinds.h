#pragma once

#include "base/core/pvtypes.h"

#include <initializer_list>

// Kind numbers that GetKind reports. Kinds 2 and 12 belong to no class.
enum PVNodeKind : PVInt32 {
  kKindNode = 1,
  kKindEntityRef = 3,
  kKindCharRef = 4,
  kKindContent = 5,
  kKindComment = 6,
  kKindPI = 7,
  kKindElement = 8,
  kKindAttrElement = 9,
  kKindMarkedSection = 10,
  kKindDocRoot = 11,
  kKindTableInfoElement = 13,
  kKindTableElement = 14,
  kKindTextMarker = 15,
  kKindAttrNode = 16,
  kKindDocFragment = 17,  // made by the automation layer only
};

// Sets of kinds, one bit for each kind number.
constexpr PVUInt32 pvKindSet(std::initializer_list<PVNodeKind> kinds) {
  PVUInt32 set = 0;
  for (PVNodeKind kind : kinds) set |= PVUInt32(1) << kind;
  return set;
}
constexpr PVUInt32 kAttrElementKinds = pvKindSet({kKindAttrElement, kKindTableInfoElement, kKindTableElement});
constexpr PVUInt32 kElementKinds = kAttrElementKinds | pvKindSet({kKindElement});
// The kinds of the classes that hold their content as text (PVContentNode's).
constexpr PVUInt32 kTextHolderKinds =
    kElementKinds | pvKindSet({kKindEntityRef, kKindContent, kKindComment, kKindPI, kKindMarkedSection,
                               kKindDocRoot, kKindAttrNode, kKindDocFragment});

// The bits of the node flag word that the document model sets or reads.
enum PVNodeFlag : PVUInt32 {
  kNodeNew = 0x1,
  kNodeContentInserted = 0x2,
  kNodeContentDeleted = 0x4,
  kNodeAttributesChanged = 0x8,
  kNodeCollapsedTags = 0x10,
  kNodeEditableIsland = 0x20,
  kNodeWalkSkip = 0x80,
  kNodeConstructed = 0x200,
  kNodeContentRefGiven = 0x400,
  kNodeHasWrapper = 0x1000,
  kNodeShown = 0x4000,
  kNodeReadOnly = 0x8000,
  kNodeExplicitVisibility = 0x10000,
  kNodeShownExplicit = 0x20000,
};

constexpr PVUInt32 kNodeStateBits = 0xF;
constexpr PVUInt32 kNodeInitialFlags = 0x4201;

// The state bits of a state name ("NewNode", "ContentInserted",
// "ContentDeleted", "AttributesChanged", any letter case); 0 for other names.
PVUInt32 pvNodeStateBitsOfName(const PVWChar* name);
