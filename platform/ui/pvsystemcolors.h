#pragma once

#include <cstdint>
#include <functional>

// The colours of the user interface's theme that documents and previews
// borrow. A colour is 0x00BBGGRR: red in the low byte.

// The face colour of push buttons; light grey until a windowed interface
// installs its theme's colour.
std::uint32_t pvButtonFaceColor();
// Installs the source of the theme's colours; none: the default again.
void pvSetButtonFaceColorSource(std::function<std::uint32_t()> source);
