#pragma once

#include "base/core/pvtypes.h"

#include <utility>
#include <vector>

class PVContentRebuilder;
class PVLayoutBlock;
class PVLayoutBox;

// Gathers the runs of blocks that may go (PVGoneRunBlock) among the
// children of a container, visited in order: lines blocks whose lines went,
// spacers of margins and boxes holding such blocks alone, none beside a
// float, the first begun where a re-flow may start, the block after the
// last one that a re-flow keeps. A rebuilder given says where a run may go
// on (PVContentRebuilder::RunGoesOn).
class PVRunGatherer {
public:
  explicit PVRunGatherer(const PVLayoutBox* rootRecord, PVContentRebuilder* rebuilder = nullptr)
      : rootRecord_(rootRecord), rebuilder_(rebuilder) {}

  // The next child; far: it lies outside the part the view keeps.
  void Visit(PVLayoutBlock& block, bool far);
  // The runs found so far, first and last block of each; the run under
  // way goes on.
  std::vector<std::pair<PVLayoutBlock*, PVLayoutBlock*>> TakeRuns() { return std::move(runs_); }
  // The runs found, the one under way ended where it may end.
  std::vector<std::pair<PVLayoutBlock*, PVLayoutBlock*>> Finish() {
    Close();
    return TakeRuns();
  }

private:
  void Close();
  // The run under way may go on into a block.
  bool GoesOn(const PVLayoutBlock& block) const;

  const PVLayoutBox* rootRecord_;
  PVContentRebuilder* rebuilder_;
  // The record the run under way began at.
  PVLayoutBox* firstRecord_ = nullptr;
  const PVLayoutBlock* previous_ = nullptr;
  // The run under way, and its last block as far as it may end.
  PVLayoutBlock* first_ = nullptr;
  PVLayoutBlock* last_ = nullptr;
  PVInt32 lines_ = 0;
  std::vector<std::pair<PVLayoutBlock*, PVLayoutBlock*>> runs_;
};
