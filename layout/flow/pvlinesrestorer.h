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
  // Deletes the run's block and answers true on success. Otherwise the
  // block stays: detached, or waiting as it was for the re-flow of an edit
  // whose records changed already.
  virtual bool RestoreRun(PVGoneRunBlock& run) = 0;

protected:
  ~PVLinesRestorer() = default;
};
