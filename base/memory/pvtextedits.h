#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// Small edits of whole texts.

// Every occurrence of find replaced by replacement, found left to right with
// case; the text put in is not searched again. An empty find changes nothing.
std::u16string pvReplaceAll(std::u16string_view text, std::u16string_view find, std::u16string_view replacement);
// The text with c appended unless it already ends with it; c alone for an empty text.
std::u16string pvEnsureTrailingChar(std::u16string_view text, PVWChar c);
