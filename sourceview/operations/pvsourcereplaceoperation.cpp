/*
 * Replaces the selection by a given text or the clipboard's and works out where the selection goes
 * afterwards. ReplaceText stores the mode and counts, settles the range and the text, and hands
 * them to Prepare, which calls back into ComputeAfterSelection. PVSourceInsertOperation is the
 * same replacement with a fixed text, formatted if asked, and the caret placed behind it.
 */
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include "base/commands/pvscriptcall.h"
#include "base/memory/pvheap.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/core/srceditcore.h"
#include "sourceview/core/srceditindent.h"

#include <utility>

namespace {
constexpr PVInt32 kPasteString = 306;
constexpr PVInt32 kPasteStringAlso = 307;
}  // namespace

PVInt32 pvCountLeadingBackspaces(std::u16string_view text) {
  PVInt32 count = 0;
  while (std::size_t(count) < text.size() && text[std::size_t(count)] == u'\b') ++count;
  return count;
}

SrcEditPos pvStepBack(SrcEditPos pos) {
  if (pos.offset > 0) return {pos.line, pos.offset - 1};
  // The end of the previous line is one step away, so a line break costs one backspace like any
  // other character. With no previous line, or no line at all, the position comes back unchanged.
  if (pos.line && pos.line->previous) return {pos.line->previous, pos.line->previous->GetTextLength()};
  return pos;
}

PVSourceReplaceOperation::PVSourceReplaceOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                                   SrcEditBuffer* buffer)
    : PVSourceChangeOperation(commandId, target, window, buffer) {}

void PVSourceReplaceOperation::SetSelectionMode(PVInt32 mode, PVInt32 firstCount, PVInt32 secondCount) {
  mode_ = mode, firstCount_ = firstCount, secondCount_ = secondCount;
  // Without a new text there is nothing to walk through; Prepare then computes the after-selection
  // once the text is set.
  if (NewText()) ComputeAfterSelection();
}

void PVSourceReplaceOperation::ReplaceText(const std::optional<std::u16string>& text, PVInt32 mode, PVInt32 count) {
  SetSelectionMode(mode, count, count);
  SrcEditCore& window = Window();
  const SrcEditSelection& record = window.Selection().Current();
  // The anchor and end may come in either order here; Prepare sorts them.
  SrcEditPos a = window.Selection().IsActive() ? record.anchor : window.CaretPos();
  SrcEditPos b = window.Selection().IsActive() ? record.end : a;
  std::optional<std::u16string> used = text;
  if (used) {
    const PVInt32 backspaces = pvCountLeadingBackspaces(*used);
    if (backspaces > 0) {
      used->erase(0, std::size_t(backspaces));
      // A selection stays whole: the range starts at its anchor and reaches
      // back one character fewer.
      PVInt32 steps = backspaces;
      // Two backspaces with a caret at offset 5 replace offsets 3 to 5. With a selection anchored
      // at offset 5, b becomes 5 too and one step is left, so the range is 4 to 5.
      if (a != b) b = a, --steps;
      for (PVInt32 i = 0; i < steps; ++i) a = pvStepBack(a);
      window.SetSelection({Buffer().LineNumberOf(a.line), a.offset, Buffer().LineNumberOf(b.line), b.offset});
    }
  } else {
    // If the clipboard yields no text, the new text stays unset and Do raises a failure instead of
    // deleting the selection.
    used = window.GetClipboardText();
  }
  Prepare(a, b, used);
}

std::optional<std::u16string> PVSourceReplaceOperation::GetSelectedText() const {
  const SrcEditSelection ordered = Window().Selection().Current().Ordered();
  if (!Window().Selection().IsActive() || ordered.IsEmpty()) return std::nullopt;
  PVWChar* text = Buffer().GetText(ordered.anchor, ordered.end, Buffer().GetLineEndType());
  if (!text) pvThrowOutOfMemory();
  // GetText hands over a buffer that has to be freed here, so its content is copied first.
  std::u16string copy(text);
  pvFree(text);
  return copy;
}

std::pair<PVInt32, PVInt32> PVSourceReplaceOperation::AdvanceFromStart(PVInt32 n) const {
  PVInt32 line = CapturedSelection().startLine, column = CapturedSelection().startOffset;
  const std::u16string& text = *NewText();
  for (PVInt32 i = 0; i < n && std::size_t(i) < text.size(); ++i) {
    if (text[std::size_t(i)] == u'\n')
      ++line, column = 0;
    else
      ++column;
  }
  return {line, column};
}

std::pair<PVInt32, PVInt32> PVSourceReplaceOperation::AdvanceFromEnd(PVInt32 n) const {
  // The distance from the end is turned into one from the start: 4 characters and n = 1 walk 3. An
  // n larger than the text gives a negative count and so the start.
  return AdvanceFromStart(PVInt32(NewText()->size()) - n);
}

void PVSourceReplaceOperation::ComputeAfterSelection() {
  const SrcEditRange& range = NewRange();
  const std::pair<PVInt32, PVInt32> start{range.startLine, range.startOffset}, end{range.endLine, range.endOffset};
  const auto select = [this](std::pair<PVInt32, PVInt32> from, std::pair<PVInt32, PVInt32> to) {
    after_ = {from.first, from.second, to.first, to.second};
  };
  // A missing text, or a mode other than the two counting ones, selects the whole new range.
  if (!NewText() || (mode_ != kFromStart && mode_ != kFromEnd)) {
    after_ = range;
    return;
  }
  const bool fromStart = mode_ == kFromStart;
  const auto advance = [&](PVInt32 n) { return fromStart ? AdvanceFromStart(n) : AdvanceFromEnd(n); };
  // In a text of 7 characters, kFromEnd with both counts 4 walks 7 - 4 = 3 characters, and the
  // equal counts make a caret there. A second count of 0 instead extends the selection from that
  // place to the text's end, or to its start under kFromStart.
  const std::pair<PVInt32, PVInt32> p = firstCount_ > 0 ? advance(firstCount_) : (fromStart ? start : end);
  if (secondCount_ <= 0)
    select(p, fromStart ? start : end);
  else if (secondCount_ == firstCount_)
    select(p, p);
  else
    select(p, advance(secondCount_));
}

PVWChar* PVSourceReplaceOperation::GetScriptText() {
  if ((GetCommandId() == kPasteString || GetCommandId() == kPasteStringAlso) && NewText())
    return pvScriptCallWithString(GetCommandName(0), NewText()->c_str(), true);
  return PVOperation::GetScriptText();
}

PVSourceInsertOperation::PVSourceInsertOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window,
                                                 SrcEditBuffer* buffer, const std::u16string& text,
                                                 const PVSourceFormatter& formatter)
    : PVSourceReplaceOperation(commandId, target, window, buffer) {
  if (!formatter) {
    ReplaceText(text, kFromEnd, 0);
    return;
  }
  const SrcEditRange& at = CapturedSelection();
  // The indentation is measured at the captured start, before anything is replaced. ReplaceText
  // can be called here because the base part, which supplies ComputeAfterSelection, is already
  // constructed.
  ReplaceText(formatter(text, srcEditGetIndentWidth(buffer, at.startLine, at.startOffset)), kFromEnd, 0);
}
