#include "layout/root/pvdisplaylayout.h"

#include "layout/display/pvdisplay.h"
#include "layout/flow/pvfloatedcontent.h"
#include "layout/flow/pvflowformatter.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/display/pvpagelist.h"
#include "layout/flow/pvpositions.h"
#include "layout/root/pvchildwalk.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/tables/pvtableblock.h"
#include "layout/tables/pvtablecell.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr PVInt32 kRootInset = 8;
constexpr PVUInt16 kNoColor = 0xFFFF;

PVUInt16 backgroundOf(const PVLayoutBox& record) {
  const auto* color = pvStyleValueAs<PVStyleColorValue>(record.GetStyle().FindProperty(kPropBackgroundColor));
  return color ? color->GetColorIndex() : kNoColor;
}

bool holds(const PVLayoutBox* outer, const PVLayoutBox* inner) {
  for (; inner; inner = inner->GetParent())
    if (inner == outer) return true;
  return false;
}

// The record a block was made for: a lines block's run start, a box block's element.
const PVLayoutBox* recordOf(const PVLayoutBlock* block) {
  if (block->IsDetached()) return nullptr;  // its record may be gone
  if (const auto* lines = dynamic_cast<const PVLinesBlock*>(block)) return lines->runStart.box;
  if (const auto* box = dynamic_cast<const PVBoxBlock*>(block)) return box->record;
  return nullptr;
}

// The nearest block before or after that is not a spacer.
const PVLayoutBlock* neighbour(const PVLayoutBlock* block, bool after) {
  for (const PVLayoutBlock* b = after ? block->next : block->prev; b; b = after ? b->next : b->prev)
    if (!b->IsSpacer()) return b;
  return nullptr;
}

// A record holds no more records, those inside them counted too, than a
// small box does; counts them into a number. The records stand before the
// layout begins, where a box's blocks are still being made.
bool holdsFewRecords(PVLayoutBox& record, PVInt32* records) {
  constexpr PVInt32 kFewRecords = 256;
  // Content let go holds no records now.
  PVBoxListHead* children = record.HasLetContentGo() ? nullptr : record.GetChildList();
  if (!children) return true;
  for (PVLayoutBox* child = children->First(); child != children; child = child->GetNext())
    if (++*records > kFewRecords || !holdsFewRecords(*child, records)) return false;
  return true;
}

bool sameLineStarts(const PVLineArray& a, const PVLineArray& b) {
  if (a.Count() != b.Count()) return false;
  for (std::size_t i = 0; i < a.Count(); ++i)
    if (a.At(i).StartPosition() != b.At(i).StartPosition() || a.At(i).height != b.At(i).height) return false;
  return true;
}

}  // namespace

PVDisplayLayout::PVDisplayLayout(PVLayoutBox& rootRecord, PVDisplay& display, PVLayoutDisplay& view,
                                 PVDocument* document)
    : rootRecord_(rootRecord), display_(display), view_(view), document_(document), states_(display) {}

PVDisplayLayout::~PVDisplayLayout() = default;

PVInt32 PVDisplayLayout::RootWidth() const { return std::max<PVInt32>(view_.GetLayoutWidth() - 2 * kRootInset, 1); }

void PVDisplayLayout::PushRootStyle() { PushRootStyle(states_); }

void PVDisplayLayout::PushRootStyle(PVStyleStateStack& states) {
  states.Reset();
  states.Push(rootRecord_, RootWidth(), display_);
}

void PVDisplayLayout::LayoutAll() {
  awaitingReflow_ = false;
  root_ = std::make_unique<PVRootBlock>(kRootInset, RootWidth(), backgroundOf(rootRecord_));
  root_->layoutInProgress = true;
  root_->restorer = this;
  runsGoing_.reset();
  PushRootStyle();
  PVFlowFormatter formatter(display_);
  formatter.entityName = entityName_;
  formatter.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty_;
  // The paragraphs far below the part kept let go of their lines as the
  // layout goes, so that a large document never holds all its lines.
  Band kept;
  if (view_.GetKeptLinesArea(&kept.top, &kept.bottom)) {
    formatter.farBelowFrom = kept.bottom;
    formatter.farBelow = [this, &formatter](PVLinesBlock& block) {
      if (CanDropLines(block)) block.DropLines();
      if (!lettingContentGo_) return;
      LetContentGoBehind(block);
      LetRunsGoBehind(formatter, block);
    };
    formatter.farBelowTable = [this](PVTableBlock& table) {
      LetFarTableGo(table);
      // The formatter is done with the table's records.
      if (lettingContentGo_) LetTableContentGo(table);
    };
  }
  formatter.FormatChildren(&rootRecord_, root_.get(), states_);
  runsGoing_.reset();
  root_->layoutInProgress = false;
  undropped_.assign(1, Band{0, root_->GetHeight()});
  DropFarLines();
}

void PVDisplayLayout::Discard() {
  root_.reset();
  awaitingReflow_ = false;
}

void PVDisplayLayout::EnsureLaidOut() {
  // Blocks detached for an edit whose re-flow never came are laid out anew.
  if (!root_ || awaitingReflow_) LayoutAll();
}

PVRootBlock& PVDisplayLayout::GetRootBlock() {
  EnsureLaidOut();
  return *root_;
}

bool PVDisplayLayout::Relayout(PVLayoutBox* record, PVInt32 offset, bool) {
  if (!root_) {
    LayoutAll();
    return true;
  }
  root_->layoutInProgress = true;
  PushRootStyle();
  PVFlowFormatter formatter(display_);
  formatter.entityName = entityName_;
  formatter.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty_;
  const int result = record ? formatter.RelayoutAt(&rootRecord_, record, offset, *root_, states_) : 0;
  root_->layoutInProgress = false;
  // A re-flow that could not find its blocks never leaves a half layout.
  if (result == 0) LayoutAll();
  return result != 2;
}

bool PVDisplayLayout::RelayoutAtPosition(PVLayoutBox* record, PVInt32 offset) {
  return Relayout(record, offset, false);
}

bool PVDisplayLayout::RelayoutAtPositionJoined(PVLayoutBox* record, PVInt32 offset) {
  return Relayout(record, offset, true);
}

void PVDisplayLayout::RelayoutRange(const PVLayoutCursor& start, const PVLayoutCursor& end,
                                    const std::vector<PVLayoutBox*>& dirtyRecords) {
  if (!root_) {
    LayoutAll();
    return;
  }
  // A range inside one cell lays out that cell again.
  if (RelayoutCellRange(start, end)) {
    awaitingReflow_ = false;
    for (PVLayoutBox* record : dirtyRecords)
      if (root_) Relayout(record, 0, false);
    return;
  }
  // The blocks of the range are laid out again, never kept: their records
  // or styles changed.
  PVLayoutBlock* keptBefore = nullptr;
  if (!start.box || !end.box || !pvDetachBetween(start.box, start.offset, end.box, end.offset, *root_, &keptBefore)) {
    LayoutAll();
    return;
  }
  awaitingReflow_ = false;
  // Where the range's own records have no blocks (they were built anew) or
  // detached ones, the re-flow starts from the nearest block kept before
  // them, which finds the paragraph to restart at near the edit; a table
  // right before them is laid out again with them (the blocks above it
  // may have gone with a run, or be far above).
  PVLayoutCursor from = start;
  const PVLayoutCursor startBlock = pvLocateBoxStart(start.box, start.offset, true);
  const PVLayoutBlock* edited = startBlock.box ? pvBoxAt(startBlock.box, startBlock.offset) : nullptr;
  for (const PVLayoutBlock* b = edited && !edited->IsDetached() ? nullptr : keptBefore; b; b = b->prev) {
    if (b->IsDetached()) continue;
    if (const auto* table = dynamic_cast<const PVTableBlock*>(b); table && table->record) {
      from.Set(table->record, 0);
      break;
    }
    const auto* lines = dynamic_cast<const PVLinesBlock*>(b);
    if (!lines || !lines->runStart.box) continue;
    from = lines->runStart;
    break;
  }
  Relayout(from.box, from.offset, false);
  const PVLayoutBox* previous = nullptr;
  for (PVLayoutBox* record : dirtyRecords) {
    if (!root_) break;
    if (record == previous) {
      // No progress: only a full layout is sure to be right.
      LayoutAll();
      return;
    }
    previous = record;
    Relayout(record, 0, false);
  }
  // A block the re-flows did not reach would stay detached, unpainted.
  if (root_ && root_->HoldsDetachedBlock()) LayoutAll();
}

bool PVDisplayLayout::Paginate(PVPageList& pages) {
  // Pages split the lines of every block: no gone run stands among them.
  EnsureLaidOut();
  BringRunsBack();
  return root_->PaginateDocument(pages);
}

// ---- the line table

void PVDisplayLayout::LayOut() { LayoutAll(); }

PVInt32 PVDisplayLayout::GetTotalHeight() const {
  // The object is never made const: asking for the height lays out first.
  const_cast<PVDisplayLayout*>(this)->EnsureLaidOut();
  return root_->GetHeight();
}

void PVDisplayLayout::ForgetLines(const PVLayoutCursor& from, const PVLayoutCursor& to) {
  // The records of the range change or go next: the blocks that hold them
  // let go of them and wait for the re-flow of the replaced range.
  if (!root_) return;
  // The records may have changed already: a gone run met is not laid out
  // again but waits for the re-flow with the range's blocks.
  runsWait_ = true;
  struct RunsWait {
    bool& wait;
    ~RunsWait() { wait = false; }
  } runsWait{runsWait_};
  // A table that let its cells go is laid out again whole by the re-flow:
  // nothing of it is looked for.
  if (const PVTableBlock* gone = GoneTableOf(from); gone && gone == GoneTableOf(to)) {
    awaitingReflow_ = true;
    return;
  }
  // The block whose lines run into a range shows records that go with it:
  // it is not painted or kept either. It is found before the range's blocks
  // go, which would leave the block before them to be found (a join's range
  // begins at its first paragraph's start, whose block is the range's own).
  PVLayoutBlock* holding = nullptr;
  if (from.box && !(from == to)) {
    const PVLayoutCursor start = pvLocateBoxStart(from.box, from.offset, true);
    holding = pvBoxAt(start.box, start.offset);
  }
  const bool inOneCell = pvCellOf(from) && pvCellOf(from) == pvCellOf(to);
  if (!inOneCell && (!from.box || !to.box || !pvDetachBetween(from.box, from.offset, to.box, to.offset, *root_))) {
    Discard();
    return;
  }
  if (holding) holding->Detach();
  awaitingReflow_ = true;
}

void PVDisplayLayout::ReplaceLines(const PVLayoutCursor& from, const PVLayoutCursor& to,
                                   const std::vector<PVLayoutBox*>& changedCounters) {
  RelayoutRange(from, to, changedCounters);
}

bool PVDisplayLayout::IsBlockUnderRoot(PVLayoutBox* record) const {
  if (!record || !record->IsBlock() || pvIsInsideCell(record)) return false;
  const PVLayoutBox* up = record->GetParent();
  for (; up && up != &rootRecord_; up = up->GetParent())
    if (!up->IsBlock()) return false;
  return up == &rootRecord_;
}

bool PVDisplayLayout::BeginsBlockRecord(const PVLinesBlock& block) const {
  if (block.IsDetached() || block.HasFloatSets() || block.runStart.offset != 0) return false;
  return IsBlockUnderRoot(block.runStart.box);
}

bool PVDisplayLayout::StandsAlone(const PVLinesBlock& block) const {
  if (!BeginsBlockRecord(block)) return false;
  PVLayoutBox* record = block.runStart.box;
  // The content of the record's own box: the record makes that box again.
  if (const auto* box = dynamic_cast<const PVBoxBlock*>(block.parent); box && box->record == record) return false;
  for (const bool after : {false, true})
    if (const PVLayoutBlock* other = neighbour(&block, after); other && holds(record, recordOf(other))) return false;
  return true;
}

bool PVDisplayLayout::LaysOutAgainAlone(const PVLinesBlock& block) const {
  return block.freshRun && BeginsBlockRecord(block);
}

const PVBoxBlock* PVDisplayLayout::BoxLayingOutAgain(const PVLinesBlock& block) const {
  const auto* box = dynamic_cast<const PVBoxBlock*>(block.parent);
  if (!box || !box->cleanStart || box->IsDetached() || block.IsDetached() || block.HasFloatSets()) return nullptr;
  // A run that begins with an end tag starts at the list head of the
  // element the tag ends.
  const PVLayoutBox* start = block.runStart.box;
  if (start && start->GetKind() == kBoxListHead) start = static_cast<const PVBoxListHead*>(start)->GetOwner();
  return IsBlockUnderRoot(box->record) && holds(box->record, start) ? box : nullptr;
}

bool PVDisplayLayout::CanDropLines(const PVLinesBlock& block) const {
  if (block.LinesDropped()) return false;
  if (LaysOutAgainAlone(block)) return true;
  // Each block's lines laid out again walk the whole box: a large one (a
  // background around a whole book) keeps its lines.
  const PVBoxBlock* box = BoxLayingOutAgain(block);
  PVInt32 records = 0;
  return box && holdsFewRecords(*box->record, &records);
}

namespace {

// The block standing where a lines block stands in its box, among the
// children of the box that a walk of the box's record made again; null
// when the walk made other blocks than that one box (spacers aside) or
// other children in it.
PVLinesBlock* sameInBoxMadeAgain(const PVContainerBlock& made, const PVBoxBlock& box, const PVLinesBlock& block) {
  const PVBoxBlock* again = nullptr;
  for (const PVLayoutBlock* b = made.FirstChild(); b; b = b->next) {
    if (b->IsSpacer()) continue;
    if (again || !b->IsBox()) return nullptr;
    again = static_cast<const PVBoxBlock*>(b);
  }
  if (!again || again->record != box.record || again->GetHeight() != box.GetHeight()) return nullptr;
  PVLayoutBlock* found = nullptr;
  const PVLayoutBlock* kept = box.FirstChild();
  PVLayoutBlock* b = again->FirstChild();
  for (; kept && b; kept = kept->next, b = b->next)
    if (kept == &block) found = b;
  if (kept || b || !found || !found->IsLines()) return nullptr;
  return static_cast<PVLinesBlock*>(found);
}

}  // namespace

bool PVDisplayLayout::LayOutParagraph(const PVLinesBlock& block, Walk walk, PVStyleStateStack& states,
                                      PVLineArray* lines) {
  const PVBoxBlock* box = walk == Walk::kInBox ? static_cast<const PVBoxBlock*>(block.parent) : nullptr;
  PVLayoutBox* record = box ? box->record : block.runStart.box;
  std::vector<PVLayoutBox*> enclosing;
  for (PVLayoutBox* up = record->GetParent(); up != &rootRecord_; up = up->GetParent()) enclosing.push_back(up);
  PushRootStyle(states);
  for (auto it = enclosing.rbegin(); it != enclosing.rend(); ++it) states.Push(**it, block.availableWidth, display_);
  PVContainerBlock scratch;
  scratch.availableWidth = block.availableWidth;
  PVFlowFormatter formatter(display_);
  formatter.entityName = entityName_;
  formatter.tagsMakeLinesNonEmpty = tagsMakeLinesNonEmpty_;
  PVLinesBlock* made = nullptr;
  if (walk == Walk::kFirstLines) {
    made = formatter.FormatFirstLines(record, &scratch, states);
  } else if (box) {
    formatter.FormatRecord(record, &scratch, states);
    made = sameInBoxMadeAgain(scratch, *box, block);
  } else {
    formatter.FormatRecord(record, &scratch, states);
    for (PVLayoutBlock* b = scratch.FirstChild(); b; b = b->next) {
      if (b->IsSpacer() && b->GetHeight() == 0) continue;
      if (!b->IsLines() || made) return false;
      made = static_cast<PVLinesBlock*>(b);
    }
  }
  if (!made || made->runStart != block.runStart || made->HasFloatSets() || made->leftMargin != block.leftMargin ||
      made->rightMargin != block.rightMargin)
    return false;
  *lines = std::move(made->StoredLines());
  return true;
}

void PVDisplayLayout::GrowContainers(PVLayoutBlock& block, PVInt32 difference) {
  for (PVLayoutBlock* child = &block; child->parent; child = child->parent) {
    auto* container = static_cast<PVContainerBlock*>(child->parent);
    PVInt32 top = 0;
    const bool known = container->NearChildTop(child, &top);
    container->AdjustHeight(difference);
    if (known) container->RememberChildTop(child, top);
  }
}

bool PVDisplayLayout::ReflowParagraph(const PVLayoutCursor& at) {
  // A cell's lines are laid out again by the table formatter.
  if (!root_ || !at.box || pvIsInsideCell(at.box)) return false;
  const PVLayoutCursor start = pvLocateBoxStart(at.box, at.offset, true);
  auto* old = dynamic_cast<PVLinesBlock*>(pvBoxAt(start.box, start.offset));
  if (!old || !StandsAlone(*old) || !holds(old->runStart.box, at.box)) return false;
  PVLineArray made;
  if (!LayOutParagraph(*old, Walk::kWholeRecord, states_, &made)) return false;

  const PVInt32 difference = made.TotalHeight() - old->GetHeight();
  const bool sameStarts = !old->LinesDropped() && sameLineStarts(old->StoredLines(), made);
  old->StoredLines() = std::move(made);
  GrowContainers(*old, difference);
  // The typed line is repainted by the caller; the paragraph's other lines
  // are invalidated here when they broke anew.
  if (!sameStarts) {
    PVInt32 x = 0, y = 0;
    pvOffsetInView(*old, *root_, &x, &y);
    view_.InvalidateDocRect(PVDocRect{0, y, root_->ViewWidthOfRoot(), old->GetHeight()});
  }
  return true;
}

void PVDisplayLayout::RestoreLines(PVLinesBlock& block) {
  PVTableCellBlock* cell = CellLayingOutAgain(block);
  const bool restored = cell ? RestoreCellLines(*cell) : RestoreParagraphLines(block);
  assert(restored);
  if (restored) return;
  // The block stays as it is, painting nothing; only a layout in full is
  // sure to be right, and the next question makes it.
  awaitingReflow_ = true;
  view_.InvalidateDocRect(PVDocRect{0, 0, root_->ViewWidthOfRoot(), root_->GetHeight()});
}

bool PVDisplayLayout::RestoreParagraphLines(PVLinesBlock& block) {
  // A stack of its own: a question may come while the layout's stack is in use.
  PVStyleStateStack states(display_);
  PVLineArray made;
  const bool alone = LaysOutAgainAlone(block);
  if (!alone && !BoxLayingOutAgain(block)) return false;
  if (!LayOutParagraph(block, alone ? Walk::kFirstLines : Walk::kInBox, states, &made)) return false;
  assert(made.TotalHeight() == block.GetHeight());
  const PVInt32 difference = made.TotalHeight() - block.GetHeight();
  block.StoredLines() = std::move(made);
  GrowContainers(block, difference);
  PVInt32 x = 0, y = 0;
  pvOffsetInView(block, *root_, &x, &y);
  TakeUndropped(y, y + block.GetHeight());
  if (difference != 0) view_.InvalidateDocRect(PVDocRect{0, y, root_->ViewWidthOfRoot(), root_->GetHeight() - y});
  return true;
}

void PVDisplayLayout::TakeUndropped(PVInt32 top, PVInt32 bottom) {
  for (Band& band : undropped_) {
    if (top > band.bottom || bottom < band.top) continue;
    band.top = std::min(band.top, top);
    band.bottom = std::max(band.bottom, bottom);
    return;
  }
  undropped_.push_back(Band{top, bottom});
}

std::vector<PVDisplayLayout::Band> PVDisplayLayout::Joined(std::vector<Band> bands) {
  std::erase_if(bands, [](const Band& band) { return band.IsEmpty(); });
  std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.top < b.top; });
  std::vector<Band> joined;
  for (const Band& band : bands) {
    if (!joined.empty() && band.top <= joined.back().bottom)
      joined.back().bottom = std::max(joined.back().bottom, band.bottom);
    else
      joined.push_back(band);
  }
  return joined;
}

void PVDisplayLayout::DropFarLines() {
  Band kept;
  if (!root_ || root_->layoutInProgress || !view_.GetKeptLinesArea(&kept.top, &kept.bottom)) return;
  // One walk from the top serves every band.
  const std::vector<Band> within = Joined(undropped_);
  if (!within.empty()) DropLinesOutside(*root_, 0, within, kept);
  contentBands_.insert(contentBands_.end(), within.begin(), within.end());
  undropped_.assign(1, Band{std::max(kept.top, 0), std::min(kept.bottom, root_->GetHeight())});
}

void PVDisplayLayout::DropLinesOutside(PVLayoutBlock& block, PVInt32 y, const std::vector<Band>& within,
                                       const Band& kept) {
  if (auto* lines = dynamic_cast<PVLinesBlock*>(&block)) {
    const bool outside = y + lines->GetHeight() <= kept.top || y >= kept.bottom;
    if (outside && CanDropLines(*lines)) lines->DropLines();
    return;
  }
  if (auto* table = dynamic_cast<PVTableBlock*>(&block)) {
    DropCellLinesOutside(*table, y, within, kept);
    return;
  }
  pvForEachChildMeeting(block, y, within, [&](PVLayoutBlock& child, PVInt32 top) {
    // A band wholly inside the part kept holds nothing to drop.
    if (top < kept.top || top + child.GetHeight() > kept.bottom) DropLinesOutside(child, top, within, kept);
  });
}

void PVDisplayLayout::LetContentGoWithin(PVLayoutBlock& block, PVInt32 y, const std::vector<Band>& bands) {
  if (auto* lines = dynamic_cast<PVLinesBlock*>(&block)) {
    LetContentGoOf(*lines);
    return;
  }
  // The content of table cells keeps its records; a table that let its
  // cells go lets them all go.
  if (auto* table = dynamic_cast<PVTableBlock*>(&block)) {
    LetTableContentGo(*table);
    return;
  }
  pvForEachChildMeeting(block, y, bands,
                      [&](PVLayoutBlock& child, PVInt32 top) { LetContentGoWithin(child, top, bands); });
}

bool PVDisplayLayout::DroppedBlockExtent(const PVLayoutCursor& at, PVLineExtent* extent) {
  EnsureLaidOut();
  if (!at.box || pvTableOfRowPosition(at)) return false;
  // A table that let its cells go answers for the position as a whole:
  // its cells come back with the edit's re-layout, once the records
  // follow the text.
  if (const PVTableBlock* table = GoneTableOf(at)) {
    PVInt32 x = 0, y = 0;
    table->OffsetInRoot(&x, &y);
    const PVInt32 left = x + table->TableLeft();
    *extent = PVLineExtent{left, left + table->tableWidth, y, table->GetHeight()};
    return true;
  }
  // So does a gone run: the question may come before the records follow
  // the text, when the run cannot be laid out again.
  if (GoneRunExtent(at, extent)) return true;
  const PVLayoutCursor start = pvLocateBoxStart(at.box, at.offset, true);
  const auto* lines = dynamic_cast<const PVLinesBlock*>(pvBoxAt(start.box, start.offset));
  if (!lines || lines->IsDetached() || !lines->LinesDropped()) return false;
  PVInt32 x = 0, y = 0;
  pvOffsetInView(*lines, *root_, &x, &y);
  *extent = PVLineExtent{x + lines->leftMargin, x + lines->availableWidth - lines->rightMargin, y, lines->GetHeight()};
  return true;
}

bool PVDisplayLayout::Remeasure(const PVLayoutCursor& at) {
  // The paragraph is laid out again below in any case: dropped lines are
  // not laid out for the question where the line was.
  PVLineExtent dropped;
  LineAt line;
  const PVInt32 top = DroppedBlockExtent(at, &dropped) ? dropped.top : FindLine(at, false, &line) ? line.lineTop : 0;
  const PVInt32 before = root_->GetHeight();
  if (!ReflowParagraph(at) && !RelayoutEditedCell(at)) RelayoutAtPosition(at.box, at.offset);
  // Everything below a line whose paragraph changed its height moved.
  const PVInt32 after = root_->GetHeight();
  if (after != before) view_.InvalidateDocRect(PVDocRect{0, top, root_->ViewWidthOfRoot(), std::max(before, after) - top});
  return true;
}

bool PVDisplayLayout::CharInserted(const PVLayoutCursor& at) { return Remeasure(at); }

bool PVDisplayLayout::CharDeleted(const PVLayoutCursor& at) { return Remeasure(at); }

bool PVDisplayLayout::FindLine(const PVLayoutCursor& at, bool preferPrevious, LineAt* out) {
  EnsureLaidOut();
  if (!at.box) return false;
  if (const PVTableBlock* table = pvTableOfRowPosition(at)) return FindRowPosition(*table, at, preferPrevious, out);
  const PVLayoutCursor start = pvLocateBoxStart(at.box, at.offset, !preferPrevious);
  const auto* lines = dynamic_cast<const PVLinesBlock*>(pvBoxAt(start.box, start.offset));
  if (!lines || lines->IsDetached()) return false;
  const PVInt32 steps = pvCountSteps(start, at);
  const PVLineArray::Found found = lines->Lines().FindLine(steps, preferPrevious, display_);
  if (!found.line) return false;
  PVInt32 bx = 0, by = 0;
  pvOffsetInView(*lines, *root_, &bx, &by);
  out->block = lines;
  out->lineLeft = bx + lines->leftMargin;
  out->x = out->lineLeft + found.x;
  out->y = by + found.y;
  out->caretHeight = found.caretHeight;
  out->lineTop = by + found.lineTop;
  out->lineHeight = found.lineHeight;
  PVInt32 right = out->lineLeft + found.line->contentOffset;
  for (const PVInlineBox* box = found.line->firstBox.get(); box; box = box->next.get()) right += box->width;
  out->contentRight = right;
  return true;
}

bool PVDisplayLayout::FindRowPosition(const PVTableBlock& table, const PVLayoutCursor& at, bool after,
                                      LineAt* out) {
  PVTablePoint point;
  if (!table.RowPositionPoint(at, after, &point)) return false;
  PVInt32 bx = 0, by = 0;
  table.OffsetInRoot(&bx, &by);
  out->block = nullptr;
  out->x = bx + point.x;
  out->y = by + point.y;
  out->caretHeight = point.height;
  out->lineTop = out->y;
  out->lineHeight = point.height;
  out->lineLeft = bx + table.TableLeft();
  out->contentRight = out->lineLeft + table.tableWidth;
  return true;
}

bool PVDisplayLayout::GetLineExtent(const PVLayoutCursor& at, PVLineExtent* extent) {
  // Typing asks before its records follow the text, when dropped lines
  // cannot be laid out again: the paragraph answers for its line then.
  if (DroppedBlockExtent(at, extent)) return true;
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *extent = PVLineExtent{line.lineLeft, std::max(line.contentRight, line.lineLeft), line.lineTop, line.lineHeight};
  return true;
}

bool PVDisplayLayout::PositionToPoint(const PVLayoutCursor& at, bool after, const PVHitInfo*, PVInt32* x, PVInt32* y,
                                      PVInt32* height) {
  LineAt line;
  if (!FindLine(at, after, &line)) return false;
  *x = line.x;
  *y = line.y;
  *height = line.caretHeight;
  return true;
}

bool PVDisplayLayout::GetLineBoundary(const PVLayoutCursor& at, bool start, bool after, PVInt32* x,
                                      PVLayoutCursor* out, bool* atEnd) {
  EnsureLaidOut();
  if (!at.box) return false;
  const PVLayoutCursor found = pvLineStartOrEnd(at.box, at.offset, !start, display_);
  LineAt line;
  if (!FindLine(found, !start || after, &line)) return false;
  *out = found;
  *x = line.x;
  *atEnd = found.box == rootRecord_.GetChildList();
  return true;
}

bool PVDisplayLayout::GetNeighbourLine(PVInt32 x, const PVLayoutCursor& at, bool up, PVLayoutCursor* out) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  const PVInt32 edge = up ? line.lineTop - 1 : line.lineTop + line.lineHeight;
  const PVInt32 height = root_->GetHeight();
  if (edge < 0 || edge >= height) return false;
  // Whether a position a hit found lies on a line beyond this one.
  const auto beyond = [&](const PVLayoutCursor& found, bool atEnd) {
    LineAt landed;
    return !FindLine(found, atEnd, &landed) || (up ? landed.lineTop < line.lineTop : landed.lineTop > line.lineTop);
  };
  const auto landsBeyond = [&](PVInt32 distance, PVLayoutCursor* found) {
    PVHitInfo hit;
    bool atEnd = false;
    return pvPointToPosition(*root_, x, up ? edge - distance : edge + distance, found, &atEnd, &hit, display_) &&
           beyond(*found, atEnd);
  };
  PVHitInfo hit;
  bool atEnd = false;
  if (!pvPointToPosition(*root_, x, edge, out, &atEnd, &hit, display_)) return false;
  if (beyond(*out, atEnd)) return true;
  // The edge lies in a margin, whose nearer half a hit hands to the line's
  // own block: the distance doubles until a hit lands beyond, then halves
  // back to the nearest distance that does, which finds the next line.
  const PVInt32 room = up ? edge : height - 1 - edge;
  PVInt32 near = 0, far = 1;
  PVLayoutCursor found;
  for (; far < room && !landsBeyond(far, &found); far *= 2) near = far;
  if (far >= room) {
    // Nothing beyond short of the document's end but perhaps at it; else
    // the edge's hit answers, as the caret's own line.
    far = room;
    if (far <= near || !landsBeyond(far, &found)) return true;
  }
  while (far - near > 1) {
    const PVInt32 middle = near + (far - near) / 2;
    PVLayoutCursor between;
    if (landsBeyond(middle, &between)) {
      far = middle;
      found = between;
    } else {
      near = middle;
    }
  }
  *out = found;
  return true;
}

bool PVDisplayLayout::GetNodeStartPoint(const PVNode* node, PVInt32* x, PVInt32* y) {
  PVNode* parent = nullptr;
  PVUInt32 offset = 0;
  PVLayoutCursor at;
  if (!pvNodeStartOf(node, &parent, &offset) || !rootRecord_.Locate(parent, offset, &at)) return false;
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *x = line.x;
  *y = line.y;
  return true;
}

void PVDisplayLayout::HitTest(PVInt32 x, PVInt32 y, PVHitInfo* hit, PVLayoutCursor* at, bool* belowLast) {
  EnsureLaidOut();
  *belowLast = y >= root_->GetHeight();
  bool atEnd = false;
  if (pvPointToPosition(*root_, x, y, at, &atEnd, hit, display_)) return;
  at->Set(rootRecord_.GetChildList(), 0);
  *hit = PVHitInfo{};
  hit->kind = kHitBeyondLine;
}

bool PVDisplayLayout::GetCellRect(const PVLayoutBox& cell, PVDocRect* rect) {
  EnsureLaidOut();
  PVLayoutBox* up = cell.GetParent();
  while (up && up->GetKind() != kBoxTable) up = up->GetParent();
  auto* record = static_cast<PVTableBox*>(up);
  auto* table = record ? static_cast<PVTableBlock*>(record->laidOutBlock) : nullptr;
  if (!table || table->IsDetached()) return false;
  for (PVInt32 r = 0; r < table->RowCount(); ++r) {
    for (PVInt32 c = 0; c < table->ColumnCount(); ++c) {
      const PVTableCellBlock* block = table->CellAt(r, c);
      if (!block || block->record != &cell) continue;
      PVInt32 x = 0, y = 0;
      block->OffsetInRoot(&x, &y);
      const PVCellSides spacing = block->Spacing();
      *rect = PVDocRect{x + spacing.left, y + spacing.top, block->SpanWidth() - spacing.left - spacing.right,
                        block->SpanHeight() - spacing.top - spacing.bottom};
      return true;
    }
  }
  return false;
}

namespace {

// The table block laid out for a table node, searched through the blocks
// under a block: containers' children, tables' captions and cells.
PVTableBlock* findTable(PVLayoutBlock* block, const PVNode* node) {
  if (!block) return nullptr;
  if (auto* table = dynamic_cast<PVTableBlock*>(block)) {
    if (table->record && table->record->GetNode() == node) return table;
    if (PVTableBlock* found = findTable(table->Caption(), node)) return found;
    // Cells let go held no tables.
    if (table->CellsGone()) return nullptr;
    for (PVInt32 r = 0; r < table->RowCount(); ++r)
      for (PVInt32 c = 0; c < table->ColumnCount(); ++c)
        if (PVTableBlock* found = findTable(table->CellAt(r, c), node)) return found;
    return nullptr;
  }
  if (auto* container = dynamic_cast<PVContainerBlock*>(block))
    for (PVLayoutBlock* child = container->FirstChild(); child; child = child->next)
      if (PVTableBlock* found = findTable(child, node)) return found;
  return nullptr;
}

}  // namespace

PVTableBlock* PVDisplayLayout::FindTableBlock(const PVNode* table, PVInt32* x, PVInt32* y) {
  EnsureLaidOut();
  PVTableBlock* found = table ? findTable(root_.get(), table) : nullptr;
  if (found) found->OffsetInRoot(x, y);
  return found;
}

bool PVDisplayLayout::GetCaretTop(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *x = line.x;
  *y = line.y;
  return true;
}

bool PVDisplayLayout::GetCaretBottom(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) {
  LineAt line;
  if (!FindLine(at, false, &line)) return false;
  *x = line.x;
  *y = line.y + line.caretHeight;
  return true;
}

void PVDisplayLayout::Paint(const PVDocRect& rect) {
  EnsureLaidOut();
  const PVClipRect clip{rect.left, rect.top, rect.width, rect.height};
  root_->Paint(0, 0, clip, clip, display_);
  // Once the view moved well away from where lines were last kept, those
  // it left go (a quarter of the part kept: not at every notch of a wheel).
  Band kept;
  if (!view_.GetKeptLinesArea(&kept.top, &kept.bottom)) return;
  const PVInt32 slack = (kept.bottom - kept.top) / 4;
  const auto strays = [&](const Band& band) {
    return !band.IsEmpty() && (band.top < kept.top - slack || band.bottom > kept.bottom + slack);
  };
  if (std::any_of(undropped_.begin(), undropped_.end(), strays)) DropFarLines();
}

void PVDisplayLayout::ForwardNode(PVNode* node) {
  // The node's lines are painted again with the next paint.
  PVNode* parent = nullptr;
  PVUInt32 offset = 0;
  PVLayoutCursor start, end;
  if (!node || !pvNodeStartOf(node, &parent, &offset) || !rootRecord_.Locate(parent, offset, &start) ||
      !rootRecord_.Locate(parent, offset + 1, &end))
    return;
  LineAt first, last;
  if (!FindLine(start, false, &first)) return;
  if (!FindLine(end, true, &last)) last = first;
  const PVInt32 bottom = std::max(first.lineTop + first.lineHeight, last.lineTop + last.lineHeight);
  view_.InvalidateDocRect(PVDocRect{0, first.lineTop, root_->ViewWidthOfRoot(), bottom - first.lineTop});
}
