/*
 * Turns a table record into a filled table block, and updates a laid-out one after an edit in a
 * cell. Begin loads the state that the other steps share: the table, its record, the rows and the
 * place of each cell. Format then runs from grid and attributes through measuring to column
 * widths, and FinishLayout does what depends on those widths. RelayoutCell runs the same steps on
 * an existing block, first outward through enclosing tables while extents change, then outward
 * again with the height change. Style states are pushed and popped in step with the records, so
 * the stack leaves each step at its entry depth.
 */
#include "layout/tables/pvtableformatter.h"

#include "layout/display/pvdisplay.h"
#include "layout/flow/pvflowformatter.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "style/pvstyle.h"
#include "layout/flow/pvlayoutqueries.h"
#include "layout/lines/pvline.h"
#include "layout/lines/pvlinebuilder.h"
#include "layout/flow/pvstylestate.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "layout/tables/pvtablequeries.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodekinds.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The background value of a record that sets no colour; LayoutCells then takes the row's
// background.
constexpr PVUInt16 kNoColor = 0xFFFF;
constexpr PVInt32 kAlignRight = 1;
constexpr PVInt32 kAlignCenter = 2;


// The nearest cell block holding a block; null at the root.
PVTableCellBlock* enclosingCell(const PVLayoutBlock* block) {
  // The search starts at the parent, so a cell block passed in gives the cell around it and not
  // itself.
  for (PVLayoutBlock* p = block->parent; p; p = p->parent)
    if (auto* cell = dynamic_cast<PVTableCellBlock*>(p)) return cell;
  return nullptr;
}

// Pushes the states of a record's ancestors (the root's excluded) and of
// the record itself, outermost first.
void pushChain(PVStyleStateStack& states, PVLayoutBox* record, PVInt32 width, PVDisplay& display) {
  // The walk up stops at the record without a parent, because the caller's stack already holds the
  // root's state. A null record, or the root itself, pushes nothing.
  std::vector<PVLayoutBox*> chain;
  for (PVLayoutBox* r = record; r && r->GetParent(); r = r->GetParent()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) states.Push(**it, width, display);
}

// Callers note the depth before they push and come back to it here, so they need not know how long
// the pushed chain was.
void popTo(PVStyleStateStack& states, std::size_t depth) {
  while (states.Depth() > depth) states.Pop();
}

}  // namespace

// With 7 units free, bottom gives 7, middle gives 3 and top gives 0. Values above 4 count as top,
// and a negative free height counts as 0, so content does not move above its place.
PVInt32 pvCellContentOffset(PVInt32 alignment, PVInt32 free) {
  if (alignment == 3) return std::max(free, 0);
  if (alignment == 1 || alignment == 4 || alignment > 4) return 0;
  return std::max(free, 0) / 2;
}

// For a need of 50 over heights 10, 20 and 10 the shortfall is 10: the rows get 4, 3 and 3 and
// become 14, 23 and 13. Rows that already suffice are left alone, so heights only grow here.
void pvSpreadRowSpan(PVInt32 needed, PVInt32* heights, PVInt32 count) {
  if (count <= 0) return;
  PVInt32 sum = 0;
  for (PVInt32 i = 0; i < count; ++i) sum += heights[i];
  if (sum >= needed) return;
  const PVInt32 shortfall = needed - sum;
  for (PVInt32 i = 0; i < count; ++i) heights[i] += shortfall / count + (i < shortfall % count ? 1 : 0);
}

// ---- the table's rows, cells and attributes

template <class Visit>
void PVTableFormatter::ForEachCell(const RowEntry& row, Visit visit) const {
  PVBoxListHead* cells = row.record->GetChildList();
  // The list is circular and its head marks the end. The next link is read after the visit, so a
  // visitor must not unlink or delete the cell record it is given.
  for (PVLayoutBox* c = cells->First(); c != cells; c = c->GetNext())
    if (auto* cell = dynamic_cast<PVCellBox*>(c)) visit(*cell);
}

void PVTableFormatter::CollectRows() {
  rows_.clear();
  // Header rows come first and footer rows last, whatever their order in the record. The indexes
  // given here run from 0 without gaps; a placement from the markup may replace them.
  const std::initializer_list<PVBoxListHead*> groups{&record_->HeaderList(), record_->GetChildList(),
                                                     &record_->FooterList()};
  for (PVBoxListHead* group : groups)
    for (PVLayoutBox* r = group->First(); r != group; r = r->GetNext())
      if (r->GetKind() == kBoxTableRow) rows_.push_back(RowEntry{r, PVInt32(rows_.size())});
}

// Cells take the first free column of their row, past the places that row
// spans from above cover; spans end at the last row.
void PVTableFormatter::PlaceCells(bool oneSpan) {
  const PVInt32 rowCount = PVInt32(rows_.size());
  // For each column, the first row in which it is free again. A cell in row 0, column 0 with a row
  // span of 2 sets entry 0 to 2; in row 1, 2 > 1 holds, so the first cell there moves on to column
  // 1.
  std::vector<PVInt32> busyUntil;
  columns_ = 0;
  for (const RowEntry& row : rows_) {
    std::size_t column = 0;
    ForEachCell(row, [&](PVCellBox& cell) {
      while (column < busyUntil.size() && busyUntil[column] > row.index) ++column;
      // A span of 0 or less counts as 1, so each cell takes at least one place and the column
      // moves forward.
      const PVInt32 span = oneSpan ? 1 : std::max(cell.ColumnSpan(), 1);
      const PVInt32 rowSpan = oneSpan ? 1 : std::max(cell.RowSpan(), 1);
      cell.firstRow = row.index;
      // Clipped to the last row, so that code which indexes row heights by this range stays inside
      // them.
      cell.lastRow = std::min(row.index + rowSpan - 1, rowCount - 1);
      cell.firstColumn = PVInt32(column);
      cell.lastColumn = PVInt32(column) + span - 1;
      // New entries start at 0, which means free from the first row on.
      if (busyUntil.size() < column + std::size_t(span)) busyUntil.resize(column + std::size_t(span), 0);
      for (PVInt32 i = 0; i < span; ++i) busyUntil[column + std::size_t(i)] = cell.lastRow + 1;
      column += std::size_t(span);
      columns_ = std::max(columns_, PVInt32(column));
    });
  }
}

bool PVTableFormatter::PlaceCellsFromMarkup(bool recompute) {
  std::vector<PVLayoutBox*> rows;
  for (const RowEntry& row : rows_) rows.push_back(row.record);
  // A reference to the record's own vector: the indexes stay with the record after this formatter
  // is gone, for a later call that does not recompute them.
  std::vector<PVInt32>& indexes = record_->markupRowIndexes;
  if (!PVTableQueries::PlaceFromMarkup(*record_, rows, recompute, &indexes, &columns_)) return false;
  // Reads one index for each collected row, so a successful placement must have filled at least
  // that many.
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].index = indexes[i];
  return true;
}

// Must run before any other step and again for each table RelayoutCell moves to, since the steps
// take the table, record and rows from the members set here.
void PVTableFormatter::Begin(PVTableBlock* table, PVTableBox* record, bool recompute) {
  table_ = table;
  record_ = record;
  CollectRows();
  if (!PlaceCellsFromMarkup(recompute)) {
    record->markupRowIndexes.clear();
    // The builder gives the cells of a markup table no spans of their own
    // (the grid holds them), and a placement from the markup that failed
    // part way may have left the grid's in some of them.
    PlaceCells(PVTableQueries::MarkupOf(*record) != nullptr);
  }
  const PVNode* node = record->GetNode();
  table->model.isTableElement = PVTableQueries::IsTableElement(*record) || (node && node->GetKind() == kKindTableElement);
  // Depends on the flag set just above: a table that is not a table element does not count as
  // CALS.
  table->model.isCals = table->model.isTableElement && PVTableQueries::IsCalsModel(*record);
  ReadAttributeIds();
}

void PVTableFormatter::ReadAttributeIds() {
  PVTableRecordModel& model = table_->model;
  PVTableQueries::HandleAttributes(*record_, &model.hasRowHeightAttribute, &model.hasColumnWidthAttribute,
                                   &model.hasTableWidthAttribute);
}

// A CALS table's columns take their specifications from the colspecs.
void PVTableFormatter::ReadColumnSpecs() {
  if (!table_->model.isCals) return;
  for (PVInt32 c = 0; c < table_->ColumnCount(); ++c) {
    PVInt32 value = -1, type = 0;
    // A column without a specification keeps what the block already has for it.
    if (!PVTableQueries::ColumnSpec(*record_, c, &value, &type)) continue;
    PVTableColumn& column = *table_->Column(c);
    column.specValue = value;
    column.specType = type == 1 ? kWidthFixed : type == 2 ? kWidthPercent : kWidthAutomatic;
  }
}

void PVTableFormatter::ReadWidth() {
  const PVInt32 available = table_->BetweenOffsets();
  const PVInt32 value = PVTableQueries::WidthValue(*record_);
  PVInt32 width = 0;
  // Unit 1 is an absolute width and is scaled to the display. Units 2 and 3 are percentages of the
  // width between the offsets: 50 of 600 gives 300, and a value of 0 or less takes the full width.
  // Any other unit leaves 0, no specified width.
  switch (PVTableQueries::WidthUnit(*record_)) {
    case 1: width = value * display_.xScale; break;
    case 2:
    // The product is taken in 64 bits because width times percentage may exceed 32 bits before the
    // division.
    case 3: width = value <= 0 ? available : PVInt32(PVInt64(available) * value / 100); break;
    default: break;
  }
  // tableWidth needs a value this early because MeasureCells pushes the row states with it before
  // ComputeWidths runs.
  table_->specifiedWidth = table_->tableWidth = width;
}

// Besides the block's frame, this fills the members CellWidth and MakeCell read, so it has to run
// before cells are measured or made, also on a one-cell re-layout.
void PVTableFormatter::ReadFrame() {
  border_ = PVTableQueries::BorderWidth(*record_) * display_.xScale;
  hasBorder_ = border_ > 0;
  table_->SetFrame(border_, PVTableQueries::Frame(*record_));
  const PVInt32 spacing = PVTableQueries::CellSpacing(*record_) * display_.xScale;
  // An odd spacing puts the extra unit before the cell: 5 splits into 3 and 2, and the halves
  // still add up to the whole.
  spacingBefore_ = spacing - spacing / 2;
  spacingAfter_ = spacing / 2;
  padding_ = PVTableQueries::CellPadding(*record_) * display_.xScale;
  table_->SetSpacing(spacing, 2 * (padding_ + (hasBorder_ ? 1 : 0)));
  table_->cellPadding = padding_;
}

PVInt32 PVTableFormatter::ColumnsWidth(const PVCellBox& cell) const {
  // The difference of two running sums: for columns 2 to 3, the width of the first four columns
  // less that of the first two.
  return table_->SumColumnWidths(cell.lastColumn + 1) - table_->SumColumnWidths(cell.firstColumn);
}

PVInt32 PVTableFormatter::CellWidth(const PVCellBox& cell) const {
  // With columns 100 wide, spacing 5, padding 4 and a border, 100 - 3 - 2 - 2 * (1 + 4) leaves 85.
  // A bordered table counts one unit a side for each cell, the same allowance ReadFrame gives to
  // SetSpacing.
  const PVInt32 w = ColumnsWidth(cell) - spacingBefore_ - spacingAfter_ - 2 * ((hasBorder_ ? 1 : 0) + padding_);
  return std::max(w, 0);
}

// The caller must hand the new block to the table with SetCellBlock; nothing else here owns it.
PVTableCellBlock* PVTableFormatter::MakeCell(PVCellBox& cell, PVInt32 width) {
  auto* block = new PVTableCellBlock(*table_, &cell, width);
  block->border = hasBorder_ ? PVTableQueries::CellBorders(cell) : PVCellSides{};
  return block;
}

// ---- measuring and laying out the cells

PVTableFormatter::Extents PVTableFormatter::FormatContent(PVCellBox& cell, PVTableCellBlock* block,
                                                          PVStyleStateStack& states, bool keep, bool measureOnly) {
  // The states of the table and the row must already be on the stack, since the cell's state goes
  // on top of them.
  states.Push(cell, block->availableWidth, display_);
  PVFlowFormatter flow(display_);
  flow.FormatCell(&cell, block, states, keep, measureOnly);
  states.Pop();
  return Extents{flow.MinimumWidth(), flow.MaximumWidth()};
}

std::unique_ptr<PVTableCellBlock> PVTableFormatter::LayOutCellAgain(const PVTableCellBlock& cell,
                                                                    PVStyleStateStack& states) {
  PVTableBlock& table = cell.Table();
  PVLayoutBox* row = table.RowRecord(cell.FirstRow());
  // Returns before anything is pushed, so the stack needs no repair.
  if (!table.record || !row) return nullptr;
  const std::size_t depth = states.Depth();
  // Builds the nesting a full layout has at this point: the table's ancestors and the table, then
  // the row. FormatContent adds the cell.
  pushChain(states, table.record, table.availableWidth, display_);
  states.Push(*row, table.tableWidth, display_);
  auto block = std::make_unique<PVTableCellBlock>(table, cell.record, cell.availableWidth);
  FormatContent(*cell.record, block.get(), states, true, false);
  popTo(states, depth);
  return block;
}

std::unique_ptr<PVTableBlock> PVTableFormatter::LayOutTableAgain(const PVTableBlock& table,
                                                                 PVStyleStateStack& states, bool keepCellExtents) {
  auto* record = dynamic_cast<PVTableBox*>(table.record);
  if (!record) return nullptr;
  const std::size_t depth = states.Depth();
  // As the flow lays a table out: its record's state in the width between
  // its offsets.
  pushChain(states, record->GetParent(), table.availableWidth, display_);
  // Format expects the table's own state on top; Align and BuildTagLines read it from there.
  states.Push(*record, table.BetweenOffsets(), display_);
  auto block = std::make_unique<PVTableBlock>(table.availableWidth, table.leftOffset, table.rightOffset, record,
                                              table.display);
  Format(block.get(), record, states, keepCellExtents);
  popTo(states, depth);
  return block;
}

void PVTableFormatter::MeasureCells(PVStyleStateStack& states, bool keep) {
  // The columns of a CALS table in its fixed layout take their widths from
  // the colspecs alone: its cells' extents would not be used.
  const bool measure = table_->ColumnsDependOnContent();
  for (const RowEntry& row : rows_) {
    table_->SetRowRecord(row.index, row.record);
    bool rowPushed = false;
    ForEachCell(row, [&](PVCellBox& cell) {
      PVTableSlot* slot = table_->Slot(row.index, cell.firstColumn);
      // A cell that still has its block is skipped with its earlier figures. On a one-cell
      // re-layout this limits the work to the cell whose block was deleted.
      if (!slot || slot->cell) return;
      table_->SetCellRange(row.index, cell.firstColumn, cell.lastColumn);
      PVInt32 value = -1, unit = 0;
      PVTableQueries::CellWidth(cell, &value, &unit);
      // Fixed widths are scaled to the display, while percentages are stored as they are.
      table_->SetCellSpec(row.index, cell.firstColumn, unit == 1 ? value * display_.xScale : value,
                          unit == 1 ? kWidthFixed : unit == 2 || unit == 3 ? kWidthPercent : kWidthAutomatic);
      if (!measure) return;
      // A negative extent means not measured. RelayoutCell sets both to -1 to force a new
      // measurement even when extents are kept.
      if (keep && cell.minimumWidth >= 0 && cell.maximumWidth >= 0) {
        table_->SetCellExtents(row.index, cell.firstColumn, cell.minimumWidth, cell.maximumWidth);
        return;
      }
      // The row's state is pushed only when a first cell needs formatting, and once for the row,
      // so rows with nothing to measure cost no style work.
      if (!rowPushed) states.Push(*row.record, table_->tableWidth, display_);
      rowPushed = true;
      const PVInt32 width = CellWidth(cell);
      PVTableCellBlock* block = MakeCell(cell, width);
      // This block served for measuring only: laidOut stays false, so LayoutCells replaces it even
      // if the width turns out the same.
      table_->SetCellBlock(row.index, cell.firstColumn, block);
      const Extents extents = FormatContent(cell, block, states, keep, true);
      // Kept on the record and not only in the grid, so a later layout that keeps extents can use
      // them with a new block.
      cell.minimumWidth = extents.minimum;
      cell.maximumWidth = extents.maximum;
      table_->SetCellExtents(row.index, cell.firstColumn, cell.minimumWidth, cell.maximumWidth);
      ++cellsMeasured_;
    });
    if (rowPushed) states.Pop();
  }
}

void PVTableFormatter::LayoutCells(PVStyleStateStack& states) {
  for (const RowEntry& row : rows_) {
    bool rowPushed = false;
    ForEachCell(row, [&](PVCellBox& cell) {
      const PVInt32 width = CellWidth(cell);
      // A kept cell keeps its colour too: styles change only in a full layout.
      PVTableCellBlock* old = table_->CellAt(row.index, cell.firstColumn);
      // Only a finished block of exactly the new width is reused. After a one-cell edit that
      // leaves the columns as they were, just the edited cell is laid out.
      if (old && old->laidOut && old->availableWidth == width) return;
      if (!rowPushed) states.Push(*row.record, table_->tableWidth, display_);
      rowPushed = true;
      PVTableCellBlock* block = MakeCell(cell, width);
      const PVUInt16 own = PVTableQueries::Background(cell);
      block->background = own != kNoColor ? own : PVTableQueries::Background(*row.record);
      FormatContent(cell, block, states, true, false);
      block->laidOut = true;
      table_->SetCellBlock(row.index, cell.firstColumn, block);
      ++cellsLaidOut_;
    });
    if (rowPushed) states.Pop();
  }
}

// ---- rows, vertical placement, alignment, caption and tag lines

void PVTableFormatter::ComputeRowHeights() {
  std::vector<PVInt32> heights(std::size_t(table_->RowCount()), 0);
  // A cell needs the height of its laid-out block or the height set on its record, whichever is
  // greater.
  const auto needed = [](const PVTableCellBlock& cell) {
    return std::max(cell.GetHeight(), PVTableQueries::CellHeight(*cell.record));
  };
  // Cells of a single row go first. Spanning cells then add only what their rows still lack: rows
  // of 20 and 30 under a need of 60 become 25 and 35. Taken the other way round, rows could end up
  // taller than needed.
  bool spanning = false;
  for (PVInt32 r = 0; r < table_->RowCount(); ++r)
    for (PVInt32 c = 0; c < table_->ColumnCount(); ++c)
      if (const PVTableCellBlock* cell = table_->CellAt(r, c)) {
        if (cell->LastRow() > cell->FirstRow())
          spanning = true;
        else
          heights[std::size_t(r)] = std::max(heights[std::size_t(r)], needed(*cell));
      }
  if (spanning)
    for (PVInt32 r = 0; r < table_->RowCount(); ++r)
      for (PVInt32 c = 0; c < table_->ColumnCount(); ++c)
        if (const PVTableCellBlock* cell = table_->CellAt(r, c); cell && cell->LastRow() > cell->FirstRow())
          pvSpreadRowSpan(needed(*cell), &heights[std::size_t(r)], cell->LastRow() - cell->FirstRow() + 1);
  table_->SetRowHeights(heights);
}

void PVTableFormatter::PlaceContent() {
  // Needs the row heights ComputeRowHeights has just set, because the free height is what the
  // cell's rows offer beyond its own height.
  for (PVInt32 r = 0; r < table_->RowCount(); ++r)
    for (PVInt32 c = 0; c < table_->ColumnCount(); ++c)
      if (PVTableCellBlock* cell = table_->CellAt(r, c))
        cell->contentOffset = pvCellContentOffset(PVTableQueries::CellVerticalAlignment(*cell->record),
                                                  cell->SpanHeight() - cell->GetHeight());
}

void PVTableFormatter::Align(PVStyleStateStack& states) {
  const PVInt32 available = table_->BetweenOffsets(), width = table_->tableWidth;
  table_->tableX = 0;
  // With 600 available and a table of 400, centre gives 100 and right gives 200. A table wider
  // than the space starts at 0 and runs over on the right.
  switch (states.Top().alignment) {
    case kAlignCenter: table_->tableX = std::max((available - width) / 2, 0); break;
    case kAlignRight: table_->tableX = std::max(available - width, 0); break;
    default: break;
  }
}

void PVTableFormatter::FormatCaption(PVStyleStateStack& states) {
  PVBoxListHead& captions = record_->CaptionList();
  if (captions.IsEmpty()) return;
  // Only the first caption in the list is laid out.
  PVLayoutBox* caption = captions.First();
  auto* block = new PVContainerBlock;
  block->availableWidth = table_->tableWidth;
  states.Push(*caption, table_->tableWidth, display_);
  // On a re-layout the table may still hold its former caption; it is taken out before the new one
  // is formatted.
  table_->SetCaption(nullptr, 0);
  PVFlowFormatter flow(display_);
  flow.FormatChildren(caption, block, states);
  table_->SetCaption(block, 0);
  states.Pop();
}

void PVTableFormatter::BuildTagLines(PVStyleStateStack& states) {
  const PVNode* node = record_->GetNode();
  if (!display_.tagsOn || !node) return;
  const PVStyleState& state = states.Top();
  // Each call uses a builder of its own and makes one finished line, as wide as the table, with
  // the start or the end label.
  const auto label = [&](bool start) {
    PVLineBuilder builder(display_);
    builder.NewLine(0, table_->tableWidth, false, state);
    builder.AddTagLabel(node, start, true, display_.GetTagLabelText(node, start), 0, state, state,
                        record_->GetStyle());
    builder.FinishLine(0, state, 1);
    return builder.TakeLine();
  };
  // Built in a statement of its own so that the start label is made first; the order in which call
  // arguments are evaluated is not fixed.
  std::unique_ptr<PVLine> start = label(true);
  table_->SetTagLines(std::move(start), label(false));
}

// Expects final column widths. The order matters: cell heights give the row heights, those give
// the vertical offsets, and the table's width gives its position and the caption's width.
void PVTableFormatter::FinishLayout(PVStyleStateStack& states) {
  LayoutCells(states);
  ComputeRowHeights();
  PlaceContent();
  Align(states);
  FormatCaption(states);
}

// ---- entry points

void PVTableFormatter::Format(PVTableBlock* table, PVTableBox* record, PVStyleStateStack& states, bool keep,
                              bool measureOnly) {
  Begin(table, record, true);
  // The grid needs the column count from Begin, and the column specifications read next are stored
  // in its columns.
  table->AllocateGrid(columns_, PVInt32(rows_.size()));
  ReadColumnSpecs();
  table->background = PVTableQueries::Background(*record);
  ReadWidth();
  ReadFrame();
  MeasureCells(states, keep);
  table->ComputeWidths();
  minimumWidth_ = table->minimumWidth;
  maximumWidth_ = table->maximumWidth;
  // The extents are already stored by now, which is all a measuring caller reads; the cells have
  // no final layout yet.
  if (measureOnly) return;
  FinishLayout(states);
  BuildTagLines(states);
}

bool PVTableFormatter::RelayoutCell(PVLayoutBox* edited, PVStyleStateStack& states) {
  PVLayoutBox* r = edited;
  while (r && r->GetKind() != kBoxTableCell) r = r->GetParent();
  auto* cell = dynamic_cast<PVCellBox*>(r);
  auto* record = cell ? dynamic_cast<PVTableBox*>(pvFindTableRecord(cell->GetParent())) : nullptr;
  // Up to here nothing has been changed, so the table is still whole when this returns false.
  if (!record || !record->laidOutBlock) return false;
  auto* target = static_cast<PVTableBlock*>(record->laidOutBlock);
  const std::size_t depth = states.Depth();
  // Emptying the slot makes MeasureCells take the cell up again. It has to use the place from the
  // last layout, before Begin places the cells anew.
  target->DeleteCellBlock(cell->firstRow, cell->firstColumn);
  cell->minimumWidth = cell->maximumWidth = -1;
  // Measure the changed cell; while a table's extents change, the cell of
  // the enclosing table that holds it is measured and laid out again.
  for (;;) {
    // The changed cell's block is already gone at this point, so after false the table must be
    // laid out again before it is used.
    if (target->HasFloatSets()) return false;
    pushChain(states, record, target->availableWidth, display_);
    Begin(target, record, false);
    ReadFrame();
    MeasureCells(states, true);
    popTo(states, depth);
    // Saved because ComputeWidths overwrites them, and the comparison below decides whether the
    // enclosing table is affected.
    const PVInt32 oldMinimum = target->minimumWidth, oldMaximum = target->maximumWidth;
    target->ComputeWidths();
    PVTableCellBlock* outerCell = enclosingCell(target);
    if (!outerCell || !target->ColumnsDependOnContent()) break;
    // With the same extents as before, the enclosing cell's measured figures still hold and no
    // outer column can change on this account.
    if (target->minimumWidth == oldMinimum && target->maximumWidth == oldMaximum) break;
    PVTableBlock& outer = outerCell->Table();
    // Everything needed from the outer cell is done or read before its block is deleted, since
    // target lies inside it and goes with it.
    outerCell->record->minimumWidth = outerCell->record->maximumWidth = -1;
    record = dynamic_cast<PVTableBox*>(outer.record);
    if (!record) return false;
    outer.DeleteCellBlock(outerCell->FirstRow(), outerCell->FirstColumn());  // deletes the inner table
    target = &outer;
  }
  // Taken before FinishLayout sets new row heights, to give the change the surroundings must
  // absorb.
  const PVInt32 oldHeight = target->GetHeight();
  pushChain(states, record, target->availableWidth, display_);
  FinishLayout(states);
  // The tag lines take the table's width, which the cell may have changed.
  BuildTagLines(states);
  popTo(states, depth);
  PVInt32 change = target->GetHeight() - oldHeight;
  // The height change goes out through the containers and enclosing tables.
  for (PVLayoutBlock* block = target; change != 0 && block;) {
    PVTableCellBlock* holder = nullptr;
    for (PVLayoutBlock* p = block->parent; p && !holder; p = p->parent) {
      // The holding cell block is itself a container, so its own height is adjusted too, before
      // the outer table's rows are computed from it.
      if (auto* container = dynamic_cast<PVContainerBlock*>(p)) container->AdjustHeight(change);
      holder = dynamic_cast<PVTableCellBlock*>(p);
    }
    if (!holder) break;
    PVTableBlock& outer = holder->Table();
    const PVInt32 before = outer.GetHeight();
    // ComputeRowHeights and PlaceContent work on table_, so it is switched to the enclosing table
    // first.
    table_ = &outer;
    ComputeRowHeights();
    PlaceContent();
    // The change can shrink on the way out: if a cell grows from 30 to 40 beside one of 36, its
    // row grows by only 4. Once it reaches 0, nothing further out needs adjusting and the loop
    // ends.
    change = outer.GetHeight() - before;
    block = &outer;
  }
  return true;
}
