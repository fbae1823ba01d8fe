#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text blocks hold every line break as CR LF.
std::u16string SRNormaliseBreaks(std::u16string_view text);

enum class SRBreakSide { Before, After };

// pos, or, when it falls between the CR and LF of a break, the break's start
// (Before) or its end (After).
// Text is any sequence of char16_t with size() and operator[].
template <class Text>
int SRBreakBoundary(const Text& text, int pos, SRBreakSide side) {
  const auto at = static_cast<std::size_t>(pos);
  const bool splitsBreak = pos > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
  if (!splitsBreak) return pos;
  return side == SRBreakSide::Before ? pos - 1 : pos + 1;
}
