/*
 * Keeps a block's lines in one raw allocation, the count at its head, and finds them by walking
 * down from the top and adding heights. PVPendingLines collects lines and hands them over through
 * Assign. After Drop the count is 0 while the total height remains, so lookups answer as for an
 * empty array.
 */
#include "layout/lines/pvlinearray.h"

#include <new>
#include <utility>

// The source is left without a block, so only one array frees it.
PVLineArray::PVLineArray(PVLineArray&& other) noexcept
    : stored_(std::exchange(other.stored_, nullptr)),
      totalHeight_(std::exchange(other.totalHeight_, 0)),
      dropped_(std::exchange(other.dropped_, false)) {}

PVLineArray& PVLineArray::operator=(PVLineArray&& other) noexcept {
  if (this == &other) return *this;
  Free();
  stored_ = std::exchange(other.stored_, nullptr);
  totalHeight_ = std::exchange(other.totalHeight_, 0);
  dropped_ = std::exchange(other.dropped_, false);
  return *this;
}

const PVLine* PVLineArray::begin() const {
  return stored_ ? reinterpret_cast<const PVLine*>(reinterpret_cast<const char*>(stored_) + kHeadBytes) : nullptr;
}

// Moves each line's contents into the block; the emptied line objects still belong to the caller's
// pointers.
void PVLineArray::Assign(std::unique_ptr<PVLine>* lines, std::size_t count) {
  Free();
  dropped_ = false;
  totalHeight_ = 0;
  if (count == 0) return;
  void* block = pvAllocBoxMemory(kHeadBytes + count * sizeof(PVLine));
  stored_ = ::new (block) Stored{PVUInt32(count)};
  PVLine* into = const_cast<PVLine*>(begin());
  for (std::size_t i = 0; i < count; ++i) {
    totalHeight_ += lines[i]->height;
    ::new (into + i) PVLine(std::move(*lines[i]));
  }
}

// The lines were built in raw memory, so their destructors are run by hand before the block goes
// back with the size it was allocated with. The total height is left alone, which Drop relies on.
void PVLineArray::Free() noexcept {
  if (!stored_) return;
  const std::size_t count = stored_->count;
  PVLine* lines = const_cast<PVLine*>(begin());
  for (std::size_t i = 0; i < count; ++i) lines[i].~PVLine();
  pvFreeBoxMemory(stored_, kHeadBytes + count * sizeof(PVLine));
  stored_ = nullptr;
}

void PVLineArray::Drop() {
  Free();
  dropped_ = true;
}

PVLineArray::Found PVLineArray::FindLine(PVInt32 offset, bool preferPrevious, PVDisplay& display) const {
  Found found;
  if (Count() == 0) return found;
  std::size_t i = 0;
  PVInt32 top = 0;
  for (; i + 1 < Count(); ++i) {
    const PVInt32 nextStart = At(i + 1).StartPosition();
    // With lines starting at 0, 10 and 20, offset 10 finds the second line, or the first with
    // preferPrevious. Offsets past the end stay on the last line.
    if (nextStart > offset || (preferPrevious && nextStart == offset)) break;
    top += At(i).height;
  }
  const PVLine& line = At(i);
  const PVLine::Point point = line.OffsetToPoint(offset, display);
  return Found{&line, PVInt32(i), point.x, point.y + top, point.caretHeight, top, line.height};
}

PVLineArray::Found PVLineArray::FindLineAt(PVInt32 y) const {
  Found found;
  if (Count() == 0) return found;
  std::size_t i = 0;
  PVInt32 top = 0;
  for (; i + 1 < Count() && y >= top + At(i).height; ++i) top += At(i).height;
  found.line = &At(i);
  found.index = PVInt32(i);
  found.lineTop = top;
  found.lineHeight = At(i).height;
  return found;
}

PVInt32 PVLineArray::PointToOffset(PVInt32 x, PVInt32 y, bool* atEnd, PVHitInfo* hit, PVDisplay& display) const {
  const Found found = FindLineAt(y);
  return found.line ? found.line->PointToOffset(x, y - found.lineTop, atEnd, hit, display) : 0;
}

PVInt32 PVLineArray::LineStartOrEnd(bool start, PVInt32 offset, bool preferPrevious, PVDisplay& display) const {
  const Found found = FindLine(offset, preferPrevious, display);
  if (!found.line) return offset;
  return start ? found.line->StartPosition() : found.line->EndPosition(display);
}

void PVPendingLines::Append(std::unique_ptr<PVLine> line) {
  totalHeight_ += line->height;
  lines_.push_back(std::move(line));
}

void PVPendingLines::MoveTo(PVLineArray& array) {
  array.Assign(lines_.data(), lines_.size());
  // Assign only emptied the lines; this deletes the objects.
  lines_.clear();
  totalHeight_ = 0;
}
