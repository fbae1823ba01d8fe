// The gone runs of the display layout: far from the view, a run of lines
// blocks whose lines went (and the spacers between them) lets go of its
// blocks, one block keeping the run's height, where a re-flow from the
// run's first record makes the same blocks again and stops at the block
// after the run. The records stay as they are; whatever asks for the
// blocks (a paint or a hit of their band, a position inside them, an edit,
// pagination) has the run laid out again first.
#include "layout/root/pvdisplaylayout.h"

#include "layout/display/pvlayoutdisplay.h"
#include "layout/flow/pvfloatedcontent.h"
#include "layout/flow/pvflowformatter.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/flow/pvpositions.h"
#include "layout/root/pvchildwalk.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <utility>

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

// Gathers the runs that may go among the children of one container,
// visited in order, outside the part kept.
class RunGatherer {
public:
  RunGatherer(const PVLayoutBox* rootRecord, PVInt32 keptTop, PVInt32 keptBottom)
      : rootRecord_(rootRecord), keptTop_(keptTop), keptBottom_(keptBottom) {}

  void Visit(PVLayoutBlock& block, PVInt32 top) {
    // Children passed by between bands end the run.
    if (block.prev != previous_) Close();
    previous_ = &block;
    // The run may end before the spacer above a block that its re-flow
    // keeps; a long one ends at the first such block.
    if (first_ && PVFlowFormatter::EndsGoneRun(block)) {
      last_ = block.prev->IsSpacer() ? block.prev->prev : block.prev;
      if (lines_ >= kRunLines) Close();
    }
    const bool far = top + block.GetHeight() <= keptTop_ || top >= keptBottom_;
    PVInt32 lines = 0;
    if (!far || !goesWithRun(block, &lines)) {
      Close();
      return;
    }
    if (!first_) {
      if (!block.IsLines() || !PVFlowFormatter::RunRestartRecord(block, rootRecord_)) return;
      first_ = &block;
    }
    lines_ += lines;
  }

  // The first and last blocks of each run found.
  std::vector<std::pair<PVLayoutBlock*, PVLayoutBlock*>> Finish() {
    Close();
    return std::move(runs_);
  }

private:
  void Close() {
    if (first_ && last_) runs_.emplace_back(first_, last_);
    first_ = last_ = nullptr;
    lines_ = 0;
  }

  const PVLayoutBox* rootRecord_;
  PVInt32 keptTop_, keptBottom_;
  const PVLayoutBlock* previous_ = nullptr;
  // The run under way, and its last block as far as it may end.
  PVLayoutBlock* first_ = nullptr;
  PVLayoutBlock* last_ = nullptr;
  PVInt32 lines_ = 0;
  std::vector<std::pair<PVLayoutBlock*, PVLayoutBlock*>> runs_;
};

}  // namespace

void PVDisplayLayout::LetRunsGoWithin(const std::vector<Band>& bands) {
  // Only among the root's children: the lines blocks in a box may lay
  // their lines out again with the whole box, whose blocks have to stand.
  Band kept;
  if (!view_.GetKeptLinesArea(&kept.top, &kept.bottom)) return;
  RunGatherer gatherer(&rootRecord_, kept.top, kept.bottom);
  pvForEachChildMeeting(*root_, 0, bands, [&](PVLayoutBlock& child, PVInt32 top) { gatherer.Visit(child, top); });
  // The walk is done with the children: the runs go now.
  for (const auto& [first, last] : gatherer.Finish()) LetRunGo(*root_, *first, *last);
}

void PVDisplayLayout::LetRunGo(PVContainerBlock& container, PVLayoutBlock& first, PVLayoutBlock& last) {
  // The run keeps its height: a remembered child outside it keeps its top.
  PVInt32 rememberedTop = 0;
  const PVLayoutBlock* remembered = container.RememberedChild(&rememberedTop);
  PVInt32 height = 0;
  for (PVLayoutBlock* b = &first;; b = b->next) {
    height += b->GetHeight();
    if (b == remembered) remembered = nullptr;
    if (b == &last) break;
  }
  auto* run = new PVGoneRunBlock(PVFlowFormatter::RunRestartRecord(first, &rootRecord_), height, first.availableWidth);
  PVLayoutBlock* gone = container.ReplaceChildren(first.prev, last.next, run);
  run->Register();
  if (remembered) container.RememberChildTop(remembered, rememberedTop);
  while (gone) {
    PVLayoutBlock* following = gone->next;
    delete gone;
    gone = following;
  }
}

void PVDisplayLayout::RestoreRun(PVGoneRunBlock& run) {
  if (runsWait_) {
    run.Detach();
    return;
  }
  PVInt32 x = 0, y = 0;
  pvOffsetInView(run, *root_, &x, &y);
  const PVInt32 height = run.GetHeight();
  const PVInt32 before = root_->GetHeight();
  // A stack of its own: a question may come while the layout's stack is in use.
  PVStyleStateStack states(display_);
  PushRootStyle(states);
  PVFlowFormatter formatter(display_);
  formatter.entityName = entityName_;
  formatter.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty_;
  const bool inProgress = std::exchange(root_->layoutInProgress, true);
  const int done = formatter.RelayoutRun(&rootRecord_, run, *root_, states);
  root_->layoutInProgress = inProgress;
  if (done < 0) run.Detach();
  if (done != 1) {
    // Only a layout in full is sure to be right, and the next question makes it.
    awaitingReflow_ = true;
    view_.InvalidateDocRect(PVDocRect{0, 0, root_->ViewWidthOfRoot(), std::max(before, root_->GetHeight())});
    return;
  }
  TakeUndropped(y, y + height);
  // The same blocks come back unless the records changed since (an edit
  // under way): what lies below moved then.
  const PVInt32 after = root_->GetHeight();
  if (after != before) view_.InvalidateDocRect(PVDocRect{0, y, root_->ViewWidthOfRoot(), std::max(before, after) - y});
}

void PVDisplayLayout::BringRunsBackIn(PVContainerBlock& container) {
  for (PVLayoutBlock* b = container.FirstChild(); b;) {
    if (b->IsGoneRun() && !b->IsDetached()) {
      // The re-flow makes the spacer above the run again, and keeps the block above that.
      PVLayoutBlock* above = b->prev && b->prev->IsSpacer() ? b->prev->prev : b->prev;
      static_cast<PVGoneRunBlock*>(b)->BringBack();
      b = above ? above->next : container.FirstChild();
      continue;
    }
    if (b->IsBox()) BringRunsBackIn(static_cast<PVContainerBlock&>(*b));
    b = b->next;
  }
}

bool PVDisplayLayout::GoneRunExtent(const PVLayoutCursor& at, PVLineExtent* extent) const {
  const PVGoneRunBlock* run = pvGoneRunHolding(at.box, at.offset);
  if (!run || run->IsDetached()) return false;
  PVInt32 x = 0, y = 0;
  pvOffsetInView(*run, *root_, &x, &y);
  *extent = PVLineExtent{x, x + run->availableWidth, y, run->GetHeight()};
  return true;
}

std::size_t PVDisplayLayout::CountGoneRuns() const {
  std::size_t count = 0;
  const auto countIn = [&count](const PVContainerBlock& container, const auto& self) -> void {
    for (const PVLayoutBlock* b = container.FirstChild(); b; b = b->next) {
      if (b->IsGoneRun() && !b->IsDetached()) ++count;
      if (b->IsBox()) self(static_cast<const PVContainerBlock&>(*b), self);
    }
  };
  if (root_) countIn(*root_, countIn);
  return count;
}
