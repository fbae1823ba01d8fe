#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <cstddef>
#include <string>
#include <string_view>

// The display rows of a line: for each row its length in characters, its
// width in pixels and the wrap state at its start. Most lines have one or
// two rows, so two are kept in place; a third moves the table to the heap.
class SrcEditRowTable {
public:
  SrcEditRowTable() = default;
  SrcEditRowTable(const SrcEditRowTable&) = delete;
  SrcEditRowTable& operator=(const SrcEditRowTable&) = delete;

  void Append(PVInt32 length, PVInt32 width, PVInt32 state);
  // Frees the heap array; back to the rows in place.
  void Clear();
  PVInt32 Size() const { return size_; }
  PVInt32 Length(PVInt32 row) const { return Data()[3 * row]; }
  PVInt32 Width(PVInt32 row) const { return Data()[3 * row + 1]; }
  PVInt32 State(PVInt32 row) const { return Data()[3 * row + 2]; }
  bool IsInline() const { return heap_ == nullptr; }

private:
  static constexpr PVInt32 kInline = 2;
  const PVInt32* Data() const { return heap_ ? heap_.get() : inline_; }

  PVInt32 inline_[3 * kInline] = {};
  std::unique_ptr<PVInt32[]> heap_;
  PVInt32 size_ = 0;
  PVInt32 capacity_ = kInline;
};

// The characters of a line. A loaded text is split into lines that borrow
// their characters from it (the buffer keeps it) until their first change,
// which gives the line storage of its own, growing in steps of 16 with 15
// to 31 to spare.
class SrcEditLineText {
public:
  SrcEditLineText() = default;
  SrcEditLineText(const SrcEditLineText&) = delete;
  SrcEditLineText& operator=(const SrcEditLineText&) = delete;
  ~SrcEditLineText() { delete[] owned_; }

  void Borrow(const char16_t* characters, std::size_t count);
  void Assign(std::u16string_view text);

  operator std::u16string_view() const { return {data_, std::size_t(size_)}; }
  std::u16string_view View() const { return *this; }
  const char16_t* data() const { return data_; }
  std::size_t size() const { return std::size_t(size_); }
  bool empty() const { return size_ == 0; }
  char16_t operator[](std::size_t i) const { return data_[i]; }
  std::size_t capacity() const { return std::size_t(capacity_); }
  bool IsBorrowed() const { return size_ > 0 && !owned_; }

  // Changes; each makes the characters the line's own first.
  void Reserve(std::size_t n);
  void Insert(std::size_t at, std::u16string_view text);
  void Insert(std::size_t at, std::size_t count, char16_t c);
  void Erase(std::size_t at, std::size_t count);
  void Resize(std::size_t n);
  void Append(std::u16string_view text) { Insert(size(), text); }
  void Set(std::size_t at, char16_t c);

private:
  void Own(std::size_t room);

  const char16_t* data_ = u"";
  char16_t* owned_ = nullptr;  // data_ when the characters are the line's own
  PVInt32 size_ = 0;
  PVInt32 capacity_ = 0;
};

bool operator==(const SrcEditLineText& text, std::u16string_view other);

// One line of the source text: its characters followed by the buffer's
// line-end sequence when the line has a break. Lines are linked into the
// buffer's list, which owns them.
struct SrcEditLine {
  SrcEditLine* next = nullptr;
  SrcEditLine* previous = nullptr;
  SrcEditLineText text;
  PVUInt32 flags = 0;  // bit 0: bookmarked

  // The colouring states open at the line start, and where a script body
  // starts in the line (-1: none).
  PVInt32 markupState = 1;
  PVInt32 scriptState = 1;
  PVInt32 scriptStart = -1;

  // The display rows of the line; a row count of 0 counts as one row.
  SrcEditRowTable rows;
  PVInt32 rowCount = 0;

  static constexpr PVUInt32 kBookmarked = 1;

  PVInt32 Length() const { return PVInt32(text.size()); }
  // The length without trailing NUL, LF and CR characters.
  PVInt32 GetTextLength() const;
  // Room for n characters, in steps of 16 with 15 to 31 to spare.
  void Grow(PVInt32 n);
  void ClearRows();
};
