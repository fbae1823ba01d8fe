/*
 * Aligns and measures one line from its chain of inline boxes, then translates between text
 * offsets and points in it. Finish stores the width first, because Align derives the free space
 * from it; Measure then sets the height and baseline that BoxTop and OffsetToPoint read. Both
 * translations walk the chain from contentOffset, adding box widths, so they hold only for a
 * finished line.
 */
#include "layout/lines/pvline.h"

#include <cmath>

namespace {

template <class Visit>
void forEachBox(const PVLine& line, Visit visit) {
  for (PVInlineBox* box = line.firstBox.get(); box; box = box->next.get()) visit(*box);
}

}  // namespace

void PVLine::Clear() {
  // Unchain iteratively so that long lines do not recurse in destruction.
  for (std::unique_ptr<PVInlineBox> box = std::move(firstBox); box;) box = std::move(box->next);
  marker_.reset();
}

void PVLine::AppendBoxes(std::unique_ptr<PVInlineBox> chain) {
  if (PVInlineBox* last = LastBox())
    last->next = std::move(chain);
  else
    firstBox = std::move(chain);
}

void PVLine::SetMarker(std::unique_ptr<PVInlineBox> box, PVInt32 edge) {
  if (!box) {
    marker_.reset();
    return;
  }
  if (!marker_) marker_ = std::make_unique<Marker>();
  if (box.get() != marker_->box.get()) marker_->box = std::move(box);
  marker_->edge = edge;
}

PVInlineBox* PVLine::LastBox() const {
  PVInlineBox* last = nullptr;
  forEachBox(*this, [&](PVInlineBox& box) { last = &box; });
  return last;
}

// Negative when the boxes are wider than the line; Align clamps it to 0.
PVInt32 PVLine::FreeWidth() const {
  PVInt32 used = 0;
  forEachBox(*this, [&](PVInlineBox& box) { used += box.width; });
  return width - used;
}

bool PVLine::HasVisibleContent() const {
  bool visible = false;
  forEachBox(*this, [&](PVInlineBox& box) { visible = visible || box.width > 0; });
  return visible;
}

PVInt32 PVLine::StartPosition() const { return firstBox ? firstBox->start : startOffset; }

PVInt32 PVLine::EndPosition(PVDisplay& display) const {
  PVInlineBox* last = LastBox();
  return last ? last->start + last->Length(display) : startOffset;
}

// Finds where the closing run of zero-width block end tags begins; a later box of another sort
// resets the search. With text at 0 to 5 and such tags at 5 and 6, the result is 5, the first
// tag's start.
PVInt32 PVLine::ContentEnd(PVDisplay& display) const {
  const PVInlineBox* closing = nullptr;
  forEachBox(*this, [&](PVInlineBox& box) {
    if (box.width != 0 || !box.IsBlockEndTag())
      closing = nullptr;
    else if (!closing)
      closing = &box;
  });
  return closing ? closing->start : EndPosition(display);
}

void PVLine::Finish(PVInt32 minHeight, PVInt32 minDepth, PVInt32 availableWidth, PVInt32 indent, PVInt32 alignment,
                    PVDisplay& display, PVWChar alignChar, PVInt32 alignOffset) {
  width = availableWidth;
  Align(indent, alignment, display, alignChar, alignOffset);
  Measure(minHeight, minDepth);
}

void PVLine::Align(PVInt32 indent, PVInt32 alignment, PVDisplay& display, PVWChar alignChar, PVInt32 alignOffset) {
  // Trimming comes before the slack is taken, so that space given up at the line's end counts as
  // free. Alignment 3 is trimmed too but still starts at the indent.
  if (alignment == 1 || alignment == 3 || alignment == 5)
    if (PVInlineBox* last = LastBox()) last->TrimTrailingSpace();
  const PVInt32 slack = std::max(FreeWidth(), 0);
  if (alignment == 1) {
    contentOffset = slack;
  } else if (alignment == 2) {
    contentOffset = slack / 2;
  } else if (alignment == 5 && alignOffset >= 0 && alignOffset <= 99) {
    PVInt32 before = 0;
    for (PVInlineBox* box = firstBox.get(); box; box = box->next.get()) {
      bool found = false;
      before += box->LocateChar(0, display, alignChar, &found);
      if (found) break;
    }
    // Puts the align character at a percentage of the width: with width 400, alignOffset 50 and
    // 120 units before the character, the content starts at 200 - 120 = 80. The result stays
    // between 0 and the slack, so alignment itself pushes nothing past the right edge.
    const PVInt32 f = PVInt32(std::lround(alignOffset * width * 0.01)) - before;
    contentOffset = f < 0 ? 0 : std::min(f, slack);
  } else {
    contentOffset = indent;
  }
}

// Two passes, because a box's need above the baseline counts only once the greatest depth is
// known. A text box of height 20 and depth 5 beside a baseline-aligned box of height 30 and depth
// 0 gives depth 5, height 35 and baseline 30. The minimums apply only to a line of labels alone,
// or to an empty one, where allLabels stays true.
void PVLine::Measure(PVInt32 minHeight, PVInt32 minDepth) {
  bool allLabels = true;
  PVInt32 depth = 0;
  forEachBox(*this, [&](PVInlineBox& box) {
    allLabels = allLabels && box.IsLabel();
    if (box.BaselineAligned() == 1) depth = std::max(depth, box.Depth());
  });
  if (!firstBox) depth = std::max(minDepth, 0);
  if (allLabels) depth = std::max(depth, minDepth);
  PVInt32 tallest = 0;
  forEachBox(*this, [&](PVInlineBox& box) {
    tallest = std::max(tallest, box.BaselineAligned() == 1 ? box.height + depth - box.Depth() : box.height);
  });
  if (allLabels) tallest = std::max(tallest, minHeight);
  height = tallest;
  baseline = height - depth;
}

PVInt32 PVLine::BoxTop(const PVInlineBox& box) const {
  switch (box.BaselineAligned()) {
    case 0: return height - box.height;
    case 1: return baseline + box.Depth() - box.height;
    default: return 0;
  }
}

// An offset shared by two boxes belongs to the later one, since the loop moves on while the next
// start is not past it. Offsets at or before the first box's start give the content's left edge.
PVLine::Point PVLine::OffsetToPoint(PVInt32 offset, PVDisplay& display) const {
  Point point{contentOffset, 0, height};
  PVInlineBox* box = firstBox.get();
  if (!box) return point;
  if (box->start < offset) {
    for (; box->next && box->next->start <= offset; box = box->next.get()) point.x += box->width;
    point.x += box->OffsetToX(offset - box->start, display);
  }
  PVInt32 h = box->height;
  // The caret's reach below the baseline; a box not aligned to the baseline gets the line's full
  // depth, so its caret stands on the line's bottom.
  PVInt32 c = box->BaselineAligned() == 1 ? box->Depth() : height - baseline;
  if (const PVCaretMetrics* m = box->CaretMetrics(offset == box->start)) {
    h = m->height;
    c = m->descent + m->shift;
  }
  point.caretHeight = h;
  // A caret reaching below the line is lifted to end at its bottom: with height 20, baseline 15
  // and c = 8, y is 20 - h.
  point.y = height < c + baseline ? height - h : baseline + c - h;
  return point;
}

PVInt32 PVLine::PointToOffset(PVInt32 x, PVInt32 y, bool* atEnd, PVHitInfo* hit, PVDisplay& display) const {
  // Up to 3 units left of the content still count as the first box.
  if (x < contentOffset - 3) {
    const PVInlineBox* marker = MarkerBox();
    const bool onMarker = marker && x >= MarkerEdge() - marker->width && x < MarkerEdge();
    hit->kind = onMarker ? kHitListMarker : kHitLeftOfLine;
    hit->offset = contentOffset;
    hit->x = x;
    if (firstBox) firstBox->NarrowHit(*hit, x - contentOffset, false, display);
    return StartPosition();
  }
  if (!HasVisibleContent()) {
    hit->kind = kHitBeyondLine;
    hit->x = x;
    return ContentEnd(display);
  }
  PVInt32 left = contentOffset;
  for (PVInlineBox* box = firstBox.get(); box; box = box->next.get()) {
    if (left + box->width > x) {
      const PVInt32 offset = box->XToOffset(x - left, display);
      box->FillHitInfo(x - left, offset, hit);
      hit->y = y - BoxTop(*box);
      const bool mayEnd = box->NarrowHit(*hit, x - left, true, display);
      // Written only for the last box; elsewhere the caller's value stays.
      if (!box->next && atEnd) *atEnd = mayEnd && offset >= box->Length(display);
      return box->start + offset;
    }
    left += box->width;
  }
  hit->kind = kHitBeyondLine;
  hit->x = x - left;
  PVInlineBox* last = LastBox();
  const bool mayEnd = !last || last->NarrowHit(*hit, x - left + last->width, false, display);
  if (atEnd) *atEnd = mayEnd;
  return ContentEnd(display);
}
