/*
 * Turns the steps of a mouse drag into a selection. The press fixes an anchor range, later steps
 * extend from it to the position under the mouse, and the release hands the result to the display
 * to commit. In word mode both ends are word ranges rather than single offsets.
 */
#include "layout/pvselectiontracker.h"

#include "base/pvcharclasses.h"
#include "engine/pvdoceditor.h"
#include "layout/pvdocdisplay.h"
#include "model/pvcontentnode.h"
#include "style/pvstyle.h"

PVSelectionTracker::PVSelectionTracker(PVDocDisplay* display, PVDocEditor* editor, bool words)
    : PVMouseTracker(display, editor), docDisplay_(display), words_(words) {}

bool PVSelectionTracker::Hit(const PVDragPoint& point, PVNode** node, PVUInt32* first, PVUInt32* end) const {
  PVUInt32 offset = 0;
  // Drag points are in document coordinates, so the scroll offset comes off before the display is
  // asked.
  if (!docDisplay_->PointToPosition(point.x - docDisplay_->GetScrollX(), point.y - docDisplay_->GetScrollY(), node,
                                    &offset))
    return false;
  *first = *end = offset;
  const auto* content = words_ ? dynamic_cast<const PVContentNode*>(*node) : nullptr;
  if (!content) return true;
  const std::u16string_view text(content->GetText(), content->GetLength());
  static const PVCharClasses classes;
  std::size_t from = 0, to = 0;
  // With no word at the offset, both bounds stay on it, as in a plain drag.
  if (classes.FindWordBounds(text, offset, from, to)) *first = PVUInt32(from), *end = PVUInt32(to);
  return true;
}

PVMouseTracker* PVSelectionTracker::Step(PVInt32 state, const PVInputEvent& /*event*/, const PVDragPoint& /*start*/,
                                         const PVDragPoint& /*previous*/, const PVDragPoint& current, bool moved) {
  if (state == kTrackMove && !moved) return this;
  PVNode* node = nullptr;
  PVUInt32 first = 0, end = 0;
  if (Hit(current, &node, &first, &end)) {
    if (state == kTrackBegin) {
      anchorNode_ = node, anchorFirst_ = first, anchorEnd_ = end;
      selection_.Set(first, end, node);
    } else {
      // The anchor's word stays whole at whichever end it lands.
      const bool backward = node == anchorNode_ ? first < anchorFirst_ : false;
      // With an anchor word at 5 to 9, dragging back to a word at 0 to 3 selects from 9 to 0;
      // dragging on to 12 to 15 selects from 5 to 15.
      const PVUInt32 anchor = backward ? anchorEnd_ : anchorFirst_;
      selection_.Set(anchor, anchor, anchorNode_);
      selection_.ExtendTo(node, backward ? first : end, false);
    }
    docDisplay_->ShowProvisionalSelection(selection_);
  }
  // The release has already extended the selection above; if its point hit nothing, the last one
  // shown is committed.
  if (state == kTrackRelease && GetEditor() && selection_.GetContainer())
    docDisplay_->CommitMouseSelection(selection_);
  return this;
}
