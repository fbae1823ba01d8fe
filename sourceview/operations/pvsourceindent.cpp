/*
 * Indents or outdents whole lines by replacing them in one operation. The selection is first
 * widened to full lines, then its text is rewritten line by line with the line breaks kept.
 */
#include "sourceview/operations/pvsourceindent.h"

#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <algorithm>
#include <memory>

namespace {

// Where the line starting at `from` ends, its break included.
std::size_t lineEnd(std::u16string_view text, std::size_t from) {
  // A "\r\n" pair counts as one break: in "a\r\nb" the line from 0 ends at 3.
  std::size_t i = text.find_first_of(u"\r\n", from);
  if (i == std::u16string_view::npos) return text.size();
  if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  return i + 1;
}

}  // namespace

std::u16string pvIndentedLines(std::u16string_view text, bool outdent, PVInt32 tabColumns) {
  // The loop below would give nothing for an empty text, yet indenting an empty line has to add a
  // tab.
  if (text.empty()) return outdent ? std::u16string() : std::u16string(u"\t");
  std::u16string result;
  result.reserve(text.size() + 16);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = lineEnd(text, start);
    std::size_t from = start;
    if (!outdent) {
      result += u'\t';
    } else if (text[from] == u'\t') {
      ++from;
    } else {
      // With 4 columns, six leading spaces leave two. A tab behind leading spaces stays.
      for (PVInt32 n = 0; n < tabColumns && from < end && text[from] == u' '; ++n) ++from;
    }
    result.append(text.substr(from, end - from));
    start = end;
  }
  return result;
}

PVSourceReplaceOperation* pvNewSourceIndentOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore& window,
                                                     SrcEditBuffer& buffer, bool outdent) {
  const SrcEditRange selection = window.GetSelection();
  const bool forward = selection.startLine < selection.endLine ||
                       (selection.startLine == selection.endLine && selection.startOffset <= selection.endOffset);
  PVInt32 first = forward ? selection.startLine : selection.endLine;
  PVInt32 last = forward ? selection.endLine : selection.startLine;
  const PVInt32 lastOffset = forward ? selection.endOffset : selection.startOffset;
  if (last > first && lastOffset == 0) --last;
  SrcEditLine* lastLine = buffer.LineAt(last);
  // Must come before the operation is made and reads the selected text.
  window.SetSelection({first, 0, last, lastLine ? lastLine->GetTextLength() : 0});

  auto operation = std::make_unique<PVSourceReplaceOperation>(commandId, target, &window, &buffer);
  const std::u16string lines = operation->GetSelectedText().value_or(u"");
  // A tab size below 1 still lets outdenting take one space.
  operation->ReplaceText(pvIndentedLines(lines, outdent, std::max(1, buffer.GetTabSize())),
                         PVSourceReplaceOperation::kSelectNewText, 0);
  return operation.release();
}
