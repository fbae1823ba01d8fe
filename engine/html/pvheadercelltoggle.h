#pragma once

class PVCommand;
class PVDocEditor;
class PVOperation;

// 20121: the cell of an HTML table the selection is in becomes a header
// cell when it is a data cell, else a data cell (the container change of
// 20100), the selection put at the cell's start. Outside such a cell: the
// generic failure.
PVOperation* pvCreateHeaderCellToggle(PVDocEditor& editor, PVCommand& command);
