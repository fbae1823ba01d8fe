#pragma once

#include "output/pagesetup/pvpagesetupstrings.h"

#include <wx/string.h>

#include <string_view>

// A text of the page set-up's string table, and any UTF-8 text, for the toolkit.
inline wxString pageSetupText(int stringId) { return wxString::FromUTF8(pageSetupString(stringId)); }
inline wxString utf8Text(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }
