#include "layout/root/pvrungatherer.h"

#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/flow/pvflowformatter.h"
#include "layout/flow/pvlayoutblock.h"

namespace {

// The lines blocks a run holds (a little more, the last block's counted
// whole): laying one out again stays short.
constexpr PVInt32 kRunLines = 64;

// A block that may go with a run, none beside a float: a lines block whose
// lines went, a spacer of margins, or a box (a re-flow makes it again)
// holding such blocks alone; each lines block counts against a number.
bool goesWithRun(const PVLayoutBlock& block, PVInt32* lines) {
  if (block.IsDetached() || block.HasFloatSets()) return false;
  if (block.IsSpacer()) return static_cast<const PVSpacerBlock&>(block).fixedHeight < 0;
  if (block.IsLines()) return ++*lines <= kRunLines && static_cast<const PVLinesBlock&>(block).LinesDropped();
  if (!block.IsBox()) return false;
  for (const PVLayoutBlock* b = static_cast<const PVBoxBlock&>(block).FirstChild(); b; b = b->next)
    if (!goesWithRun(*b, lines)) return false;
  return true;
}

// The block record a lines block's run began in, or a box block's; null
// for other blocks.
PVLayoutBox* blockRecordOf(const PVLayoutBlock& block) {
  PVLayoutBox* record = nullptr;
  if (block.IsLines()) record = static_cast<const PVLinesBlock&>(block).runStart.box;
  else if (block.IsBox()) record = static_cast<const PVBoxBlock&>(block).record;
  while (record && record->GetKind() != kBoxBlock) record = record->GetHolder();
  return record;
}

}  // namespace

void PVRunGatherer::Visit(PVLayoutBlock& block, bool far) {
  // Children passed by between bands end the run.
  if (block.prev != previous_) Close();
  previous_ = &block;
  // The run may end before the spacer above a block that its re-flow
  // keeps; a long one ends at the first such block.
  if (first_ && PVFlowFormatter::EndsGoneRun(block)) {
    last_ = block.prev->IsSpacer() ? block.prev->prev : block.prev;
    if (lines_ >= kRunLines) Close();
  }
  if (first_ && !GoesOn(block)) Close();
  PVInt32 lines = 0;
  if (!far || !goesWithRun(block, &lines)) {
    Close();
    return;
  }
  if (!first_) {
    firstRecord_ = block.IsLines() ? PVFlowFormatter::RunRestartRecord(block, rootRecord_) : nullptr;
    if (!firstRecord_) return;
    first_ = &block;
  }
  lines_ += lines;
}

bool PVRunGatherer::GoesOn(const PVLayoutBlock& block) const {
  PVLayoutBox* record = rebuilder_ && firstRecord_ ? blockRecordOf(block) : nullptr;
  return !record || rebuilder_->RunGoesOn(*firstRecord_, *record);
}

void PVRunGatherer::Close() {
  if (first_ && last_) runs_.emplace_back(first_, last_);
  first_ = last_ = nullptr;
  lines_ = 0;
}
