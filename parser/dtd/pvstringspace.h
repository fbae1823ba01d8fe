#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/pvwchar.h"

// A growable pool of null-terminated UTF-16 strings referred to by offset (in
// UTF-16 units). Offset 0 always holds the empty string, so a zeroed offset
// field reads as "no text".
class PVStringSpace {
public:
  PVStringSpace() { Clear(); }

  // Appends the text and its terminator; returns its offset. The empty text
  // shares offset 0.
  std::uint32_t Add(std::u16string_view text);
  // Appends even an empty text, for values that must lie one after another.
  std::uint32_t Append(std::u16string_view text);
  // The text at an offset; an offset outside the pool reads as the empty
  // string. Inline: attribute names are read through it on every start tag.
  const PVWChar* At(std::uint32_t offset) const { return units_.data() + (offset < units_.size() ? offset : 0); }
  std::u16string_view ViewAt(std::uint32_t offset) const { return At(offset); }

  void Clear() { units_.assign(1, 0); }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(units_.size()); }
  const std::vector<PVWChar>& Units() const { return units_; }

private:
  std::vector<PVWChar> units_;
};
