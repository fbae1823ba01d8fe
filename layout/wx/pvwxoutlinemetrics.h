#pragma once

#include "style/pvtextdecoration.h"

#include <optional>

class wxFont;

// The underscore and strikeout placement of a font as the text engine
// reports it, in pixels; none when the font has no such metrics.
std::optional<PVDecorationMetrics> pvWxOutlineMetrics(const wxFont& font);
