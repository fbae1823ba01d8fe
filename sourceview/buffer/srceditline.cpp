#include "sourceview/buffer/srceditline.h"

#include <algorithm>

void SrcEditRowTable::Append(PVInt32 value) {
  if (size_ == capacity_) {
    const PVInt32 capacity = heap_ ? capacity_ * 2 : 4;
    auto grown = std::make_unique<PVInt32[]>(capacity);
    std::copy_n(Data(), size_, grown.get());
    heap_ = std::move(grown);
    capacity_ = capacity;
  }
  (heap_ ? heap_.get() : inline_)[size_++] = value;
}

void SrcEditRowTable::Clear() {
  heap_.reset();
  capacity_ = kInline;
  size_ = 0;
}

PVInt32 SrcEditLine::GetTextLength() const {
  PVInt32 n = Length();
  while (n > 0 && (text[n - 1] == 0 || text[n - 1] == u'\n' || text[n - 1] == u'\r')) --n;
  return n;
}

void SrcEditLine::Grow(PVInt32 n) {
  if (std::size_t(n) < text.capacity()) return;
  text.reserve(std::size_t((n + 31) & ~15));
}

void SrcEditLine::ClearRows() {
  rowLengths.Clear();
  rowWidths.Clear();
  rowStates.Clear();
  rowCount = 0;
}
