#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The measured widths of short texts in one font: an open-addressed table
// over one buffer of their characters, so that a hit costs a short hash and
// one comparison, with no string made per word.
class PVWordWidths {
public:
  static constexpr std::size_t kLongestText = 64;
  static constexpr std::size_t kMostTexts = 1 << 16;

  // The width kept for a text; false when it has none.
  bool Find(std::u16string_view text, PVInt32& width) const;
  // Keeps a text's width; the text must not be kept already.
  void Add(std::u16string_view text, PVInt32 width);
  // The width kept for a text, else what `measure()` answers, kept. A text
  // longer than kLongestText is measured every time; a table holding
  // kMostTexts starts again.
  template <class Measure>
  PVInt32 WidthOf(std::u16string_view text, Measure measure) {
    if (text.size() > kLongestText) return measure();
    PVInt32 width = 0;
    if (Find(text, width)) return width;
    width = measure();
    if (size_ >= kMostTexts) Clear();
    Add(text, width);
    return width;
  }
  std::size_t Size() const { return size_; }
  void Clear();

private:
  struct Entry {
    PVUInt32 hash = 0;
    PVUInt32 offset = 0;  // into chars_
    PVUInt32 length = 0;  // 0: a free entry (empty texts are never kept)
    PVInt32 width = 0;
  };
  static PVUInt32 Hash(std::u16string_view text);
  std::size_t FindEntry(std::u16string_view text, PVUInt32 hash) const;
  void Grow();

  std::vector<Entry> entries_;  // a power of two in size, at most half used
  std::vector<PVWChar> chars_;
  std::size_t size_ = 0;
};
