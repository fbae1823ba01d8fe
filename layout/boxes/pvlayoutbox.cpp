/*
 * Keeps the links of the layout tree. Children form a ring through an embedded list head, and one
 * tagged word, up_, leads a record to its list and a head to its owner, so finding a parent takes
 * two steps. The low bits of that word also say whether a side table has an entry for the record,
 * which spares most lookups. A list owns its records: appending takes them over and clearing
 * deletes them.
 */
#include "layout/boxes/pvlayoutbox.h"

#include "layout/boxes/pvboxstyleholds.h"
#include "layout/boxes/pvpointertable.h"
#include "layout/flow/pvlayoutblock.h"
#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"

namespace {

// The first lines block of each record flagged as a run start. Records are
// laid out on one thread; the table outlives every record, static ones too.
PVPointerTable& runStarts() {
  static auto* table = new PVPointerTable;
  return *table;
}

// The gone run of each record flagged as its start.
PVPointerTable& goneRuns() {
  static auto* table = new PVPointerTable;
  return *table;
}

}  // namespace

// Each ForgetRecord call has to take its block off this record, since the loop reads the first
// block anew until there is none.
PVLayoutBox::~PVLayoutBox() {
  // Lines blocks still made for the record let go of it.
  while (PVLinesBlock* first = GetLinesBlocks()) first->ForgetRecord();
  if (PVGoneRunBlock* run = GetGoneRun()) run->ForgetRecord();
}

PVLinesBlock* PVLayoutBox::GetLinesBlocks() const {
  return (up_ & kRunStartFlag) ? static_cast<PVLinesBlock*>(runStarts().Find(this)) : nullptr;
}

void PVLayoutBox::SetLinesBlocks(PVLinesBlock* first) {
  // Clearing what was never set leaves the table alone. Otherwise the table entry and the flag
  // change together, as the getter trusts the flag before it looks.
  if (!first && !(up_ & kRunStartFlag)) return;
  runStarts().Set(this, first);
  up_ = first ? up_ | kRunStartFlag : up_ & ~kRunStartFlag;
}

PVGoneRunBlock* PVLayoutBox::GetGoneRun() const {
  return (up_ & kGoneRunFlag) ? static_cast<PVGoneRunBlock*>(goneRuns().Find(this)) : nullptr;
}

void PVLayoutBox::SetGoneRun(PVGoneRunBlock* run) {
  if (!run && !(up_ & kGoneRunFlag)) return;
  goneRuns().Set(this, run);
  up_ = run ? up_ | kGoneRunFlag : up_ & ~kGoneRunFlag;
}

const PVStyle& PVLayoutBox::EmptyStyle() {
  static const PVStyle empty;
  return empty;
}

PVStyledLayoutBox::PVStyledLayoutBox(std::shared_ptr<const PVStyle> style) : style_(pvHoldBoxStyle(std::move(style))) {}

PVStyledLayoutBox::~PVStyledLayoutBox() { pvReleaseBoxStyle(style_); }

void PVStyledLayoutBox::SetStyle(std::shared_ptr<const PVStyle> style) {
  // The new style is held before the old one is released, so setting the style already in use
  // never drops its last hold in between.
  const PVStyle* const held = pvHoldBoxStyle(std::move(style));
  pvReleaseBoxStyle(style_);
  style_ = held;
}

PVLayoutBox* PVLayoutBox::GetParent() const {
  const PVBoxListHead* list = GetOwnerList();
  return list ? list->GetOwner() : nullptr;
}

PVLayoutBox* PVLayoutBox::GetHolder() const {
  return (up_ & kHeadFlag) ? reinterpret_cast<PVLayoutBox*>(up_ & ~kFlags) : GetParent();
}

bool PVLayoutBox::GetPosition(PVUInt32, PVNode**, PVUInt32*) const { return false; }

bool PVLayoutBox::Locate(const PVNode*, PVUInt32, PVLayoutCursor*) { return false; }

void PVLayoutBox::InsertBefore(PVLayoutBox* before) {
  // Leaving the old list comes first: it may change the target's prev_, which is read below, and
  // it clears the old list from up_.
  Unlink();
  PVBoxListHead* list = (before->up_ & kHeadFlag) ? static_cast<PVBoxListHead*>(before) : before->GetOwnerList();
  // The block flags survive the move because the side tables are keyed by the record, not by its
  // list.
  up_ = reinterpret_cast<std::uintptr_t>(list) | (up_ & kBlockFlags);
  prev_ = before->prev_;
  next_ = before;
  prev_->next_ = this;
  before->prev_ = this;
}

void PVLayoutBox::Unlink() {
  // A null next_ marks a record in no list, so unlinking twice does nothing.
  if ((up_ & kHeadFlag) || !next_) return;
  prev_->next_ = next_;
  next_->prev_ = prev_;
  next_ = prev_ = nullptr;
  up_ &= kBlockFlags;
}

PVBoxListHead::PVBoxListHead(PVLayoutBox* owner) {
  // An empty ring points to itself, so linking and unlinking need no null checks at either end.
  next_ = this;
  prev_ = this;
  // The owner's address must have its low three bits clear, as they carry flags.
  up_ = reinterpret_cast<std::uintptr_t>(owner) | kHeadFlag;
}

PVBoxListHead::~PVBoxListHead() { Clear(); }

PVLayoutBox* PVBoxListHead::Append(std::unique_ptr<PVLayoutBox> box) {
  PVLayoutBox* raw = box.release();
  raw->InsertBefore(this);
  return raw;
}

void PVBoxListHead::Clear() {
  while (!IsEmpty()) {
    PVLayoutBox* first = First();
    // The destructor does not unlink, so the record leaves the ring first; otherwise the head
    // would still point to freed memory.
    first->Unlink();
    delete first;
  }
}

bool PVBoxListHead::LocateInChildren(const PVNode* node, PVUInt32 offset, PVLayoutCursor* out) {
  for (PVLayoutBox* child = First(); child != this; child = child->GetNext())
    if (child->Locate(node, offset, out)) return true;
  return false;
}

bool PVBoxListHead::LocateInContentOf(const PVNode* element, const PVNode* node, PVUInt32 offset,
                                      PVLayoutCursor* out) {
  // The node must be the element or lie inside it, since the child found towards it is used
  // unchecked. For a position inside the child anchored at 2, the place is 2, and children
  // anchored at 0 and 1 can be skipped.
  const PVUInt32 place = node == element ? offset : element->ChildTowards(node)->GetAnchor();
  for (PVLayoutBox* child = First(); child != this; child = child->GetNext())
    if (!child->LiesBefore(element, place) && child->Locate(node, offset, out)) return true;
  return false;
}

bool PVSectionListHead::GetPosition(PVUInt32 a, PVNode** node, PVUInt32* offset) const {
  if (!listNode) return PVBoxListHead::GetPosition(a, node, offset);
  PVNode* parent = nullptr;
  PVUInt32 at = 0;
  // A list node anchored at 4 in its parent gives offset 5 there. One without a parent gives false
  // and leaves the outputs untouched.
  if (!pvNodeStartOf(listNode, &parent, &at)) return false;
  *node = parent;
  *offset = at + 1;
  return true;
}

bool PVBoxListHead::GetPosition(PVUInt32, PVNode** node, PVUInt32* offset) const {
  // The owner must not be null here; only its node may be.
  PVNode* ownerNode = GetOwner()->GetNode();
  if (!ownerNode) return false;
  *node = ownerNode;
  *offset = ownerNode->GetLength();
  return true;
}

bool pvNodeStartOf(const PVNode* node, PVNode** parent, PVUInt32* offset) {
  if (!node || !node->GetParent()) return false;
  *parent = node->GetParent();
  *offset = node->GetAnchor();
  return true;
}
