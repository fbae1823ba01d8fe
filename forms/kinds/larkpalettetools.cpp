#include "forms/kinds/larkpalettetools.h"

namespace {

constexpr PVUInt32 kPaletteTools[] = {
    27,
    60447,  // Select
    60448,  // Text
    60449,  // TextVar
    60481,  // Connector
    60450,  // Line
    60479,  // Freehand
    60472,  // Polyline
    60473,  // Border
    60478,  // Arc
    60471,  // Ellipse
    60451,  // Frame
    60462,  // Bitmap
    60480,  // Hilite
    60459,  // Pointer
    60452,  // Gauge
    60458,  // Graph
    60454,  // Button
    60466,  // CheckButton
    60460,  // RadioButton
    60461,  // ComboBox
    60467,  // ListBox
    60453,  // EditBox
    60468,  // MultiEditBox
    60464,  // Slider
    60465,  // Spinner
    60469,  // ActiveX
    60463,  // OleObject
};
static_assert(std::size(kPaletteTools) == kPaletteTools[0] + 1);

}  // namespace

std::span<const PVUInt32> LarkGetPaletteTools() { return kPaletteTools; }
