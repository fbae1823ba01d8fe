#pragma once

#include "base/pvtypes.h"

#include <memory>
#include <string>

// A growable array of row values (lengths, widths or wrap states of a line's
// display rows). Most lines have one or two rows, so two values are kept in
// place; a third moves the table to the heap.
class SrcEditRowTable {
public:
  SrcEditRowTable() = default;
  SrcEditRowTable(const SrcEditRowTable&) = delete;
  SrcEditRowTable& operator=(const SrcEditRowTable&) = delete;

  void Append(PVInt32 value);
  // Frees the heap array; back to the values in place.
  void Clear();
  PVInt32 Size() const { return size_; }
  PVInt32 operator[](PVInt32 i) const { return Data()[i]; }
  bool IsInline() const { return heap_ == nullptr; }

private:
  static constexpr PVInt32 kInline = 2;
  const PVInt32* Data() const { return heap_ ? heap_.get() : inline_; }

  PVInt32 inline_[kInline] = {};
  std::unique_ptr<PVInt32[]> heap_;
  PVInt32 size_ = 0;
  PVInt32 capacity_ = kInline;
};

// One line of the source text: its characters followed by the buffer's
// line-end sequence when the line has a break. Lines are linked into the
// buffer's list, which owns them.
struct SrcEditLine {
  SrcEditLine* next = nullptr;
  SrcEditLine* previous = nullptr;
  std::u16string text;
  PVUInt32 flags = 0;  // bit 0: bookmarked

  // The colouring states open at the line start, and where a script body
  // starts in the line (-1: none).
  PVInt32 markupState = 1;
  PVInt32 scriptState = 1;
  PVInt32 scriptStart = -1;

  // The display rows of the line; a row count of 0 counts as one row.
  SrcEditRowTable rowLengths, rowWidths, rowStates;
  PVInt32 rowCount = 0;

  static constexpr PVUInt32 kBookmarked = 1;

  PVInt32 Length() const { return PVInt32(text.size()); }
  // The length without trailing NUL, LF and CR characters.
  PVInt32 GetTextLength() const;
  // Room for n characters, in steps of 16 with 15 to 31 to spare.
  void Grow(PVInt32 n);
  void ClearRows();
};
