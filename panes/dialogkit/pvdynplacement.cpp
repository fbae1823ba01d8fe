// The placement passes and the arrange operations of kit dialogs: references
// and gaps become pixel positions.
#include "panes/dialogkit/pvdyndialog.h"
#include "panes/dialogkit/pvdynitem.h"

#include <algorithm>

namespace {

// Adds in 32 bits, then narrows to the 16 bits that coordinates use.
PVInt16 sum(PVInt32 a, PVInt32 b) { return static_cast<PVInt16>(a + b); }

// The walk ends at the end of the chain or at the first object that is not a PVDynItem.
template <class Visit>
void forEachItem(PVDynItem* first, Visit visit) {
  for (PVDynItem* item = first; item; item = dynamic_cast<PVDynItem*>(item->GetNext())) visit(*item);
}

}  // namespace

// Runs a full horizontal pass, then a vertical one. placed_ is cleared after each, or the second
// pass would skip what the first had placed.
void PVDynDialog::AutoLayout() {
  maxRight_ = maxBottom_ = 0;
  for (const bool vertical : {false, true}) {
    forEachItem(FirstItem(), [&](PVDynItem& item) {
      if (!item.placed_) PlaceItem(item, vertical);
    });
    forEachItem(FirstItem(), [](PVDynItem& item) { item.placed_ = false; });
  }
}

// Places one item along one axis, first placing the item it refers to. placing_ ends circular
// references: if A refers to B and B to A, B is placed from A's current position and A then
// follows B.
void PVDynDialog::PlaceItem(PVDynItem& item, bool vertical) {
  if (item.placed_ || item.placing_) return;
  // An alias of the member, so a reference found by id below is seen when ref is read and is not
  // looked up again in later passes.
  PVDynWindow*& stored = vertical ? item.vRef_ : item.hRef_;
  if (!stored) {
    const PVUInt16 refId = vertical ? item.vRefId_ : item.hRefId_;
    const PVUInt16 none = vertical ? PVDynItem::kNoVerticalRef : PVDynItem::kNoHorizontalRef;
    PVDynWindow* found = refId == PVDynItem::kRefDialog ? this : refId == none ? nullptr : FindById(refId);
    if (found) {
      if (vertical)
        item.SetVerticalRef(found, item.vAlign_);
      else
        item.SetHorizontalRef(found, item.hAlign_);
    }
  }
  PVDynWindow* ref = stored;
  // Without a reference the item keeps its position on this axis and does not widen the extent.
  if (!ref) {
    item.placed_ = true;
    return;
  }
  item.placing_ = true;
  PVInt16 x = item.GetLeft(), y = item.GetTop();
  auto* refItem = ref == this ? nullptr : dynamic_cast<PVDynItem*>(ref);
  if (refItem && !refItem->placed_) PlaceItem(*refItem, vertical);
  if (vertical) {
    // Aligned to the dialog, the item sits at the bottom of what has been placed so far. With
    // maxBottom_ 200, margin 10, height 20 and gap 0 this is min(200, 170) = 170; a gap of -40
    // gives 160. If nothing is placed yet, the result is negative and the margin limit below lifts
    // it to 10.
    if (ref == this)
      y = item.vAlign_ ? std::min(sum(maxBottom_, item.vGap_), sum(maxBottom_ - vMargin_, -item.GetHeight()))
                       : item.vGap_;
    else
      y = sum(item.vAlign_ ? ref->GetTop() : ref->GetBottom(), item.vGap_);
    y = std::max(y, vMargin_);
  } else {
    if (ref == this)
      x = item.hAlign_ ? std::min(sum(maxRight_, item.hGap_), sum(maxRight_ - hMargin_, -item.GetWidth()))
                       : item.hGap_;
    else
      x = sum(item.hAlign_ ? ref->GetLeft() : ref->GetRight(), item.hGap_);
    x = std::max(x, hMargin_);
  }
  item.MoveTo({x, y});
  item.placed_ = true;
  item.placing_ = false;
  // The extent includes the margin, which is why the dialog-aligned cases subtract it again.
  if (vertical)
    maxBottom_ = std::max(maxBottom_, sum(item.GetBottom(), vMargin_));
  else
    maxRight_ = std::max(maxRight_, sum(item.GetRight(), hMargin_));
}

void PVDynDialog::ArrangeItems(PVDynItem* const* items, int count, PVDynWindow* vRef, PVDynWindow* hRef,
                               bool column) {
  if (count <= 0) return;
  // Only the first entry can become the default button; if it is null, the default is left alone.
  if (items[0]) SetDefaultButton(items[0]->GetId());
  if (column) {
    // Items in a column all get the greatest width and the greatest height, which may come from
    // different items: 60x20 and 80x18 both become 80x20.
    PVDynSize largest;
    for (int i = 0; i < count; ++i)
      if (items[i]) {
        largest.cx = std::max(largest.cx, items[i]->GetWidth());
        largest.cy = std::max(largest.cy, items[i]->GetHeight());
      }
    for (int i = 0; i < count; ++i)
      if (items[i]) items[i]->SetSize(&largest);
  }
  PVDynItem* first = nullptr;
  PVDynItem* previous = nullptr;
  for (int i = 0; i < count; ++i) {
    PVDynItem* item = items[i];
    if (!item) continue;
    if (!first) {
      first = item;
      item->SetVerticalRef(vRef, false);
      item->SetHorizontalRef(hRef, false);
    } else if (column) {
      // In a column each item goes below the previous one at half the usual gap, with its left
      // edge on the first item's. In a row the tops follow the first item and each goes to the
      // right of the previous one.
      item->SetVerticalRef(previous, false);
      item->SetVGap(static_cast<PVInt16>(vGap_ / 2));
      item->SetHorizontalRef(first, true);
    } else {
      item->SetVerticalRef(first, true);
      item->SetHorizontalRef(previous, false);
      item->SetHGap(hGap_);
    }
    previous = item;
  }
}

// Lines up fields whose labels differ in width. Entries must not be null here, unlike in
// ArrangeItems.
void PVDynDialog::ArrangeFields(PVDynItem* const* items, int count, PVDynWindow* vRef, PVDynWindow* hRef) {
  PVInt16 widest = 0;
  for (int i = 0; i < count; ++i) widest = std::max(widest, items[i]->LabelWidth());
  const PVInt16 start = !hRef || hRef->GetKind() == kDynDialog ? hMargin_ : hGap_;
  for (int i = 0; i < count; ++i) {
    PVDynItem* item = items[i];
    if (i == 0)
      item->SetVerticalRef(vRef, false);
    else
      item->SetVerticalRef(items[i - 1], false);
    item->SetHorizontalRef(hRef, false);
    // Gap plus label width comes out equal for every item: with start 10 and widest 60, a label of
    // 60 gets gap 10 and one of 35 gets gap 35, both adding up to 70.
    item->SetHGap(sum(start + widest, -item->LabelWidth()));
  }
}

void PVDynDialog::ArrangeFieldsOfRecord(PVDynItem* const* items, int count, PVDynWindow* vRef, PVDynWindow* hRef) {
  for (int i = 0; i < count; ++i) {
    // Both settings are made on every item before ArrangeFields measures the first label.
    items[i]->SetLabelAbove(false);
    items[i]->SetHome(nullptr);
  }
  ArrangeFields(items, count, vRef, hRef);
}
