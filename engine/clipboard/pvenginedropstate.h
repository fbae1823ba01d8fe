#pragma once

class PVCaretPos;
class PVDocCmdTarget;
class PVDocEditor;
class PVNode;
class PVSpan;

// Where a drop lands and what it left, as the drop's macros read them: the
// drop point (a position that a macro may replace before the drop goes in),
// the span of the dropped content (while the after-drop macros run) and
// the node under the mouse in a document display. The positions are live
// spans of their documents, so edits keep them current; the document's
// closing takes them away.
class PVEngineDropState {
public:
  PVEngineDropState() = default;
  PVEngineDropState(const PVEngineDropState&) = delete;
  PVEngineDropState& operator=(const PVEngineDropState&) = delete;

  // A copy of the position replaces the drop point.
  void SetDropPoint(const PVCaretPos& position);
  // Null when none is set and when the document it lay in has closed.
  const PVCaretPos* GetDropPoint() const { return dropPoint_.Get(); }
  // A drop point was set, whether or not its document is still open.
  bool HasDropPoint() const { return dropPointSet_; }
  void ClearDropPoint();

  // Just before a drop puts its content in at the position; after it,
  // NoteInserted makes the dropped span of what went in there.
  void NoteInsertionPoint(const PVCaretPos& at);
  void NoteInserted();
  // The span the drop put in, over its editor's document.
  void SetDroppedSpan(PVDocEditor& editor, const PVSpan& span);
  // Null when the drop put nothing in or its document has closed.
  const PVCaretPos* GetDroppedSpan() const { return dropped_.Get(); }
  void ClearDroppedSpan();

  // The node under the mouse in a display of the editor; null: none. The
  // node is kept as its place in its parent, so an edit that deletes it
  // leaves no node behind.
  void SetMouseOverNode(PVDocEditor& editor, PVNode* node);
  // The node, when it lies in the editor's document.
  PVNode* GetMouseOverNode(const PVDocEditor* editor) const;

  // While the main window runs the drop macros of files dropped outside any
  // document, there is no drop point.
  bool IsFrameFileDrop() const { return frameFileDrop_; }
  void SetFrameFileDrop(bool on) { frameFileDrop_ = on; }

  // The target's document closes: what lay in it goes.
  void ForgetTarget(const PVDocCmdTarget* target);

private:
  // A copy of a position registered on its document root; the root that
  // deletes it with its document empties the slot.
  class Slot {
  public:
    Slot() = default;
    ~Slot() { Reset(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    void Keep(const PVCaretPos& position);
    void Reset();
    const PVCaretPos* Get() const { return position_; }
    bool LiesIn(const PVDocCmdTarget* target) const;

  private:
    PVCaretPos* position_ = nullptr;
  };

  Slot dropPoint_;
  bool dropPointSet_ = false;
  Slot dropped_;
  Slot mouseOver_;
  Slot insertionPoint_;
  const PVNode* insertionContainer_ = nullptr;  // compared only: the slot holds the live one
  unsigned insertionStart_ = 0;
  unsigned insertionLength_ = 0;
  bool frameFileDrop_ = false;
};

// Sets the drop point to the position for as long as the drop lasts, then
// clears the drop point and the dropped span.
class PVDropPointScope {
public:
  PVDropPointScope(PVEngineDropState& state, const PVCaretPos& position);
  ~PVDropPointScope();
  PVDropPointScope(const PVDropPointScope&) = delete;
  PVDropPointScope& operator=(const PVDropPointScope&) = delete;

private:
  PVEngineDropState& state_;
};

// Marks the drop macros of files dropped on the main window outside any
// document for as long as they run.
class PVFrameFileDropScope {
public:
  explicit PVFrameFileDropScope(PVEngineDropState& state) : state_(state) { state_.SetFrameFileDrop(true); }
  ~PVFrameFileDropScope() { state_.SetFrameFileDrop(false); }
  PVFrameFileDropScope(const PVFrameFileDropScope&) = delete;
  PVFrameFileDropScope& operator=(const PVFrameFileDropScope&) = delete;

private:
  PVEngineDropState& state_;
};
