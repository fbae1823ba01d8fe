#include "sourceview/operations/pvsourceindent.h"

#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <algorithm>
#include <memory>

namespace {

bool startsLine(std::u16string_view text, std::size_t i) {
  if (i == 0) return true;
  const char16_t before = text[i - 1];
  return before == u'\n' || (before == u'\r' && text[i] != u'\n');
}

}  // namespace

std::u16string pvIndentedLines(std::u16string_view text, bool outdent, PVInt32 tabColumns) {
  if (text.empty()) return outdent ? std::u16string() : std::u16string(u"\t");
  std::u16string result;
  result.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    if (!startsLine(text, i)) {
      result += text[i++];
      continue;
    }
    if (!outdent) {
      result += u'\t';
      result += text[i++];
      continue;
    }
    if (text[i] == u'\t') {
      ++i;
    } else {
      for (PVInt32 n = 0; n < tabColumns && i < text.size() && text[i] == u' '; ++n) ++i;
    }
    if (i < text.size() && !startsLine(text, i)) result += text[i++];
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
  window.SetSelection({first, 0, last, lastLine ? lastLine->GetTextLength() : 0});

  auto operation = std::make_unique<PVSourceReplaceOperation>(commandId, target, &window, &buffer);
  const std::u16string lines = operation->GetSelectedText().value_or(u"");
  operation->ReplaceText(pvIndentedLines(lines, outdent, std::max(1, buffer.GetTabSize())),
                         PVSourceReplaceOperation::kSelectNewText, 0);
  return operation.release();
}
