#include "layout/input/pvselectiontracker.h"

#include "base/encoding/pvcharclasses.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/tables/pveditortablequeries.h"
#include "engine/tables/pvtablecursor.h"
#include "layout/tables/pvcellblock.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/root/pvlayoutroot.h"
#include "model/nodes/pvcontentnode.h"
#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"

namespace {

constexpr PVInt32 kCursorRightArrow = 11;
constexpr PVInt32 kCursorParaArrow = 12;

bool multiCellAllowed() {
  static const bool allowed = pvGetIniBool(u"allow_multi_cell_selections", true);
  return allowed;
}

// Two cells brought into one table: while they lie in different tables the
// one in the inner table gives way to the outer cell holding that table.
bool sameTable(const PVDocEditor& editor, PVNode** a, PVNode** b) {
  for (PVNode* outerA = *a; outerA;) {
    PVNode* tableA = pvEnclosingTable(editor, outerA);
    for (PVNode* outerB = *b; outerB;) {
      PVNode* tableB = pvEnclosingTable(editor, outerB);
      if (tableA && tableA == tableB) {
        *a = outerA, *b = outerB;
        return true;
      }
      outerB = tableB && tableB->GetParent() ? pvEnclosingCellElement(editor, tableB->GetParent()) : nullptr;
    }
    outerA = tableA && tableA->GetParent() ? pvEnclosingCellElement(editor, tableA->GetParent()) : nullptr;
  }
  return false;
}

bool isBlank(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// The ends of a margin selection, moved as the lines show them. Blanks
// between elements are not shown, except in preformatted text.
class PVLineEnds {
public:
  PVLineEnds(const PVDocEditor& editor, bool tagsOn) : editor_(editor), tagsOn_(tagsOn) {}

  // A line that shows an element's first text starts before the element,
  // in its parent, and one that shows its last text ends after it.
  // Outside the tags-on view, where no label stands on the line, both ends
  // go down into such elements: a title's line selects the title's text, a
  // paragraph's first line no more than that line. In the tags-on view an
  // end goes down only into an element that holds the other end too: a
  // line that shows an element with its labels selects it whole. Elements
  // shown as a picture, or folded, are never entered.
  void Tighten(PVNode** startNode, PVUInt32* start, PVNode** endNode, PVUInt32* end) const {
    for (int guard = 0; guard < 128; ++guard) {
      if (PVNode* child = ChildAt(*startNode, *start, false); child && Enters(child, *endNode)) {
        *startNode = child, *start = 0;
      } else if (PVNode* last = ChildAt(*endNode, *end, true); last && Enters(last, *startNode)) {
        *endNode = last, *end = last->GetLength();
      } else {
        break;
      }
    }
    *start = SkipBlanks(*startNode, *start, false);
    *end = SkipBlanks(*endNode, *end, true);
    if (*startNode == *endNode && *end < *start) *end = *start;
  }

private:
  bool Enters(const PVNode* child, const PVNode* otherEnd) const {
    if (!child->CanTakeText() || child->IsHidden() || !pvShowsContentNormally(child)) return false;
    if (!tagsOn_) return true;
    for (const PVNode* up = otherEnd; up; up = up->GetParent())
      if (up == child) return true;
    return false;
  }

  PVUInt32 SkipBlanks(const PVNode* node, PVUInt32 offset, bool backward) const {
    const auto* content = pvNodeCast<PVContentNode>(node);
    if (!content || editor_.IsPreformattedText(node)) return offset;
    const PVWChar* text = content->GetText();
    if (backward) {
      while (offset > 0 && isBlank(text[offset - 1])) --offset;
    } else {
      while (offset < content->GetLength() && isBlank(text[offset])) ++offset;
    }
    return offset;
  }

  // The child that starts at a position (or, backwards, ends at it) with
  // only blanks between; children hold one position each, never a blank.
  PVNode* ChildAt(const PVNode* node, PVUInt32 offset, bool backward) const {
    const PVUInt32 at = SkipBlanks(node, offset, backward);
    if (backward) {
      PVNode* child = at > 0 ? node->LastChildBefore(at) : nullptr;
      return child && child->GetAnchor() + 1 == at ? child : nullptr;
    }
    PVNode* child = node->FirstChildAtOrAfter(at);
    return child && child->GetAnchor() == at ? child : nullptr;
  }

  const PVDocEditor& editor_;
  bool tagsOn_;
};

}  // namespace

PVSelectionTracker::PVSelectionTracker(PVDocDisplay* display, PVDocEditor* editor, bool words)
    : PVMouseTracker(display, editor), docDisplay_(display), words_(words) {}

bool PVSelectionTracker::HitAt(const PVDragPoint& point, Hit* hit) const {
  PVUInt32 offset = 0;
  PVInt32 x = point.x;
  // Left of a line's content (the selection margin or a list marker) the
  // position is that of the content's start.
  if (PVLayoutRoot* root = docDisplay_->GetLayoutRoot()) {
    const PVHitInfo& info = root->HitTest(point.x, point.y, false).info;
    if (info.kind == kHitLeftOfLine || info.kind == kHitListMarker) x = point.x - info.x + info.offset + 1;
  }
  if (!docDisplay_->PointToPosition(x - docDisplay_->GetScrollX(), point.y - docDisplay_->GetScrollY(), &hit->node,
                                    &offset))
    return false;
  hit->first = hit->end = offset;
  hit->point = point;
  const auto* content = words_ ? pvNodeCast<PVContentNode>(hit->node) : nullptr;
  if (!content) return true;
  const std::u16string_view text(content->GetText(), content->GetLength());
  static const PVCharClasses classes;
  std::size_t from = 0, to = 0;
  if (classes.FindWordBounds(text, offset, from, to)) hit->first = PVUInt32(from), hit->end = PVUInt32(to);
  return true;
}

void PVSelectionTracker::SetAnchorRange(PVNode* node, PVUInt32 first, PVUInt32 end) {
  anchorNode_ = node, anchorFirst_ = first, anchorEnd_ = end;
  selection_.Set(first, end, node);
  cells_.clear();
}

void PVSelectionTracker::SetAnchor(const Hit& hit) { SetAnchorRange(hit.node, hit.first, hit.end); }

void PVSelectionTracker::ExtendTo(const Hit& hit) {
  if (!anchorNode_) return;
  if (UpdateMultiCell(hit.node)) {
    selection_.Set(cells_.front().GetStart(), cells_.front().GetEnd(), cells_.front().GetContainer());
    return;
  }
  // The anchor's word stays whole at whichever end it lands, in its own
  // node or in another before or after it.
  const bool backward = pvComparePoints(hit.node, hit.first, anchorNode_, anchorFirst_) < 0;
  const PVUInt32 anchor = backward ? anchorEnd_ : anchorFirst_;
  selection_.Set(anchor, anchor, anchorNode_);
  // The node under the mouse is in the selection, in whichever block it lies.
  selection_.ExtendTo(hit.node, backward ? hit.first : hit.end, true);
}

bool PVSelectionTracker::UpdateMultiCell(PVNode* node) {
  cells_.clear();
  PVDocEditor* editor = GetEditor();
  if (!editor || !multiCellAllowed() || !anchorNode_ || !node) return false;
  PVNode* anchorCell = pvEnclosingCellElement(*editor, anchorNode_);
  PVNode* currentCell = pvEnclosingCellElement(*editor, node);
  if (!anchorCell || !currentCell || !sameTable(*editor, &anchorCell, &currentCell) || anchorCell == currentCell)
    return false;
  PVTableCursor cursor(*editor, anchorCell);
  std::vector<PVNode*> cells;
  std::vector<PVCellPlace> places;
  std::size_t anchor = 0, current = 0;
  for (PVNode* row = cursor.FirstRow(); row; row = cursor.NextRow()) {
    for (PVNode* cell = cursor.FirstCell(); cell; cell = cursor.NextCell()) {
      if (cell == anchorCell) anchor = cells.size();
      if (cell == currentCell) current = cells.size();
      cells.push_back(cell);
      places.push_back({cursor.CellRow(cell), cursor.CellColumn(cell)});
    }
  }
  for (const std::size_t i : pvCellBlock(places, anchor, current))
    cells_.emplace_back(cells[i], 0, cells[i]->GetLength());
  return !cells_.empty();
}

PVMouseTracker* PVSelectionTracker::Step(PVInt32 state, const PVInputEvent& /*event*/, const PVDragPoint& /*start*/,
                                         const PVDragPoint& /*previous*/, const PVDragPoint& current, bool moved) {
  if (state == kTrackMove && !moved) return this;
  Hit hit;
  if (HitAt(current, &hit)) {
    if (state == kTrackBegin)
      SetAnchor(hit);
    else
      ExtendTo(hit);
    docDisplay_->ShowProvisionalSelection(selection_, cells_);
  }
  if (state == kTrackRelease && GetEditor() && selection_.GetContainer())
    docDisplay_->CommitMouseSelection(selection_, cells_);
  return this;
}

// ---- Shift press

void PVExtendTracker::SetAnchor(const Hit& hit) {
  const PVCaretPos* current = GetEditor() ? GetEditor()->GetSelection() : nullptr;
  if (!current || !current->GetContainer()) return PVSelectionTracker::SetAnchor(hit);
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  GetEditor()->GetExtensionAnchor(&node, &offset);
  if (!node) return PVSelectionTracker::SetAnchor(hit);
  SetAnchorRange(node, offset, offset);
  ExtendTo(hit);
}

// ---- Selection margin

bool PVLineTracker::LineBoundary(const Hit& hit, bool end, PVNode** node, PVUInt32* offset) const {
  // The lines know positions inside the document's elements: one before
  // the document element (ahead of its start label) is asked as the
  // element's start.
  PVNode* at = hit.node;
  PVUInt32 first = hit.first;
  if (at->GetKind() == kKindDocRoot)
    if (PVNode* child = at->FirstChildAtOrAfter(first); child && child->GetAnchor() == first) at = child, first = 0;
  return Display()->GetLineBoundary(at, first, true, end, node, offset);
}

void PVLineTracker::SetAnchor(const Hit& hit) {
  press_ = hit;
  // Outside the tags-on view the margin's position goes down to the text
  // the line shows.
  if (GetEditor() && !Display()->IsTagsOn()) {
    PVSpan typeable(hit.node, hit.first, hit.first);
    GetEditor()->DescendToTypeable(typeable, false);
    press_.node = typeable.GetContainer();
    press_.first = press_.end = typeable.GetStart();
  }
  pressY_ = hit.point.y;
  ExtendTo(hit);
}

void PVLineTracker::ExtendTo(const Hit& hit) {
  if (!press_.node) return;
  const bool upwards = hit.point.y < pressY_;
  PVNode *anchorNode = nullptr, *activeNode = nullptr;
  PVUInt32 anchorOffset = 0, activeOffset = 0;
  if (!LineBoundary(press_, upwards, &anchorNode, &anchorOffset) ||
      !LineBoundary(hit, !upwards, &activeNode, &activeOffset))
    return;
  PVDocEditor* editor = GetEditor();
  if (editor) {
    const PVLineEnds ends(*editor, Display()->IsTagsOn());
    if (upwards)
      ends.Tighten(&activeNode, &activeOffset, &anchorNode, &anchorOffset);
    else
      ends.Tighten(&anchorNode, &anchorOffset, &activeNode, &activeOffset);
  }
  // Both ends lie on lines taken: the nodes that hold them are taken too.
  Selection().Set(anchorOffset, anchorOffset, anchorNode);
  Selection().ExtendTo(activeNode, activeOffset, true);
  // The right arrow where text may be typed at the start of the lines
  // taken, the paragraph arrow where they take whole elements.
  const PVSpan start(Selection().GetContainer(), Selection().GetStart(), Selection().GetStart());
  Display()->SetCursorById(editor && editor->CanTypeAt(start, u'a') ? kCursorRightArrow : kCursorParaArrow);
}
