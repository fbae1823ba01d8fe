#pragma once

#include "base/pvtypes.h"

class PVDocEditor;
class PVNode;
class PVSpan;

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
  // Before a change: the span about to change and its copy widened to the
  // revision marks around it. The answer is passed back to the editor's caller.
  virtual PVInt32 InvalidateSpan(const PVSpan& widened, const PVSpan& span) = 0;
  // After the content changed: the span now holding the new content.
  virtual void RelayoutSpan(const PVSpan& widened, const PVSpan& span) = 0;
  // When the change is finished.
  virtual void ApplySpanUpdate(const PVSpan& widened) = 0;
  // A typed or removed character, drawn without a relayout.
  virtual void CharInserted(PVNode* node, PVUInt32 offset, PVWChar c) = 0;
  virtual void CharDeleted(PVNode* node, PVUInt32 index, PVWChar c) = 0;
  // The node's computed display value (0 block, 1 inline, 2 list-item ...);
  // -1 when this display has no style for it.
  virtual PVInt32 GetDisplayValue(const PVNode*) { return -1; }
  // The editor's selection changed outside an edit: show it.
  virtual void OnSelectionChanged() {}
};
