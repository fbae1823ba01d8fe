#pragma once

class PVGoneRunBlock;
class PVLinesBlock;
class PVTableBlock;

// Lays out again what blocks let go of far from the view: the lines of a
// lines block (PVLinesBlock::DropLines) and the cells of a table
// (PVTableBlock::LetCellsGo), and the blocks of a gone run (PVGoneRunBlock),
// which the run's block stands for until then.
class PVLinesRestorer {
public:
  virtual void RestoreLines(PVLinesBlock& block) = 0;
  virtual void RestoreCells(PVTableBlock& table) = 0;
  // Deletes the run's block on success; detaches it otherwise.
  virtual void RestoreRun(PVGoneRunBlock& run) = 0;

protected:
  ~PVLinesRestorer() = default;
};
