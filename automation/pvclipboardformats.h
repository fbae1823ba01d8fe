#pragma once

#include "platform/com/pvcomtypes.h"

#include <string>
#include <string_view>
#include <vector>

// Clipboard formats by number, as scripts name them: the standard formats
// 1 to 16 ("Text" ... "Locale"), and formats registered by name, numbered
// from 0xC000 in the process's table of registered names.
inline constexpr UINT kClipboardText = 1;
inline constexpr UINT kClipboardBitmap = 2;
inline constexpr UINT kClipboardDibBitmap = 8;
inline constexpr UINT kClipboardUnicodeText = 13;
inline constexpr UINT kClipboardFileList = 15;  // "Drag-Drop Data"
inline constexpr UINT kFirstRegisteredClipboardFormat = 0xC000;

// Every format that can be on the clipboard, in order of their numbers: the
// standard ones and the names registered so far.
std::vector<UINT> pvKnownClipboardFormats();

// The standard name, the registered name (at most 256 characters), or
// "Unknown Format"; empty for 0.
std::u16string pvClipboardFormatName(UINT format);
// A standard name (compared without regard to case) gives its number; any
// other name is registered (once) and gives the registered number; 0 for
// the empty name.
UINT pvClipboardFormatId(std::u16string_view name);
