#include "sourceview/core/srceditcore.h"

#include "sourceview/colour/srceditmarkupbuffer.h"

#include "sourceview/core/srceditclipboard.h"
#include "sourceview/core/srceditediting.h"
#include "sourceview/core/srceditpositions.h"
#include "sourceview/layout/srceditmeasure.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kSrcEditNothingSelected = 25009;

// The leading blanks of a line, up to its break.
std::u16string_view leadingBlanks(const SrcEditLine& line) {
  const std::u16string_view text = line.text.View().substr(0, std::size_t(line.GetTextLength()));
  return text.substr(0, std::min(text.size(), text.find_first_not_of(u" \t")));
}
}  // namespace

void SrcEditCore::SelectAll() {
  const SrcEditPos first = buffer_.FirstPos();
  const SrcEditPos last = buffer_.LastPos();
  selection_.Select({SrcEditSelection::kStream, first, last});
  ForgetStickyX();
  PlaceCaret(last);
}

int SrcEditCore::DeleteSelection() {
  const SrcEditSelection ordered = selection_.Current().Ordered();
  if (!selection_.IsActive() || !ordered.anchor.line || !ordered.end.line || ordered.IsEmpty())
    return kSrcEditNothingSelected;
  if (const int result = buffer_.DeleteRange(ordered.anchor, ordered.end)) return result;
  selection_.Clear(ordered.anchor);
  Relayout(ordered.anchor.line, ordered.anchor.line, ordered.anchor);
  return kSrcEditOk;
}

void SrcEditCore::Relayout(SrcEditLine* first, const SrcEditLine* last, SrcEditPos caret) {
  // An edit within one line (typing, deleting a character) keeps the other
  // lines and their rows: the counts move by that line's change, and no
  // walk over the whole text is needed.
  const bool withinLine = first == last && buffer_.GetLineCount() == layoutLineCount_ &&
                          (caret_.Line() == first || top_.Line() == first);
  const PVInt32 oldRows = SrcEditRowIter::RowsOf(*first);
  const PVInt32 firstRow = !withinLine ? 0 : caret_.Line() == first ? caretRow_ - caret_.Row() : topRow_ - top_.Row();
  SrcEditLine* after = nullptr;
  for (SrcEditLine* line = first; line; line = line->next) {
    LayoutLine(*line);
    after = line->next;
    if (line == last) break;
  }
  if (markup_) markup_->LineStates().PropagateStates(first, after);
  extent_.Widen(first, after);
  ForgetStickyX();
  if (!withinLine) {
    RecountRows();
    UpdateTextOrigin();
    PlaceCaret(caret);
    if (!srcEditIsLineInBuffer(buffer_, top_.Line())) top_ = SrcEditRowIter(buffer_.GetFirstLine(), 0);
    topRow_ = std::min(top_.RowNumber(), rowCount_);
  } else {
    const PVInt32 newRows = SrcEditRowIter::RowsOf(*first);
    rowCount_ += newRows - oldRows;
    PVInt32 x = 0;
    caret_ = RowOf(caret, x);
    caretX_ = x;
    caretRow_ = caret.line == first ? firstRow + caret_.Row() : caret_.RowNumber();
    if (top_.Line() == first) {
      top_ = SrcEditRowIter(first, std::min(top_.Row(), newRows - 1));
      topRow_ = firstRow + top_.Row();
    } else if (topRow_ > firstRow) {
      topRow_ += newRows - oldRows;
    }
  }
  if (redraw_) EnsureCaretVisible();
}

int SrcEditCore::InsertText(std::u16string_view text) {
  if (text.empty()) return 0;
  SrcEditPos caret = CaretPos();
  if (selection_.IsActive()) {
    if (const int result = DeleteSelection()) return result;
    caret = CaretPos();
  }
  SrcEditLine* first = caret.line;
  if (const int result = srcEditInsertTextAtCaret(buffer_, caret, text)) return result;
  Relayout(first, caret.line, caret);
  return 0;
}

int SrcEditCore::InsertChar(PVWChar c) {
  if (const int result = srcEditCheckRoomForChar(CaretPos())) return result;
  if (selection_.IsActive())
    if (const int result = DeleteSelection()) return result;
  const SrcEditPos caret = CaretPos();
  const int result = buffer_.InsertChar(caret, c);
  if (result == kSrcEditBreakCharacter) return InsertLineBreak(false);
  if (result) return result;
  Relayout(caret.line, caret.line, {caret.line, caret.offset + 1});
  return 0;
}

int SrcEditCore::InsertLineBreak(bool autoIndent) {
  if (selection_.IsActive())
    if (const int result = DeleteSelection()) return result;
  const SrcEditPos caret = CaretPos();
  if (const int result = buffer_.SplitLine(caret)) return result;
  SrcEditPos next{caret.line->next, 0};
  if (autoIndent && buffer_.GetAutoIndent()) {
    // Widths by the buffer's tab stops, so tabs and spaces rebuild alike.
    const PVInt32 spaceWidth = measurer_.TextWidth(u" ", 1);
    const PVInt32 columns = buffer_.ColumnOf(caret.line, PVInt32(leadingBlanks(*caret.line).size()));
    const std::u16string indent =
        srcEditIndentationFor(columns * spaceWidth, spaceWidth, buffer_.GetTabSize(), buffer_.GetSettings().useTabs);
    if (const int result = buffer_.InsertString(next, indent)) return result;
    next.offset = PVInt32(indent.size());
  }
  Relayout(caret.line, next.line, next);
  return 0;
}

int SrcEditCore::JoinNextLine() {
  const SrcEditPos caret = CaretPos();
  if (const int result = buffer_.JoinLines({caret.line, caret.line->GetTextLength()})) return result;
  Relayout(caret.line, caret.line, caret);
  return 0;
}

int SrcEditCore::DeleteForward(PVWChar* deleted) {
  if (selection_.IsActive()) return DeleteSelection();
  const SrcEditPos caret = CaretPos();
  if (caret.offset >= caret.line->GetTextLength()) {
    if (deleted) *deleted = u'\n';
    const int result = JoinNextLine();
    return result == kSrcEditNoNextLine ? 0 : result;
  }
  if (deleted) *deleted = caret.line->text[std::size_t(caret.offset)];
  if (const int result = buffer_.DeleteChar(caret)) return result;
  Relayout(caret.line, caret.line, caret);
  return 0;
}

int SrcEditCore::DeleteBackward() {
  if (selection_.IsActive()) return DeleteSelection();
  const SrcEditPos caret = CaretPos();
  const PVInt32 offset = std::min(caret.offset, caret.line->GetTextLength());
  if (offset > 0) {
    if (const int result = buffer_.DeleteChar({caret.line, offset - 1})) return result;
    Relayout(caret.line, caret.line, {caret.line, offset - 1});
    return 0;
  }
  SrcEditLine* previous = caret.line->previous;
  if (!previous) return 0;
  const SrcEditPos joint{previous, previous->GetTextLength()};
  if (const int result = buffer_.JoinLines(joint)) return result;
  Relayout(previous, previous, joint);
  return 0;
}

std::optional<std::u16string> SrcEditCore::GetClipboardText() const {
  return clipboard_ ? clipboard_->GetText() : std::nullopt;
}

int SrcEditCore::SetClipboardText(std::u16string_view text) const { return clipboard_ && clipboard_->SetText(text) ? 0 : 1; }
