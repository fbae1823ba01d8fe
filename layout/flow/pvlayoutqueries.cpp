/*
 * Answers questions about the box tree by walking parent links up or child lists down, changing
 * nothing. A marker's text comes from finding the item's list and counting the items ahead of it;
 * both steps look through inserted spans alone and must keep agreeing on that.
 */
#include "layout/flow/pvlayoutqueries.h"

#include "layout/boxes/pvlayoutbox.h"
#include "layout/boxes/pvlistnumber.h"
#include "style/pvstyle.h"

namespace {

bool isSpan(const PVLayoutBox* record) {
  return record->GetKind() == kBoxInsertedSpan || record->GetKind() == kBoxDeletedSpan;
}

}  // namespace

PVNode* pvGetElementNode(const PVLayoutBox* record) { return isSpan(record) ? record->GetNode() : nullptr; }

PVLayoutBox* pvFindTableRecord(PVLayoutBox* record) {
  while (record && record->GetKind() != kBoxTable) record = record->GetParent();
  return record;
}

const PVStyle* pvFindElementStyle(const PVLayoutBox* record) {
  // Begins at the parent, so a span never answers with its own style.
  for (const PVLayoutBox* up = record->GetParent(); up; up = up->GetParent())
    if (isSpan(up)) return &up->GetStyle();
  return nullptr;
}

PVLayoutBox* pvFindListRecord(const PVLayoutBox* item) {
  PVLayoutBox* up = item->GetParent();
  while (up && up->GetKind() == kBoxInsertedSpan) up = up->GetParent();
  return up && up->GetKind() != kBoxRoot ? up : nullptr;
}

// The caller must clear found first, as it is only ever set here.
PVInt32 pvCountListItemsBefore(PVLayoutBox* list, const PVLayoutBox* item, bool* found) {
  PVInt32 count = 0;
  PVBoxListHead* children = list->GetChildList();
  for (PVLayoutBox* child = children->First(); child != children; child = child->GetNext()) {
    if (child == item) {
      *found = true;
      return count;
    }
    if (child->GetKind() == kBoxListItem) ++count;
    if (child->GetKind() == kBoxInsertedSpan) {
      // Added even when the item is met inside: one item, then a span holding another and the
      // target, gives 1 + 1 = 2.
      count += pvCountListItemsBefore(child, item, found);
      if (*found) return count;
    }
  }
  return count;
}

std::u16string pvListNumberText(const PVLayoutBox* item, PVInt32 listStyleType) {
  PVInt32 number = 1;
  if (PVLayoutBox* list = item ? pvFindListRecord(item) : nullptr) {
    const auto* start = pvStyleValueAs<PVStyleIntegerValue>(list->GetStyle().GetProperty31());
    bool found = false;
    // A start below 1 counts as 1: start 0 with three items before gives 4.
    number = std::max(start ? start->GetValue() : 1, 1) + pvCountListItemsBefore(list, item, &found);
  }
  return pvFormatListNumber(number, listStyleType) + u".";
}
