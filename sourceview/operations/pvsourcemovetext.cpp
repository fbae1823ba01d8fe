/*
 * Moves the selected text to a drop position as a single replacement, so that one undo takes it
 * back. The replaced span runs from the drop to the far end of the selection, and the new text is
 * the same characters with the two parts swapped.
 */
#include "sourceview/operations/pvsourcemovetext.h"

#include "base/memory/pvheap.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditpositions.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

std::u16string textBetween(const SrcEditBuffer& buffer, SrcEditPos from, SrcEditPos to) {
  if (from == to) return {};
  PVWChar* text = buffer.GetText(from, to, buffer.GetLineEndType());
  if (!text) pvThrowOutOfMemory();
  std::u16string copy(text);
  pvFree(text);
  return copy;
}

}  // namespace

PVSourceReplaceOperation* pvNewSourceMoveOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore& window,
                                                   SrcEditBuffer& buffer, PVInt32 line, PVInt32 offset) {
  const SrcEditSelection selected = window.Selection().Current().Ordered();
  SrcEditLine* dropLine = buffer.LineAt(line);
  if (!window.Selection().IsActive() || selected.IsEmpty() || !dropLine) return nullptr;
  // An offset past the line's end drops at its end.
  const SrcEditPos drop{dropLine, std::min(offset, dropLine->GetTextLength())};
  const bool before = srcEditIsNotAfter(drop, selected.anchor);
  // A drop inside the selection or at its end would move nothing, so no operation is made.
  if (!before && srcEditIsNotAfter(drop, selected.end)) return nullptr;

  const std::u16string moved = textBetween(buffer, selected.anchor, selected.end);
  const SrcEditPos from = before ? drop : selected.anchor;
  const SrcEditPos to = before ? selected.end : drop;
  const std::u16string between =
      before ? textBetween(buffer, drop, selected.anchor) : textBetween(buffer, selected.end, drop);
  // Both parts have been copied by now, so the selection can widen to the whole span for the
  // operation to replace. In "abcdef", dropping "bc" at column 5 replaces "bcde" with "debc".
  window.SetSelection({buffer.LineNumberOf(from.line), from.offset, buffer.LineNumberOf(to.line), to.offset});
  auto operation = std::make_unique<PVSourceReplaceOperation>(commandId, target, &window, &buffer);
  const PVInt32 length = PVInt32(moved.size());
  operation->ReplaceText(before ? moved + between : between + moved, PVSourceReplaceOperation::kSelectNewText, 0);
  // The moved text stays selected: it leads the new text after a move back and ends it after a
  // move forward.
  if (before)
    operation->SetSelectionMode(PVSourceReplaceOperation::kFromStart, 0, length);
  else
    operation->SetSelectionMode(PVSourceReplaceOperation::kFromEnd, length, 0);
  // Undo selects the text where it was dragged from.
  operation->SetUndoSelection({buffer.LineNumberOf(selected.anchor.line), selected.anchor.offset,
                               buffer.LineNumberOf(selected.end.line), selected.end.offset});
  return operation.release();
}
