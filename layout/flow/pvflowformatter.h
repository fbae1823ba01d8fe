#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvformatvisitor.h"
#include "layout/boxes/pvlayoutbox.h"
#include "layout/lines/pvlinearray.h"
#include "layout/lines/pvlinebuilder.h"
#include "layout/flow/pvstylestate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PVBoxBlock;
class PVContainerBlock;
class PVDisplay;
class PVFloatList;
class PVFloatObject;
class PVGoneRunBlock;
class PVLayoutBlock;
class PVLinesBlock;
class PVRootBlock;
class PVSpacerBlock;
class PVTableBlock;

// Turns the children of one format record into the layout blocks of one
// container: lines blocks of running text, box blocks for elements with a
// background or border, spacers with the collapsed margins between blocks,
// and floats beside the flow. It also re-flows the layout after an edit,
// keeping the blocks that the edit did not touch. One formatter serves
// one operation.
class PVFlowFormatter : public PVFormatVisitor {
public:
  explicit PVFlowFormatter(PVDisplay& display);
  ~PVFlowFormatter() override;

  void Begin(PVContainerBlock* container, PVStyleStateStack& states);
  void FormatChildren(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states,
                      bool keepCellExtents = false, bool measureOnly = false);
  // The content of a table cell; in the tags-on view between the cell's
  // start and end tags.
  void FormatCell(PVLayoutBox* cell, PVContainerBlock* container, PVStyleStateStack& states, bool keepCellExtents,
                  bool measureOnly);
  // The content of a floated element into the float's own container; in
  // the tags-on view between the element's start and end tags.
  void FormatFloat(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states);
  // Formats one record, not its siblings, into a container whose
  // enclosing states the stack already holds.
  void FormatRecord(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states);
  // Walks one record, in such a container, only until its first lines
  // block is made, and answers that block (the formatter owns it); null
  // when a box or a table comes first. The lines of a run that began at
  // the record's start are made again so, however many blocks follow them.
  PVLinesBlock* FormatFirstLines(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states);
  // Re-flows the root block around a position up to the first block that
  // can be kept: from the nearest paragraph before it that began with
  // nothing carried in (inside the boxes around the position when one is
  // found there), else from the top-level record that holds it. 1
  // when the root block has a child, 0 when the layout could not be found
  // (the caller lays out in full).
  int RelayoutAt(PVLayoutBox* rootRecord, PVLayoutBox* record, PVInt32 offset, PVRootBlock& root,
                 PVStyleStateStack& states);
  // Lays a gone run out again in its place, re-flowing from its record up
  // to the block after it (kept: a table too), which leaves the blocks and
  // heights the layout made there before. 1 when laid out, 0 when the
  // layout could not be found (the caller lays out in full), -1 when the
  // run cannot begin a re-flow (nothing changed then).
  int RelayoutRun(PVLayoutBox* rootRecord, PVGoneRunBlock& run, PVRootBlock& root, PVStyleStateStack& states);
  // The record a gone run may begin at in a block's place: a re-flow may
  // start at the block. Null when none.
  static PVLayoutBox* RunRestartRecord(const PVLayoutBlock& block, const PVLayoutBox* rootRecord);
  // A re-flow laying a gone run out again keeps a block after the run (and
  // stops there) when it arrives at it clean: a lines block begun clean at
  // its block record's start, a gone run, or a table.
  static bool EndsGoneRun(const PVLayoutBlock& block);

  // The entity name shown in an entity reference's label.
  std::function<std::u16string(const PVNode&)> entityName;
  bool tagsMakeLinesNonEmpty = false;
  // Each lines block below a height (the heights of the lines and tables
  // above it alone reach it: it stands at least that low) is handed to
  // farBelow once the block after it is made, and each table to
  // farBelowTable once it is made, so that a layout of a large document
  // can let go of its lines and cells while it goes on; they decide which may.
  PVInt32 farBelowFrom = 0;
  std::function<void(PVLinesBlock&)> farBelow;
  std::function<void(PVTableBlock&)> farBelowTable;
  // The walk stands among the blocks of the container it began with,
  // outside every box: the blocks made there chain from the first made.
  bool AtTopLevel() const { return contexts_.empty(); }
  // Puts a block in the place of a part of that chain (blocks before the
  // last one handed to farBelow) and answers that part, unlinked.
  PVLayoutBlock* ReplaceMadeBlocks(PVLayoutBlock& first, PVLayoutBlock& last, PVLayoutBlock& by);
  PVInt32 WidestLine() const { return widestLine_; }
  PVInt32 WidestFloat() const { return widestFloat_; }
  // The narrowest and widest extents of the formatted content: the widest
  // float plus the widest word, the widest line or unbroken paragraph, and
  // the extents of the tables inside.
  PVInt32 MinimumWidth() const;
  PVInt32 MaximumWidth() const;

protected:
  void VisitText(PVLayoutBox* record, PVInt32 offset, PVInt32 length) override;
  void VisitCharGlyph(PVLayoutBox* record) override;
  void VisitObjectItem(PVLayoutBox* record) override;
  void VisitObjectElement(PVLayoutBox* record) override;
  void VisitReferenceLabel(PVLayoutBox* record) override;
  void VisitObject(PVLayoutBox* record) override;
  void VisitFloat(PVLayoutBox* record) override;
  void VisitTable(PVLayoutBox* record) override;
  void EnterInline(PVLayoutBox* record) override;
  void LeaveInline(PVLayoutBox* record) override;
  void EnterBlock(PVLayoutBox* record) override;
  void LeaveBlock(PVLayoutBox* record) override;
  void EnterGenerated(PVLayoutBox* record) override;
  void LeaveGenerated(PVLayoutBox* record) override;

private:
  struct Context {
    PVContainerBlock* container;
    PVLayoutBlock *keptBefore, *keptAfter, *firstNew, *lastNew;
    PVLinesBlock* farCandidate = nullptr;
  };
  struct PendingFloat {
    bool left;
    std::unique_ptr<PVFloatObject> object;
  };
  // An existing box a re-flow resumed inside: unlinked from its container
  // while the walk is inside it, linked back after the child before it when
  // the walk stops inside.
  struct ResumedBox {
    PVBoxBlock* box;
    PVContainerBlock* container;
    PVLayoutBlock* before;
  };

  // Begins a container and formats a record's children between its start
  // and end tag labels.
  void FormatBetweenTags(PVLayoutBox* record, PVContainerBlock* container, PVStyleStateStack& states);
  PVInt32 LeftEdge() const;
  PVInt32 RightEdge() const;
  PVInt32 AvailableWidth() const { return containerWidth_ - RightEdge() - LeftEdge(); }
  // The block kept there when a re-flow arrives at a kept one.
  PVLayoutBlock* StartRun(PVLayoutBox* record, PVInt32 offset, bool force);
  void OpenRunAt(const PVLayoutCursor& at);
  void NewLine(bool force);
  void FormatLines(int mode);
  // Ends the line being built. When that also closed the run, the answer
  // is where the next line begins; otherwise it is an empty cursor, as
  // the open run already goes on there.
  PVLayoutCursor BreakLine();
  void FlushLines();
  // The open run lies inside the box its start record made.
  bool RunInOwnBox() const;
  // Hands the lines block far below to farBelow: the blocks beside it are made.
  void OfferFarCandidate();
  void FlushEndedBlock();
  void AppendBox(PVLayoutBlock* block);
  // Drops a last new spacer of no height.
  void DropEmptySpacer();
  void AppendSpacer();
  void AddMargin(PVLayoutBox& record, bool top);
  void PlaceFloats();
  void TagLabel(PVLayoutBox& record, bool start, bool isBlock);
  std::u16string EntityLabelText(const PVNode& reference) const;
  void StartInlineItem(PVLayoutBox* record);
  void EndInlineItem();
  void PushContainer(PVContainerBlock* box, bool border);
  void PopContainer(bool border);
  void EndContainer(bool keep);
  void Splice(bool keep);
  void ResetFlow();
  // Continues inside an existing box of the current container as if the
  // walk had entered it.
  void ResumeInside(PVBoxBlock* box);
  // The walk stopped inside resumed boxes: each goes back into its
  // container with its new height.
  void LinkResumedBoxes();
  void MoveFloatYs(PVInt32 by);
  void ReleaseEndedFloats();
  bool HasBoxStyle(const PVLayoutBox& record) const;
  bool CanReuse(const PVLinesBlock* block) const;
  // Nothing is carried into a run opened now: no open run, no waiting
  // boxes or marker, no pending lines, no floats.
  bool IsCleanPoint() const;
  // The kept lines block (or gone run) of a block record met in a clean
  // state while re-flowing from a paragraph; null when it has to be made again.
  PVLayoutBlock* ReusableAfterEdit(PVLayoutBox* record) const;
  // The new chain ends in a spacer of some height where the old block has
  // one above it, one whose margins the kept spacer can take.
  bool SpacerAboveMatches(const PVLayoutBlock& old) const;
  // A block of the current container, outside the blocks made again, that
  // a re-flow from a paragraph may keep.
  bool KeepsInReflow(const PVLayoutBlock& old) const;
  // A table laid out before that a gone run's re-flow keeps, arriving clean.
  bool KeepsTable(const PVTableBlock& table) const;
  // The re-flow from the paragraph before a position; -1 when no such
  // paragraph is found (nothing has changed then).
  int ReflowFromParagraph(PVLayoutBox* rootRecord, PVLayoutBox* record, PVInt32 offset, PVRootBlock& root,
                          PVStyleStateStack& states);
  // The re-flow from a block where a re-flow may start, made for a record,
  // the blocks replaced whatever they hold.
  int ReflowFrom(PVLayoutBox* rootRecord, PVLayoutBlock* start, PVLayoutBox* paragraph,
                 std::vector<const PVLayoutBlock*> replaced, PVRootBlock& root, PVStyleStateStack& states);

  PVDisplay& display_;
  PVStyleStateStack* states_ = nullptr;
  PVContainerBlock* container_ = nullptr;
  PVLayoutBlock* firstNew_ = nullptr;
  PVLayoutBlock* lastNew_ = nullptr;
  PVLayoutBlock* keptBefore_ = nullptr;
  PVLayoutBlock* keptAfter_ = nullptr;
  std::vector<Context> contexts_;
  PVSpacerBlock* pendingSpacer_ = nullptr;
  bool spacerAppended_ = false;
  PVLineBuilder lineBuilder_;
  PVInt32 containerWidth_ = 0;
  PVLayoutCursor runStart_;  // box null: no paragraph open
  PVPendingLines pending_;
  PVInt32 lineStart_ = 0;
  PVInt32 runOffset_ = 0;
  bool atBlockStart_ = false;
  bool blockEnded_ = false;
  std::shared_ptr<PVFloatList> leftFloats_, rightFloats_;
  PVInt32 leftFloatX_ = 0, leftFloatY_ = 0, rightFloatX_ = 0, rightFloatY_ = 0;
  std::vector<PendingFloat> pendingFloats_;
  PVInt32 listMarkerX_ = 0;
  // The marker edges of the list items around the current one.
  std::vector<PVInt32> enclosingMarkerXs_;
  PVStyleState state_;
  std::size_t stateIndex_ = 0;
  PVInt32 widestLine_ = 0;
  PVInt32 widestFloat_ = 0;
  PVInt32 widestParagraph_ = 0;
  PVInt32 widestTableMinimum_ = 0, widestTableMaximum_ = 0;
  bool keepCellExtents_ = false, measureOnly_ = false;
  // While re-flowing: the root record and the top-level records that must
  // be laid out again whatever blocks they had.
  PVLayoutBox* reflowRoot_ = nullptr;
  std::vector<const PVLayoutBox*> reflowed_;
  // While re-flowing from a paragraph: the old blocks from there to the
  // edit, which are made again whatever they hold.
  bool fromParagraph_ = false;
  std::vector<const PVLayoutBlock*> replaced_;
  // Laying a gone run out again: a table met clean is kept as it was.
  bool keepsTables_ = false;
  // The open run began in a clean state.
  bool runIsClean_ = false;
  // The run would begin clean but for the top margins of the records
  // opening at its start, met before anything of it (PVLayoutBlock::
  // CarriedMargins), which these keep.
  bool runCarriesMargins_ = false;
  float runCarriedPositive_ = 0, runCarriedNegative_ = 0;
  // The open run began with nothing carried into it, margins aside.
  bool runIsFresh_ = false;
  // The walk ends at the first lines block made, kept here.
  bool firstLinesOnly_ = false;
  PVLinesBlock* firstLines_ = nullptr;
  // The heights of the lines and tables made so far, and the last lines block made far
  // below in the current container, not yet handed to farBelow.
  PVInt32 linesMadeHeight_ = 0;
  PVLinesBlock* farCandidate_ = nullptr;
  // The boxes resumed inside, outermost first; their containers wait in
  // contexts_ as entered ones do.
  std::vector<ResumedBox> resumed_;
};
