#pragma once

#include "base/core/pvtypes.h"

#include <string>

class PVLayoutBox;
class PVNode;
class PVStyle;

// The element node of a kind-8 or kind-9 record; null for others.
PVNode* pvGetElementNode(const PVLayoutBox* record);
// The record itself or its nearest ancestor of kind 15.
PVLayoutBox* pvFindTableRecord(PVLayoutBox* record);
// The style of the nearest ancestor of kind 8 or 9; null when none.
const PVStyle* pvFindElementStyle(const PVLayoutBox* record);
// The list of a list item: the first ancestor not of kind 8; null when
// that is the root.
PVLayoutBox* pvFindListRecord(const PVLayoutBox* item);
// The list-item records (kind 11) before the item in a list, counting
// those inside kind-8 children; found tells whether the item was met.
PVInt32 pvCountListItemsBefore(PVLayoutBox* list, const PVLayoutBox* item, bool* found);
// The number text of a list item's marker: the list's start value (style
// property 31, at least 1) plus the items before it, in its list-style-type,
// and a full stop.
std::u16string pvListNumberText(const PVLayoutBox* item, PVInt32 listStyleType);
