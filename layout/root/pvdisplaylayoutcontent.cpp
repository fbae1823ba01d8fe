// The records of paragraphs and tables far from the view in the display
// layout: a block record whose content is inline only, and whose lines
// went, lets the records of that content go, and so does a table record
// whose block let its cells go; they are built again when anything asks
// for them (laying the lines or the cells out again, locating a position,
// an edit).
#include "layout/root/pvdisplaylayout.h"

#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/flow/pvfloatedcontent.h"
#include "layout/flow/pvlayoutblock.h"
#include "layout/flow/pvpositions.h"
#include "layout/tables/pvtableblock.h"

namespace {

// No lines block's run begins in a list or anywhere inside its records.
bool holdsNoRunStart(PVBoxListHead& list) {
  if (list.GetLinesBlocks()) return false;
  for (PVLayoutBox* child = list.First(); child != &list; child = child->GetNext()) {
    if (child->GetLinesBlocks()) return false;
    PVBoxListHead* children = child->HasLetContentGo() ? nullptr : child->GetChildList();
    if (children && !holdsNoRunStart(*children)) return false;
  }
  return true;
}

// The content of a table record whose block let its cells go that may go:
// no caption laid out beside the cells (its lines show records of the
// table's content), no run beginning in it, and neither showing nor
// changing counters. The tag lines show the table's own node alone.
bool tableContentMayGo(const PVTableBlock& table) {
  auto* record = dynamic_cast<PVTableBox*>(table.record);
  if (!record || record->laidOutBlock != &table || !table.CellsGone() || record->HasLetContentGo() ||
      table.Caption() || pvTouchesCounters(*record))
    return false;
  for (PVBoxListHead* list : {static_cast<PVBoxListHead*>(&record->CaptionList()),
                              static_cast<PVBoxListHead*>(&record->HeaderList()), record->GetChildList(),
                              static_cast<PVBoxListHead*>(&record->FooterList())})
    if (!holdsNoRunStart(*list)) return false;
  return true;
}

bool isWithin(const PVLayoutBox* box, const PVLayoutBox* record) {
  for (; box; box = box->GetParent())
    if (box == record) return true;
  return false;
}

// The record whose content a run begun at a record's start shows first:
// down the first children while they are blocks (a section's title, the
// document's first paragraph).
PVLayoutBox* firstShownRecord(PVLayoutBox* record) {
  while (!record->HasLetContentGo()) {
    PVBoxListHead* children = record->GetChildList();
    PVLayoutBox* first = children && !children->IsEmpty() ? children->First() : nullptr;
    if (!first || !first->IsBlock()) break;
    record = first;
  }
  return record;
}

}  // namespace

PVContentRebuilder* PVDisplayLayout::Rebuilder() const {
  const auto* rootBox = dynamic_cast<const PVRootBox*>(&rootRecord_);
  return rootBox ? rootBox->GetRebuilder() : nullptr;
}

void PVDisplayLayout::LetFarContentGo() {
  const bool contentGoes = Rebuilder() && Rebuilder()->LetsContentGoAfterPaints();
  if (contentBands_.empty() || !root_ || root_->layoutInProgress || awaitingReflow_) {
    if (!contentGoes) contentBands_.clear();
    return;
  }
  // Only where lines went since the last time: the blocks there name the
  // records their runs begin in. The runs there go once their records'
  // content went.
  const std::vector<Band> bands = Joined(std::move(contentBands_));
  contentBands_.clear();
  if (contentGoes) LetContentGoWithin(*root_, 0, bands);
  LetRunsGoWithin(bands);
}

void PVDisplayLayout::LayOutLettingContentGo() {
  struct Letting {
    PVDisplayLayout& layout;
    ~Letting() {
      layout.lettingContentGo_ = false;
      layout.behind_.clear();
    }
  } letting{*this};
  lettingContentGo_ = Rebuilder() != nullptr;
  LayoutAll();
}

void PVDisplayLayout::LetContentGoBehind(PVLinesBlock& block) {
  // The layout is past the records where the runs before began only when
  // this block's run begins clean outside the records they showed first;
  // boxes carried into a run (tags waiting) may stand in the content of
  // the record before it. A run begun at a section's start (at its title)
  // waits for a run past the title, not past the section.
  if ((block.cleanStart || block.CarriesMargins()) && block.runStart.box)
    std::erase_if(behind_, [&](const PVLinesBlock* lines) {
      if (isWithin(block.runStart.box, firstShownRecord(lines->runStart.box))) return false;
      LetContentGoOf(*lines);
      return true;
    });
  if (block.LinesDropped() && block.runStart.box && !pvIsInsideCell(block.runStart.box) &&
      !Rebuilder()->ContentGoesWhole(*block.runStart.box))
    behind_.push_back(&block);
}

void PVDisplayLayout::LetContentGoOf(const PVLinesBlock& lines) {
  if (lines.LinesDropped() && !lines.IsDetached() && lines.runStart.box) LetContentGoAt(*lines.runStart.box);
}

void PVDisplayLayout::LetContentGoAt(PVLayoutBox& record) {
  // A run begins at the start of its record: the records its lines showed
  // begin there too, down the first children. (A run may begin at a
  // chapter's record: its whole content is not walked for it.)
  PVContentRebuilder& rebuilder = *Rebuilder();
  for (PVLayoutBox* at = &record; at && !at->HasLetContentGo() && at->GetKind() != kBoxTable;) {
    if (pvContentMayGo(*at, rebuilder)) {
      LetContentGoIfDropped(static_cast<PVElementBox&>(*at));
      return;
    }
    PVBoxListHead* children = at->GetChildList();
    at = children && !children->IsEmpty() ? children->First() : nullptr;
  }
}

void PVDisplayLayout::LetContentGoIfDropped(PVElementBox& record) {
  // No run begins inside the content: one lines block shows all of it, the
  // one whose run holds its first record. With that block's lines gone
  // nothing points into the content.
  PVLayoutBox* first = record.GetChildList()->First();
  const PVLayoutCursor start = pvLocateBoxStart(first, 0, true);
  const auto* lines = dynamic_cast<const PVLinesBlock*>(start.box ? pvBoxAt(start.box, start.offset) : nullptr);
  if (!lines || lines->IsDetached() || !lines->LinesDropped()) return;
  if (const PVLinesBlock* own = record.GetLinesBlocks(); own && (own != lines || own->nextInRecord)) return;
  record.LetContentGo();
}

void PVDisplayLayout::LetTableContentGo(PVTableBlock& table) {
  if (!Rebuilder() || !tableContentMayGo(table)) return;
  table.ForgetRowRecords();
  static_cast<PVTableBox*>(table.record)->LetContentGo();
}

void PVDisplayLayout::TableContentBuiltAgain(PVLayoutBox& record) {
  // Cells brought back mark their band as laid out again; a table that
  // stays without them names its band itself.
  auto* table = static_cast<PVTableBlock*>(static_cast<PVTableBox&>(record).laidOutBlock);
  if (!root_ || root_->layoutInProgress || !table || !table->CellsGone()) return;
  for (const PVLayoutBlock* up = table; up; up = up->parent)
    if (up->IsDetached()) return;
  PVInt32 x = 0, y = 0;
  pvOffsetInView(*table, *root_, &x, &y);
  contentBands_.push_back(Band{y, y + table->GetHeight()});
}
