#pragma once

#include "base/core/pvtypes.h"

class PVNode;
class PVSpan;

// What forward deletion at a caret takes: one text character, widened over
// white space so that deleting never leaves two blanks side by side where
// the text does not keep its white space.

// Space, tab, carriage return and line feed.
bool pvIsDeleteSpace(PVWChar c);
// The child whose placeholder stands at the offset of the container; null
// at a text character or the container's end.
PVNode* pvChildAnchoredAt(const PVNode* container, PVUInt32 offset);
// The text character at the offset of the container, 0 for a child's place
// or past the end.
PVWChar pvTextCharAt(const PVNode* container, PVUInt32 offset);
// The end of the extent that deleting the text character at the offset
// takes: after white space, the character and the white space that follows
// it; at white space, the whole run; else the character alone.
PVUInt32 pvWhiteSpaceExtentEnd(const PVNode* container, PVUInt32 offset);
// Whether the span covers nothing but white space that stands at an edge of
// its text (the container's start or end, or a child's place) with white
// space on its other side.
bool pvIsWhiteSpaceAtBoundary(const PVSpan& span);

class PVDocEditor;

// The block containers of editing: what the main display lays out as a
// block; without a display, an element that stands in element content (or
// is the document's element), so that the structure alone decides.
bool pvIsEditingBlock(const PVDocEditor& editor, const PVNode* node);
PVNode* pvEnclosingEditingBlock(const PVDocEditor& editor, PVNode* node);
