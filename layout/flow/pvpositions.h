#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvlayoutbox.h"

class PVDisplay;
class PVGoneRunBlock;
class PVLayoutBlock;
class PVLinesBlock;
class PVRootBlock;
class PVTableBlock;
struct PVHitInfo;

// Positions (record, offset) of the format records and the laid-out blocks
// that hold them.

// A record that is a table cell or lies inside one (and in no nearer
// table part).
bool pvIsInsideCell(PVLayoutBox* record);
// The record's parent is the document element's record (a book's chapter):
// the level whose containers a long document's layout lets go whole.
bool pvLiesTwoLevelsDown(const PVLayoutBox& record);
// The cell whose content holds a position (the start of the cell's own
// list included); null outside cells and between a table's rows or cells.
PVLayoutBox* pvCellOf(const PVLayoutCursor& at);
// The lines block that starts exactly at a position; at offset 0 the search
// goes on at empty text runs before the record. Null when none.
PVLinesBlock* pvFindLineBox(PVLayoutBox* record, PVInt32 offset);
// A table record's block, else the lines block starting there, else the
// gone run that begins at a record's start and stays (PVGoneRunBlock::BringBack).
PVLayoutBlock* pvBoxAt(PVLayoutBox* record, PVInt32 offset);
// The laid-out block of the outermost table a record stands inside (a list
// head stands in its owner; a table's own record does not), or null.
PVTableBlock* pvTableBlockAround(PVLayoutBox* record);
// The position at or before a position at which a box starts. The cells of
// a table that let them go (PVTableBlock::LetCellsGo) come back first when
// the position lies in the table, and so do the blocks of a gone run that
// holds it.
PVLayoutCursor pvLocateBoxStart(PVLayoutBox* record, PVInt32 offset, bool exactAllowed);
// The gone run (PVGoneRunBlock) whose blocks held a position, found without
// laying it out again; null when the position lies in none.
PVGoneRunBlock* pvGoneRunHolding(PVLayoutBox* record, PVInt32 offset);
// Forward steps from one position to another, stopping at a table record
// or where stepping fails.
PVInt32 pvCountSteps(const PVLayoutCursor& from, const PVLayoutCursor& to);
// The position n steps further, stopping early like pvCountSteps.
PVLayoutCursor pvAdvance(PVLayoutCursor position, PVInt32 n);

// Where a position lies in document coordinates.
struct PVPositionPoint {
  PVInt32 x = 0, y = 0, height = 20;
  PVInt32 lineTop = 0, lineHeight = 20;
  PVInt32 lineLeft = 10, lineRight = 500;
};
// Side 0 takes a position at a box start in that box, side 1 in the box
// before. Without a box the defaults above answer.
PVPositionPoint pvPositionToPoint(PVLayoutBox* record, PVInt32 offset, int side, PVDisplay& display);
// The start or end position of the line that holds a position.
PVLayoutCursor pvLineStartOrEnd(PVLayoutBox* record, PVInt32 offset, bool atEnd, PVDisplay& display);
// The position under a point of the root block (its coordinates); false
// when nothing answers there.
bool pvPointToPosition(PVRootBlock& root, PVInt32 x, PVInt32 y, PVLayoutCursor* position, bool* atEnd,
                       PVHitInfo* hit, PVDisplay& display);
// Detaches the root's children that cover the range between two positions;
// the block kept before them, which may hold the range's start, when asked
// for (null when there is none).
bool pvDetachBetween(PVLayoutBox* firstRecord, PVInt32 firstOffset, PVLayoutBox* lastRecord, PVInt32 lastOffset,
                     PVRootBlock& root, PVLayoutBlock** keptBefore = nullptr);
