#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvfloatlist.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/boxes/pvlayoutbox.h"
#include "layout/flow/pvlinesrestorer.h"
#include "layout/lines/pvlinearray.h"

class PVDisplay;
class PVPageList;
struct PVPageWalk;

// A rectangle of painting: (x, y, width, height).
struct PVClipRect {
  PVInt32 x = 0, y = 0, width = 0, height = 0;
  PVInt32 Bottom() const { return y + height; }
  PVInt32 Right() const { return x + width; }
  // The common part with another rectangle; false when there is none.
  bool Intersect(PVInt32 left, PVInt32 top, PVInt32 w, PVInt32 h, PVClipRect* out) const;
};

// Fills the common part of a rectangle and the clip with the current background.
void pvFillClipped(PVDisplay& display, const PVClipRect& clip, PVInt32 x, PVInt32 y, PVInt32 w, PVInt32 h);

// What a hit test of the blocks found: the run start of the lines block
// hit (or the table record), the offset in that run, whether the point lay
// beyond the content, and the hit record.
struct PVBlockHit {
  PVLayoutCursor runStart;
  PVInt32 offset = 0;
  bool atEnd = false;
  PVHitInfo hit;
};

// A block of the laid-out document. Blocks are owned by their parent block
// (the root by the display's layout) and chain through their sibling links.
class PVLayoutBlock : public PVBoxMemory {
public:
  PVLayoutBlock() = default;
  PVLayoutBlock(const PVLayoutBlock&) = delete;
  PVLayoutBlock& operator=(const PVLayoutBlock&) = delete;
  virtual ~PVLayoutBlock();

  virtual bool IsSpacer() const { return false; }
  virtual bool IsLines() const { return false; }
  virtual bool IsTable() const { return false; }
  virtual bool IsBox() const { return false; }
  virtual bool IsGoneRun() const { return false; }
  virtual void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) = 0;
  // x and y relative to the block; false when nothing answers there.
  virtual bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display);
  virtual PVInt32 GetHeight() const = 0;
  virtual PVInt32 GetWidth() const { return availableWidth; }
  // Splits the block over pages; the base keeps the block on one page
  // when it can.
  virtual void Paginate(PVPageWalk& walk);
  // Adds a child's offset inside the block.
  virtual void GetChildOffset(const PVLayoutBlock* /*child*/, PVInt32* /*x*/, PVInt32* /*y*/) const {}
  // Adds a child's top and bottom inside the block.
  virtual void GetChildExtent(const PVLayoutBlock* /*child*/, PVInt32* /*x*/, PVInt32* /*top*/,
                              PVInt32* /*bottom*/) const {}

  // Lets go of the format records, once.
  void Detach();
  bool IsDetached() const { return detached_; }
  // Paints unless detached or being laid out.
  void PaintIfReady(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display);
  // The block's top-left corner in the coordinates of its root block.
  void OffsetInRoot(PVInt32* x, PVInt32* y) const;
  // The width of the view the root block fills.
  PVInt32 ViewWidth() const;
  // What lays out again what blocks under the root let go of; null outside
  // a root block, or where its blocks let nothing go.
  PVLinesRestorer* RootRestorer() const;
  bool HasFloatSets() const {
    const Floats* floats = FloatsBeside();
    return floats && (floats->left.InUse() || floats->right.InUse());
  }
  // The floats beside the block, on either side: a set not in use when the
  // block has none.
  const PVFloatSet& LeftFloats() const { return hasFloats_ ? FloatsBeside()->left : NoFloats(); }
  const PVFloatSet& RightFloats() const { return hasFloats_ ? FloatsBeside()->right : NoFloats(); }
  void SetFloats(const PVFloatSet& left, const PVFloatSet& right);
  // Paints the floats of both sets with the block's top-left corner at (x, y).
  void PaintFloats(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display) const;
  // Hit kind 18 inside a float less its margins; left floats first.
  bool HitFloats(PVInt32 x, PVInt32 y, PVHitInfo* hit) const;
  // Calls visit(entry, x, y) with each float of both sets and its place
  // inside the block, left floats first, until visit answers true; true then.
  template <class Visit>
  bool ForEachFloat(Visit visit) const;
  // Fills the strips beside a span (left to right) of the block.
  void FillSides(PVInt32 left, PVInt32 right, PVInt32 y, PVInt32 height, const PVClipRect& clip,
                 PVDisplay& display) const;

  PVLayoutBlock* prev = nullptr;
  PVLayoutBlock* next = nullptr;
  PVLayoutBlock* parent = nullptr;
  PVInt32 availableWidth = 0;
  bool layoutInProgress = false;
  // The block began at a block record's start with nothing carried into it
  // (no open run, waiting boxes, marker or floats): a re-flow may start
  // here, or keep a lines block when it arrives here in the same state.
  bool cleanStart = false;

  // The top margins of the records that open where the block's run begins
  // (a chapter's title, where the run began at the chapter), met after the
  // run opened and before anything of it: they stand in the spacer above.
  // Such a block began clean but for them; a re-flow that keeps it gives
  // the spacer above its new margins and these again.
  struct CarriedMargins {
    float positive = 0, negative = 0;
  };
  bool CarriesMargins() const { return carriesMargins_; }
  CarriedMargins GetCarriedMargins() const;
  void SetCarriedMargins(const CarriedMargins& margins);

protected:
  virtual void DetachBody() {}

private:
  struct Floats {
    PVFloatSet left, right;
  };
  static const PVFloatSet& NoFloats();
  // The block's floats; null without them.
  const Floats* FloatsBeside() const;

  bool detached_ : 1 = false;
  // The floats, and the margins a block carries, are kept in tables apart
  // from the block, owned by it: few blocks lie beside floats or carry
  // margins, and a document holds blocks by the hundred thousand.
  bool hasFloats_ : 1 = false;
  bool carriesMargins_ : 1 = false;
};

// Every block pays for the base's fields: five words.
static_assert(sizeof(PVLayoutBlock) == 40, "a block's base stays five words");

template <class Visit>
bool PVLayoutBlock::ForEachFloat(Visit visit) const {
  const Floats* floats = FloatsBeside();
  if (!floats) return false;
  for (const PVFloatSet* set : {&floats->left, &floats->right}) {
    if (!set->InUse()) continue;
    for (const PVFloatList::Entry& e : set->list->Entries()) {
      const PVInt32 x = set->x + (set->list->IsLeft() ? e.x : -e.x - e.Width());
      if (visit(e, x, set->y + e.y)) return true;
    }
  }
  return false;
}

// A block-level element with block children.
class PVContainerBlock : public PVLayoutBlock {
public:
  ~PVContainerBlock() override { DeleteChildren(); }
  // A detached block is left among the children, or among those of the box
  // blocks inside them. Only the blocks detached and not yet deleted are
  // looked at, never every block of a document.
  bool HoldsDetachedBlock() const;
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override { return totalHeight_; }
  void Paginate(PVPageWalk& walk) override;
  void GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const override;
  void GetChildExtent(const PVLayoutBlock* child, PVInt32* x, PVInt32* top, PVInt32* bottom) const override;

  // Unlinks the children strictly between two (null: from the first, to
  // the last) and returns them as a chain.
  PVLayoutBlock* RemoveChildren(PVLayoutBlock* after, PVLayoutBlock* before);
  // Links a chain after a child (null: at the front).
  void InsertChildren(PVLayoutBlock* chain, PVLayoutBlock* after);
  PVLayoutBlock* ReplaceChildren(PVLayoutBlock* after, PVLayoutBlock* before, PVLayoutBlock* chain);
  void DeleteChildren();
  // A child's height changed by a difference.
  void AdjustHeight(PVInt32 difference) {
    totalHeight_ += difference;
    ForgetTopHint();
  }
  PVLayoutBlock* FirstChild() const { return first_; }
  PVLayoutBlock* LastChild() const { return last_; }
  PVInt32 ChildrenHeight() const { return totalHeight_; }
  // The top of a child inside the container, from the remembered child
  // when it lies near it, else counted from the first child. The answer
  // is remembered for the next question.
  PVInt32 ChildTop(const PVLayoutBlock* child) const;
  // The top of a child when the remembered child lies near it; false
  // otherwise (nothing is counted then).
  bool NearChildTop(const PVLayoutBlock* child, PVInt32* top) const;
  // A child whose top is known: a change below it leaves that top as it
  // is, so the caller says so once the change is made.
  void RememberChildTop(const PVLayoutBlock* child, PVInt32 top) const {
    hintChild_ = child;
    hintTop_ = top;
  }
  // The child remembered last and its top; null when none is.
  const PVLayoutBlock* RememberedChild(PVInt32* top) const {
    *top = hintTop_;
    return hintChild_;
  }

protected:
  void PaintChildren(PVInt32 x, PVInt32 y, const PVClipRect& clip, PVDisplay& display);
  // Lays the first gone run among the children from one out again, up to a
  // height below that child's top; true when there was one (the children
  // changed then).
  bool BringRunsBack(PVLayoutBlock* from, PVInt32 height);
  bool HitChildren(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display);

private:
  void ForgetTopHint() const { hintChild_ = nullptr; }

  // The pointers first, the 32-bit fields after them: no padding between.
  PVLayoutBlock* first_ = nullptr;
  PVLayoutBlock* last_ = nullptr;
  // The last child whose top was asked for: typing asks about one place
  // again and again, and long documents have many children.
  mutable const PVLayoutBlock* hintChild_ = nullptr;
  PVInt32 totalHeight_ = 0;
  mutable PVInt32 hintTop_ = 0;
};

// The whole document in a view: an inset on the top and left, a background.
class PVRootBlock : public PVContainerBlock {
public:
  PVRootBlock(PVInt32 inset, PVInt32 width, PVUInt16 background)
      : inset(inset), background(background) {
    availableWidth = width;
  }
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override { return ChildrenHeight() + inset; }
  void GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const override;
  void GetChildExtent(const PVLayoutBlock* child, PVInt32* x, PVInt32* top, PVInt32* bottom) const override;
  // Splits the document into pages; a page height of 0 or less is refused
  // with a message (such pages could never end) and false.
  bool PaginateDocument(PVPageList& pages);
  // The view is the width plus an inset on both sides.
  PVInt32 ViewWidthOfRoot() const { return availableWidth + 2 * inset; }

  PVInt32 inset;
  PVUInt16 background;
  // Lays out the lines that blocks of this root dropped; none: no block drops its lines.
  PVLinesRestorer* restorer = nullptr;
};

// A run of lines of one paragraph.
class PVLinesBlock : public PVLayoutBlock {
public:
  PVLinesBlock(PVLayoutBox* record, PVInt32 offset, PVInt32 width, PVInt32 leftMargin, PVInt32 rightMargin);
  ~PVLinesBlock() override;
  bool IsLines() const override { return true; }
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override { return lines_.TotalHeight(); }
  void Paginate(PVPageWalk& walk) override;
  // The lines, laid out again first when the block dropped them (a
  // detached block's record may be gone: it answers with no lines then).
  const PVLineArray& Lines() const;
  // The lines as they stand, dropped or not: for the layout that fills them.
  PVLineArray& StoredLines() { return lines_; }
  // Lets go of the lines, keeping their height, where a restorer of the
  // root can lay them out again.
  void DropLines() { lines_.Drop(); }
  bool LinesDropped() const { return lines_.IsDropped(); }
  // Puts the block first in its run-start record's chain of lines blocks.
  void Register();
  // The run-start record goes away: the block leaves its chain and is
  // detached, so it is neither painted nor kept by a re-flow.
  void ForgetRecord();

  PVLayoutCursor runStart;
  PVInt32 leftMargin, rightMargin;
  PVLinesBlock* nextInRecord = nullptr;

protected:
  void DetachBody() override { Unregister(); }

private:
  void Unregister();
  // Laying the lines out again leaves the block as it was: a cache. The
  // flag after it goes in the array's tail.
  [[no_unique_address]] mutable PVLineArray lines_;
  bool registered_ = false;

public:
  // The block's run began at its record's start with nothing carried into
  // it, outside a box of the record's own: the record's walk alone makes
  // its lines again. Margins met inside the run may have gone to the spacer
  // above it (cleanStart says none did), which leaves the lines as they are.
  bool freshRun = false;
};

// A document holds lines blocks by the hundred thousand, and the box memory
// sizes go 8 bytes apart.
static_assert(sizeof(PVLinesBlock) <= 88, "a lines block stays in its size class");

// An element with a background colour or a border around its children.
class PVBoxBlock : public PVContainerBlock {
public:
  PVBoxBlock(PVLayoutBox* record, PVInt32 width, PVInt32 leftIndent, PVInt32 rightIndent, PVUInt16 background,
             PVInt32 borderWidth, PVInt32 padding, PVUInt16 borderColor);
  bool IsBox() const override { return true; }
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  bool HitTest(PVInt32 x, PVInt32 y, PVBlockHit* out, PVDisplay& display) override;
  PVInt32 GetHeight() const override { return ChildrenHeight() + 2 * borderWidth; }
  void Paginate(PVPageWalk& walk) override;
  void GetChildOffset(const PVLayoutBlock* child, PVInt32* x, PVInt32* y) const override;
  void GetChildExtent(const PVLayoutBlock* child, PVInt32* x, PVInt32* top, PVInt32* bottom) const override;

  // The 16-bit colours after the 32-bit fields: no padding between.
  PVLayoutBox* record;
  PVInt32 leftIndent, rightIndent;
  PVInt32 borderWidth, padding;
  PVUInt16 background;
  PVUInt16 borderColor;
};

// A document holds box blocks by the hundred thousand, and the box memory
// sizes go 8 bytes apart.
static_assert(sizeof(PVBoxBlock) <= 104, "a box block stays in its size class");

// A run of blocks of a container, far from the view, that let go of all but
// their height: lines blocks whose lines went and the spacers between them,
// the first begun clean at the start of a block record (a re-flow may start
// there), the block after them one that a re-flow arriving there clean
// keeps. A re-flow from the record lays the run out again in its place
// (PVLinesRestorer::RestoreRun) whenever anything asks for its blocks; the
// painting and hit tests of containers do so first.
class PVGoneRunBlock : public PVLayoutBlock {
public:
  PVGoneRunBlock(PVLayoutBox* record, PVInt32 height, PVInt32 width);
  ~PVGoneRunBlock() override { Unregister(); }
  bool IsGoneRun() const override { return true; }
  void Paint(PVInt32, PVInt32, const PVClipRect&, const PVClipRect&, PVDisplay&) override {}
  bool HitTest(PVInt32, PVInt32, PVBlockHit*, PVDisplay&) override { return false; }
  PVInt32 GetHeight() const override { return height_; }
  // The block record the run began at; null once that record went.
  PVLayoutBox* Record() const { return record_; }
  // Becomes the record's gone run.
  void Register();
  // The record goes away: the block leaves it and is detached.
  void ForgetRecord();
  // Lays the run out again in its place, which deletes this block, and
  // answers true. False when the block stays: detached where nothing can
  // lay the run out (no question finds it again), or waiting for an edit's
  // re-flow.
  bool BringBack();

protected:
  void DetachBody() override { Unregister(); }

private:
  void Unregister();

  PVLayoutBox* record_;
  PVInt32 height_;
};

// Vertical space between blocks: collapsed margins or a fixed height.
class PVSpacerBlock : public PVLayoutBlock {
public:
  explicit PVSpacerBlock(PVInt32 width) { availableWidth = width; }
  bool IsSpacer() const override { return true; }
  void Paint(PVInt32 x, PVInt32 y, const PVClipRect& clip, const PVClipRect& paint, PVDisplay& display) override;
  PVInt32 GetHeight() const override;
  void Paginate(PVPageWalk& walk) override;
  // A margin of the block above (bottom) or below (top).
  void AddMargin(float value, bool below);
  void ResetMargins() { positiveAbove = negativeAbove = positiveBelow = negativeBelow = 0; }
  void TakeMargins(const PVSpacerBlock& other);

  PVInt32 fixedHeight = -1;  // -1: computed from the margins
  float positiveAbove = 0, negativeAbove = 0, positiveBelow = 0, negativeBelow = 0;
};
