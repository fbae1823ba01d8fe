/*
 * Keeps a tree of laid-out blocks for the records under the root record and answers questions
 * about positions, lines and painting from it. The tree is built on demand: queries lay out first
 * when there is none, while edits re-flow part of it or rebuild it. Both ways start from a fresh
 * root style in the shared state stack and hand the work to a flow formatter. Position queries go
 * through FindLine, which turns a layout cursor into the document coordinates of its line and
 * caret.
 */
#include "layout/pvdisplaylayout.h"

#include "layout/pvdisplay.h"
#include "layout/pvflowformatter.h"
#include "layout/pvlayoutblock.h"
#include "layout/pvlayoutdisplay.h"
#include "layout/pvpagelist.h"
#include "layout/pvpositions.h"
#include "style/pvstyle.h"

#include <algorithm>

namespace {

constexpr PVInt32 kRootInset = 8;
constexpr PVUInt16 kNoColor = 0xFFFF;

PVUInt16 backgroundOf(const PVLayoutBox& record) {
  // A property that is absent or of another value type gives a null cast, and so kNoColor.
  const auto* color = dynamic_cast<const PVStyleColorValue*>(record.GetStyle().FindProperty(kPropBackgroundColor));
  return color ? color->GetColorIndex() : kNoColor;
}

// The record among the root record's children that holds a record.
const PVLayoutBox* topLevelOf(const PVLayoutBox* record, const PVLayoutBox* root) {
  while (record && record->GetParent() != root) record = record->GetParent();
  // Null when the walk runs out of parents, which is also the answer for the root record itself.
  return record;
}

}  // namespace

PVDisplayLayout::PVDisplayLayout(PVLayoutBox& rootRecord, PVDisplay& display, PVLayoutDisplay& view,
                                 PVDocument* document)
    : rootRecord_(rootRecord), display_(display), view_(view), document_(document), states_(display) {}

PVDisplayLayout::~PVDisplayLayout() = default;

// The inset is taken off both sides: a view 600 wide leaves 584. A view of 16 or less still gives
// 1, so the formatter gets a positive width.
PVInt32 PVDisplayLayout::RootWidth() const { return std::max<PVInt32>(view_.GetLayoutWidth() - 2 * kRootInset, 1); }

void PVDisplayLayout::PushRootStyle() {
  // Whatever an earlier layout left on the stack is dropped, so the root's state is the first one
  // again.
  states_.Reset();
  states_.Push(rootRecord_, RootWidth(), display_);
}

int PVDisplayLayout::LayoutAll() {
  // The old tree goes here, and pointers to its blocks with it. The new root is marked as in
  // progress until its children are formatted.
  root_ = std::make_unique<PVRootBlock>(kRootInset, RootWidth(), backgroundOf(rootRecord_));
  root_->layoutInProgress = true;
  PushRootStyle();
  PVFlowFormatter formatter(display_);
  formatter.entityName = entityName_;
  formatter.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty_;
  formatter.FormatChildren(&rootRecord_, root_.get(), states_);
  root_->layoutInProgress = false;
  int blocks = 0;
  // The answer counts the root's direct children, not the blocks nested in them.
  for (const PVLayoutBlock* b = root_->FirstChild(); b; b = b->next) ++blocks;
  return blocks;
}

void PVDisplayLayout::Discard() { root_.reset(); }

void PVDisplayLayout::EnsureLaidOut() {
  if (!root_) LayoutAll();
}

PVRootBlock& PVDisplayLayout::GetRootBlock() {
  EnsureLaidOut();
  return *root_;
}

// Re-flows around one record, or lays out everything when there is no tree, no record or the
// formatter answers 0. The result is false just for the formatter's answer 2; a full layout made
// in its place counts as true.
bool PVDisplayLayout::Relayout(PVLayoutBox* record, PVInt32, bool) {
  if (!root_) {
    LayoutAll();
    return true;
  }
  root_->layoutInProgress = true;
  PushRootStyle();
  PVFlowFormatter formatter(display_);
  formatter.entityName = entityName_;
  formatter.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty_;
  const int result = record ? formatter.RelayoutAt(&rootRecord_, record, *root_, states_) : 0;
  root_->layoutInProgress = false;
  // A re-flow that could not find its blocks never leaves a half layout.
  if (result == 0) LayoutAll();
  return result != 2;
}

bool PVDisplayLayout::RelayoutAtPosition(PVLayoutBox* record, PVInt32 offset) {
  return Relayout(record, offset, false);
}

bool PVDisplayLayout::RelayoutAtPositionJoined(PVLayoutBox* record, PVInt32 offset) {
  return Relayout(record, offset, true);
}

void PVDisplayLayout::RelayoutRange(const PVLayoutCursor& start, const PVLayoutCursor& end,
                                    const std::vector<PVLayoutBox*>& dirtyRecords) {
  // ForgetLines leaves no tree, so a ReplaceLines after it ends here, and the full layout covers
  // the dirty records too.
  if (!root_) {
    LayoutAll();
    return;
  }
  // The re-flow keeps the blocks after the first top-level record of the
  // range: a range over several of them is laid out in full.
  const PVLayoutBox* first = topLevelOf(start.box, &rootRecord_);
  // An end on a list head, or with no box, counts as ending in the first top-level record.
  const PVLayoutBox* last = end.box && end.box->GetKind() != kBoxListHead ? topLevelOf(end.box, &rootRecord_) : first;
  // The range may lie in one top-level record or reach into the next: from the third to the fourth
  // is re-flowed, from the third to the fifth is laid out in full.
  if (!first || (last != first && last != first->GetNext())) {
    LayoutAll();
    return;
  }
  Relayout(start.box, start.offset, false);
  const PVLayoutBox* previous = nullptr;
  for (PVLayoutBox* record : dirtyRecords) {
    if (!root_) break;
    if (record == previous) {
      // No progress: only a full layout is sure to be right.
      LayoutAll();
      return;
    }
    previous = record;
    Relayout(record, 0, false);
  }
}

bool PVDisplayLayout::Paginate(PVPageList& pages) { return GetRootBlock().PaginateDocument(pages); }

// ---- the line table

void PVDisplayLayout::LayOut() { LayoutAll(); }

PVInt32 PVDisplayLayout::GetTotalHeight() const {
  // The object is never made const: asking for the height lays out first.
  const_cast<PVDisplayLayout*>(this)->EnsureLaidOut();
  return root_->GetHeight();
}

void PVDisplayLayout::ForgetLines(const PVLayoutCursor&, const PVLayoutCursor&) {
  // The records of the range change or go next: no block may keep them.
  Discard();
}

void PVDisplayLayout::ReplaceLines(const PVLayoutCursor& from, const PVLayoutCursor& to,
                                   const std::vector<PVLayoutBox*>& changedCounters) {
  RelayoutRange(from, to, changedCounters);
}

bool PVDisplayLayout::CharInserted(const PVLayoutCursor& at) {
  RelayoutAtPosition(at.box, at.offset);
  return true;
}

bool PVDisplayLayout::CharDeleted(const PVLayoutCursor& at) {
  RelayoutAtPosition(at.box, at.offset);
  return true;
}

// The base of the position queries. With preferPrevious, a position shared by two lines is looked
// up on the earlier one. On false, out is left as it was; on true, its block pointer must not be
// kept past the next layout or discard.
bool PVDisplayLayout::FindLine(const PVLayoutCursor& at, bool preferPrevious, LineAt* out) {
  EnsureLaidOut();
  if (!at.box) return false;
  // The line array counts in steps from the start of its text, so the cursor is first taken back
  // to that start and the distance between the two is what gets looked up.
  const PVLayoutCursor start = pvLocateBoxStart(at.box, at.offset, !preferPrevious);
  const auto* lines = dynamic_cast<const PVLinesBlock*>(pvBoxAt(start.box, start.offset));
  if (!lines || lines->IsDetached()) return false;
  const PVInt32 steps = pvCountSteps(start, at);
  const PVLineArray::Found found = lines->lines.FindLine(steps, preferPrevious, display_);
  if (!found.line) return false;
  PVInt32 bx = 0, by = 0;
  // The block's place in the root turns line-relative values into document ones. Horizontal values
  // also need the left margin, vertical ones don't.
  lines->OffsetInRoot(&bx, &by);
  out->block = lines;
  out->lineLeft = bx + lines->leftMargin;
  out->x = out->lineLeft + found.x;
  out->y = by + found.y;
  out->caretHeight = found.caretHeight;
  out->lineTop = by + found.lineTop;
  out->lineHeight = found.lineHeight;
  // The content's right edge is the sum of the box widths after the line's offset: a left of 20,
  // an offset of 5 and boxes of 30 and 40 give 95.
  PVInt32 right = out->lineLeft + found.line->contentOffset;
  for (const PVInlineBox* box = found.line->firstBox.get(); box; box = box->next.get()) right += box->width;
  out->contentRight = right;
  return true;
}

// The right edge is never reported left of the line's left edge.
bool PVDisplayLayout::GetLineExtent(const PVLayoutCursor& at, PVLineExtent* extent) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *extent = PVLineExtent{line.lineLeft, std::max(line.contentRight, line.lineLeft), line.lineTop, line.lineHeight};
  return true;
}

bool PVDisplayLayout::PositionToPoint(const PVLayoutCursor& at, bool after, const PVHitInfo*, PVInt32* x, PVInt32* y,
                                      PVInt32* height) {
  LineAt line;
  if (!FindLine(at, after, &line)) return false;
  *x = line.x;
  *y = line.y;
  *height = line.caretHeight;
  return true;
}

bool PVDisplayLayout::GetLineBoundary(const PVLayoutCursor& at, bool start, bool after, PVInt32* x,
                                      PVLayoutCursor* out, bool* atEnd) {
  EnsureLaidOut();
  if (!at.box) return false;
  const PVLayoutCursor found = pvLineStartOrEnd(at.box, at.offset, !start, display_);
  LineAt line;
  // A line's end can be the same position as the next line's start, so an end is looked up on the
  // earlier line. For a start, the caller's flag decides.
  if (!FindLine(found, !start || after, &line)) return false;
  *out = found;
  *x = line.x;
  *atEnd = found.box == rootRecord_.GetChildList();
  return true;
}

bool PVDisplayLayout::GetNeighbourLine(PVInt32 x, const PVLayoutCursor& at, bool up, PVLayoutCursor* out) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  // Probes just outside the current line: with a top of 40 and a height of 20, up tries 39 and
  // down tries 60. A point above or below the root means there is no neighbour.
  const PVInt32 y = up ? line.lineTop - 1 : line.lineTop + line.lineHeight;
  if (y < 0 || y >= root_->GetHeight()) return false;
  PVHitInfo hit;
  bool atEnd = false;
  return pvPointToPosition(*root_, x, y, out, &atEnd, &hit, display_);
}

bool PVDisplayLayout::GetNodeStartPoint(const PVNode* node, PVInt32* x, PVInt32* y) {
  PVNode* parent = nullptr;
  PVUInt32 offset = 0;
  PVLayoutCursor at;
  // The node is first expressed as a parent and an offset in it, which the root record can then
  // map to a layout cursor.
  if (!pvNodeStartOf(node, &parent, &offset) || !rootRecord_.Locate(parent, offset, &at)) return false;
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *x = line.x;
  *y = line.y;
  return true;
}

void PVDisplayLayout::HitTest(PVInt32 x, PVInt32 y, PVHitInfo* hit, PVLayoutCursor* at, bool* belowLast) {
  EnsureLaidOut();
  *belowLast = y >= root_->GetHeight();
  bool atEnd = false;
  if (pvPointToPosition(*root_, x, y, at, &atEnd, hit, display_)) return;
  // A miss still gives the caller a usable cursor, on the head of the root's child list. belowLast
  // is already set by then and holds for hits and misses alike.
  at->Set(rootRecord_.GetChildList(), 0);
  *hit = PVHitInfo{};
  hit->kind = kHitBeyondLine;
}

bool PVDisplayLayout::GetCellRect(const PVLayoutBox&, PVDocRect*) {
  // Cells are laid out by the table formatter, which answers for them.
  return false;
}

bool PVDisplayLayout::GetCaretTop(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *x = line.x;
  *y = line.y;
  return true;
}

bool PVDisplayLayout::GetCaretBottom(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *x = line.x;
  *y = line.y + line.caretHeight;
  return true;
}

void PVDisplayLayout::Paint(const PVDocRect& rect) {
  EnsureLaidOut();
  // Document coordinates are the root's own, so painting starts at 0, 0 with the asked rectangle
  // as both clips.
  const PVClipRect clip{rect.left, rect.top, rect.width, rect.height};
  root_->Paint(0, 0, clip, clip, display_);
}

void PVDisplayLayout::ForwardNode(PVNode* node) {
  // The node's lines are painted again with the next paint.
  PVNode* parent = nullptr;
  PVUInt32 offset = 0;
  PVLayoutCursor start, end;
  if (!node || !pvNodeStartOf(node, &parent, &offset) || !rootRecord_.Locate(parent, offset, &start) ||
      !rootRecord_.Locate(parent, offset + 1, &end))
    return;
  LineAt first, last;
  if (!FindLine(start, false, &first)) return;
  // The end is looked up on the earlier line, so a node that ends at a line break doesn't draw in
  // the line after it. If the end has no line, the first line alone is repainted.
  if (!FindLine(end, true, &last)) last = first;
  // The strip spans the full root width: lines at 40 to 60 and 80 to 100 invalidate a height of 60
  // from 40.
  const PVInt32 bottom = std::max(first.lineTop + first.lineHeight, last.lineTop + last.lineHeight);
  view_.InvalidateDocRect(PVDocRect{0, first.lineTop, root_->ViewWidthOfRoot(), bottom - first.lineTop});
}
