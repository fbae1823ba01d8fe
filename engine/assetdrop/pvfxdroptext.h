#pragma once

#include <cstddef>
#include <string_view>

// Asset drop text: what the asset manager's drags carry instead of content.
// The editor's views recognise it so that it is never put in as text.

// The drag message's prefix: "JavaScript:PVDragMsg(" and a quote.
inline constexpr std::size_t kFxDragMessagePrefixLength = 22;
// Begins, ignoring case, with the prefix and a single or double quote.
bool pvFxIsDragMessage(std::u16string_view text);
// Names its script language (a script asset item's drop text).
bool pvFxIsScriptText(std::u16string_view text);
bool pvFxIsDropText(std::u16string_view text);
