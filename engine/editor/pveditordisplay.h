#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVNode;
class PVSpan;
struct PVCaretGoal;

// Where the caret shows: the top of its bar in document coordinates and its height.
struct PVCaretPoint {
  PVInt32 x = 0;
  PVInt32 y = 0;
  PVInt32 height = 0;
};

// What the top of a display's window shows: the document position there and
// how far the window's top lies below that position's line top.
struct PVViewPlace {
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  PVInt32 below = 0;
};

// A display of a document as its editor sees it: the caret operations and
// the change notices the editor sends around every edit. The real displays
// of the layout implement it; tests record what they are told.
class PVEditorDisplay {
public:
  // Caret operations of the display window.
  static constexpr PVInt32 kCaretShow = 3;         // release one hide level
  static constexpr PVInt32 kCaretHide = 4;         // take one hide level
  static constexpr PVInt32 kCaretShowErased = 5;   // release one hide level and erase

  virtual ~PVEditorDisplay() = default;

  virtual void SetEditor(PVDocEditor* editor) = 0;
  virtual void CaretOp(PVInt32 op) = 0;
  // Brings layout and drawing up to date.
  virtual void Refresh() = 0;
  // The same at the end of an edit: a display may leave alone what the
  // edit's notices repainted already.
  virtual void RefreshAfterEdit() { Refresh(); }
  // The same after the selection alone moved: a display may leave its
  // content as it stands, the selection and caret drawn where they went.
  virtual void RefreshAfterMove() { RefreshAfterEdit(); }
  // Before a change: the span about to change and its copy widened to the
  // revision marks around it. The answer is passed back to the editor's caller.
  virtual PVInt32 InvalidateSpan(const PVSpan& widened, const PVSpan& span) = 0;
  // After the content changed: the span now holding the new content.
  virtual void RelayoutSpan(const PVSpan& widened, const PVSpan& span) = 0;
  // When the change is finished. Afterwards the display's layout points at
  // no record the editor replaced since the display last laid out.
  virtual void ApplySpanUpdate(const PVSpan& widened) = 0;
  // A typed or removed character, drawn without a relayout.
  virtual void CharInserted(PVNode* node, PVUInt32 offset, PVWChar c) = 0;
  virtual void CharDeleted(PVNode* node, PVUInt32 index, PVWChar c) = 0;
  // The node's computed display value (0 block, 1 inline, 2 list-item ...);
  // -1 when this display has no style for it.
  virtual PVInt32 GetDisplayValue(const PVNode*) { return -1; }
  // The editor's selection changed outside an edit: show it.
  virtual void OnSelectionChanged() {}
  // Lays the whole document out again (its style sheets read anew) and
  // repaints. Like ApplySpanUpdate, it leaves the display holding none of
  // the records its layout pointed at before.
  virtual void RebuildLayout() { Refresh(); }
  // Drops the layout: the document or its records are about to go.
  virtual void DeleteLayout() {}
  // The document's validity indicator: valid or not, with the value to show.
  virtual void ShowValidity(bool /*valid*/, PVInt32 /*value*/) {}
  // The label colour settings changed: take them again.
  virtual void UpdateLabelColours() {}
  // The tag font settings changed: take them again.
  virtual void UpdateLabelFont() {}
  // A macro recording starts: the next click while recording beeps first.
  virtual void OnMacroRecordingStarted() {}

  // Caret geometry, for the caret steps that follow the screen. A display
  // without a layout answers false to every question.
  // The caret's point at a position with its line-start affinity and its
  // stop at a deletion mark; false when the position is not laid out.
  virtual bool GetCaretPoint(PVNode* /*node*/, PVUInt32 /*offset*/, bool /*lineStart*/, const PVCaretGoal* /*goal*/,
                             PVCaretPoint* /*point*/) {
    return false;
  }
  // The document position under a point in document coordinates.
  virtual bool HitPosition(PVInt32 /*x*/, PVInt32 /*y*/, PVNode** /*node*/, PVUInt32* /*offset*/) { return false; }
  // The document position under a point of the display's window.
  virtual bool PointToPosition(PVInt32 /*x*/, PVInt32 /*y*/, PVNode** /*node*/, PVUInt32* /*offset*/) { return false; }
  // The start (or end) of the display line that shows the position.
  virtual bool GetLineBoundary(PVNode* /*node*/, PVUInt32 /*offset*/, bool /*lineStart*/, bool /*end*/,
                               PVNode** /*outNode*/, PVUInt32* /*outOffset*/) {
    return false;
  }
  // The position at x on the display line above (up) or below the position.
  virtual bool GetNeighbourLinePosition(PVInt32 /*x*/, PVNode* /*node*/, PVUInt32 /*offset*/, bool /*up*/,
                                        PVNode** /*outNode*/, PVUInt32* /*outOffset*/) {
    return false;
  }
  // Scrolls the editor's caret into view and shows it at once.
  virtual void ScrollCaretIntoView() {}
  // Scrolls to the document's first line (the origin), wherever the caret stands.
  virtual void ScrollToDocumentStart() {}
  // The place at the window's top, and the window scrolled back to it after
  // the document was laid out anew (another view of it); no node: the top.
  virtual PVViewPlace GetViewPlace() { return {}; }
  virtual void ReturnToViewPlace(const PVViewPlace& /*place*/) {}
  // Scrolls one page down or up; false when the display cannot scroll.
  virtual bool ScrollPage(bool /*down*/) { return false; }
  // The window system's window it shows in (null: none), for the windows
  // of in-document forms.
  virtual void* GetNativeWindow() { return nullptr; }
};
