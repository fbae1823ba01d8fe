#pragma once

class PVLinesBlock;
class PVTableBlock;

// Lays out again what blocks let go of far from the view: the lines of a
// lines block (PVLinesBlock::DropLines) and the cells of a table
// (PVTableBlock::LetCellsGo).
class PVLinesRestorer {
public:
  virtual void RestoreLines(PVLinesBlock& block) = 0;
  virtual void RestoreCells(PVTableBlock& table) = 0;

protected:
  ~PVLinesRestorer() = default;
};
