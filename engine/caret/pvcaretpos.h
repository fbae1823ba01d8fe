#pragma once

#include "model/document/pvspan.h"

class PVDeletionMark;
class PVDocEditor;
class PVDocType;
class PVEditorClipboard;
class PVRevisionMark;

// The caret's stop at a deletion mark: 1 before the mark's deleted content,
// 2 on the mark (selected as a whole, no caret bar), 3 after it; 0 no stop.
struct PVCaretGoal {
  enum Side : PVInt32 { kNone = 0, kBefore = 1, kOn = 2, kAfter = 3 };

  PVInt32 side = kNone;
  PVRevisionMark* mark = nullptr;  // a deletion mark, not owned

  bool IsSet() const { return mark != nullptr; }
  void Clear() { *this = PVCaretGoal(); }
  void Set(PVRevisionMark* m, PVInt32 s) {
    mark = m;
    side = s;
  }
  bool CanStepBack() const { return IsSet() && (side == kOn || side == kAfter); }
  bool CanStepForward() const { return IsSet() && (side == kBefore || side == kOn); }
  void StepBack() {
    if (CanStepBack()) --side;
  }
  void StepForward() {
    if (CanStepForward()) ++side;
  }
};

// The caret and selection position of a document editor: a live span with
// the editor it belongs to, a line-start affinity (at a soft line break, true
// puts the caret at the start of the next line) and its binding to a
// revision mark of change tracking.
class PVCaretPos : public PVSpan {
public:
  PVCaretPos(const PVSpan& span, PVDocEditor* editor, bool lineStartAffinity);
  PVCaretPos(const PVCaretPos& other);
  PVCaretPos& operator=(const PVCaretPos&) = delete;
  ~PVCaretPos() override = default;
  // At offset 0 of the editor's document root.
  static PVCaretPos AtDocumentStart(PVDocEditor* editor, bool lineStartAffinity);
  PVCaretPos* Clone() const override { return new PVCaretPos(*this); }
  // Span, affinity, mark and goal of the other.
  void CopyFrom(const PVCaretPos& other);

  PVDocEditor* GetEditor() const { return editor_; }
  bool GetLineStartAffinity() const { return lineStartAffinity_; }
  void SetLineStartAffinity(bool flag) { lineStartAffinity_ = flag; }

  // ---- Line starts ----
  bool IsAtLineStart() const;
  bool StartIsAtLineStart() const;
  bool EndIsAtLineStart() const;
  bool ActiveEndIsAtLineStart() const;

  // ---- Marks and stops ----
  PVCaretGoal* GetGoal() { return goal_.IsSet() ? &goal_ : nullptr; }
  void SetGoal(const PVCaretGoal* goal);
  // Binds the mark; a deletion mark also becomes the goal with the side.
  void BindMark(PVRevisionMark* mark, PVInt32 side);
  void Unbind() { BindMark(nullptr, PVCaretGoal::kNone); }
  PVRevisionMark* PeekBoundMark() const { return currentMark_; }
  // The mark the caret counts as being in: a bound deletion mark counts
  // before it and on it, not after it.
  PVRevisionMark* PeekCurrentMark() const;
  // Unbinds a mark that no longer holds the caret.
  void DropStaleMark();
  PVRevisionMark* GetCurrentMark();
  // After a selection change: binds the insertion mark that holds the selection.
  void BindToInsertionMark();
  bool ShowsCaretBar() const;
  bool IsBetweenInsertionMarks() const;
  PVRevisionMark* PrevDeletionMarkAtStart() const;
  PVRevisionMark* NextDeletionMarkAtStart() const;
  bool BindNextDeletionMark();
  bool StepToMarkStart();
  bool StepToMarkEnd();

  // ---- Caret steps (pvcaretsteps.cpp) ----
  // One step back from the start (fromStart) or the end. Visual steps
  // follow the screen: positions that show at the same place as the caret
  // are passed over.
  void MoveBackward(bool visual, bool fromStart);
  // One step forward from the end (fromEnd) or the start; the caret then
  // belongs to the start of a line.
  void MoveForward(bool visual, bool fromEnd);

  // ---- Words (pvcaretwords.cpp) ----
  // Collapses at the start of the previous word; false when there is none.
  bool ToPrevWordStart();
  // Selects the next run of word text after the caret.
  bool ToNextTextRun();
  // Collapses at the start of the next word, else at the next child boundary.
  bool ToNextWordStart();
  // The active end goes to the next / previous word start; an anchor node
  // (may be null) first collapses the range at the anchor.
  bool ExtendToNextWord(PVNode* anchorNode, PVUInt32 anchorOffset);
  bool ExtendToPrevWord(PVNode* anchorNode, PVUInt32 anchorOffset);
  void ExtendFromAnchor(PVNode* node, PVUInt32 offset, PVNode* anchorNode, PVUInt32 anchorOffset);
  bool ExtendWordForward() { return ExtendToNextWord(nullptr, 0); }
  bool ExtendWordBackward() { return ExtendToPrevWord(nullptr, 0); }

  // ---- Position searches (pvcaretsearch.cpp) ----
  using PositionTest = bool (*)(PVCaretPos& position, const void* data);
  // The nearest position from the caret, in document order, where the test
  // holds; the caret takes it. False, the caret unchanged, when none does.
  bool SearchPosition(PositionTest test, const void* data, bool forward);
  // The nearest place where an element of the name may be inserted.
  bool FindInsertLocation(PVDocType* docType, const PVWChar* elementName, bool forward);
  // The nearest place where the editor's paste check allows the clipboard's
  // text; a paste that cannot even be built there counts as refused.
  bool FindPasteLocation(const PVEditorClipboard* clipboard, bool forward);

private:
  bool OffsetIsAtLineStart(PVUInt32 offset, bool collapsedAnswer, bool rangeAnswer) const;

  PVDocEditor* editor_;  // not owned
  bool lineStartAffinity_;
  PVRevisionMark* currentMark_ = nullptr;  // not owned
  PVCaretGoal goal_;
};

// Whether the caret may stand at the position: never between the rows,
// sections or columns of a table the display draws as a grid, nor between
// the two halves of a surrogate pair.
bool pvIsCaretStop(const PVNode* node, const PVDocEditor& editor, PVUInt32 offset);

// Whether the node's text from a to b is only tab, line feed, carriage
// return and space (a child's place in the text is not blank).
bool pvIsBlankText(const PVNode* node, PVUInt32 a, PVUInt32 b);
