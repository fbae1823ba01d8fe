#pragma once

#include "base/core/pvtypes.h"
#include "layout/flow/pvlinesrestorer.h"
#include "layout/root/pvlinetable.h"
#include "layout/root/pvrungatherer.h"
#include "layout/flow/pvstylestate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVBoxBlock;
class PVDisplay;
class PVDocument;
class PVContentRebuilder;
class PVElementBox;
class PVFlowFormatter;
class PVGoneRunBlock;
class PVLayoutBlock;
class PVLayoutDisplay;
class PVLineArray;
class PVLinesBlock;
class PVPageList;
class PVRootBlock;
class PVTableBlock;
class PVTableCellBlock;

// The laid-out blocks of one display: owns the root block and the stack of
// inherited style states, lays the records below the root record out with
// the flow formatter, re-flows what an edit changed (laying out in full
// whenever a re-flow cannot find its blocks), paints, paginates and answers
// the geometric questions of the layout root. Coordinates are document
// coordinates in device units. Where the view names the part of the
// document it keeps laid out, the paragraphs far from it let go of their
// lines (keeping their heights) and lay them out again when asked.
class PVDisplayLayout : public PVLineTable, private PVLinesRestorer {
public:
  // The root record, the display that measures and paints, and the view
  // that gives the layout width and takes invalidated rectangles.
  PVDisplayLayout(PVLayoutBox& rootRecord, PVDisplay& display, PVLayoutDisplay& view, PVDocument* document);
  ~PVDisplayLayout() override;

  // The entry points of the layout itself.
  void PushRootStyle();
  // Lays the whole document out.
  void LayoutAll();
  // Re-flows the blocks around one position after an edit; true when the
  // caller still has to invalidate the change.
  bool RelayoutAtPosition(PVLayoutBox* record, PVInt32 offset);
  bool RelayoutAtPositionJoined(PVLayoutBox* record, PVInt32 offset);
  // Re-flows a changed range and then the records of generated text whose
  // values changed; lays out in full when a re-flow fails.
  void RelayoutRange(const PVLayoutCursor& start, const PVLayoutCursor& end,
                     const std::vector<PVLayoutBox*>& dirtyRecords);
  // Drops the layout: the next request lays the document out in full.
  void Discard();
  // Splits the laid-out document into pages; false (with a message) for a
  // page height of 0 or less.
  bool Paginate(PVPageList& pages);
  // The root block, laid out first when there is none.
  PVRootBlock& GetRootBlock();
  bool HasLayout() const { return root_ != nullptr; }
  // The entity name shown in an entity reference's label.
  void SetEntityNames(std::function<std::u16string(const PVNode&)> names) { entityName_ = std::move(names); }
  void SetTagsMakeLinesNonEmpty(bool on) { tagsMakeLinesNonEmpty_ = on; }

  // The line table.
  void LayOut() override;
  PVInt32 GetTotalHeight() const override;
  void ForgetLines(const PVLayoutCursor& from, const PVLayoutCursor& to) override;
  void LayOutAtRangeEdge(const PVLayoutCursor& edge) override;
  void ReplaceLines(const PVLayoutCursor& from, const PVLayoutCursor& to,
                    const std::vector<PVLayoutBox*>& changedCounters) override;
  bool CharInserted(const PVLayoutCursor& at) override;
  bool CharDeleted(const PVLayoutCursor& at) override;
  bool GetLineExtent(const PVLayoutCursor& at, PVLineExtent* extent) override;
  bool PositionToPoint(const PVLayoutCursor& at, bool after, const PVHitInfo* hint, PVInt32* x, PVInt32* y,
                       PVInt32* height) override;
  bool GetLineBoundary(const PVLayoutCursor& at, bool start, bool after, PVInt32* x, PVLayoutCursor* out,
                       bool* atEnd) override;
  bool GetNeighbourLine(PVInt32 x, const PVLayoutCursor& at, bool up, PVLayoutCursor* out) override;
  bool GetNodeStartPoint(const PVNode* node, PVInt32* x, PVInt32* y) override;
  void HitTest(PVInt32 x, PVInt32 y, PVHitInfo* hit, PVLayoutCursor* at, bool* belowLast) override;
  bool GetCellRect(const PVLayoutBox& cell, PVDocRect* rect) override;
  PVTableBlock* FindTableBlock(const PVNode* table, PVInt32* x, PVInt32* y) override;
  bool GetCaretTop(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) override;
  bool GetCaretBottom(const PVLayoutCursor& at, PVInt32* x, PVInt32* y) override;
  void Paint(const PVDocRect& rect) override;
  void ForwardNode(PVNode* node) override;
  // Lets the paragraphs outside the part the view keeps go of their lines.
  void DropFarLines();
  // After lines went: the records of those paragraphs whose content is
  // inline only let that content go (pvdisplaylayoutcontent.cpp).
  void LetFarContentGo() override;
  void LayOutLettingContentGo() override;
  void TableContentBuiltAgain(PVLayoutBox& table) override;
  // The gone runs standing in the layout (pvdisplaylayoutruns.cpp).
  std::size_t CountGoneRuns() const;

private:
  // A span of the document's height; empty when top is not above bottom.
  struct Band {
    PVInt32 top = 0, bottom = 0;
    bool IsEmpty() const { return top >= bottom; }
  };
  // The bands that are not empty, in order, joined where they meet.
  static std::vector<Band> Joined(std::vector<Band> bands);
  // A span joins the band it meets, or stands as a band of its own: lines
  // laid out at the caret far from the window leave the blocks between
  // the two alone.
  void TakeUndropped(PVInt32 top, PVInt32 bottom);
  // The line that holds a position, in document coordinates.
  struct LineAt {
    const PVLinesBlock* block = nullptr;
    PVInt32 x = 0, y = 0, caretHeight = 0;
    PVInt32 lineLeft = 0, lineTop = 0, lineHeight = 0, contentRight = 0;
  };
  bool FindLine(const PVLayoutCursor& at, bool preferPrevious, LineAt* out);
  // A position between the rows of a laid-out table.
  bool FindRowPosition(const PVTableBlock& table, const PVLayoutCursor& at, bool after, LineAt* out);
  // Breaks the lines of the one paragraph that holds a position again, in
  // place; false when the paragraph shares its blocks or its lines with
  // others (a re-flow has to find out what changed then).
  bool ReflowParagraph(const PVLayoutCursor& at);
  // A lines block's run begins a block record whose enclosing records up
  // to the root are blocks, and no float stands beside it.
  bool BeginsBlockRecord(const PVLinesBlock& block) const;
  // The paragraph of a lines block can be laid out alone: its run begins
  // a block record, outside a box of the record's own, and no other block
  // shows that record.
  bool StandsAlone(const PVLinesBlock& block) const;
  // A lines block's run begins a block record with nothing carried into
  // it, so that the record's walk up to its first lines block makes its
  // lines again, whatever blocks the record makes after them (boxes waiting
  // before the run would not be laid out again with it).
  bool LaysOutAgainAlone(const PVLinesBlock& block) const;
  // A block record whose enclosing records up to the root are blocks,
  // outside table cells.
  bool IsBlockUnderRoot(PVLayoutBox* record) const;
  // The box (a background or a border) a lines block stands in, when the
  // box began with nothing carried into it, its record is a block record
  // under the root that holds the block's run and no float stands beside
  // the block: the record's whole walk makes the box, and every block in
  // it, again (the box ends the runs inside it). Null otherwise.
  const PVBoxBlock* BoxLayingOutAgain(const PVLinesBlock& block) const;
  // A lines block that may let its lines go: it has them and lays them out
  // again alone or with its box, a small one.
  bool CanDropLines(const PVLinesBlock& block) const;
  // How much of a record's walk lays a block's lines out again: all of it
  // (typing's re-flow, where the record makes that block alone), the walk
  // up to its first lines block (restoring dropped lines), or all of the
  // walk of the record of the box the block stands in (restoring them
  // there, BoxLayingOutAgain).
  enum class Walk { kWholeRecord, kFirstLines, kInBox };
  // Lays the lines of a block whose run begins a block record, or that
  // stands in a box laid out again, out again as the layout around it made
  // them, with a stack of its own; false when the walk makes no such block
  // with the block's run and margins (with the whole record, or other than
  // one lines block; in a box, other than that box, of its height, with the
  // same children).
  bool LayOutParagraph(const PVLinesBlock& block, Walk walk, PVStyleStateStack& states, PVLineArray* lines);
  // A block (a paragraph's lines, a table) takes a new height: each
  // container on the way up grows by the difference, the tops of the
  // blocks on the way staying.
  static void GrowContainers(PVLayoutBlock& block, PVInt32 difference);
  void RestoreLines(PVLinesBlock& block) override;
  // Lays a paragraph's dropped lines out again (LaysOutAgainAlone or
  // BoxLayingOutAgain); false when the walk does not make them.
  bool RestoreParagraphLines(PVLinesBlock& block);
  // Lays the dropped lines of a cell whose content is lines blocks alone out
  // again, with the table's layout of the cell (pvdisplaylayouttables.cpp);
  // false when that layout makes other blocks or other heights.
  bool RestoreCellLines(PVTableCellBlock& cell);
  // The cell a lines block stands in when the cell's content is lines
  // blocks and the space between them alone, none beside a float, and
  // nothing up to the root is detached: the table's layout of the cell
  // makes those blocks again. Null otherwise.
  static PVTableCellBlock* CellLayingOutAgain(const PVLinesBlock& block);
  // The same of a cell: its content is laid out again with it.
  static bool LaysOutAgainInCell(const PVTableCellBlock& cell);
  static void DropCellLines(PVTableCellBlock& cell);
  // A table may let its cells go: it stands in the flow under the root,
  // outside cells and floats, with no float beside it, and every cell's
  // content is laid out again with the cell.
  static bool CellsMayGo(const PVTableBlock& table);
  // A table far from the view lets its cells go where it may, else the
  // cells that lay their lines out again alone drop them.
  void LetFarTableGo(PVTableBlock& table);
  void RestoreCells(PVTableBlock& table) override;
  // Gone runs (pvdisplaylayoutruns.cpp): after the content of the records
  // far from the view went, the runs of the root's blocks in the bands
  // (apart, in order) that may go outside the part kept let go of their blocks.
  void LetRunsGoWithin(const std::vector<Band>& bands);
  // A layout letting content go hands the blocks it made far below over as
  // it goes: the runs among them, up to the one handed, whose records'
  // content went go at once.
  void LetRunsGoBehind(PVFlowFormatter& formatter, PVLinesBlock& handed);
  // The containers that end before a block handed over, all of whose
  // blocks went with runs, let their whole content go, their runs joined
  // into one begun at the container, where their rebuilder lets them.
  void LetContainersGoBefore(PVFlowFormatter& formatter, PVLayoutBlock& block);
  void LetContainerGo(PVFlowFormatter& formatter, PVLayoutBox& record, PVLayoutBlock& until);
  // A block whose records' content has not gone yet (LetContentGoBehind).
  bool WaitsForContent(const PVLayoutBlock& block) const;
  // The block standing for a run, its height the run's.
  PVGoneRunBlock* MakeRun(const PVLayoutBlock& first, const PVLayoutBlock& last) const;
  bool RestoreRun(PVGoneRunBlock& run) override;
  // Lays every gone run out again: for those that walk every block.
  void BringRunsBack();
  // The extent of the gone run that holds a position, found without laying
  // it out again; false when the position lies in none.
  bool GoneRunExtent(const PVLayoutCursor& at, PVLineExtent* extent) const;
  // Lays the record of a table that let its cells go out again, in its
  // place; false when the layout does not come back alike, unless the
  // table's content was edited since (the new layout stands then, and the
  // containers up to the root take its height).
  bool LayOutTableAgain(PVTableBlock& table, bool edited);
  // The table that let its cells go and holds a position, or null.
  static PVTableBlock* GoneTableOf(const PVLayoutCursor& at);
  // Drops the lines of a table's cells that meet one of the bands and lie
  // outside the part kept, where the cell lays them out again alone; the
  // tables inside other cells are looked at in the same way.
  void DropCellLinesOutside(PVTableBlock& table, PVInt32 y, const std::vector<Band>& within, const Band& kept);
  // Drops the lines of the blocks that meet one of the bands (apart, in
  // order) of a block's content and lie outside the part kept (the block's
  // top at a y).
  void DropLinesOutside(PVLayoutBlock& block, PVInt32 y, const std::vector<Band>& within, const Band& kept);
  // The block records where the runs of lines blocks that dropped their
  // lines begin, in the bands (apart, in order) of a block's content (its
  // top at a y), let their content go where it may (outside tables).
  void LetContentGoWithin(PVLayoutBlock& block, PVInt32 y, const std::vector<Band>& bands);
  void LetContentGoOf(const PVLinesBlock& lines);
  void LetContentGoAt(PVLayoutBox& record);
  void LetContentGoIfDropped(PVElementBox& record);
  // A table that let its cells go lets its record's content go where it
  // may: the rows, cells and everything in them.
  void LetTableContentGo(PVTableBlock& table);
  // A lines block far below, handed over by the layout as it goes: the
  // content of the blocks handed over before it goes once this one begins
  // past their records with nothing carried in.
  void LetContentGoBehind(PVLinesBlock& block);
  PVContentRebuilder* Rebuilder() const;
  void PushRootStyle(PVStyleStateStack& states);
  // The lines around a position after a character changed there.
  bool Remeasure(const PVLayoutCursor& at);
  // The whole extent of the paragraph that holds a position when it dropped
  // its lines, or of the table when it let its cells go; false otherwise.
  bool DroppedBlockExtent(const PVLayoutCursor& at, PVLineExtent* extent);
  // An edit inside a table cell lays out that cell alone and invalidates
  // what of its table changed (pvdisplaylayouttables.cpp); false when the
  // position is in no laid-out cell.
  bool RelayoutEditedCell(const PVLayoutCursor& at);
  // A range inside the content of one laid-out cell: that cell alone is
  // laid out again; false when the range is not inside one such cell.
  bool RelayoutCellRange(const PVLayoutCursor& start, const PVLayoutCursor& end);
  // An edit inside a table that let its cells go lays the table out again.
  bool RelayoutGoneTable(PVTableBlock& table);
  bool Relayout(PVLayoutBox* record, PVInt32 offset, bool joined);
  void EnsureLaidOut();
  PVInt32 RootWidth() const;

  PVLayoutBox& rootRecord_;
  PVDisplay& display_;
  PVLayoutDisplay& view_;
  PVDocument* document_;
  std::unique_ptr<PVRootBlock> root_;
  PVStyleStateStack states_;
  std::function<std::u16string(const PVNode&)> entityName_;
  bool tagsMakeLinesNonEmpty_ = false;
  // Lines were forgotten and the re-flow of their range has not come yet.
  bool awaitingReflow_ = false;
  // Where lines may stand outside the part the view keeps: the band kept
  // at the last drop and every paragraph laid out again since.
  std::vector<Band> undropped_;
  // Where lines went since records last let their content go.
  std::vector<Band> contentBands_;
  // The layout under way lets content go as it goes, and the blocks it
  // handed over that dropped their lines and whose content has not gone:
  // the last one, and those whose records the runs after them began in.
  bool lettingContentGo_ = false;
  // Lines are being forgotten: a gone run asked for is detached with them.
  bool runsWait_ = false;
  std::vector<const PVLinesBlock*> behind_;
  // The runs of the layout under way that may go as it goes, and the next
  // block made that the gatherer visits.
  std::optional<PVRunGatherer> runsGoing_;
  PVLayoutBlock* runsNext_ = nullptr;
};
