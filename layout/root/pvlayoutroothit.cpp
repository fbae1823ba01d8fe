// Hit tests and selection geometry of the layout roots.
#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"
#include "layout/flow/pviconitems.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvtableelement.h"

#include <algorithm>

namespace {

// The kinds in which the hit record tells what lies under a point; HitTest and ResolveHit rewrite
// some of them.
constexpr PVInt32 kHitEntityReference = 3;
constexpr PVInt32 kHitCharReference = 4;
constexpr PVInt32 kHitTag = 11;
constexpr PVInt32 kHitPosition = 19;
constexpr PVInt32 kHitNothing = 20;
constexpr PVInt32 kHitDeletedText = 21;
constexpr PVInt32 kHitInDeletedSpan = 25;
constexpr PVInt32 kHitRevision = 26;
// A tag's edges: a point this close to one is a position beside the tag.
constexpr PVInt32 kTagEdge = 2;
// Narrowest selection on a line.
constexpr PVInt32 kMinSelectionWidth = 5;

// Starts at the parent, so a box is never its own answer; a caller that accepts the box itself
// tests its kind first.
PVLayoutBox* enclosing(PVLayoutBox* box, PVInt32 kind) {
  for (PVLayoutBox* up = box ? box->GetParent() : nullptr; up; up = up->GetParent())
    if (up->GetKind() == kind) return up;
  return nullptr;
}

void positionInParent(const PVNode* node, PVLayoutHit& hit, PVUInt32 extra) {
  hit.node = node->GetParent();
  hit.offset = node->GetAnchor() + extra;
}

}  // namespace

// The answer is the member hit_, so the next call overwrites what the reference shows. The cursor
// from the lines is first adjusted for revision spans, then ResolveHit turns it into a node and
// offset.
const PVLayoutHit& PVLayoutRoot::HitTest(PVInt32 x, PVInt32 y, bool wantHint) {
  CompleteUnlessShown(y);
  hit_ = PVLayoutHit{};
  PVNode* rootNode = document_ ? document_->GetRoot() : nullptr;
  auto nothing = [&]() -> const PVLayoutHit& {
    hit_.node = rootNode;
    hit_.offset = 0;
    hit_.belowLastLine = true;
    hit_.info.kind = kHitNothing;
    return hit_;
  };
  if (!HasBoxTree()) return nothing();
  PVLayoutCursor at;
  lines_->HitTest(x, y, &hit_.info, &at, &hit_.belowLastLine);
  if (!at.box) return nothing();
  // The icons of the structure view stand in the head of their element's
  // line, which the line tells the part of under the point.
  if (const auto* icon = dynamic_cast<const PVObjectRecordBox*>(at.box); icon && icon->GetParent()) {
    const bool head = dynamic_cast<const PVStructureHeadBox*>(icon) != nullptr;
    hit_.iconItem = dynamic_cast<const PVIconItem*>(head ? hit_.info.part : icon->GetObject());
    hit_.iconOwner = hit_.iconItem ? icon->GetParent()->GetNode() : nullptr;
  }
  // Only a plain position becomes a revision here; a tag or reference in an insertion keeps its
  // kind, and the cursor stays in the span's content.
  if (PVLayoutBox* span = enclosing(at.box, kBoxInsertedSpan); span && hit_.info.kind == kHitPosition) {
    hit_.info.kind = kHitRevision;
    hit_.revisionMark = span->GetRevisionMark();
  }
  if (PVLayoutBox* span = enclosing(at.box, kBoxDeletedSpan)) {
    // The content a deletion holds is one unit on its mark: a press on its
    // text, a reference or a tag in it answers the mark, never a node of
    // the deletion's own document.
    if (hit_.info.kind == kHitInDeletedSpan) hit_.info.kind = kHitDeletedText;
    // Kinds 1 to 10 include both reference kinds, so a reference in a deletion becomes a revision
    // and misses ResolveHit's early return for references.
    if (hit_.info.kind == kHitPosition || hit_.info.kind == kHitTag || (hit_.info.kind >= 1 && hit_.info.kind <= 10)) {
      hit_.info.kind = kHitRevision;
      hit_.info.node = nullptr;
      hit_.revisionMark = span->GetRevisionMark();
    }
    // With the cursor on the span, the hint test below sees the deletion itself and ResolveHit
    // asks the span, not a box inside it.
    at.Set(span, 0);
  }
  if (wantHint) {
    if (PVLayoutBox* span = at.box->GetKind() == kBoxDeletedSpan ? at.box : nullptr)
      hit_.hint = {span->GetRevisionMark(), 2};
    else if (at.offset == 0 && at.box->GetPrev() && at.box->GetPrev()->GetKind() == kBoxDeletedSpan)
      hit_.hint = {at.box->GetPrev()->GetRevisionMark(), 3};
  }
  ResolveHit(at, hit_);
  if (!hit_.node) return nothing();
  return hit_;
}

void PVLayoutRoot::ResolveHit(const PVLayoutCursor& at, PVLayoutHit& hit) {
  const PVInt32 kind = hit.info.kind;
  if ((kind == kHitEntityReference || kind == kHitCharReference) && hit.info.node) {
    hit.node = const_cast<PVNode*>(hit.info.node);
    hit.offset = 0;
    return;
  }
  if (!at.box->GetPosition(PVUInt32(at.offset), &hit.node, &hit.offset) || !hit.node) {
    hit.node = nullptr;
    return;
  }
  PVNode* node = hit.node;
  if (node->GetKind() == kKindEntityRef && kind == kHitTag) {
    const PVInt32 fromLeft = hit.info.x;
    const PVInt32 fromRight = hit.info.width - hit.info.x;
    // With a width of 30, an x of 10 hits the reference, an x of 1 gives the place before it and
    // an x of 28 the place past it. Where both edges are within reach, the right one wins.
    if (fromLeft > kTagEdge && fromRight > kTagEdge) {
      hit.info.kind = kHitEntityReference;
      hit.info.node = node;
    } else {
      hit.info.kind = kHitPosition;
      positionInParent(node, hit, fromRight <= kTagEdge ? 1 : 0);
    }
    return;
  }
  if (node->GetKind() == kKindEntityRef && hit.offset == 0 && node->GetParent() && node->GetParent()->CanTakeText()) {
    positionInParent(node, hit, 0);
    return;
  }
  if (const auto* table = pvAsTablePart(node)) {
    const PVInt32 role = table->GetRole();
    if (role >= 4 && role <= 6 && display_.GetDisplayKind() != kStructureDisplay) positionInParent(node, hit, 0);
    return;
  }
  // A position past a final newline moves before it: with a length of 6 and a newline at index 5,
  // offset 6 becomes 5. The offset must be above 0 for the index to stay inside the text.
  if (display_.GetLineEndMode() == 1 && node->IsElement() && hit.offset > 0 && hit.offset == node->GetLength()) {
    const PVWChar* text = static_cast<const PVContentNode*>(node)->GetText();
    if (text[hit.offset - 1] == u'\n') --hit.offset;
  }
}

void PVLayoutRoot::AddRangeRects(const PVLayoutSelection::End& start, const PVLayoutSelection::End& end) {
  const PVLayoutPoint a = PositionToPoint(start.node, start.offset, true, &start.hint);
  const PVLayoutPoint b = PositionToPoint(end.node, end.offset, false, &end.hint);
  const PVInt32 right = display_.GetPageWidth();
  // On one line the ends may come in either order, and an empty range at x 50 still gets a width
  // of 5.
  if (a.y == b.y) {
    const PVInt32 left = std::min(a.x, b.x);
    display_.AddSelectionRect({left, a.y, std::max(std::abs(b.x - a.x), kMinSelectionWidth), a.height});
    return;
  }
  // A start at (100, 20) of height 16 and an end at (40, 68) on a page 600 wide give a first piece
  // 500 wide, a full-width piece from 36 to 68 and a last piece 40 wide. Adjacent lines have no
  // middle piece.
  display_.AddSelectionRect({a.x, a.y, std::max(right - a.x, kMinSelectionWidth), a.height});
  if (b.y > a.y + a.height) display_.AddSelectionRect({0, a.y + a.height, right, b.y - a.y - a.height});
  display_.AddSelectionRect({0, b.y, std::max(b.x, kMinSelectionWidth), b.height});
}

void PVLayoutRoot::GetSelectionRects(const PVLayoutSelection& selection) {
  if (!selection.cells.empty() && IsFirstScreenOnly()) EnsureLaidOut();
  CompleteUnlessShown(selection.start.node, selection.start.offset);
  CompleteUnlessShown(selection.end.node, selection.end.offset);
  if (!selection.cells.empty() && HasBoxTree()) {
    std::vector<PVDocRect> cells;
    bool usable = true;
    for (const auto& [from, to] : selection.cells) {
      // The start of a cell's range lies in the cell (its end may lie at
      // the next record).
      const PVLayoutCursor at = Locate(from.node, from.offset, &from.hint);
      PVLayoutBox* cell = !at.box ? nullptr : at.box->GetKind() == kBoxTableCell ? at.box : enclosing(at.box, kBoxTableCell);
      PVDocRect rect;
      if (!cell || !lines_->GetCellRect(*cell, &rect)) {
        usable = false;
        break;
      }
      cells.push_back(rect);
    }
    // No rectangle reaches the display until each cell has one, so a single cell that can't be
    // placed makes the whole selection fall back to the range without leaving stray cells behind.
    if (usable) {
      for (const PVDocRect& rect : cells) display_.AddSelectionRect(rect);
      return;
    }
  }
  AddRangeRects(selection.start, selection.end);
}

void PVStructureLayoutRoot::GetSelectionRects(const PVLayoutSelection& selection) {
  if (GetDisplay().IsCurrentDisplay()) return PVLayoutRoot::GetSelectionRects(selection);
  GetDisplay().ClearSelectionRects();
  if (!GetLineTable()) return;
  const PVLayoutPoint at = PositionToPoint(selection.start.node, selection.start.offset, true, nullptr);
  // The mark is centred on the line's height: a line at 100 of height 20 gets it from 106 to 114.
  GetDisplay().AddSelectionRect({9, at.y + at.height / 2 - 4, 7, 8});
}
