#include "sourceview/buffer/srceditline.h"

#include <algorithm>

void SrcEditRowTable::Append(PVInt32 length, PVInt32 width, PVInt32 state) {
  if (size_ == capacity_) {
    const PVInt32 capacity = heap_ ? capacity_ * 2 : 4;
    auto grown = std::make_unique<PVInt32[]>(std::size_t(3 * capacity));
    std::copy_n(Data(), 3 * size_, grown.get());
    heap_ = std::move(grown);
    capacity_ = capacity;
  }
  PVInt32* row = (heap_ ? heap_.get() : inline_) + 3 * size_++;
  row[0] = length, row[1] = width, row[2] = state;
}

void SrcEditRowTable::Clear() {
  heap_.reset();
  capacity_ = kInline;
  size_ = 0;
}

void SrcEditLineText::Borrow(const char16_t* characters, std::size_t count) {
  delete[] owned_;
  owned_ = nullptr;
  capacity_ = 0;
  data_ = count ? characters : u"";
  size_ = PVInt32(count);
}

void SrcEditLineText::Assign(std::u16string_view text) {
  Resize(0);
  Insert(0, text);
}

void SrcEditLineText::Own(std::size_t room) {
  if (owned_ && room < std::size_t(capacity_)) return;
  const std::size_t capacity = std::max<std::size_t>((room + 31) & ~std::size_t(15), std::size_t(capacity_));
  auto* grown = new char16_t[capacity];
  std::copy_n(data_, size_, grown);
  delete[] owned_;
  owned_ = grown;
  data_ = grown;
  capacity_ = PVInt32(capacity);
}

void SrcEditLineText::Reserve(std::size_t n) { Own(n); }

void SrcEditLineText::Insert(std::size_t at, std::u16string_view text) {
  // The text may lie in this line's own characters.
  const std::u16string copy(text);
  Own(size() + copy.size());
  std::copy_backward(owned_ + at, owned_ + size_, owned_ + size_ + copy.size());
  std::copy(copy.begin(), copy.end(), owned_ + at);
  size_ += PVInt32(copy.size());
}

void SrcEditLineText::Insert(std::size_t at, std::size_t count, char16_t c) {
  Own(size() + count);
  std::copy_backward(owned_ + at, owned_ + size_, owned_ + size_ + count);
  std::fill_n(owned_ + at, count, c);
  size_ += PVInt32(count);
}

void SrcEditLineText::Erase(std::size_t at, std::size_t count) {
  Own(size());
  count = std::min(count, size() - at);
  std::copy(owned_ + at + count, owned_ + size_, owned_ + at);
  size_ -= PVInt32(count);
}

void SrcEditLineText::Resize(std::size_t n) {
  Own(std::max(n, size()));
  if (n > size()) std::fill(owned_ + size_, owned_ + n, u'\0');
  size_ = PVInt32(n);
}

void SrcEditLineText::Set(std::size_t at, char16_t c) {
  Own(size());
  owned_[at] = c;
}

bool operator==(const SrcEditLineText& text, std::u16string_view other) { return text.View() == other; }

PVInt32 SrcEditLine::GetTextLength() const {
  PVInt32 n = Length();
  while (n > 0 && (text[n - 1] == 0 || text[n - 1] == u'\n' || text[n - 1] == u'\r')) --n;
  return n;
}

void SrcEditLine::Grow(PVInt32 n) { text.Reserve(std::size_t(n)); }

void SrcEditLine::ClearRows() {
  rows.Clear();
  rowCount = 0;
}
