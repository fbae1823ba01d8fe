#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;
class PVNode;

// The next (163) or previous (167) cell of the selection's table: along the
// row, then on to the first cell of the next row (or back to the last cell
// of the previous one). The cell's whole content becomes the selection. A
// cell that is a nested table gives its first cell. Never kept in the
// history; where there is no such cell the command fails silently.
class PVGoToCellOperation : public PVOperation {
public:
  static constexpr PVInt32 kNextCell = 163;
  static constexpr PVInt32 kPreviousCell = 167;

  PVGoToCellOperation(PVInt32 commandId, PVDocEditor* editor);
  static bool Handles(PVInt32 commandId) { return commandId == kNextCell || commandId == kPreviousCell; }

  PVWChar* GetScriptText() override;
  void Do() override;
  bool WantsWaitCursor() override { return false; }

  // The cell after (or before) the one holding the node, in the same
  // table; null when there is none.
  static PVNode* FindNeighbourCell(PVDocEditor& editor, PVNode* node, bool forward);
  // The first or last cell of the row (or column) of the cell holding the
  // node; null outside a table.
  static PVNode* FindLineEndCell(PVDocEditor& editor, PVNode* node, bool column, bool last);

private:
  PVDocEditor* editor_;  // not owned
};
