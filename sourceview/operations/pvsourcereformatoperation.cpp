/*
 * Lays out markup of the text view again through a supplied formatter and applies the result as
 * one replacement. The constructor does the whole preparation: it picks the range, captures and
 * formats its text, and raises a failure when the outcome equals the old text. Do, Undo and Redo
 * are inherited and work from what it stored.
 */
#include "sourceview/operations/pvsourcereformatoperation.h"

#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditline.h"
#include "sourceview/core/srceditcore.h"

namespace {

bool endsWithBreak(std::u16string_view text) { return !text.empty() && (text.back() == u'\n' || text.back() == u'\r'); }

}  // namespace

std::u16string pvReformatSourceText(std::u16string_view text, PVInt32 tabWidth, const PVSourceFormatter& formatter) {
  // Text of nothing but blanks and tabs gives npos, which is cut to the length: all of it stays
  // and the formatter gets an empty rest.
  const std::size_t rest = std::min(text.find_first_not_of(u" \t"), text.size());
  PVInt32 columns = 0;
  // With tabWidth 4, a blank and then a tab give 1 and then (1 / 4 + 1) * 4 = 4 columns. A
  // tabWidth of 0 or less counts a tab as one column, which avoids a division by zero.
  for (std::size_t i = 0; i < rest; ++i)
    columns = text[i] == u'\t' && tabWidth > 0 ? (columns / tabWidth + 1) * tabWidth : columns + 1;
  std::u16string result(text.substr(0, rest));
  result += formatter ? formatter(text.substr(rest), columns) : std::u16string(text.substr(rest));
  if (endsWithBreak(text) && !endsWithBreak(result)) result += u'\n';
  return result;
}

PVSourceReformatOperation::PVSourceReformatOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                                     SrcEditBuffer* buffer, const PVSourceFormatter& formatter,
                                                     bool wholeWithoutSelection)
    : PVSourceChangeOperation(commandId, target, window, buffer) {
  const SrcEditSelection ordered = Window().Selection().Current().Ordered();
  hadSelection_ = Window().Selection().IsActive() && !ordered.IsEmpty();
  SrcEditPos start = Buffer().FirstPos(), end = Buffer().LastPos();
  if (commandId == kReformatLines && hadSelection_) {
    // Starting at offset 0 brings the first line's indentation into the text, where
    // pvReformatSourceText can measure it.
    start = {ordered.anchor.line, 0};
    end = ordered.end;
    // The last line is taken whole unless the selection ends at its start.
    if (end.offset > 0 || end.line == start.line) end.offset = end.line->GetTextLength();
  } else if (commandId == kReformatLines && !wholeWithoutSelection) {
    pvThrowFailure(&gDefaultFailure);
  }
  // The steps of Prepare are made singly here, because the new text is computed from the captured
  // old one.
  CaptureOldText(start, end);
  std::u16string formatted = pvReformatSourceText(OldText(), Buffer().GetTabSize(), formatter);
  // Text already laid out so is no step of the history.
  if (formatted == OldText()) pvThrowFailure(&gDefaultFailure);
  SetNewText(std::move(formatted));
  SetRanges(Buffer().LineNumberOf(start.line), start.offset, Buffer().LineNumberOf(end.line), end.offset);
  ComputeAfterSelection();
}

void PVSourceReformatOperation::ComputeAfterSelection() {
  after_ = hadSelection_ ? NewRange() : CapturedSelection();
}
