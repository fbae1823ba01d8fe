#pragma once

#include "base/core/pvtypes.h"
#include "layout/boxes/pvcontentrebuilder.h"
#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvinlinebox.h"
#include "layout/boxes/pvlayoutbox.h"
#include "layout/root/pvlinetable.h"
#include "layout/root/pvslicedwork.h"
#include "style/pvstyle.h"
#include "style/pvstylepool.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PVBoxBuilder;
class PVDocument;
class PVElementBox;
class PVIconItem;
class PVLabelItems;
class PVLayoutDisplay;
class PVRevisionMark;
class PVSpan;
class PVStructureHeads;
class PVTableAttributeIds;
class PVTableBox;
class PVTableRoleMap;

// The revision binding of a caret or selection end: a deleted-revision
// span and where the position lies against it (1 at its start, 2 inside,
// 3 right after it).
struct PVRevisionHint {
  PVRevisionMark* mark = nullptr;
  PVInt32 state = 0;
};

// What a hit test of the layout root found.
struct PVLayoutHit {
  PVHitInfo info;
  // An icon of the structure view's icon boxes under the point, and the
  // element whose icons they are.
  const PVIconItem* iconItem = nullptr;
  PVNode* iconOwner = nullptr;
  PVRevisionMark* revisionMark = nullptr;
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  bool belowLastLine = false;
  PVRevisionHint hint;
};

// A selection as the layout root sees it: two ends, and for a multi-cell
// selection the ranges of the selected cells.
struct PVLayoutSelection {
  struct End {
    PVNode* node = nullptr;
    PVUInt32 offset = 0;
    PVRevisionHint hint;
  };
  End start, end;
  std::vector<std::pair<End, End>> cells;
};

// A point with the height of its line.
struct PVLayoutPoint {
  PVInt32 x = 0, y = 0, height = 0, width = 0;
};

// One display's layout of a document: owns the box tree and its line table,
// builds them, keeps them in step with edits (patching in place where it
// can, rebuilding otherwise) and answers the display's geometric questions.
// The document layout and the structure layout differ in their builder,
// in what insertions they patch and in their selection geometry.
class PVLayoutRoot {
public:
  PVLayoutRoot(PVDocument* document, PVLayoutDisplay& display);
  PVLayoutRoot(const PVLayoutRoot&) = delete;
  PVLayoutRoot& operator=(const PVLayoutRoot&) = delete;
  virtual ~PVLayoutRoot();

  // Discards everything and builds the box tree again (in place of a first
  // screen, or of one an edit dropped, the next layout builds a first
  // screen again).
  virtual void Rebuild();
  virtual PVInt32 GetTotalHeight() const;
  PVInt32 GetContentHeight() const { return GetTotalHeight(); }
  virtual void OnTextChanged(const PVSpan& range, const PVSpan& inserted);
  virtual void OnContentInserted(const PVSpan& inserted, const PVSpan& insertion);
  virtual void OnNodeChanged(const PVSpan& node);
  // A change of a range of the document followed in place: before it, the
  // edges of the range's boxes are found; after it, those boxes go, the
  // boxes of what stands there then are built and its lines laid out again. Changes begun and ended inside it
  // are part of it. Every span the changes name must lie in the range as it
  // grew or shrank with its container, else (or when the boxes cannot be
  // cut at the range) the outer EndRangeChange answers false and the layout
  // must be built again whole (Rebuild, which also forgets the change).
  void BeginRangeChange(const PVSpan& range);
  bool EndRangeChange(const PVSpan& changed);
  // Ends the change begun, with its inner ones, where no end was told (the
  // displays were held while it ran).
  bool FinishRangeChange();
  // A change begun is not ended yet: the layout has a hole where it is.
  bool IsInRangeChange() const { return rangeChange_.has_value(); }
  // Rebuilds what is missing and breaks the lines again when the display's
  // layout width changed; true when it did.
  virtual bool CheckWidth();
  // Lays out the whole document (in place of a first screen).
  virtual PVInt32 EnsureLaidOut();
  // Lays out at least down to a height: when nothing is laid out yet, only
  // the first part of the document that reaches well below it, so that a
  // large document's first screen shows before the rest is built. The rest
  // follows at EnsureLaidOut, or at once where a question asks about a
  // place below that part or a paint reaches below it. An edit inside that
  // part is followed in it; one that reaches past it drops it.
  void EnsureFirstScreen(PVInt32 bottom);
  bool IsFirstScreenOnly() const { return firstScreenOnly_; }
  // The whole layout gives back the most records' memory as it goes (the
  // far paragraphs' content of the document view): it runs before the other
  // views' whole layouts, whose records take that memory.
  virtual bool LaysOutBeforeOtherViews() const { return false; }
  // The box tree under way is built whole for the lines laid out after it,
  // which let far content go as they pass it: a record whose content comes
  // out the same whenever it is built may stand without it until the lines
  // ask for it.
  bool BuildsContentForTheLines() const { return buildingForTheLines_; }
  // Goes on laying out the whole document in place of a first screen for
  // about a slice of time, the first screen answering every question and
  // paint in between; true once the whole layout stands. An edit, a build
  // again or a question past the first screen (which lays out the rest at
  // once) ends the slices. A slice ends early once `othersWait` says that
  // other work waits (see PVSlicedWork::Resume).
  bool ContinueLayout(std::chrono::nanoseconds slice, std::function<bool()> othersWait = {});
  // How long to wait before the next slice: a whole layout that an edit
  // stopped begins again only once the edits have paused for a while, so
  // that each key of a run of typing neither waits for a slice nor throws
  // away what the slices built since the key before.
  std::chrono::nanoseconds WaitBeforeSlice(std::chrono::steady_clock::time_point now) const;
  // While a first screen is built: takes the work of the content at a
  // position from its budget; false once the budget is spent, and the
  // builders make no more boxes from there on. Outside a first screen, a
  // whole layout laid out in slices may pause here.
  bool TakeBuildWork(PVUInt32 work, const PVNode* node, PVUInt32 offset) {
    if (buildBudget_ == 0) {
      PVSlicedWork::SlicePoint();
      return true;
    }
    if (buildSpent_ < buildBudget_) {
      buildSpent_ += work;
      return true;
    }
    if (!firstScreenEnd_) firstScreenEnd_ = node, firstScreenEndOffset_ = offset;
    return false;
  }
  virtual void SetLinesEnabled(bool on);
  virtual void ForwardPaintRequest(const PVDocRect& rect);
  virtual void GetSelectionRects(const PVLayoutSelection& selection);
  virtual bool GetNeighbourLinePosition(PVInt32 x, PVNode* node, PVUInt32 offset, bool up, PVNode** outNode,
                                        PVUInt32* outOffset);
  virtual PVLayoutPoint PositionToPoint(PVNode* node, PVUInt32 offset, bool after, const PVRevisionHint* hint);
  // The same point; false when no line shows the position.
  bool FindPositionPoint(PVNode* node, PVUInt32 offset, bool after, PVLayoutPoint* point);
  struct LineBoundary {
    PVInt32 x = 10;
    PVNode* node = nullptr;
    PVUInt32 offset = 0;
    bool atEnd = true;
  };
  virtual LineBoundary GetLineStart(PVNode* node, PVUInt32 offset, bool after);
  virtual LineBoundary GetLineEnd(PVNode* node, PVUInt32 offset, bool after);
  virtual const PVLayoutHit& HitTest(PVInt32 x, PVInt32 y, bool wantHint);
  virtual bool GetNodeStartPoint(const PVNode* node, PVInt32* x, PVInt32* y);
  // The typing fast path: true when the layout followed the edit (or has
  // nothing to show of it), false when only a rebuild shows it.
  virtual bool PatchInsertedChar(PVNode* node, PVUInt32 offset, PVWChar c);
  virtual bool PatchDeletedChars(PVNode* node, PVUInt32 offset, PVUInt32 count);
  // The last patch repainted what it changed, its line and what moved
  // below it; else only a whole repaint shows its result.
  bool PatchRepaintedItsLines() const { return patchRepainted_; }
  virtual bool GetCaretTop(PVNode* node, PVUInt32 offset, PVInt32* x, PVInt32* y);
  virtual bool GetCaretBottom(PVNode* node, PVUInt32 offset, PVInt32* x, PVInt32* y);
  virtual void ForwardNodeToPainter(PVNode* node);
  virtual std::unique_ptr<PVBoxBuilder> CreateBoxBuilder(PVBoxListHead& list, PVLayoutBox* before,
                                                         PVCounterStore* store) = 0;
  // Whether content inserted under a node can be built into the tree.
  virtual bool CanPatchInsertion(const PVNode* node) = 0;
  // The span whose boxes stand for a changed range: the range itself, or
  // the node of an outer container whose box shows none of its content.
  virtual PVSpan FollowedSpan(const PVSpan& range) const;
  // Whether the boxes of a range of a container can be built again alone.
  virtual bool CanFollowRange(const PVNode* container) { return CanPatchInsertion(container); }
  // An element whose computed display is none: it and its content make no
  // boxes.
  bool IsDisplayNone(const PVNode* node) const;

  // The style of a node for layout, shared with the boxes of equal style;
  // null when the node has none. The root element's background and border
  // move to the root style: they paint the whole canvas.
  std::shared_ptr<const PVStyle> ComputeStyle(const PVNode* node, int pseudo);
  PVLayoutDisplay& GetDisplay() const { return display_; }
  PVDocument* GetDocument() const { return document_; }
  PVElementBox* GetRootBox() const { return root_.get(); }
  PVLineTable* GetLineTable() const { return lines_.get(); }
  const PVStyle& GetRootStyle() const { return *rootStyle_; }
  PVCounterStore& GetCounterStore() { return counters_; }
  PVTableRoleMap& GetTableRoles();
  // The label items the structure view's records borrow.
  PVLabelItems& GetLabelItems();
  // The heads the structure view's records borrow.
  PVStructureHeads& GetStructureHeads();
  // The attribute ids the table grids of this layout keep, shared among them.
  const std::shared_ptr<PVTableAttributeIds>& GetTableAttributeIds();
  bool HasBoxTree() const { return root_ && lines_; }
  // The cursor of a document position, moved onto the deleted-revision span
  // that a hint names.
  PVLayoutCursor Locate(const PVNode* node, PVUInt32 offset, const PVRevisionHint* hint = nullptr);

protected:
  // What builds the content of records that let it go again; none: no
  // record lets its content go.
  virtual PVContentRebuilder* ContentRebuilder() { return nullptr; }
  // forTheLines: see BuildsContentForTheLines (a layout that no change
  // holds places in, whose lines are laid out letting content go).
  void BuildBoxTree(bool forTheLines = false);
  // Lays the lines out over the box tree; lettingContentGo for a tree built
  // whole that no change holds places in (the far records let their
  // content go as the lines pass them).
  void BreakLines(bool lettingContentGo = false);
  void Discard();
  void RebuildAndBreak();
  // Follows a hit found by the line table to the document position.
  void ResolveHit(const PVLayoutCursor& at, PVLayoutHit& hit);
  // The ordinary selection geometry from two points.
  void AddRangeRects(const PVLayoutSelection::End& start, const PVLayoutSelection::End& end);
  void RedoLines(const PVSpan& node);
  // Counts the counters again when an edit touched them; the counter boxes
  // whose text changed.
  std::vector<PVLayoutBox*> RecountIfTouched(const PVLayoutCursor& start, const PVLayoutCursor& end);

private:
  // Lays out the first part of the document that reaches well below a
  // height and, when a position is given, well below that position too.
  void LayOutFirstScreen(PVInt32 bottom, const PVNode* node = nullptr, PVUInt32 offset = 0);
  // The first screen shows a position above a height, where the boxes built
  // hold it.
  bool ShowsOnFirstScreen(const PVNode* node, PVUInt32 offset, PVInt32 covered) const;
  // A first screen grows to show a position (well above where its boxes
  // end), or makes way for the whole layout.
  void CompleteUnlessShown(const PVNode* node, PVUInt32 offset);
  void CompleteUnlessShown(PVInt32 y);
  // An edit drops a first screen: the next layout starts again from the top.
  bool DropFirstScreen();
  // An edit the layout cannot follow: a first screen is dropped, any other
  // layout discarded.
  void DiscardForEdit();
  // Where the lines of a first screen stop being right (they are laid out
  // further down than that, and edits above it move it).
  PVInt32 FirstScreenCovered() const { return lines_ ? lines_->GetTotalHeight() - firstScreenMargin_ : 0; }
  // A first screen holds a position of a container, shown above where its
  // lines stop being right, and its boxes do not end in the container's own
  // content (where an edit would move their end's offset).
  bool FirstScreenHolds(const PVNode* container, PVUInt32 offset) const;
  // A character typed or deleted where a first screen shows it is patched
  // into the first screen (see PutSlicesOff); false where the first screen
  // was dropped instead.
  bool KeepFirstScreenAt(const PVNode* node, PVUInt32 offset);
  // What a layout builds, kept apart while another stands in its place.
  struct Built {
    std::unique_ptr<PVLineTable> lines;
    std::unique_ptr<PVElementBox> root;
    std::unique_ptr<PVStyle> rootStyle = std::make_unique<PVStyle>();
    PVStylePool styles;
    std::shared_ptr<PVTableAttributeIds> tableAttributeIds;
    PVInt16 lastWidth = 0;
    PVCounterStore counters;
    bool countersStale = false;
    ~Built();
  };
  void SwapBuilt(Built& other);
  // The records of paragraphs whose lines went far from the view let
  // their content go, where nothing holds a place among the records.
  void LetFarContentGo();
  // Drops the whole layout begun in slices; while slices stopped wait for
  // the edits to pause, starts their pause again.
  void StopSlicedLayout();
  bool InsertCharInPlace(PVNode* node, PVUInt32 offset, const PVLayoutCursor& at);
  bool DeleteCharInPlace(PVNode* node, PVUInt32 offset, const PVLayoutCursor& at);
  // The lines follow a character inserted or deleted in the records at a
  // place (its line repainted, and what moved below it), or are broken anew
  // where they cannot; true: the layout shows the edit.
  bool PatchLines(const PVLayoutCursor& at, const PVLineExtent& before, bool insertion, bool lineBreak);
  void RepaintPatchedLine(const PVLayoutCursor& at, const PVLineExtent& before, bool lineBreak);
  // An edit of a node's text where the display shows an outer container in
  // its place: that container's box is built again (true), or false where
  // the node is shown itself.
  bool RebuildShownInstead(PVNode* node, PVUInt32 offset, bool* followed);
  // The node or one above it is not displayed here (display: none, as the
  // structure view leaves out a table's insides): no box shows its text, so
  // an edit of that text leaves the layout as it is. Asked only where a
  // patch finds no box of the node, since it styles every node above it.
  bool IsHiddenHere(const PVNode* node) const;
  // The range's container is in the document and hidden here.
  bool ShowsNothingOf(const PVSpan& range) const;
  // Steps 1 to 5 of a text change; false when only a rebuild will do.
  bool ReplaceRangeBoxes(const PVSpan& range, const PVSpan& inserted);
  // The cursors the boxes of a range are cut at; false where they cannot be.
  bool FindRangeEdges(const PVSpan& range, PVLayoutCursor* start, PVLayoutCursor* end);
  bool CutRangeBoxes(PVLayoutCursor start, PVLayoutCursor end, const PVSpan& range);
  bool InsertContent(const PVSpan& inserted, const PVSpan& insertion);
  // The range a change began with as it stands after the change; false when
  // the changed span lies outside it or its container left the document.

  PVLayoutDisplay& display_;
  PVDocument* document_;
  // Before the records and lines that borrow their items, so that they go after them.
  std::unique_ptr<PVLabelItems> labelItems_;
  std::unique_ptr<PVStructureHeads> structureHeads_;
  std::unique_ptr<PVLineTable> lines_;
  std::unique_ptr<PVElementBox> root_;
  std::unique_ptr<PVStyle> rootStyle_;
  PVStylePool styles_;
  std::unique_ptr<PVTableRoleMap> tableRoles_;
  std::shared_ptr<PVTableAttributeIds> tableAttributeIds_;
  PVInt16 lastWidth_ = 0;
  PVCounterStore counters_;
  // Boxes that reset, incremented or showed counters came or went since the
  // last recount: the counters shown are counted again at the next re-layout.
  bool countersStale_ = false;
  PVLayoutHit hit_;
  // The range of the change begun, with its container's length before it.
  struct RangeChange {
    PVNode* container = nullptr;
    PVUInt32 start = 0, end = 0, lengthBefore = 0;
    PVLayoutCursor startEdge, endEdge;  // where its boxes are cut when it ends
    bool followed = false;
    // Inside content this display does not show: nothing to cut or build.
    bool hidden = false;
    PVInt32 depth = 0;  // changes begun inside it and not ended
    // Where the sheet's rules look among siblings: the children after the
    // range whose match a change of the range's children can change. Their
    // boxes are built again too when the range held or holds children.
    struct SiblingsAfter {
      PVUInt32 end = 0;
      PVLayoutCursor endEdge;
      bool heldChildren = false;
      bool found = false;  // their boxes' end was located
    };
    std::optional<SiblingsAfter> siblings{};
  };
  std::optional<RangeChange> rangeChange_;
  // The range a change began with as it stands now; false when the changed
  // span (when given) lies outside it or its container left the document.
  bool ChangedRange(const RangeChange& change, const PVSpan* changed, PVSpan* range) const;
  // Widens the change begun to take in a change inside it that reaches
  // outside its range (an undo's later step in the parent of the node its
  // first step changed): the range becomes the smallest one around both in
  // their nearest common container. False where that cannot be followed.
  bool WidenRangeChange(const PVSpan& inner);
  bool CompleteRangeChange(const PVSpan* changed);
  // A first screen follows a change begun whose range (with the siblings
  // after it that it restyles) it holds (see PutSlicesOff); it is dropped
  // where the change reaches past it.
  void FollowInFirstScreen(const RangeChange& change);
  // An edit a first screen follows: the slices begun stop, and whether they
  // had begun or not, they begin only once the edits pause, so that the
  // keys after the first meet no slice either.
  void PutSlicesOff();
  // Notes the siblings after the change's range that sibling rules reach.
  void NoteSiblingsAfter(RangeChange& change);
  // The lines around the edges of a range change begun are laid out as
  // they stand, before its records change.
  void LayOutAtRangeEdges(const RangeChange& change);
  // Only the first part of the document is laid out; its lines are right
  // down to firstScreenMargin_ above their end. The work the build of that
  // part spent against the whole document's estimates the whole height.
  bool firstScreenOnly_ = false;
  // An edit dropped the first screen and no layout was built since.
  bool firstScreenDropped_ = false;
  bool patchRepainted_ = false;
  PVInt32 firstScreenMargin_ = 0;
  PVUInt32 buildBudget_ = 0, buildSpent_ = 0;
  bool buildingForTheLines_ = false;
  // Where the first screen's boxes end: the first content left out.
  const PVNode* firstScreenEnd_ = nullptr;
  PVUInt32 firstScreenEndOffset_ = 0;
  double documentWork_ = 0;
  // The whole layout laid out in slices while the first screen stands, and
  // what it has built so far.
  std::unique_ptr<PVSlicedWork> slicedLayout_;
  std::unique_ptr<Built> slicedBuilt_;
  bool inSlice_ = false;
  // When an edit last stopped the whole layout laid out in slices, or put
  // off its start.
  std::optional<std::chrono::steady_clock::time_point> slicesStopped_;
};

// The builders' measure of work: an element, or a text run by its length.
constexpr PVUInt32 pvElementBuildWork() { return 1; }
constexpr PVUInt32 pvTextBuildWork(PVUInt32 length) { return 1 + length / 32; }

// The layout of the document view. Its paragraphs far from the view let
// the records of their content go, and so do its containers one level
// inside the document element (a book's chapters) whose blocks all went
// with gone runs as the whole layout passed them (their child records and
// theirs), where their counters stay inside them; both build them again
// when asked.
class PVDocumentLayoutRoot : public PVLayoutRoot, private PVContentRebuilder {
public:
  using PVLayoutRoot::PVLayoutRoot;
  std::unique_ptr<PVBoxBuilder> CreateBoxBuilder(PVBoxListHead& list, PVLayoutBox* before,
                                                 PVCounterStore* store) override;
  bool CanPatchInsertion(const PVNode* node) override;
  bool LaysOutBeforeOtherViews() const override { return true; }

protected:
  PVContentRebuilder* ContentRebuilder() override { return this; }

private:
  void BuildContentAgain(PVElementBox& record) override;
  void BuildTableContentAgain(PVTableBox& record) override;
  bool ContainerContentMayGo(PVElementBox& record) override;
  bool ContentGoesWhole(PVLayoutBox& record) override;
  bool RunGoesOn(PVLayoutBox& first, PVLayoutBox& record) override;
};

// The layout of the structure view. Its leaves far from the view let the
// records of their line go (the head and the content) as the whole layout
// passes them, and so do its containers whose lines all went with gone
// runs (their child records and theirs); both build them again when asked.
// A record built again keeps its records: the view does not follow the
// caret, and a leaf typed into far down would let them go and build them
// again at every key.
class PVStructureLayoutRoot : public PVLayoutRoot, private PVContentRebuilder {
public:
  using PVLayoutRoot::PVLayoutRoot;
  std::unique_ptr<PVBoxBuilder> CreateBoxBuilder(PVBoxListHead& list, PVLayoutBox* before,
                                                 PVCounterStore* store) override;
  bool CanPatchInsertion(const PVNode* node) override;
  // A change inside a container the view shows closed is followed at the
  // outermost closed container's box; a range whose container and every
  // container above it are shown open is followed as it stands.
  PVSpan FollowedSpan(const PVSpan& range) const override;
  bool CanFollowRange(const PVNode* container) override;
  void GetSelectionRects(const PVLayoutSelection& selection) override;

protected:
  PVContentRebuilder* ContentRebuilder() override { return this; }

private:
  void BuildContentAgain(PVElementBox& record) override;
  // The structure view holds no table records.
  void BuildTableContentAgain(PVTableBox&) override {}
  bool BuildsAgainAsItStands(PVElementBox& record) override;
  bool LetsContentGoAfterPaints() const override { return false; }
  bool ContainerContentMayGo(PVElementBox& record) override;
  bool ContentGoesWhole(PVLayoutBox& record) override;
  bool RunGoesOn(PVLayoutBox& first, PVLayoutBox& record) override;
  // The node's box shows none of its content.
  bool HidesContent(const PVNode* node) const;
  // The node is shown closed (its display is not looked at: that takes a
  // style, and a key typed asks about every node above it).
  static bool ShownClosed(const PVNode* node);
  // The outermost node from a node up (the document node left out) shown
  // closed; null when there is none.
  static PVNode* OutermostClosed(PVNode* node);
};

// The node shows its content normally: not folded, no "FormatInfo" object
// that replaces it and no rendered content.
bool pvShowsContentNormally(const PVNode* node);
// A place inside the content a deletion mark holds becomes the place of
// its deleted span: that content holds no place of the document.
void pvLeaveDeletedContent(PVLayoutCursor& at);
