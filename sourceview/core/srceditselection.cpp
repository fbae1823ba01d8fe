/*
 * Keeps an editor's current and previous selection and notifies the host. SetSelection turns line
 * numbers into positions and passes them to Select, which updates the active state and then stores
 * the record through Replace; Clear does the same with a collapsed one. Holds opened by SetNotify
 * silence both notifications.
 */
#include "sourceview/core/srceditselection.h"

#include "sourceview/core/srceditpositions.h"

#include <algorithm>

int SrcEditSelection::SetStreamEnd(SrcEditPos position) {
  if (mode == kStream) end = position;
  return 0;
}

SrcEditSelection SrcEditSelection::Ordered() const {
  SrcEditSelection ordered = *this;
  srcEditOrderPositions(ordered.anchor, ordered.end);
  return ordered;
}

namespace {

SrcEditPos positionAt(const SrcEditBuffer& buffer, PVInt32 lineNumber, PVInt32 offset) {
  const PVInt32 count = buffer.GetLineCount();
  // The inner max keeps the clamp's range valid for a line count of 0. The offset is bounded below
  // only.
  return {buffer.LineAt(std::clamp(lineNumber, 1, std::max(1, count))), std::max(0, offset)};
}

}  // namespace

void SrcEditSelectionState::SetSelection(const SrcEditBuffer& buffer, const SrcEditRange& range, SrcEditPos& caret) {
  const SrcEditPos start = positionAt(buffer, range.startLine, range.startOffset);
  const SrcEditPos end = positionAt(buffer, range.endLine, range.endOffset);
  Select({SrcEditSelection::kStream, start, end});
  caret = end;
}

SrcEditRange SrcEditSelectionState::GetSelection(const SrcEditBuffer& buffer, const SrcEditPos& caret) const {
  if (!active_) {
    const PVInt32 line = buffer.LineNumberOf(caret.line);
    return {line, caret.offset, line, caret.offset};
  }
  const SrcEditSelection ordered = current_.Ordered();
  return {buffer.LineNumberOf(ordered.anchor.line), ordered.anchor.offset, buffer.LineNumberOf(ordered.end.line),
          ordered.end.offset};
}

void SrcEditSelectionState::Replace(const SrcEditSelection& selection) {
  previous_ = current_;
  current_ = selection;
}

void SrcEditSelectionState::Select(const SrcEditSelection& selection) {
  // The active state changes first, so a host reading Current() inside SelectionChanged still gets
  // the old record.
  SetActive(!selection.IsEmpty());
  Replace(selection);
}

void SrcEditSelectionState::Clear(SrcEditPos caret) {
  SetActive(false);
  Replace(SrcEditSelection::CollapsedAt(caret));
}

void SrcEditSelectionState::SetNotify(bool on) {
  // Holds nest: two calls with off need two with on. A surplus on leaves the count at 0 and still
  // reports the caret.
  holds_ = on ? std::max(0, holds_ - 1) : holds_ + 1;
  if (holds_ == 0 && host_) host_->CaretChanged();
}

void SrcEditSelectionState::SetActive(bool active) {
  // Replacing one non-empty selection with another leaves the state as it is and sends no
  // SelectionChanged.
  if (active == active_) return;
  active_ = active;
  if (holds_ == 0 && host_) host_->SelectionChanged();
}
