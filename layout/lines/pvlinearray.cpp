#include "layout/lines/pvlinearray.h"

void PVLineArray::Assign(Lines lines) {
  lines_ = std::move(lines);
  dropped_ = false;
  totalHeight_ = 0;
  for (const PVLine& line : lines_) totalHeight_ += line.height;
}

void PVLineArray::Drop() {
  Lines().swap(lines_);
  dropped_ = true;
}

PVLineArray::Found PVLineArray::FindLine(PVInt32 offset, bool preferPrevious, PVDisplay& display) const {
  Found found;
  if (lines_.empty()) return found;
  std::size_t i = 0;
  PVInt32 top = 0;
  for (; i + 1 < lines_.size(); ++i) {
    const PVInt32 nextStart = lines_[i + 1].StartPosition();
    if (nextStart > offset || (preferPrevious && nextStart == offset)) break;
    top += lines_[i].height;
  }
  const PVLine& line = lines_[i];
  const PVLine::Point point = line.OffsetToPoint(offset, display);
  return Found{&line, PVInt32(i), point.x, point.y + top, point.caretHeight, top, line.height};
}

PVLineArray::Found PVLineArray::FindLineAt(PVInt32 y) const {
  Found found;
  if (lines_.empty()) return found;
  std::size_t i = 0;
  PVInt32 top = 0;
  for (; i + 1 < lines_.size() && y >= top + lines_[i].height; ++i) top += lines_[i].height;
  found.line = &lines_[i];
  found.index = PVInt32(i);
  found.lineTop = top;
  found.lineHeight = lines_[i].height;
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
  PVLineArray::Lines moved;
  moved.reserve(lines_.size());
  for (std::unique_ptr<PVLine>& line : lines_) moved.push_back(std::move(*line));
  array.Assign(std::move(moved));
  lines_.clear();
  totalHeight_ = 0;
}
