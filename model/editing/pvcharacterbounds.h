#pragma once

#include "base/core/pvtypes.h"

class PVNode;
class PVSpan;

// A character outside the Basic Multilingual Plane takes two code units, a
// high and a low surrogate. No position stands between the two: a place
// asked for there is taken at the character's start.

// Whether the offset of the node's text lies between the halves of a pair.
bool pvSplitsCharacter(const PVNode* node, PVUInt32 offset);
// The offset, or the start of the character it would split.
PVUInt32 pvCharacterStart(const PVNode* node, PVUInt32 offset);
// The end of the character that begins at the offset: one unit on, two
// for a pair.
PVUInt32 pvCharacterEnd(const PVNode* node, PVUInt32 offset);
// Both ends of the span taken at character starts.
void pvKeepCharactersWhole(PVSpan& span);
