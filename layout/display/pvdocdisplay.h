#pragma once

#include "engine/editor/pveditordisplay.h"
#include "layout/display/pvdisplaywindow.h"
#include "layout/display/pvlayoutdisplay.h"
#include "layout/input/pvresizetrackers.h"
#include "layout/display/pvtagtips.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVDisplay;
class PVDocEditor;
class PVLayoutRoot;
class PVStructureIcons;
class PVStyleEngine;
struct PVHitInfo;
struct PVLayoutHit;

// The display of a document editor: shows the editor's document in the
// normal (styled) view or the tags-on view. It owns the document's layout
// for this display and, made on first use, the style engine over the
// display's style sheet; it paints through the layout, keeps the caret and
// selection rectangles from the editor's selection, runs the commands bound
// to keys and hands typed characters to the editor. The drawing surface
// measures and paints; it outlives the display.
class PVDocDisplay : public PVDisplayWindow, public PVLayoutDisplay, public PVEditorDisplay, public PVResizeSink {
public:
  // kind: kDocumentDisplay, or kStructureDisplay for the structure view's
  // outline of the same document.
  PVDocDisplay(PVDisplay& surface, std::u16string styleSheet, PVInt32 kind = kDocumentDisplay);
  ~PVDocDisplay() override;

  PVDocEditor* GetEditor() const { return editor_; }
  // The surface the display measures and paints on.
  PVDisplay& GetSurface() const { return surface_; }
  void SetTagsOn(bool on);
  bool IsTagsOn() const { return tagsOn_; }
  // The sheet the tags-on view styles the document with in place of the
  // display's sheet (empty: the display's sheet serves both).
  void SetTagsOnSheet(std::u16string sheet);
  // A sheet written elsewhere (the user's copy of a shared sheet) takes
  // the place of the one read, in either view; the next layout reads it.
  void ReplaceStyleSheet(const std::u16string& read, const std::u16string& written);
  PVStyleEngine* GetStyleEngine();
  // The document's own style sheets (an HTML-like document's linked
  // sheets), read over the display's sheet into rule set 3 each time the
  // style engine is made: they decide every property they set, the
  // display's sheet the rest. Takes effect with the next layout.
  using AuthorSheets = std::function<std::vector<std::u16string>()>;
  void SetAuthorSheets(AuthorSheets sheets) { authorSheets_ = std::move(sheets); }
  // The label colours from the settings (at construction, and when the
  // options change).
  void UpdateLabelColours() override;
  void UpdateLabelFont() override;
  PVLayoutRoot* GetLayoutRoot() const { return layoutRoot_.get(); }
  // A new layout of the document; with fill, laid out and scrolled to the top.
  void Relayout(bool fill);
  // How many layouts of the whole document this display has begun.
  PVInt32 GetLayoutsMade() const { return layoutsMade_; }
  void DeleteLayout() override;
  void RebuildLayout() override;
  // Lays the document out at a printed page's width (screen pixels); 0
  // gives it back the window's width.
  void SetPrintWidth(PVInt32 width);
  // A display that lays out its first screen first shows a large document
  // at once: it lays out what reaches below its window and leaves the rest
  // to ContinueLayout, which its window calls in slices of time once the
  // first screen is painted, serving input between them (or to the first
  // question about a place further down, which lays out the rest at once).
  void SetFirstScreenFirst(bool on) { firstScreenFirst_ = on; }
  bool IsFirstScreenOnly() const;
  // The view's whole layout runs before the other views' (see
  // PVLayoutRoot::LaysOutBeforeOtherViews).
  bool LaysOutBeforeOtherViews() const;
  // A slice of the rest of the layout, ended early once `othersWait` says
  // that other work waits; true while more remains. The window is painted
  // again once the whole layout stands.
  bool ContinueLayout(std::chrono::nanoseconds slice, std::function<bool()> othersWait = {});
  // How long the window waits before the next slice (after edits stopped them).
  std::chrono::nanoseconds WaitBeforeSlice() const;
  // The element whose start-tag label lies under a client point, else null.
  PVNode* StartTagAt(PVInt32 x, PVInt32 y);
  // What a tag tip would show for a client point: the element of a tag
  // label, or a tracked change; nothing elsewhere.
  PVHoverRecord HitTestForTip(PVInt32 x, PVInt32 y);
  // The tip text of what the mouse rests on; empty for nothing.
  std::u16string BuildTipText(const PVHoverRecord& hover);
  // A drop at a client point: the caret goes to the document position
  // there; false when the point has none.
  bool MoveCaretToPoint(PVInt32 x, PVInt32 y);
  // The drop caret of a drag over the display: a bar 2 pixels wide and a
  // line high at the document position under a client point, painted over
  // the content and painted away where it was when it moves or goes. The
  // editor's selection stays as it is. False, and no drop caret, when the
  // point has no position.
  bool ShowDropCaretAt(PVInt32 x, PVInt32 y);
  void HideDropCaret();
  // Client coordinates; none while no drag is over the display.
  std::optional<PVDocRect> GetDropCaret() const;
  // A drag's selection (with the ranges of a block of cells), shown before
  // it becomes the editor's.
  void ShowProvisionalSelection(const PVSpan& span, const std::vector<PVSpan>& cells = {});
  // The selection a drag made becomes the editor's; the cell ranges become
  // its multi-cell selection (none clears it).
  virtual void CommitMouseSelection(const PVSpan& span, const std::vector<PVSpan>& cells = {});

  // The border drags of tables: the focus rectangle shown over the content
  // (client coordinates) and the commands 356 and 371 that end them.
  void ShowFocusRect(const std::optional<PVDocRect>& rect) override;
  const std::optional<PVDocRect>& GetFocusRect() const { return focusRect_; }
  void ResizeColumn(PVNode* table, const PVColumnGeometry& geometry, PVInt32 column, PVInt32 width) override;
  void ResizeRow(PVNode* table, PVInt32 row, PVInt32 height) override;
  // The columns and a row of a laid-out table in client coordinates; false
  // when the table node has no table laid out.
  bool GetColumnGeometry(const PVNode* table, PVColumnGeometry* out);
  bool GetRowBand(const PVNode* table, PVInt32 row, PVInt32 pressY, PVRowBand* out);
  // A click on a label icon of the tags-on view: collapse (20920) or expand
  // (20921) the node. True when the command was dispatched.
  bool ClickLabelIcon(const PVHitInfo& hit, PVNode* node);
  // A press on an icon of the structure view: on an expand or collapse
  // icon (or a container's picture) the element is expanded or collapsed
  // there; on a leaf's picture the element is selected whole; elsewhere on
  // the icons the caret goes before the element or to its start, as the
  // structure sheet's at-rules say. False leaves the press to the base.
  bool ClickStructureIcon(const PVLayoutHit& hit);
  // Whether a press on the icons beside a node that did no icon's work puts
  // the caret before the node (else at its start inside).
  bool SelectsBeforeNode(PVInt32 iconKind, bool zoneTest) const;
  // The span becomes the selection through command 372.
  void SelectFromStructure(const PVSpan& span);
  virtual bool RunLabelCommand(PVInt32 command, PVNode* node);
  // A press on a label of the tags-on view, or on a picture or another
  // box, selects the node whole, the active end at its start for an end
  // label. True when the selection is not collapsed (it may then be dragged).
  bool SelectHitNode(PVInt32 hitKind, PVNode* node);

  // The editor's display.
  void SetEditor(PVDocEditor* editor) override;
  void CaretOp(PVInt32 op) override { PVDisplayWindow::CaretOp(op); }
  void Refresh() override;
  void RefreshAfterEdit() override;
  void RefreshAfterMove() override;
  PVInt32 InvalidateSpan(const PVSpan& widened, const PVSpan& span) override;
  void RelayoutSpan(const PVSpan& widened, const PVSpan& span) override;
  void ApplySpanUpdate(const PVSpan& widened) override;
  void CharInserted(PVNode* node, PVUInt32 offset, PVWChar c) override;
  void CharDeleted(PVNode* node, PVUInt32 index, PVWChar c) override;
  PVInt32 GetDisplayValue(const PVNode* node) override;
  void OnSelectionChanged() override;
  bool GetCaretPoint(PVNode* node, PVUInt32 offset, bool lineStart, const PVCaretGoal* goal,
                     PVCaretPoint* point) override;
  bool HitPosition(PVInt32 x, PVInt32 y, PVNode** node, PVUInt32* offset) override;
  bool PointToPosition(PVInt32 x, PVInt32 y, PVNode** node, PVUInt32* offset) override;
  bool GetLineBoundary(PVNode* node, PVUInt32 offset, bool lineStart, bool end, PVNode** outNode,
                       PVUInt32* outOffset) override;
  bool GetNeighbourLinePosition(PVInt32 x, PVNode* node, PVUInt32 offset, bool up, PVNode** outNode,
                                PVUInt32* outOffset) override;
  void ScrollCaretIntoView() override;
  void ScrollToDocumentStart() override { ScrollToStart(true); }
  PVViewPlace GetViewPlace() override;
  void ReturnToViewPlace(const PVViewPlace& place) override;
  bool ScrollPage(bool down) override;
  void* GetNativeWindow() override;

  // The layout's view.
  PVInt32 GetDisplayKind() const override { return kind_; }
  PVInt16 GetLayoutWidth() const override;
  bool ShowsTags() const override { return tagsOn_; }
  // The normal and tags-on views show tracked changes unless the
  // configuration says otherwise (read at each call); the structure view
  // never does.
  bool HighlightsRevisionMarks() const override;
  std::unique_ptr<PVStyle> ComputeStyle(const PVNode* node, int pseudo) override;
  std::shared_ptr<const PVStyle> ComputeSharedStyle(const PVNode* node, int pseudo, PVStylePool& pool) override;
  bool HasPlusMinus() const override;
  PVCssSiblingReach GetSiblingReach() const override;
  bool HasStructureViewIcons() const override;
  bool HasStartOnlyTags() const override;
  PVFormatInfo* GetStructureIcon(PVStructureIcon icon) override;
  std::unique_ptr<PVLineTable> CreateLineTable(PVLayoutBox& root, PVDocument* document) override;
  bool GetKeptLinesArea(PVInt32* top, PVInt32* bottom) const override;
  void InvalidateDocRect(const PVDocRect& rect) override { PVDisplayWindow::InvalidateDocRect(&rect); }
  void ClearSelectionRects() override { pendingRects_.clear(); }
  void AddSelectionRect(const PVDocRect& rect) override { pendingRects_.push_back(rect); }

  // The window.
  PVInt32 GetContentHeight() const override;
  PVInt32 GetContentWidth() const override { return 2000; }
  void PaintContent(const PVRect16& rect) override;
  void OnContentScrolled(PVInt32 dx, PVInt32 dy) override;
  void RecomputeSelectionRects() override;
  // Framed while a node is selected as its box or a block of cells is.
  PVInt32 GetSelectionDrawKind(PVInt32 style) const override;
  void OnCaretTimer() override;
  void SetActive(bool active) override;
  bool RunKeyCommand(const PVInputEvent& event) override;
  bool IsRecordingMacro() const override;
  void Beep() override;
  void ShowInfoMessage(PVUInt32 number) override;
  void OnMacroRecordingStarted() override { ResetRecordingNotice(); }
  void OnCharacter(const PVInputEvent& event) override;
  bool UsesSimpleClicks() const override { return false; }
  // The node under the mouse becomes the engine's, between the host's
  // hover-out and hover-over notifications, whenever it changes.
  void OnHover(PVInt32 x, PVInt32 y) override;
  std::unique_ptr<PVMouseTracker> CreateMouseTracker(const PVInputEvent& event, PVInt32 clicks) override;
  void RunPostedCommand(const PVPostedCommand& command) override;
  // Called with every posted event macro ("On_Document_First_Draw").
  void SetEventMacroRunner(std::function<void(const std::u16string&)> runner) { runMacro_ = std::move(runner); }

private:
  // The engine that styles the node for that pseudo-element; null when the
  // node has no such style to compute.
  PVStyleEngine* StyleEngineFor(const PVNode* node, int pseudo);
  bool LaysOutNow() const;
  // After a change: the whole layout built again unless it followed the
  // change in place.
  void RebuildUnlessFollowed(bool followed);
  // Lays out what the display needs: the whole document, or while one is
  // shown the first screen.
  void EnsureLaidOut();
  // The layout, the scroll bars and the selection's shape brought up to
  // date, without repainting.
  void BringUpToDate();
  // After a typed or removed character: where the patch repainted the
  // lines it changed nothing more is; else everything is repainted, the
  // layout built again when the patch could not follow the change.
  void RefreshAfterPatch(bool patched);
  bool Dispatch(PVInt32 command, const PVInputEvent* event);
  // Whether a document point lies on the drawn selection.
  bool IsInSelection(PVInt32 x, PVInt32 y);
  // How a selection is drawn: its rectangles, framed or filled.
  struct SelectionShape {
    std::vector<PVDocRect> rects;
    bool framed = false;
  };
  // A collapsed span is drawn at the line its affinity names; the ranges
  // of a block of cells, when given, are drawn in its place.
  SelectionShape ShapeOf(const PVSpan& span, const std::vector<PVSpan>& cells, bool lineStart = true);
  void ShowShape(SelectionShape shape);
  std::vector<PVDocRect> RectsOf(const PVSpan& span, bool lineStart);
  std::vector<PVDocRect> CellRectsOf(const std::vector<PVSpan>& cells);
  // A selection of one node shown as a box of its own (a picture, a
  // control) is drawn as a frame 2 pixels outside the box; a control's
  // selection is not drawn. Nothing for other selections.
  std::optional<std::vector<PVDocRect>> NodeBoxRects(const PVSpan& span);
  // The node a press on a box hit selects: a float's own node, or the
  // element whose picture or control lies under the point.
  PVNode* BoxHitNode(const PVLayoutHit& hit) const;
  // Starts the border drag of a column (kind 22) or row (23) hit.
  void StartResize(const PVHitInfo& hit, PVNode* node, const PVInputEvent& event);

  PVDisplay& surface_;
  std::u16string styleSheet_;
  std::u16string tagsOnSheet_;
  PVDocEditor* editor_ = nullptr;  // not owned
  std::unique_ptr<PVStyleEngine> styleEngine_;
  bool engineBeforeReset_ = false;  // made while the editor waited for its reset after a load
  AuthorSheets authorSheets_;
  std::unique_ptr<PVLayoutRoot> layoutRoot_;
  std::vector<PVDocRect> pendingRects_;
  std::unique_ptr<PVStructureIcons> structureIcons_;  // the structure view's, made at first use
  std::optional<PVDocRect> focusRect_;
  std::optional<PVDocRect> dropCaret_;  // document coordinates
  bool framed_ = false;  // the selection rectangles are drawn as frames
  bool tagsOn_ = false;
  // What the changes since the last whole repaint left to repaint.
  enum class Unpainted : PVUInt8 {
    kNothing,
    kPatchedLines,  // only patches changed the layout, each repainting its lines
    kWhole,         // the layout went, or a change of a range began
  };
  Unpainted unpainted_ = Unpainted::kNothing;
  bool firstScreenFirst_ = false;
  PVInt32 layoutsMade_ = 0;
  PVInt32 printWidth_ = 0;  // 0: the window's width
  PVInt32 kind_;
  std::function<void(const std::u16string&)> runMacro_;
};
