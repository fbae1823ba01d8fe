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

// The theme's colour of a system colour index (0 scroll bar ... 30 the
// gradient of an inactive caption, as the toolkit numbers them); a light
// classic theme until a windowed interface installs its source, and for
// indexes beyond the table.
std::uint32_t pvSystemColor(int index);
void pvSetSystemColorSource(std::function<std::uint32_t(int index)> source);
// The RGB value of an OLE_COLOR: bit 31 set means a system colour, whose
// index is the low byte; any other value is the RGB value itself.
std::uint32_t pvOleColorToRgb(std::uint32_t color);
