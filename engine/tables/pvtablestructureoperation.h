#pragma once

#include "base/commands/pvoperation.h"
#include "engine/tables/pvtablecommandfailure.h"
#include "model/document/pvspan.h"

#include <memory>
#include <optional>
#include <string>

class PVDocEditor;
class PVNode;
class PVTableCursor;
struct PVTableRegion;

// The base of the commands that change the rows and columns of the table
// around the caret: it finds the cell that holds the selection, keeps the
// selection as it was and the table's cursor, runs each change inside the
// table-change bracket, and puts the caret into a cell afterwards. Every
// such command enters the history and changes the document.
class PVTableStructureOperation : public PVOperation {
public:
  PVTableStructureOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVTableStructureOperation() override;

protected:
  // The cell that holds the selection, the cursor then on its table and
  // the selection kept; null when the selection is in no cell.
  PVNode* LocateCell();
  // The command's count: its integer value or first integer argument; 1
  // without one, and for 0 or less.
  static PVInt32 CountOf(PVCommand& command);
  // The statement of a counted command: the bare call, or the count as its
  // argument when it is above 1.
  PVWChar* CountedScriptText(PVInt32 count);

  PVTableCursor& Cursor() const { return *cursor_; }
  PVDocEditor& Editor() const { return *editor_; }
  PVNode* Cell() const { return cell_; }

  // The change runs inside the table-change bracket, and the grid is laid
  // out again after it.
  template <class Change>
  void ChangeTable(Change change) {
    OpenChange();
    try {
      change();
    } catch (...) {
      CloseChange();
      throw;
    }
    CloseChange();
  }

  // Refuses with the text of the message (formatted with the number when
  // it is not 0) when an edit over the region would cut a spanning cell.
  void CheckRegion(const PVTableRegion& region, PVUInt16 message, PVInt32 number = 0);
  // Every row of the table holds a cell of its own.
  bool EveryRowHasCells();
  // The cell of row `row` that covers the column; null when none.
  PVNode* CellAt(PVInt32 row, PVInt32 column);
  PVNode* FirstCellOfRow(PVInt32 row);
  // The row's section (its parent); null for no such row.
  PVNode* SectionOfRow(PVInt32 row);

  // The caret goes to the cell's start (nothing for null), and is scrolled
  // into view.
  void PlaceCaretIn(PVNode* cell);
  void PlaceCaretAt(const PVSpan& span);
  // The selection as the command found it.
  void RestoreSelection();

private:
  void OpenChange();
  void CloseChange();

  PVDocEditor* editor_;  // not owned
  std::unique_ptr<PVTableCursor> cursor_;
  std::optional<PVSpan> saved_;
  PVNode* cell_ = nullptr;
  PVNode* changing_ = nullptr;
};
