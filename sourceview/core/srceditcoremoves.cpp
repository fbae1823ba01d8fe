#include "sourceview/core/srceditcore.h"

#include "sourceview/core/srceditcoreresults.h"
#include "sourceview/core/srceditscrolling.h"
#include "sourceview/layout/srceditmeasure.h"
#include "sourceview/tags/srceditwords.h"

#include <algorithm>

namespace {
constexpr int kSrcEditAtRowEnd = 25085;
constexpr int kSrcEditAtRowStart = 25086;
}  // namespace

int SrcEditCore::MoveLeft() {
  ForgetStickyX();
  const SrcEditPos pos = CaretPos();
  if (pos.offset > 0) {
    PlaceCaret({pos.line, std::min(pos.offset, pos.line->GetTextLength()) - 1});
  } else if (pos.line->previous) {
    PlaceCaret({pos.line->previous, pos.line->previous->GetTextLength()});
  } else {
    return kSrcEditAtFirstRow;
  }
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveRight() {
  ForgetStickyX();
  const SrcEditPos pos = CaretPos();
  if (pos.offset < pos.line->GetTextLength()) {
    PlaceCaret({pos.line, pos.offset + 1});
  } else if (pos.line->next) {
    PlaceCaret({pos.line->next, 0});
  }
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveUp() {
  if (caret_.IsFirst()) return kSrcEditAtFirstRow;
  MoveRows(-1);
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveDown() {
  if (caret_.IsLast()) return kSrcEditAtLastRow;
  MoveRows(1);
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveHome() {
  ForgetStickyX();
  if (caretX_ == 0) return kSrcEditAtRowStart;
  caretX_ = 0;
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveEnd() {
  ForgetStickyX();
  const PVInt32 end = RowEndX(caret_);
  if (caretX_ == end) return kSrcEditAtRowEnd;
  caretX_ = end;
  return Finish(kSrcEditOk);
}

int SrcEditCore::MovePageUp() {
  SrcEditRowView view{topRow_, caretRow_, rowCount_, PageRows()};
  if (const int result = srcEditPageUp(view)) return result;
  MoveRows(view.caretRow - caretRow_);
  SetTopRow(view.topRow);
  return Finish(kSrcEditOk);
}

int SrcEditCore::MovePageDown() {
  SrcEditRowView view{topRow_, caretRow_, rowCount_, PageRows()};
  if (const int result = srcEditPageDown(view)) return result;
  MoveRows(view.caretRow - caretRow_);
  SetTopRow(view.topRow);
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveTextStart() {
  ForgetStickyX();
  if (caret_.IsFirst() && caretX_ == 0) return kSrcEditAtFirstRow;
  caret_ = SrcEditRowIter(buffer_.GetFirstLine(), 0);
  caretRow_ = 1;
  caretX_ = scrollX_ = 0;
  SetTopRow(1);
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveTextEnd() {
  ForgetStickyX();
  if (caret_.IsLast() && caretX_ == RowEndX(caret_)) return kSrcEditAtLastRow;
  caretRow_ += caret_.Advance(rowCount_);
  caretX_ = RowEndX(caret_);
  SetTopRow(srcEditTopShowingLastRow({topRow_, caretRow_, rowCount_, PageRows()}));
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveWordLeft() {
  ForgetStickyX();
  if (caret_.IsFirst() && caretX_ == 0) return kSrcEditAtFirstRow;
  SrcEditPos pos = CaretPos();
  PVInt32 start = pvPrevWordStart(pos.line->text.View(), pos.offset);
  while (start < 0 && pos.line->previous) {
    pos.line = pos.line->previous;
    start = pvPrevWordStart(pos.line->text.View(), pos.line->GetTextLength());
  }
  PlaceCaret({pos.line, std::max(start, 0)});
  return Finish(kSrcEditOk);
}

int SrcEditCore::MoveWordRight() {
  ForgetStickyX();
  if (caret_.IsLast() && caretX_ == RowEndX(caret_)) return kSrcEditAtLastRow;
  const SrcEditPos pos = CaretPos();
  const PVInt32 next = pvNextWordStart(pos.line->text.View(), pos.line->GetTextLength(), pos.offset, false);
  if (next >= 0) {
    PlaceCaret({pos.line, next});
  } else if (SrcEditLine* line = pos.line->next) {
    PlaceCaret({line, std::max(0, pvNextWordStart(line->text.View(), line->GetTextLength(), 0, true))});
  } else {
    PlaceCaret({pos.line, pos.line->GetTextLength()});
  }
  return Finish(kSrcEditOk);
}

void SrcEditCore::MoveToPoint(PVInt32 x, PVInt32 y) {
  ForgetStickyX();
  caret_ = top_;
  caretRow_ = topRow_;
  if (x < textOrigin_) {
    if (scrollX_ > 0) --scrollX_;
    x = textOrigin_;
  }
  caretRow_ += caret_.Advance(srcEditRowsDownToPoint(y, lineHeight_, clientHeight_));
  caretX_ = NearestX(caret_, scrollX_ + x - textOrigin_);
  Finish(kSrcEditOk);
}

int SrcEditCore::ExtendSelection(Primitive primitive) {
  const bool wasActive = selection_.IsActive();
  const SrcEditSelection before = wasActive ? selection_.Current() : SrcEditSelection::CollapsedAt(CaretPos());
  extending_ = true;
  const int result = (this->*primitive)();
  extending_ = false;
  if (result) {
    if (!wasActive) selection_.Clear(CaretPos());
    return result;
  }
  SrcEditSelection extended = before;
  extended.end = CaretPos();
  selection_.Select(extended);
  return kSrcEditOk;
}

