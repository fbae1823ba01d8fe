#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// Word boundaries of markup text for word moves and double clicks: a word
// is a run of letters, digits and "_"; a "<" before a name counts with it,
// and so does one "!", "/" or "?" after that "<".

// The next word start after the word at index (at index itself with stay),
// or -1 at the limit.
PVInt32 pvNextWordStart(std::u16string_view text, PVInt32 limit, PVInt32 index, bool stay);
// The start of the word before index, or -1.
PVInt32 pvPrevWordStart(std::u16string_view text, PVInt32 index);
// The bounds of the run of word characters around index.
PVInt32 pvWordStartBefore(std::u16string_view text, PVInt32 index);
PVInt32 pvWordEndAfter(std::u16string_view text, PVInt32 index);
