#include "layout/flow/pvpositions.h"

#include "layout/flow/pvlayoutblock.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/tables/pvtableblock.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <optional>

namespace {

PVLayoutCursor cursorAt(PVLayoutBox* record, PVInt32 offset) {
  PVLayoutCursor c;
  c.box = record;
  c.offset = offset;
  return c;
}

PVLayoutBox* tableAbove(PVLayoutBox* record) {
  PVLayoutBox* table = nullptr;
  for (PVLayoutBox* up = record; up; up = up->GetParent())
    if (up->GetKind() == kBoxTable) table = up;
  return table;
}

// The outermost float around a record: the lines inside a float are laid
// out apart from the flow around it.
const PVLayoutBox* floatAbove(const PVLayoutBox* record) {
  const PVLayoutBox* floating = nullptr;
  for (const PVLayoutBox* up = record ? record->GetParent() : nullptr; up; up = up->GetParent())
    if (up->GetKind() == kBoxFloat) floating = up;
  return floating;
}

// The float whose own lines a lines block starting at a record belongs
// to: in the tags-on view a float's first lines start at the float itself.
const PVLayoutBox* floatOfRunStart(const PVLayoutBox* record) {
  return record->GetKind() == kBoxFloat ? record : floatAbove(record);
}

// The nearest cell around a record, inside the nearest table; null when the
// nearest table part above is not a cell (a row, the table itself).
PVLayoutBox* cellAbove(PVLayoutBox* record) {
  for (PVLayoutBox* up = record ? record->GetParent() : nullptr; up; up = up->GetParent()) {
    if (up->GetKind() == kBoxTableCell) return up;
    if (up->GetKind() == kBoxTable || up->GetKind() == kBoxTableRow) return nullptr;
  }
  return nullptr;
}

// Inside a cell the lines are the cell's own: stepping back stops at the
// start of the cell's content, where the cell's first lines begin.
PVLayoutCursor locateInCell(PVLayoutBox* record, PVInt32 offset, bool exactAllowed) {
  // The cell itself: its content's start (stepping back from it would
  // enter the cell before).
  if (record->GetKind() == kBoxTableCell) {
    PVBoxListHead* children = record->GetChildList();
    return children->First() != children ? cursorAt(children->First(), 0) : cursorAt(record, offset);
  }
  PVLayoutCursor c = cursorAt(record, offset);
  if (exactAllowed && pvBoxAt(record, offset)) return c;
  while (c.StepBack()) {
    if (c.box->GetKind() == kBoxTable) return cursorAt(c.box, 0);
    if (pvFindLineBox(c.box, c.offset)) return c;
  }
  return pvBoxAt(c.box, c.offset) ? c : cursorAt(record, offset);
}

// A block's ancestor that is a child of the root.
// The child of a container on the way up from a block inside it.
PVLayoutBlock* childIn(const PVLayoutBlock* container, PVLayoutBlock* block) {
  while (block && block->parent != container) block = block->parent;
  return block;
}

// The block after one: its next sibling, else the next one of the first
// container above that has one; null at the document's end.
PVLayoutBlock* followingBlock(PVLayoutBlock* block) {
  while (block && !block->next) block = block->parent;
  return block ? block->next : nullptr;
}

// The innermost container that holds two blocks; the root when either is
// null. Blocks before a range never lie inside a table, so neither does
// the container.
PVLayoutBlock* commonContainer(PVLayoutBlock* a, PVLayoutBlock* b, PVRootBlock& root) {
  if (!a || !b) return &root;
  for (PVLayoutBlock* up = a->parent; up; up = up->parent)
    if (childIn(up, b)) return up;
  return &root;
}

// The block laid out before a record that has none: the block of a table
// right before it (stepping back stops at a table), else the lines block
// that the content before it began; null when there is none.
PVLayoutBlock* blockBefore(PVLayoutBox* record) {
  PVLayoutBox* previous = record->GetPrev();
  while (previous && previous->GetKind() == kBoxText && previous->GetLength() == 0) previous = previous->GetPrev();
  if (previous && previous->GetKind() == kBoxTable) return pvBoxAt(previous, 0);
  const PVLayoutCursor before = pvLocateBoxStart(record, 0, false);
  return before.box == record ? nullptr : pvBoxAt(before.box, before.offset);
}

// A range inside a table is laid out again with its whole table: the
// table's block is detached, and the block before it is kept. A table built
// anew has no block yet (the block of the records it replaced was detached
// when they went): the block before the new records is kept, and without
// one the range cannot be followed.
bool detachTable(PVLayoutBox* table, PVLayoutBlock** keptBefore) {
  if (PVLayoutBlock* block = pvBoxAt(table, 0)) {
    block->Detach();
    if (keptBefore) *keptBefore = block->prev;
    return true;
  }
  PVLayoutBlock* kept = blockBefore(table);
  if (keptBefore) *keptBefore = kept;
  return kept != nullptr;
}

// The block of the table that a walk back from a position stops at (a
// walk never steps into a table), when it stops there; null otherwise.
PVLayoutBlock* tableBlockEndingWalkBack(PVLayoutCursor c) {
  while (c.StepBack()) {
  }
  PVLayoutBox* previous = c.box->GetPrev();
  while (previous && previous->GetKind() == kBoxText && previous->GetLength() == 0) previous = previous->GetPrev();
  return previous && previous->GetKind() == kBoxTable ? pvBoxAt(previous, 0) : nullptr;
}

}  // namespace

PVTableBlock* pvTableBlockAround(PVLayoutBox* record) {
  if (record && record->GetKind() == kBoxListHead) record = static_cast<PVBoxListHead*>(record)->GetOwner();
  auto* table = static_cast<PVTableBox*>(tableAbove(record ? record->GetParent() : nullptr));
  return table ? static_cast<PVTableBlock*>(table->laidOutBlock) : nullptr;
}

bool pvIsInsideCell(PVLayoutBox* record) { return record && (record->GetKind() == kBoxTableCell || cellAbove(record)); }

bool pvLiesTwoLevelsDown(const PVLayoutBox& record) {
  const PVLayoutBox* parent = record.GetParent();
  const PVLayoutBox* above = parent ? parent->GetParent() : nullptr;
  return above && above->GetKind() == kBoxRoot;
}

PVLayoutBox* pvCellOf(const PVLayoutCursor& at) {
  if (!at.box) return nullptr;
  for (PVLayoutBox* up = at.box->GetHolder(); up; up = up->GetParent()) {
    if (up->GetKind() == kBoxTableCell) return up;
    if (up->GetKind() == kBoxTable || up->GetKind() == kBoxTableRow) return nullptr;
  }
  return nullptr;
}

PVLinesBlock* pvFindLineBox(PVLayoutBox* record, PVInt32 offset) {
  while (record) {
    for (PVLinesBlock* b = record->GetLinesBlocks(); b; b = b->nextInRecord)
      if (b->runStart.offset == offset) return b;
    if (offset != 0) return nullptr;
    PVLayoutBox* previous = record->GetPrev();
    if (!previous || previous->GetKind() != kBoxText || previous->GetLength() != 0) return nullptr;
    record = previous;
  }
  return nullptr;
}

namespace {

// The block laid out at a position: a table record's, else a lines block.
PVLayoutBlock* laidOutBlockAt(PVLayoutBox* record, PVInt32 offset) {
  if (record->GetKind() == kBoxTable)
    if (auto* table = static_cast<PVTableBox*>(record); table->laidOutBlock)
      return static_cast<PVLayoutBlock*>(table->laidOutBlock);
  return pvFindLineBox(record, offset);
}

}  // namespace

PVLayoutBlock* pvBoxAt(PVLayoutBox* record, PVInt32 offset) {
  if (PVLayoutBlock* block = laidOutBlockAt(record, offset)) return block;
  return offset == 0 ? record->GetGoneRun() : nullptr;
}

namespace {

// The gone run that begins at a position: at a block record's start, in
// the flow (the lines inside floats never go with a run).
PVGoneRunBlock* goneRunStartingAt(const PVLayoutCursor& c, const PVLayoutBox* inFloat) {
  return c.offset == 0 && !inFloat ? c.box->GetGoneRun() : nullptr;
}

}  // namespace

PVGoneRunBlock* pvGoneRunHolding(PVLayoutBox* record, PVInt32 offset) {
  if (!record || pvIsInsideCell(record) || tableAbove(record)) return nullptr;
  PVLayoutCursor c = cursorAt(record, offset);
  const PVLayoutBox* inFloat = floatAbove(record);
  if (PVGoneRunBlock* run = goneRunStartingAt(c, inFloat)) return run;
  if (laidOutBlockAt(record, offset)) return nullptr;
  while (c.StepBack()) {
    if (c.box->GetKind() == kBoxTable) return nullptr;
    if (PVGoneRunBlock* run = goneRunStartingAt(c, inFloat)) return run;
    if (pvFindLineBox(c.box, c.offset) && floatOfRunStart(c.box) == inFloat) return nullptr;
  }
  return nullptr;
}

PVLayoutCursor pvLocateBoxStart(PVLayoutBox* record, PVInt32 offset, bool exactAllowed) {
  // Only tables outside cells let theirs go: the outermost one.
  if (const PVTableBlock* table = pvTableBlockAround(record)) table->BringCellsBack();
  if (pvIsInsideCell(record)) return locateInCell(record, offset, exactAllowed);
  if (PVLayoutBox* table = tableAbove(record); table && table != record) return cursorAt(table, 0);
  if (exactAllowed && laidOutBlockAt(record, offset)) return cursorAt(record, offset);
  PVLayoutCursor c = cursorAt(record, offset);
  const PVLayoutBox* inFloat = floatAbove(record);
  // A gone run met on the way back holds the position: its blocks come
  // back, and the search begins again among them. A run that stays (an
  // edit's re-flow is awaited, or nothing can lay it out) begins the block
  // holding the position: the search ends at its start.
  const auto runAnswer = [&](const PVLayoutCursor& at) -> std::optional<PVLayoutCursor> {
    PVGoneRunBlock* run = goneRunStartingAt(at, inFloat);
    if (!run) return std::nullopt;
    return run->BringBack() ? pvLocateBoxStart(record, offset, exactAllowed) : at;
  };
  if (exactAllowed)
    if (const auto answer = runAnswer(c)) return *answer;
  while (c.StepBack()) {
    if (c.box->GetKind() == kBoxTable) return cursorAt(c.box, 0);
    if (const auto answer = runAnswer(c)) return *answer;
    if (pvFindLineBox(c.box, c.offset) && floatOfRunStart(c.box) == inFloat) return c;
  }
  // Nothing before: the position's own block answers, when it went with a run too.
  if (!exactAllowed)
    if (const auto answer = runAnswer(cursorAt(record, offset))) return *answer;
  return cursorAt(record, offset);
}

PVInt32 pvCountSteps(const PVLayoutCursor& from, const PVLayoutCursor& to) {
  PVLayoutCursor c = from;
  PVInt32 steps = 0;
  while (!(c == to)) {
    if (c.box->GetKind() == kBoxTable && !(c == from)) break;
    // Within a text record the whole distance to the target is one move; a
    // target at the record's end is reached there, not after it, where a
    // step would leave the record and walk on to the document's end.
    if (c.box == to.box && to.offset > c.offset) return steps + (to.offset - c.offset);
    const PVLayoutCursor before = c;
    PVInt32 want = 1;
    if (c.box->GetKind() == kBoxText)
      want = std::max<PVInt32>(1, PVInt32(c.box->GetLength()) - c.offset);
    const PVInt32 moved = c.StepForward(want);
    if (moved == 0 && c == before) break;
    steps += moved;
  }
  return steps;
}

PVLayoutCursor pvAdvance(PVLayoutCursor position, PVInt32 n) {
  while (n > 0) {
    if (position.box->GetKind() == kBoxTable) break;
    const PVLayoutCursor before = position;
    const PVInt32 moved = position.StepForward(n);
    if (moved == 0 && position == before) break;
    n -= moved;
  }
  return position;
}

PVPositionPoint pvPositionToPoint(PVLayoutBox* record, PVInt32 offset, int side, PVDisplay& display) {
  PVPositionPoint point;
  if (const PVTableBlock* table = pvTableOfRowPosition(cursorAt(record, offset))) {
    PVTablePoint at;
    if (!table->RowPositionPoint(cursorAt(record, offset), side == 1, &at)) return point;
    PVInt32 bx = 0, by = 0;
    table->OffsetInRoot(&bx, &by);
    point.x = bx + at.x;
    point.y = point.lineTop = by + at.y;
    point.height = point.lineHeight = at.height;
    point.lineLeft = bx + table->TableLeft();
    point.lineRight = point.lineLeft + table->tableWidth;
    return point;
  }
  const PVLayoutCursor start = pvLocateBoxStart(record, offset, side == 0);
  auto* lines = dynamic_cast<PVLinesBlock*>(pvBoxAt(start.box, start.offset));
  if (!lines) return point;
  const PVInt32 steps = pvCountSteps(start, cursorAt(record, offset));
  const PVLineArray::Found found = lines->Lines().FindLine(steps, side == 1, display);
  PVInt32 bx = 0, by = 0;
  lines->OffsetInRoot(&bx, &by);
  point.x = bx + lines->leftMargin + found.x;
  point.y = by + found.y;
  point.height = found.caretHeight;
  point.lineTop = by + found.lineTop;
  point.lineHeight = found.lineHeight;
  point.lineLeft = bx + lines->leftMargin;
  point.lineRight = bx + lines->availableWidth - lines->rightMargin;
  return point;
}

PVLayoutCursor pvLineStartOrEnd(PVLayoutBox* record, PVInt32 offset, bool atEnd, PVDisplay& display) {
  const PVLayoutCursor start = pvLocateBoxStart(record, offset, true);
  auto* lines = dynamic_cast<PVLinesBlock*>(pvBoxAt(start.box, start.offset));
  if (!lines) return atEnd && start.box->GetNext() ? cursorAt(start.box->GetNext(), 0) : cursorAt(start.box, 0);
  const PVInt32 steps = pvCountSteps(start, cursorAt(record, offset));
  return pvAdvance(start, lines->Lines().LineStartOrEnd(!atEnd, steps, false, display));
}

bool pvPointToPosition(PVRootBlock& root, PVInt32 x, PVInt32 y, PVLayoutCursor* position, bool* atEnd,
                       PVHitInfo* hit, PVDisplay& display) {
  PVBlockHit found;
  if (!root.HitTest(x, y, &found, display) || !found.runStart.box) return false;
  *position = pvAdvance(found.runStart, found.offset);
  *atEnd = found.atEnd;
  *hit = found.hit;
  return true;
}

bool pvDetachBetween(PVLayoutBox* firstRecord, PVInt32 firstOffset, PVLayoutBox* lastRecord, PVInt32 lastOffset,
                     PVRootBlock& root, PVLayoutBlock** keptBefore) {
  if (keptBefore) *keptBefore = nullptr;
  if (PVLayoutBox* table = tableAbove(firstRecord)) return detachTable(table, keptBefore);
  const PVLayoutCursor from = pvLocateBoxStart(firstRecord, firstOffset, false);
  PVLayoutBlock* starting = pvBoxAt(from.box, from.offset);
  if (starting && from.box == firstRecord && from.offset == firstOffset) starting = starting->prev;
  // Nothing laid out lies between the range and a table before it (the
  // records there were built anew): the table's block is kept, not every
  // block above, and ends the walk back from the range's end too.
  if (!starting) starting = tableBlockEndingWalkBack(from);
  // The records may have changed already: a table that let its cells go
  // stands for a position inside it, and is detached whole.
  const PVTableBlock* gone = pvTableBlockAround(lastRecord);
  const PVLayoutCursor to = gone && gone->CellsGone() ? cursorAt(gone->record, 0)
                                                      : pvLocateBoxStart(lastRecord, lastOffset, true);
  PVLayoutBlock* ending = pvBoxAt(to.box, to.offset);
  if (!ending) ending = tableBlockEndingWalkBack(to);
  if (ending) {
    ending = followingBlock(ending);
    if (ending && ending->IsLines()) ending = followingBlock(ending);
  }
  // The blocks between are detached in the innermost container holding
  // both ends; a block there that holds the end is detached whole.
  auto* container = static_cast<PVContainerBlock*>(commonContainer(starting, ending, root));
  starting = childIn(container, starting);
  if (keptBefore) *keptBefore = starting;
  if (ending && ending->parent != container) {
    ending = childIn(container, ending);
    if (ending) ending = ending->next;
  }
  // A plain spacer holds no records: one kept above a kept block takes the
  // new margins.
  for (PVLayoutBlock* b = starting ? starting->next : container->FirstChild(); b && b != ending; b = b->next)
    if (!b->IsSpacer() || b->HasFloatSets()) b->Detach();
  return true;
}
