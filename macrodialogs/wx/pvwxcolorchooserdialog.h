#pragma once

#include "macrodialogs/colorchooser/pvcolorentry.h"

#include <optional>

class wxWindow;

// "Choose Color": the browser-safe grid in its sort order, the custom
// palettes of the profile, the RGB and HLS fields with their spins, Safe
// mode and the standard colour dialog. None for Cancel.
std::optional<PVColorEntry> pvRunWxColorChooser(wxWindow* owner, const PVColorEntry& initial);
