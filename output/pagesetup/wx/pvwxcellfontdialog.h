#pragma once

#include "output/pagesetup/pvpagesettings.h"

#include <optional>
#include <string>

class wxWindow;

// The font dialog of one header or footer part: the part's type after OK,
// none after Cancel.
std::optional<CellFont> pvRunWxCellFontDialog(wxWindow* owner, const std::string& title, const CellFont& font);
