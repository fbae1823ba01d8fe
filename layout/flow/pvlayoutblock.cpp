/*
 * Lays out a tree of vertically stacked blocks, and paints, hit-tests and paginates it by walking
 * the children and summing their heights. Containers keep doubly linked children, a running total
 * height and a remembered child top that shortens later walks. Lines blocks and gone runs may have
 * given up their contents; when they are needed, the restorer found at the root brings them back,
 * which can change the children in the middle of a walk. Floats, carried margins and detached
 * blocks are kept in tables keyed by block address, so blocks without them need only a flag.
 */
#include "layout/flow/pvlayoutblock.h"

#include "layout/boxes/pvpointertable.h"
#include "layout/display/pvdisplay.h"
#include "layout/display/pvpagelist.h"
#include "base/core/pvmessages.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace {

constexpr PVUInt16 kNoColor = 0xFFFF;
constexpr PVUInt32 kPageHeightRefused = 9860;

}  // namespace

// Right and bottom edges are exclusive, so rectangles that merely touch do not meet: a clip from 0
// to 10 and a rectangle starting at 10 give false. On false, out is left as it was; a width or
// height of zero or less also ends there.
bool PVClipRect::Intersect(PVInt32 left, PVInt32 top, PVInt32 w, PVInt32 h, PVClipRect* out) const {
  const PVInt32 l = std::max(x, left), t = std::max(y, top);
  const PVInt32 r = std::min(Right(), left + w), b = std::min(Bottom(), top + h);
  if (r <= l || b <= t) return false;
  *out = PVClipRect{l, t, r - l, b - t};
  return true;
}

void pvFillClipped(PVDisplay& display, const PVClipRect& clip, PVInt32 x, PVInt32 y, PVInt32 w, PVInt32 h) {
  PVClipRect common;
  if (clip.Intersect(x, y, w, h, &common)) display.FillBackground(common.x, common.y, common.width, common.height);
}

// ---- PVLayoutBlock

bool PVLayoutBlock::HitTest(PVInt32, PVInt32, PVBlockHit*, PVDisplay&) { return false; }

void PVLayoutBlock::Paginate(PVPageWalk& walk) { walk.PlaceUnsplittable(GetHeight()); }

namespace {

// The blocks detached and not yet deleted, of every layout. Blocks are laid
// out on one thread; the set outlives every block, static ones too.
std::unordered_set<const PVLayoutBlock*>& detachedBlocks() {
  static auto* blocks = new std::unordered_set<const PVLayoutBlock*>;
  return *blocks;
}

// The floats of the blocks beside floats; like the set above, it outlives
// every block.
PVPointerTable& floatsOfBlocks() {
  static auto* table = new PVPointerTable;
  return *table;
}

// The margins the blocks carry (PVLayoutBlock::CarriedMargins), two floats
// packed in the value's word; margins of nothing take no entry.
PVPointerTable& carriedMarginsOfBlocks() {
  static auto* table = new PVPointerTable;
  return *table;
}

static_assert(sizeof(PVLayoutBlock::CarriedMargins) <= sizeof(void*), "carried margins fit in a table's value");

}  // namespace

// The tables are keyed by address, so entries must go with the block: another block allocated at
// the same address would otherwise inherit them. The floats are deleted before their entry is
// cleared, because FloatsBeside finds them through it.
PVLayoutBlock::~PVLayoutBlock() {
  if (detached_) detachedBlocks().erase(this);
  if (hasFloats_) {
    delete FloatsBeside();
    floatsOfBlocks().Set(this, nullptr);
  }
  if (carriesMargins_) carriedMarginsOfBlocks().Set(this, nullptr);
}

PVLayoutBlock::CarriedMargins PVLayoutBlock::GetCarriedMargins() const {
  CarriedMargins margins;
  if (!carriesMargins_) return margins;
  const void* value = carriedMarginsOfBlocks().Find(this);
  std::memcpy(static_cast<void*>(&margins), &value, sizeof margins);
  return margins;
}

void PVLayoutBlock::SetCarriedMargins(const CarriedMargins& margins) {
  carriesMargins_ = true;
  // Starting from null defines the bytes the margins do not cover. Zero margins pack into a null
  // word, the same value the destructor sets to drop an entry, and a null word unpacks to zero
  // margins again.
  void* value = nullptr;
  std::memcpy(&value, &margins, sizeof margins);
  carriedMarginsOfBlocks().Set(this, value);
}

const PVLayoutBlock::Floats* PVLayoutBlock::FloatsBeside() const {
  return hasFloats_ ? static_cast<const Floats*>(floatsOfBlocks().Find(this)) : nullptr;
}

const PVFloatSet& PVLayoutBlock::NoFloats() {
  static const PVFloatSet none;
  return none;
}

void PVLayoutBlock::SetFloats(const PVFloatSet& left, const PVFloatSet& right) {
  auto floats = std::make_unique<Floats>(Floats{left, right});
  const Floats* old = FloatsBeside();
  // The new pair is in the table before the old one is deleted, so the table never points at a
  // freed pair. The unique_ptr lets go only after Set returns, which keeps the pair owned should
  // Set throw.
  floatsOfBlocks().Set(this, floats.get());
  floats.release();
  delete old;
  hasFloats_ = true;
}

// The flag makes a second call do nothing, so DetachBody runs once per block. The block stays
// linked to its parent, which HoldsDetachedBlock relies on.
void PVLayoutBlock::Detach() {
  if (detached_) return;
  detached_ = true;
  detachedBlocks().insert(this);
  DetachBody();
}

void PVLayoutBlock::PaintIfReady(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) {
  if (detached_ || layoutInProgress) return;
  Paint(x, y, clip, clip, display);
}

// Adds to what the caller put in x and y, so both must be initialised. With a child 10 down in a
// box of border 1, itself 20 down in a root of inset 4, y grows by 10 + 1 + 20 + 4 = 35.
void PVLayoutBlock::OffsetInRoot(PVInt32* x, PVInt32* y) const {
  for (const PVLayoutBlock* b = this; b->parent; b = b->parent) b->parent->GetChildOffset(b, x, y);
}

PVInt32 PVLayoutBlock::ViewWidth() const {
  const PVLayoutBlock* top = this;
  while (top->parent) top = top->parent;
  // A subtree not hung under a root has no view to ask, so its topmost block's own width stands
  // in.
  if (const auto* root = dynamic_cast<const PVRootBlock*>(top)) return root->ViewWidthOfRoot();
  return top->availableWidth;
}

PVLinesRestorer* PVLayoutBlock::RootRestorer() const {
  const PVLayoutBlock* top = this;
  while (top->parent) top = top->parent;
  const auto* root = dynamic_cast<const PVRootBlock*>(top);
  // Null when the topmost block is not a root; Lines and BringBack both handle that case.
  return root ? root->restorer : nullptr;
}

void PVLayoutBlock::PaintFloats(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) const {
  // Every block beside a float shares it: it is drawn once, by the block
  // its top lies in, or by the first block painted when it began above.
  const PVInt32 blockTop = display.yOrigin + y;
  ForEachFloat([&](const PVFloatList::Entry& e, PVInt32 fx, PVInt32 fy) {
    const bool startsHere = fy >= 0 && fy < GetHeight();
    // Take a float beginning above two blocks whose tops are at 100 and 140, with the clip
    // starting at 120. The block at 100 draws it; the one at 140 lies below the clip's top and
    // leaves it alone.
    const bool startsAbove = fy < 0 && blockTop <= clip.y;
    PVClipRect common;
    const PVInt32 left = display.xOrigin + x + fx, top = blockTop + fy;
    if ((startsHere || startsAbove) && clip.Intersect(left, top, e.Width(), e.Height(), &common))
      e.object->Draw(left, top, e.Width(), e.Height(), display);
    return false;
  });
}

bool PVLayoutBlock::HitFloats(PVInt32 x, PVInt32 y, PVHitInfo* hit) const {
  bool found = false;
  ForEachFloat([&](const PVFloatList::Entry& e, PVInt32 fx, PVInt32 fy) {
    const PVFloatObject& o = *e.object;
    // The float's margins are not part of the target. With fx 10, a width of 50 and side margins
    // of 4, x from 14 to 55 hits, yet the hit reports the full box, margins included.
    if (x < fx + o.Margin(0) || x >= fx + e.Width() - o.Margin(2) || y < fy + o.Margin(1) ||
        y >= fy + e.Height() - o.Margin(3))
      return false;
    *hit = PVHitInfo{};
    hit->kind = kHitFloat;
    hit->x = fx;
    hit->y = fy;
    hit->width = e.Width();
    hit->height = e.Height();
    hit->node = o.Node();
    hit->flag = o.Flag();
    found = true;
    return true;
  });
  return found;
}

void PVLayoutBlock::FillSides(PVInt32 left, PVInt32 right, PVInt32 y, PVInt32 height, const PVClipRect& clip,
                              PVDisplay& display) const {
  // A left edge at or before 0, or a right edge at or past the view's width, gives an empty
  // rectangle, which the clip test drops.
  pvFillClipped(display, clip, 0, y, left, height);
  pvFillClipped(display, clip, right, y, ViewWidth() - right, height);
}

// ---- PVContainerBlock

bool PVContainerBlock::HoldsDetachedBlock() const {
  for (const PVLayoutBlock* detached : detachedBlocks()) {
    const PVLayoutBlock* up = detached->parent;
    while (up && up != this && up->IsBox()) up = up->parent;
    if (up == this) return true;
  }
  return false;
}

// Unlinks the children strictly between after and before; null stands for the start or the end.
// The chain comes back with its inner links intact, its outer links and parents null, and the
// caller now holds it. Null means there was nothing between the two.
PVLayoutBlock* PVContainerBlock::RemoveChildren(PVLayoutBlock* after, PVLayoutBlock* before) {
  // The remembered child may be among those removed, and its top is stale in any case once the
  // children above it change.
  ForgetTopHint();
  PVLayoutBlock* from = after ? after->next : first_;
  if (!from || from == before) return nullptr;
  PVLayoutBlock* to = before ? before->prev : last_;
  for (PVLayoutBlock* b = from;; b = b->next) {
    // The total is adjusted by the height a child has now, so a child that changes height while
    // linked needs the total corrected as well.
    totalHeight_ -= b->GetHeight();
    b->parent = nullptr;
    if (b == to) break;
  }
  (after ? after->next : first_) = before;
  (before ? before->prev : last_) = after;
  from->prev = nullptr;
  to->next = nullptr;
  return from;
}

// Links a chain in behind after, or at the front when after is null. The chain must end in a null
// next, as its last block is found by following it; a null chain changes nothing.
void PVContainerBlock::InsertChildren(PVLayoutBlock* chain, PVLayoutBlock* after) {
  if (!chain) return;
  ForgetTopHint();
  PVLayoutBlock* end = chain;
  for (PVLayoutBlock* b = chain; b; b = b->next) {
    b->parent = this;
    totalHeight_ += b->GetHeight();
    end = b;
  }
  // The follower has to be read before the links are rewritten, or the rest of the list would be
  // lost.
  PVLayoutBlock* before = after ? after->next : first_;
  chain->prev = after;
  end->next = before;
  (after ? after->next : first_) = chain;
  (before ? before->prev : last_) = end;
}

// Removal makes after and before neighbours, so inserting behind after fills exactly the gap. A
// null chain just removes. The removed blocks are returned for the caller to keep or delete.
PVLayoutBlock* PVContainerBlock::ReplaceChildren(PVLayoutBlock* after, PVLayoutBlock* before, PVLayoutBlock* chain) {
  PVLayoutBlock* removed = RemoveChildren(after, before);
  InsertChildren(chain, after);
  return removed;
}

void PVContainerBlock::DeleteChildren() {
  for (PVLayoutBlock* b = first_; b;) {
    // The link is read before the block holding it is freed.
    PVLayoutBlock* following = b->next;
    delete b;
    b = following;
  }
  first_ = last_ = nullptr;
  totalHeight_ = 0;
  ForgetTopHint();
}

namespace {
// How far from the remembered child a walk looks before it counts from the first.
constexpr int kTopHintReach = 512;
// The children this near the first are counted from it, and leave the
// child remembered further down as it is (a view kept at its top while
// the caret's questions come from far below).
constexpr int kNearFirst = 64;
}  // namespace

// Finds the first child reaching into the clip, then paints downwards until the clip's bottom. The
// search counts from the first child for a few steps, then from the remembered child, and from the
// first child again if neither helps.
void PVContainerBlock::PaintChildren(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) {
  const auto meetsClip = [&](const PVLayoutBlock& b, PVInt32 top) {
    return top + b.GetHeight() > clip.y && top + b.GetHeight() > 0;
  };
  PVInt32 top = y;
  PVLayoutBlock* b = first_;
  for (int steps = 0; b && steps < kNearFirst && !meetsClip(*b, top); b = b->next, ++steps) top += b->GetHeight();
  if (!b || !meetsClip(*b, top)) {
    top = y;
    const PVLayoutBlock* from = first_;
    // Every child above one that starts above the clip ends above it too:
    // the remembered child, or a child a little above it (the caret's block
    // lies inside the clip of most paints).
    if (hintChild_) {
      const PVLayoutBlock* near = hintChild_;
      // The remembered top is relative to the first child, so adding y keeps it usable after the
      // view scrolls.
      PVInt32 nearTop = y + hintTop_;
      for (int steps = 0; near->prev && nearTop > clip.y && steps < kTopHintReach; ++steps) {
        near = near->prev;
        nearTop -= near->GetHeight();
      }
      // The start is usable only if nothing above it can reach into the clip: its top is at or
      // above the clip's, or it is the first child. If the step limit ran out earlier, the walk
      // counts from the first child.
      if (nearTop <= clip.y || !near->prev) {
        from = near;
        top = nearTop;
      }
    }
    b = const_cast<PVLayoutBlock*>(from);
    for (; b && !meetsClip(*b, top); b = b->next) top += b->GetHeight();
    // The next paint, and the caret's questions, start from the first child painted.
    if (b) RememberChildTop(b, top - y);
  }
  // A gone run painted is laid out again first, which changes the children.
  if (BringRunsBack(b, clip.Bottom() - top)) {
    PaintChildren(x, y, clip, display);
    return;
  }
  for (; b && top < clip.Bottom(); b = b->next) {
    b->PaintIfReady(x, top, clip, display);
    // A child skipped as detached or still being laid out keeps its space, so those below do not
    // move.
    top += b->GetHeight();
  }
}

void PVContainerBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& display) {
  PaintChildren(x, y, clip, display);
}

namespace {

// Lays a gone run out again; false for other blocks (and a run detached).
bool bringsRunBack(PVLayoutBlock* block) {
  if (!block || !block->IsGoneRun() || block->IsDetached()) return false;
  // BringBack's answer is ignored, as the caller has to look at the children afresh either way. A
  // run that could only be detached fails the test above next time and is treated like any other
  // block.
  static_cast<PVGoneRunBlock*>(block)->BringBack();
  return true;
}

}  // namespace

bool PVContainerBlock::BringRunsBack(PVLayoutBlock* from, PVInt32 height) {
  PVInt32 top = 0;
  for (PVLayoutBlock* b = from; b && top < height; b = b->next) {
    // Stops at the first run brought back, since the chain being walked may have changed.
    if (bringsRunBack(b)) return true;
    top += b->GetHeight();
  }
  return false;
}

// Every point finds a child: y above the children goes to the first and y below them to the last.
// The chosen child gets y relative to its own top.
bool PVContainerBlock::HitChildren(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  if (!first_) return false;
  PVInt32 top = 0;
  PVLayoutBlock* b = first_;
  for (; b->next && top + b->GetHeight() <= y; b = b->next) top += b->GetHeight();
  // A gone run hit is laid out again first, which changes the children.
  if (!b->IsSpacer()) return bringsRunBack(b) ? HitChildren(x, y, out, display) : b->HitTest(x, y - top, out, display);
  // A run of spacers hands the hit to the block above or below it.
  PVInt32 runTop = top;
  PVLayoutBlock* start = b;
  for (; start->prev && start->prev->IsSpacer(); start = start->prev) runTop -= start->prev->GetHeight();
  PVInt32 runBottom = top;
  PVLayoutBlock* end = b;
  for (; end && end->IsSpacer(); end = end->next) runBottom += end->GetHeight();
  PVLayoutBlock* above = start->prev;
  PVLayoutBlock* below = end;
  // The nearer half decides. In a run from 100 to 120, y 109 gives 18 < 20 and goes to the last
  // pixel row of the block above, while y 110 goes to the top of the block below. When one
  // neighbour is missing the other takes the whole run.
  if (above && (2 * (y - runTop) < runBottom - runTop || !below))
    return bringsRunBack(above) ? HitChildren(x, y, out, display) : above->HitTest(x, above->GetHeight() - 1, out, display);
  if (below) return bringsRunBack(below) ? HitChildren(x, y, out, display) : below->HitTest(x, 0, out, display);
  return false;
}

bool PVContainerBlock::HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  return HitChildren(x, y, out, display);
}

void PVContainerBlock::Paginate(PVPageWalk& walk) {
  // A container that fits with room to spare is taken in one step without visiting its children.
  if (GetHeight() < walk.room) {
    walk.Advance(GetHeight());
    return;
  }
  for (PVLayoutBlock* b = first_; b; b = b->next) {
    const PVInt32 h = b->GetHeight();
    // The room is read anew for each child, because the step before may have changed it. A child
    // that fits exactly is taken whole; only a taller one is asked to paginate itself.
    if (h < walk.room || h == walk.room)
      walk.Advance(h);
    else
      b->Paginate(walk);
  }
}

// Searches forwards from the remembered child, then backwards, up to kTopHintReach children each
// way. top is written only when the child is found.
bool PVContainerBlock::NearChildTop(const PVLayoutBlock* child, PVInt32* top) const {
  if (!hintChild_) return false;
  PVInt32 at = hintTop_;
  int steps = 0;
  for (const PVLayoutBlock* b = hintChild_; b && steps < kTopHintReach; b = b->next, ++steps) {
    if (b == child) {
      *top = at;
      return true;
    }
    at += b->GetHeight();
  }
  at = hintTop_;
  steps = 0;
  for (const PVLayoutBlock* b = hintChild_->prev; b && steps < kTopHintReach; b = b->prev, ++steps) {
    // Going up, a block's height comes off before the comparison: with the remembered top at 300
    // and a previous child 20 high, that child's top is 280.
    at -= b->GetHeight();
    if (b == child) {
      *top = at;
      return true;
    }
  }
  return false;
}

// Tries the children near the first, then those around the remembered one, and only then counts
// from the start. Though const, it moves the remembered child, so that questions about
// neighbouring blocks stay cheap.
PVInt32 PVContainerBlock::ChildTop(const PVLayoutBlock* child) const {
  PVInt32 top = 0;
  const PVLayoutBlock* b = first_;
  for (int steps = 0; b && steps < kNearFirst; b = b->next, ++steps) {
    if (b == child) return top;
    top += b->GetHeight();
  }
  if (!NearChildTop(child, &top)) {
    // The short walk above has already added heights, so the full count must begin from zero
    // again.
    top = 0;
    for (b = first_; b && b != child; b = b->next) top += b->GetHeight();
    if (!b) return top;  // not a child: the height of all of them
  }
  RememberChildTop(child, top);
  return top;
}

void PVContainerBlock::GetChildOffset(const PVLayoutBlock* child, PVInt32*, PVInt32* y) const {
  *y += ChildTop(child);
}

void PVContainerBlock::GetChildExtent(const PVLayoutBlock* child, PVInt32* x, PVInt32* top, PVInt32* bottom) const {
  // An extent touching the child's edge takes in the spacer beside it. For a child 30 high with a
  // spacer of 10 above and none below, 0 to 30 becomes -10 to 30; an extent from 5 to 30 keeps its
  // top.
  if (*top == 0 && child->prev && child->prev->IsSpacer()) *top -= child->prev->GetHeight();
  if (*bottom == child->GetHeight() && child->next && child->next->IsSpacer()) *bottom += child->next->GetHeight();
  PVInt32 offset = 0;
  GetChildOffset(child, x, &offset);
  *top += offset;
  *bottom += offset;
}

// ---- PVRootBlock

void PVRootBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& display) {
  if (background != kNoColor) display.SetBackgroundColor(background);
  // Only the strip above the children is filled here; the space beside them is left to the blocks'
  // own FillSides.
  pvFillClipped(display, clip, 0, y, ViewWidthOfRoot(), inset);
  PaintChildren(x + inset, y + inset, clip, display);
}

bool PVRootBlock::HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  return HitChildren(x - inset, y - inset, out, display);
}

void PVRootBlock::GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const {
  PVContainerBlock::GetChildOffset(child, x, y);
  *x += inset;
  *y += inset;
}

void PVRootBlock::GetChildExtent(const PVLayoutBlock* child, PVInt32* x, PVInt32* top, PVInt32* bottom) const {
  PVContainerBlock::GetChildExtent(child, x, top, bottom);
  *x += inset;
  *top += inset;
  *bottom += inset;
}

bool PVRootBlock::PaginateDocument(PVPageList& pages) {
  // A page height of zero or less could hold no content, so the user is told and no page is added.
  if (pages.PageHeight() <= 0) {
    pvErrorBox(pvLoadMessage(kPageHeightRefused));
    return false;
  }
  PVPageWalk walk{pages, 0, 0, pages.PageHeight()};
  // The inset above the first child takes up room on the first page, as it does on screen.
  walk.Advance(inset);
  for (PVLayoutBlock* b = FirstChild(); b; b = b->next) {
    const PVInt32 h = b->GetHeight();
    if (h <= walk.room)
      walk.Advance(h);
    else
      b->Paginate(walk);
  }
  // Adds the last, partly filled page; when nothing lies past the last page's end there is no
  // empty page.
  if (walk.cur > walk.top) pages.AddRange(walk.top, walk.cur);
  return true;
}

// ---- PVLinesBlock

PVLinesBlock::PVLinesBlock(PVLayoutBox* record, PVInt32 offset, PVInt32 width, PVInt32 leftMargin,
                           PVInt32 rightMargin)
    : leftMargin(leftMargin), rightMargin(rightMargin) {
  runStart.box = record;
  runStart.offset = offset;
  availableWidth = width;
}

PVLinesBlock::~PVLinesBlock() { Unregister(); }

// Puts the block at the head of the record's list of lines blocks. The constructor does not do
// this, so it needs its own call; a second call, or one without a record, does nothing.
void PVLinesBlock::Register() {
  if (registered_ || !runStart.box) return;
  nextInRecord = runStart.box->GetLinesBlocks();
  runStart.box->SetLinesBlocks(this);
  registered_ = true;
}

// The order matters: detaching stops Lines from asking for a restore, and Unregister still needs
// the record to find its list, so the pointer is cleared last.
void PVLinesBlock::ForgetRecord() {
  Detach();
  Unregister();
  runStart.box = nullptr;
}

// The list is singly linked, so the predecessor has to be searched for. The record must still
// exist while the block is registered, because its list head is read here, also from the
// destructor.
void PVLinesBlock::Unregister() {
  if (!registered_) return;
  PVLinesBlock* first = runStart.box->GetLinesBlocks();
  if (first == this)
    runStart.box->SetLinesBlocks(nextInRecord);
  else
    for (PVLinesBlock* b = first; b; b = b->nextInRecord)
      if (b->nextInRecord == this) {
        b->nextInRecord = nextInRecord;
        break;
      }
  nextInRecord = nullptr;
  registered_ = false;
}

void PVLinesBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& display) {
  const PVInt32 height = GetHeight();
  FillSides(x + leftMargin, x + availableWidth - rightMargin, y, height, clip, display);
  // The floats come before the lines, so text is drawn over them where they overlap.
  PaintFloats(x, y, clip, display);
  Lines().Paint(x + leftMargin, y, clip, display);
}

bool PVLinesBlock::HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  out->runStart = runStart;
  // A float takes precedence over the text. The run start is set in either case, but the offset
  // and atEnd are filled only for a hit on the lines.
  if (HitFloats(x, y, &out->hit)) return true;
  out->offset = Lines().PointToOffset(x - leftMargin, y, &out->atEnd, &out->hit, display);
  return true;
}

void PVLinesBlock::Paginate(PVPageWalk& walk) { Lines().Paginate(walk); }

// Dropped lines are restored on first use, so even a const caller can trigger layout work. A
// detached block, or one with no restorer at its root, hands back the dropped array as it is.
const PVLineArray& PVLinesBlock::Lines() const {
  if (!lines_.IsDropped() || IsDetached()) return lines_;
  if (PVLinesRestorer* restorer = RootRestorer()) restorer->RestoreLines(const_cast<PVLinesBlock&>(*this));
  return lines_;
}

// ---- PVGoneRunBlock

PVGoneRunBlock::PVGoneRunBlock(PVLayoutBox* record, PVInt32 height, PVInt32 width) : record_(record), height_(height) {
  availableWidth = width;
  cleanStart = true;
}

void PVGoneRunBlock::Register() {
  // A record points to one gone run at most, and the first to register keeps the place.
  if (record_ && !record_->GetGoneRun()) record_->SetGoneRun(this);
}

void PVGoneRunBlock::Unregister() {
  // The record may point to another run, whose registration must survive this one's leaving.
  if (record_ && record_->GetGoneRun() == this) record_->SetGoneRun(nullptr);
  // A run that left its record is never laid out again: the record may go.
  record_ = nullptr;
}

void PVGoneRunBlock::ForgetRecord() { Detach(); }

bool PVGoneRunBlock::BringBack() {
  // No member is touched after RestoreRun, since the restore may replace this block. Without a
  // restorer the run is detached, which keeps later paints and hits from trying it again.
  if (PVLinesRestorer* restorer = IsDetached() ? nullptr : RootRestorer()) return restorer->RestoreRun(*this);
  Detach();
  return false;
}

// ---- PVBoxBlock

PVBoxBlock::PVBoxBlock(PVLayoutBox* record, PVInt32 width, PVInt32 leftIndent, PVInt32 rightIndent,
                       PVUInt16 background, PVInt32 borderWidth, PVInt32 padding, PVUInt16 borderColor)
    : record(record), leftIndent(leftIndent), rightIndent(rightIndent), borderWidth(borderWidth), padding(padding),
      background(background), borderColor(borderColor) {
  availableWidth = width;
}

void PVBoxBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& display) {
  // The indents lead to the content, with padding and border outside them. At x 0 and width 500,
  // indents 40 and 30, padding 5 and border 1 put the outer edges at 34 and 476.
  const PVInt32 left = x + leftIndent - padding - borderWidth;
  const PVInt32 right = x + availableWidth - rightIndent + padding + borderWidth;
  const PVInt32 height = GetHeight();
  // Done before the box's own colours are set, so the sides get the surrounding background.
  FillSides(left, right, y, height, clip, display);
  if (borderWidth != 0 && borderColor != kNoColor) {
    const PVUInt16 previous = display.SetBackgroundColor(borderColor);
    pvFillClipped(display, clip, left, y, right - left, borderWidth);
    pvFillClipped(display, clip, left, y + height - borderWidth, right - left, borderWidth);
    pvFillClipped(display, clip, left, y, borderWidth, height);
    pvFillClipped(display, clip, right - borderWidth, y, borderWidth, height);
    display.SetBackgroundColor(previous);
  }
  PVClipRect inner;
  // Children fill their sides across the whole view, so without this narrower clip they would
  // paint over the border and outside the box. When nothing remains inside, the return comes
  // before the colour is changed.
  if (!clip.Intersect(left + borderWidth, y + borderWidth, right - left - 2 * borderWidth, height - 2 * borderWidth,
                      &inner))
    return;
  const PVUInt16 previous = display.SetBackgroundColor(background);
  // Only y moves past the border and x stays the same, in line with HitTest and GetChildOffset.
  PaintChildren(x, y + borderWidth, inner, display);
  display.SetBackgroundColor(previous);
}

bool PVBoxBlock::HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) {
  return HitChildren(x, y - borderWidth, out, display);
}

void PVBoxBlock::Paginate(PVPageWalk& walk) {
  // The borders take room on the page as well, one before the first child and one after the last,
  // which keeps the walk in step with the positions on screen.
  walk.Advance(borderWidth);
  for (PVLayoutBlock* b = FirstChild(); b; b = b->next) {
    const PVInt32 h = b->GetHeight();
    if (h <= walk.room)
      walk.Advance(h);
    else
      b->Paginate(walk);
  }
  walk.Advance(borderWidth);
}

void PVBoxBlock::GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const {
  PVContainerBlock::GetChildOffset(child, x, y);
  *y += borderWidth;
}

void PVBoxBlock::GetChildExtent(const PVLayoutBlock* child, PVInt32* x, PVInt32* top, PVInt32* bottom) const {
  PVContainerBlock::GetChildExtent(child, x, top, bottom);
  *top += borderWidth;
  *bottom += borderWidth;
}

// ---- PVSpacerBlock

PVInt32 PVSpacerBlock::GetHeight() const {
  if (fixedHeight >= 0) return fixedHeight;
  const float sum = std::max(positiveAbove, positiveBelow) + std::min(negativeAbove, negativeBelow);
  return sum > 0 ? PVInt32(sum + 0.5f) : 0;
}

// Keeps just the extreme of each sign for each side, so margins of 8 and then 12 on the same side
// count as 12, not 20.
void PVSpacerBlock::AddMargin(float value, bool below) {
  float& positive = below ? positiveBelow : positiveAbove;
  float& negative = below ? negativeBelow : negativeAbove;
  if (value > 0)
    positive = std::max(positive, value);
  else
    negative = std::min(negative, value);
}

// Replaces the margins rather than merging them; floats beside this spacer stay as they are.
void PVSpacerBlock::TakeMargins(const PVSpacerBlock& other) {
  positiveAbove = other.positiveAbove;
  negativeAbove = other.negativeAbove;
  positiveBelow = other.positiveBelow;
  negativeBelow = other.negativeBelow;
  fixedHeight = other.fixedHeight;
}

void PVSpacerBlock::Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect&, PVDisplay& display) {
  pvFillClipped(display, clip, 0, y, ViewWidth(), GetHeight());
  PaintFloats(x, y, clip, display);
}

void PVSpacerBlock::Paginate(PVPageWalk& walk) {
  // A spacer with floats beside it is not cut, because dropping part of it would drop that part of
  // the floats too.
  if (HasFloatSets()) {
    walk.Advance(GetHeight());
    return;
  }
  // The rest of the space is dropped at the page's bottom: the next page
  // starts where the content below the space starts.
  const PVInt32 onThisPage = std::min(walk.room, GetHeight());
  // With 20 left on the page and a spacer of 50, cur moves 20, the page ends, and cur skips the
  // other 30. top is set last, so the next page's range begins below the skipped part.
  walk.cur += onThisPage;
  walk.EndPage();
  walk.cur += GetHeight() - onThisPage;
  walk.top = walk.cur;
}
