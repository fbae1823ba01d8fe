#pragma once

#include "platform/text/pvwchar.h"

#include <array>
#include <string>

// Small string and path routines of the engine layer.

// The items of a null-terminated array with "\n" between them.
std::u16string pvJoinLines(const PVWChar* const* lines);

// A path longer than maxLength shortened for display: with a drive ("C:")
// the drive, the character after it, "..." and a tail of the last
// maxLength - 6 characters starting at their first backslash (all of them
// when they hold none); without a drive "..." and such a tail of the last
// maxLength - 3 characters. Shorter paths stay as they are.
std::u16string pvShortenPathForDisplay(std::u16string_view path, std::size_t maxLength);

// The text cut in place at each separator: the slots receive the pieces in
// order, at most 63, then a null slot; further pieces are dropped. A null or
// empty text gives a null first slot.
inline constexpr std::size_t kSplitListSlots = 64;
void pvSplitList(std::array<PVWChar*, kSplitListSlots>& slots, PVWChar* text, PVWChar separator);
