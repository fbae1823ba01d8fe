/*
 * Strings go in at the pool's end, so growth leaves earlier offsets valid.
 */
#include "parser/dtd/pvstringspace.h"

std::uint32_t PVStringSpace::Add(std::u16string_view text) {
  return text.empty() ? 0 : Append(text);
}

std::uint32_t PVStringSpace::Append(std::u16string_view text) {
  auto offset = static_cast<std::uint32_t>(units_.size());
  units_.insert(units_.end(), text.begin(), text.end());
  // "ab" added to a fresh pool gets offset 1, size 4.
  units_.push_back(0);
  return offset;
}
