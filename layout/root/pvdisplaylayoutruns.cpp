// The gone runs of the display layout: far from the view, a run of the
// root's blocks whose lines went (lines blocks, the spacers between them,
// small boxes of such blocks) lets go of its blocks, one block keeping the
// run's height, where a re-flow from the run's first record makes the same
// blocks again and stops at the block after the run. The records stay,
// but for containers whose rebuilder lets their whole content go with
// their runs; whatever asks for the blocks (a paint or a hit of their band,
// a position inside them, an edit, pagination) has the run laid out again
// first.
#include "layout/root/pvdisplaylayout.h"

#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/flow/pvfloatedcontent.h"
#include "layout/flow/pvflowformatter.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/flow/pvpositions.h"
#include "layout/root/pvchildwalk.h"
#include "layout/tables/pvtableblock.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <utility>

namespace {

void deleteChain(PVLayoutBlock* chain) {
  while (chain) {
    PVLayoutBlock* following = chain->next;
    delete chain;
    chain = following;
  }
}

// The height of the blocks from one to another, both counted.
PVInt32 heightOf(const PVLayoutBlock& first, const PVLayoutBlock& last) {
  PVInt32 height = 0;
  for (const PVLayoutBlock* b = &first; b != last.next; b = b->next) height += b->GetHeight();
  return height;
}

bool liesWithin(const PVLayoutBox* record, const PVLayoutBox& container) {
  for (; record; record = record->GetHolder())
    if (record == &container) return true;
  return false;
}

// The record of a table's or a box's block, which end the runs around
// them but go with a container that goes whole; null for other blocks.
PVLayoutBox* wholeBlockRecordOf(const PVLayoutBlock& block) {
  if (block.HasFloatSets()) return nullptr;
  if (block.IsTable()) return static_cast<const PVTableBlock&>(block).record;
  if (block.IsBox()) return static_cast<const PVBoxBlock&>(block).record;
  return nullptr;
}

// A block inside a container that goes whole, outside the runs that went:
// a table, a box, or a lines block whose lines went (the last before a
// box, where no run may end).
bool goesWithContainer(const PVLayoutBlock& block, const PVLayoutBox& container) {
  if (block.IsLines()) {
    const auto& lines = static_cast<const PVLinesBlock&>(block);
    return lines.LinesDropped() && !block.HasFloatSets() && liesWithin(lines.runStart.box, container);
  }
  const PVLayoutBox* record = wholeBlockRecordOf(block);
  return record && liesWithin(record, container);
}

// The gone run that begins at a container's start: its own, else that of
// the first block down its first children (a chapter's title, where the
// chapter shows no line of its own).
PVGoneRunBlock* firstRunOf(PVLayoutBox& container) {
  for (PVLayoutBox* record = &container; record && record->IsBlock();) {
    if (PVGoneRunBlock* run = record->GetGoneRun()) return run;
    if (record->HasLetContentGo()) return nullptr;
    PVBoxListHead* children = record->GetChildList();
    record = children && !children->IsEmpty() ? children->First() : nullptr;
  }
  return nullptr;
}

}  // namespace

void PVDisplayLayout::LetRunsGoWithin(const std::vector<Band>& bands) {
  // Only among the root's children: the lines blocks in a box may lay
  // their lines out again with the whole box, whose blocks have to stand.
  Band kept;
  if (!view_.GetKeptLinesArea(&kept.top, &kept.bottom)) return;
  PVRunGatherer gatherer(&rootRecord_, Rebuilder());
  const auto far = [&](PVInt32 top, const PVLayoutBlock& block) {
    return top + block.GetHeight() <= kept.top || top >= kept.bottom;
  };
  // Past the last child of a band the blocks up to the next one not a
  // spacer are looked at too: the run before may end at it.
  PVLayoutBlock* previous = nullptr;
  PVInt32 previousBottom = 0;
  const auto lookPast = [&](const PVLayoutBlock* until) {
    PVInt32 top = previousBottom;
    for (PVLayoutBlock* b = previous ? previous->next : nullptr; b && b != until; b = b->next) {
      gatherer.Visit(*b, far(top, *b));
      if (!b->IsSpacer()) break;
      top += b->GetHeight();
    }
  };
  pvForEachChildMeeting(*root_, 0, bands, [&](PVLayoutBlock& child, PVInt32 top) {
    if (child.prev != previous) lookPast(&child);
    gatherer.Visit(child, far(top, child));
    previous = &child;
    previousBottom = top + child.GetHeight();
  });
  lookPast(nullptr);
  // The walk is done with the children: the runs go now.
  for (const auto& [first, last] : gatherer.Finish()) {
    // The run keeps its height: a remembered child outside it keeps its top.
    PVInt32 rememberedTop = 0;
    const PVLayoutBlock* remembered = root_->RememberedChild(&rememberedTop);
    for (const PVLayoutBlock* b = first; b != last->next; b = b->next)
      if (b == remembered) remembered = nullptr;
    PVGoneRunBlock* run = MakeRun(*first, *last);
    deleteChain(root_->ReplaceChildren(first->prev, last->next, run));
    run->Register();
    if (remembered) root_->RememberChildTop(remembered, rememberedTop);
  }
}

void PVDisplayLayout::LetRunsGoBehind(PVFlowFormatter& formatter, PVLinesBlock& handed) {
  // The blocks inside a box are visited with the box; a block handed over
  // once the chain went into the root (its parent) is left to the walk
  // after the layout.
  if (!formatter.AtTopLevel() || handed.parent) return;
  if (!runsGoing_) {
    runsGoing_.emplace(&rootRecord_, Rebuilder());
    runsNext_ = &handed;
  }
  // Everything handed over lies far below the part kept; a block waits
  // until its records' content went. The runs before a block went once it
  // was visited, and so may the containers that ended before it.
  for (PVLayoutBlock* b = runsNext_; b && !WaitsForContent(*b); b = b->next) {
    runsGoing_->Visit(*b, true);
    runsNext_ = b->next;
    for (const auto& [first, last] : runsGoing_->TakeRuns()) {
      PVGoneRunBlock* run = MakeRun(*first, *last);
      deleteChain(formatter.ReplaceMadeBlocks(*first, *last, *run));
      run->Register();
    }
    LetContainersGoBefore(formatter, *b);
    if (b == &handed) break;
  }
}

void PVDisplayLayout::LetContainersGoBefore(PVFlowFormatter& formatter, PVLayoutBlock& block) {
  PVLayoutBlock* above = block.prev && block.prev->IsSpacer() ? block.prev->prev : block.prev;
  if (!above || !Rebuilder()) return;
  const PVLayoutBox* next = block.IsLines() ? static_cast<const PVLinesBlock&>(block).runStart.box : nullptr;
  if (!next) return;
  // The containers the run, table or box above lies in that end before the
  // block, the innermost first: the outer ones take the runs the inner
  // ones joined.
  PVLayoutBox* record =
      above->IsGoneRun() ? static_cast<PVGoneRunBlock*>(above)->Record() : wholeBlockRecordOf(*above);
  for (; record && record != &rootRecord_ && !liesWithin(next, *record); record = record->GetParent())
    LetContainerGo(formatter, *record, block);
}

void PVDisplayLayout::LetContainerGo(PVFlowFormatter& formatter, PVLayoutBox& record, PVLayoutBlock& until) {
  // Every block from the container's start up to the block stands in the
  // chain the layout is making (not yet in the root), none waiting for its
  // content: runs that went, the spacers between them, and the tables,
  // boxes and lines blocks whose lines went that ended runs inside it.
  PVGoneRunBlock* first = Rebuilder()->ContentGoesWhole(record) ? firstRunOf(record) : nullptr;
  if (!first || first->parent) return;
  PVLayoutBlock* last = first;
  for (PVLayoutBlock* b = first; b != &until; b = b->next) {
    if (!b || b->parent || b->IsDetached() || WaitsForContent(*b)) return;
    if (b->IsGoneRun() || goesWithContainer(*b, record))
      last = b;
    else if (!b->IsSpacer())
      return;
  }
  auto& container = static_cast<PVElementBox&>(record);
  if (!Rebuilder()->ContainerContentMayGo(container)) return;
  if (last != first || first->Record() != &record) {
    // The spacers above the block stay with it.
    auto* run = new PVGoneRunBlock(&record, heightOf(*first, *last), first->availableWidth);
    if (first->CarriesMargins()) run->SetCarriedMargins(first->GetCarriedMargins());
    deleteChain(formatter.ReplaceMadeBlocks(*first, *last, *run));
    run->Register();
  }
  container.LetContentGo();
}

bool PVDisplayLayout::WaitsForContent(const PVLayoutBlock& block) const {
  if (block.IsLines()) return std::find(behind_.begin(), behind_.end(), &block) != behind_.end();
  if (!block.IsBox()) return false;
  for (const PVLayoutBlock* b = static_cast<const PVBoxBlock&>(block).FirstChild(); b; b = b->next)
    if (WaitsForContent(*b)) return true;
  return false;
}

PVGoneRunBlock* PVDisplayLayout::MakeRun(const PVLayoutBlock& first, const PVLayoutBlock& last) const {
  auto* run = new PVGoneRunBlock(PVFlowFormatter::RunRestartRecord(first, &rootRecord_), heightOf(first, last),
                                 first.availableWidth);
  if (first.CarriesMargins()) run->SetCarriedMargins(first.GetCarriedMargins());
  return run;
}

bool PVDisplayLayout::RestoreRun(PVGoneRunBlock& run) {
  // The run stands as it is, its start found: an edit's range detaches it
  // with the blocks of the range, or keeps it as one of those beside.
  if (runsWait_) return false;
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
    return false;
  }
  TakeUndropped(y, y + height);
  // The same blocks come back unless the records changed since (an edit
  // under way): what lies below moved then.
  const PVInt32 after = root_->GetHeight();
  if (after != before) view_.InvalidateDocRect(PVDocRect{0, y, root_->ViewWidthOfRoot(), std::max(before, after) - y});
  return true;
}

void PVDisplayLayout::LayOutAtRangeEdge(const PVLayoutCursor& edge) {
  // Once the records change, a gone run holding an edge can no longer be
  // laid out again: the re-flow would find neither the block kept before
  // the range nor the one after it, and make every block past the edit.
  if (!root_ || awaitingReflow_ || !edge.box) return;
  if (PVGoneRunBlock* run = pvGoneRunHolding(edge.box, edge.offset)) run->BringBack();
}

void PVDisplayLayout::BringRunsBack() {
  for (PVLayoutBlock* b = root_->FirstChild(); b;) {
    if (!b->IsGoneRun() || b->IsDetached()) {
      b = b->next;
      continue;
    }
    // The re-flow makes the spacer above the run again, and keeps the block above that.
    PVLayoutBlock* above = b->prev && b->prev->IsSpacer() ? b->prev->prev : b->prev;
    static_cast<PVGoneRunBlock*>(b)->BringBack();
    b = above ? above->next : root_->FirstChild();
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
  for (const PVLayoutBlock* b = root_ ? root_->FirstChild() : nullptr; b; b = b->next)
    count += b->IsGoneRun() && !b->IsDetached();
  return count;
}
