#pragma once

#include "model/pvspan.h"

class PVDeletionMark;
class PVDocEditor;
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

private:
  bool OffsetIsAtLineStart(PVUInt32 offset, bool collapsedAnswer, bool rangeAnswer) const;

  PVDocEditor* editor_;  // not owned
  bool lineStartAffinity_;
  PVRevisionMark* currentMark_ = nullptr;  // not owned
  PVCaretGoal goal_;
};
