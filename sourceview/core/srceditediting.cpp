#include "sourceview/core/srceditediting.h"

#include "sourceview/buffer/srceditlineends.h"
#include "sourceview/core/srceditpositions.h"

namespace {

// The number of breaks of a text and the length of its last line.
struct TextShape {
  PVInt32 breaks = 0;
  PVInt32 lastLength = 0;
};

TextShape shapeOf(std::u16string_view text) {
  TextShape shape;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = pvBreakLengthAt(text, i);
    if (length == 0) {
      ++i;
      continue;
    }
    ++shape.breaks;
    i += length;
    lineStart = i;
  }
  shape.lastLength = PVInt32(text.size() - lineStart);
  return shape;
}

SrcEditLine* lineAfter(SrcEditLine* line, PVInt32 count) {
  for (; line && count > 0; --count) line = line->next;
  return line;
}

// The leading characters outdenting takes from a line: -1 for a tab.
PVInt32 outdentLine(SrcEditBuffer& buffer, SrcEditLine* line, PVInt32 tabColumns) {
  if (line->Length() > 0 && line->text[0] == u'\t') {
    buffer.DeleteChar({line, 0});
    return -1;
  }
  PVInt32 spaces = 0;
  while (spaces < tabColumns && spaces < line->Length() && line->text[std::size_t(spaces)] == u' ') ++spaces;
  if (spaces > 0) buffer.DeleteChars({line, 0}, spaces);
  return spaces;
}

}  // namespace

int srcEditInsertTextAtCaret(SrcEditBuffer& buffer, SrcEditPos& caret, std::u16string_view text) {
  if (text.empty() || !caret.line) return kSrcEditOk;
  const TextShape shape = shapeOf(text);
  if (shape.breaks == 0) {
    if (caret.line->GetTextLength() + PVInt32(text.size()) >= kSrcEditLineLimit) return kSrcEditLineTooLong;
    if (const int result = buffer.InsertString(caret, text)) return result;
    caret.offset += PVInt32(text.size());
    return kSrcEditOk;
  }
  buffer.PadToPosition(caret);
  if (const int result = buffer.InsertText(caret, text.data(), text.size())) return result;
  caret = {lineAfter(caret.line, shape.breaks), shape.lastLength};
  return kSrcEditOk;
}

int srcEditCheckRoomForChar(const SrcEditPos& caret) {
  return caret.line && caret.line->GetTextLength() >= kSrcEditLineLimit ? kSrcEditLineTooLong : kSrcEditOk;
}

std::u16string srcEditIndentationFor(PVInt32 width, PVInt32 spaceWidth, PVInt32 tabColumns, bool useTabs) {
  if (width <= 0 || spaceWidth <= 0) return {};
  if (!useTabs || tabColumns <= 0) return std::u16string(std::size_t(width / spaceWidth), u' ');
  const PVInt32 stop = spaceWidth * tabColumns;
  std::u16string indentation(std::size_t(width / stop), u'\t');
  indentation.append(std::size_t(width % stop / spaceWidth), u' ');
  return indentation;
}

int srcEditIndentLines(SrcEditBuffer& buffer, SrcEditPos start, SrcEditPos end, bool outdent, PVInt32 tabColumns,
                       std::vector<PVInt32>& widths, SrcEditPos& caret) {
  srcEditOrderPositions(start, end);
  widths.assign(1, 0);
  if (!start.line) return kSrcEditOk;
  const SrcEditLine* stop = end.offset == 0 && end.line != start.line ? end.line : end.line ? end.line->next : nullptr;
  int result = kSrcEditOk;
  SrcEditLine* last = start.line;
  for (SrcEditLine* line = start.line; line && line != stop; line = line->next) {
    last = line;
    ++widths[0];
    if (outdent)
      widths.push_back(outdentLine(buffer, line, tabColumns));
    else
      result = buffer.InsertChar({line, 0}, u'\t');
  }
  caret = {last->next ? last->next : last, 0};
  return outdent ? kSrcEditOk : result;
}
