#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVElement;
class PVNode;
class PVTableCellInfo;
class PVTableGrid;
class PVTableGridInfo;
struct PVInsertedColumn;
struct PVMergedRegion;
struct PVTableRegion;
struct PVTableAttrIds;
struct PVTableElementIds;

// One table of a document reached as a grid of rows and cells. It owns the
// grid of the table that holds the node it was made for (none when the node
// is in no table: every query then answers its "none" value), recomputes the
// positions stored in the table records when they are not known yet, and
// reshapes cells for the merge and split commands.
class PVTableCursor {
public:
  PVTableCursor(PVDocEditor& editor, PVNode* node);
  PVTableCursor(PVDocument* document, PVNode* node);
  ~PVTableCursor();
  PVTableCursor(const PVTableCursor&) = delete;
  PVTableCursor& operator=(const PVTableCursor&) = delete;

  // Builds the grid of the table that holds the node; a node in no table
  // (or in a table of another model) leaves no grid.
  void Attach(PVNode* node);
  // Attach, with a failure recorded as the current one and false answered.
  bool TryAttach(PVNode* node);
  PVTableGrid* GetGrid() const { return grid_.get(); }
  PVDocument* GetDocument() const { return document_; }

  // ---- Iteration ----
  PVNode* FirstRow();
  PVNode* NextRow();
  PVNode* CurrentRow() const;
  PVInt32 CurrentRowIndex() const;
  PVNode* FirstCell(PVNode* row = nullptr);
  PVNode* NextCell();
  PVNode* CurrentCell() const;
  bool GoToRow(PVInt32 n);
  bool IsRowOfTable(PVNode* row);
  bool IsCellOfTable(PVNode* cell);
  void RecomputeLayout();
  // PVTableGrid::LetCellRecordsGo.
  void LetCellRecordsGo();
  void GetTableElementIds(PVTableElementIds& out) const;
  void GetTableAttributeIds(PVTableAttrIds& out) const;
  // The grid's table element when it is a table part, else null.
  PVNode* GetTableElement() const;
  // The first child of the table element with the table role, or null.
  PVNode* FindTablePart(PVInt32 role) const;
  // The last cell of the current row; the iteration is left on it.
  PVNode* LastCellOfCurrentRow();

  // ---- Positions and spans, recomputed when not known ----
  PVTableGridInfo* GetTableInfo();
  PVTableCellInfo* GetCellInfo(PVNode* cell);
  PVInt32 GetColumnCount();
  PVInt32 GetRowCount();
  // Table width, its kind, border, cell spacing, cell padding.
  PVInt32 TableValue1();
  PVInt32 TableValue2();
  PVInt32 TableValue3();
  PVInt32 TableValue4();
  PVInt32 TableValue5();
  PVInt32 CellColumn(PVNode* cell);
  PVInt32 CellRow(PVNode* cell);
  PVInt32 CellLastColumn(PVNode* cell);
  PVInt32 CellLastRow(PVNode* cell);
  // The cell's rule flags (left, right, top, bottom).
  void CellValue1(PVInt32* out, PVNode* cell);
  void CellValue2(PVInt32* out, PVNode* cell);
  void CellValue3(PVInt32* out, PVNode* cell);
  void CellValue4(PVInt32* out, PVNode* cell);
  // The cell's vertical alignment.
  PVInt32 CellValue5(PVNode* cell);
  // Without a record: the default failure when fail is set, else false.
  bool IsMultiColumn(PVNode* cell, bool fail);
  bool IsMultiRow(PVNode* cell, bool fail);
  PVInt32 CurrentCellColumn();
  PVInt32 CurrentCellLastRow();
  PVInt32 CurrentCellLastColumn();
  PVInt32 CurrentCellRowSpan();
  PVInt32 CurrentCellColSpan();
  PVInt32 CellColumnOr(PVInt32 fallback, PVNode* cell);

  // ---- Edits of the cursor's own ----
  // A new element like the table part (type -1: its own type) with its
  // specified attributes and table record, and no content.
  PVElement* CloneTablePart(PVNode* element, PVInt16 type);
  // The cell gives up its last row to a new empty cell like it.
  void SplitOffLastRow(PVNode* cell);
  // The cell gives up its first row to a copy of it with its attributes; the
  // cell and its content move down into the next row.
  void SplitOffFirstRow(PVNode* cell);
  // The cell grows one row up and moves, with its content, into the row
  // above; the cells it now covers there are returned for the caller to
  // remove. Nothing for a cell in the first row.
  std::vector<PVNode*> MergeWithRowAbove(PVNode* cell);

  // ---- The grid's edits ----
  void SplitOffLastColumn(PVNode* cell);
  void SplitOffFirstColumn(PVNode* cell);
  // A new column before `column`, its cells like their left (or right)
  // neighbours; null without a grid or when the table cannot take one.
  std::unique_ptr<PVInsertedColumn> InsertColumn(PVInt32 column, bool takeRight);
  // The inserted column leaves again; the table is as it was before.
  void TakeBackColumn(PVInsertedColumn& inserted);
  // The column taken back comes back with the same parts.
  void PutBackColumn(PVInsertedColumn& inserted);
  // The column's cells (in the rows before lastRow when it is not negative)
  // leave the table into a new document; null without a grid.
  std::unique_ptr<PVDocument> RemoveColumn(PVInt32 column, PVInt32 lastRow = -1);
  // The cells come back from RemoveColumn's document.
  void RestoreColumn(std::unique_ptr<PVDocument> document, PVInt32 column);
  // A new empty row above or below the row; null without a grid or such a row.
  PVNode* InsertRow(PVInt32 index, bool above);
  // The row leaves the table into a new document with the same rules; null without a grid.
  std::unique_ptr<PVDocument> RemoveRow(PVInt32 index);
  // The row comes back, into the section when one is given.
  void RestoreRow(std::unique_ptr<PVDocument> document, PVInt32 index, PVNode* section = nullptr);
  // The cell takes in the cells right of it, left of it or below it; they
  // are kept in the answer, which RestoreMerge puts back. Null without a
  // grid or such cells.
  std::unique_ptr<PVMergedRegion> MergeWithColumnRight(PVNode* cell);
  std::unique_ptr<PVMergedRegion> MergeWithColumnLeft(PVNode* cell);
  std::unique_ptr<PVMergedRegion> MergeWithRowBelow(PVNode* cell);
  void RestoreMerge(PVMergedRegion& merged);
  // False for a CALS entry in a row holding an entry table; with report set
  // that raises PVEntryTblRowFailure.
  bool CheckRowEditable(PVNode* cell, bool report);
  // The cells that merging the cell in the direction (0 right, 1 left, 2 up,
  // 3 down) would take in. A region that cannot be merged answers empty, or
  // with report set raises a PVTableFailure (a cell not in the table:
  // the default failure).
  std::vector<PVNode*> CheckMerge(PVNode* cell, int direction, bool requireEmpty, bool report);
  // An edit over the region would cut a cell that reaches out of it: a
  // PVTableFailure with the text as its description (without a grid: the
  // default failure).
  void CheckRegion(const PVTableRegion& region, const std::u16string& text);

private:
  void CellRule(PVInt32* out, PVNode* cell, int side);
  PVNode* RowAt(PVInt32 index);
  // A new cell of the same type, role and model, without attributes or content.
  PVElement* NewEmptyCellLike(PVNode* cell);
  // Puts the cell into the row after the cells that start before the column.
  void PlaceInRow(PVNode* cell, PVNode* row, PVInt32 column);

  PVDocument* document_;  // not owned
  std::unique_ptr<PVTableGrid> grid_;
};
