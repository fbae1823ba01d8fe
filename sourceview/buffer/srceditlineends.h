#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// Line-end kinds of the source text: 0 CR LF, 1 LF CR, 2 LF, 3 CR; any
// other value stands for no sequence. A break in a text is a CR LF or LF CR
// pair, or a lone CR or LF (so CR CR is two breaks).
enum SrcEditLineEnd : PVInt32 { kLineEndCrLf = 0, kLineEndLfCr = 1, kLineEndLf = 2, kLineEndCr = 3 };

std::u16string_view pvLineEndSequence(PVInt32 type);
// The kind of the text's first break; -1 when it has none.
PVInt32 pvDetectLineEndType(std::u16string_view text);
// The characters of the break starting at i (0 when none starts there).
inline std::size_t pvBreakLengthAt(std::u16string_view text, std::size_t i) {
  const char16_t c = text[i];
  if (c != u'\r' && c != u'\n') return 0;
  return i + 1 < text.size() && text[i + 1] == (c == u'\r' ? u'\n' : u'\r') ? 2 : 1;
}
// Every break of the text as the target kind's sequence.
std::u16string pvConvertLineEnds(std::u16string_view text, PVInt32 target);
// The heap text (pvFree) with every break rewritten to the target sequence,
// reallocated to fit; returns the new length. A text without a break stays.
std::size_t pvConvertLineEnds(PVWChar*& text, std::size_t length, PVInt32 target);

// For a terminated text: the number of breaks, the length of its first line
// and of its last line (each output may be null). -1 for a null text.
int pvFirstLineLength(const PVWChar* text, PVInt32* breaks, PVInt32* firstLength, PVInt32* lastLength);
