#pragma once

#include "forms/framework/larkfont.h"

#include <wx/font.h>

// A form font on the toolkit and back: the height in pixels (a LOGFONT's
// negative character height), face, weight, italic, underline and strike-out.
wxFont LarkToWxFont(const LarkLogFont& font);
LarkLogFont LarkFromWxFont(const wxFont& font);
