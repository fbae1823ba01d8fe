#pragma once

class PVLinesBlock;

// Lays out again the lines a lines block let go of (PVLinesBlock::DropLines).
class PVLinesRestorer {
public:
  virtual void RestoreLines(PVLinesBlock& block) = 0;

protected:
  ~PVLinesRestorer() = default;
};
