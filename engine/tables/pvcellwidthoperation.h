#pragma once

#include "engine/operations/pvattrop.h"

// 382: a cell's width set from pixels. The argument list holds the cell
// (or a node inside it), the width and the table's width, both in pixels. A cell whose
// WIDTH is in pixels (or a table of no width) gets the pixels; one whose
// WIDTH is a percentage, or that has none, gets the share of the table's
// width; a width of 0 or less removes WIDTH. Nothing is recorded.
class PVCellWidthOperation : public PVAttrOp {
public:
  static constexpr PVInt32 kCommandId = 382;
  PVCellWidthOperation(PVInt32 commandId, PVDocEditor* editor);

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override { return nullptr; }
};
