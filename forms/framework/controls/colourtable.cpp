/*
 * Holds the fixed palette of named swatches and measures how far apart two colours are. The table
 * is constant and handed out as a view, and the closeness test is the distance function with a
 * threshold.
 */
#include "forms/framework/controls/colourtable.h"

namespace {
// The order is the layout: at eight to a row, index 10 (Dark yellow) is the third swatch of the
// second row.
const COLOURENTRY kStandardColours[] = {
    {CoolRGB(0, 0, 0), u"Black"},
    {CoolRGB(165, 42, 0), u"Brown"},
    {CoolRGB(0, 64, 64), u"Dark Olive Green"},
    {CoolRGB(0, 128, 0), u"Dark Green"},
    {CoolRGB(0, 0, 94), u"Dark Teal"},
    {CoolRGB(0, 0, 128), u"Dark Blue"},
    {CoolRGB(75, 0, 130), u"Indigo"},
    {CoolRGB(40, 40, 40), u"Dark grey"},
    {CoolRGB(128, 0, 0), u"Dark red"},
    {CoolRGB(255, 104, 32), u"Orange"},
    {CoolRGB(128, 128, 0), u"Dark yellow"},
    {CoolRGB(0, 147, 0), u"Green"},
    {CoolRGB(0, 128, 128), u"Dark Cyan"},
    {CoolRGB(0, 0, 255), u"Blue"},
    {CoolRGB(123, 123, 192), u"Blue-grey"},
    {CoolRGB(102, 102, 102), u"Grey - 40%"},
    {CoolRGB(255, 0, 0), u"Red"},
    {CoolRGB(255, 173, 91), u"Light orange"},
    {CoolRGB(50, 205, 50), u"Lime"},
    {CoolRGB(60, 179, 113), u"Sea green"},
    {CoolRGB(0, 255, 255), u"Cyan"},
    {CoolRGB(125, 158, 192), u"Light blue"},
    {CoolRGB(128, 0, 128), u"Dark Magenta"},
    {CoolRGB(128, 128, 128), u"Grey - 50%"},
    {CoolRGB(255, 192, 203), u"Pink"},
    {CoolRGB(255, 215, 0), u"Gold"},
    {CoolRGB(255, 255, 0), u"Yellow"},
    {CoolRGB(0, 255, 0), u"Bright green"},
    {CoolRGB(64, 224, 208), u"Turquoise"},
    {CoolRGB(128, 255, 255), u"Light Cyan"},
    {CoolRGB(255, 0, 255), u"Magenta"},
    {CoolRGB(192, 192, 192), u"Light grey"},
    {CoolRGB(255, 228, 225), u"Rose"},
    {CoolRGB(210, 180, 140), u"Tan"},
    {CoolRGB(255, 255, 128), u"Light yellow"},
    {CoolRGB(128, 255, 128), u"Light green "},
    {CoolRGB(175, 238, 238), u"Pale turquoise"},
    {CoolRGB(104, 131, 139), u"Pale blue"},
    {CoolRGB(230, 230, 250), u"Lavender"},
    {CoolRGB(255, 255, 255), u"White"},
};
}  // namespace

std::span<const COLOURENTRY> CoolStandardColours() { return kStandardColours; }

// Bits 24 to 31 are ignored, so kCoolNoColour measures as white. The largest result, black against
// white, is 3 * 255 * 255 = 195075, well inside 32 bits.
PVUInt32 CoolColourDistance(PVUInt32 a, PVUInt32 b) {
  const auto channel = [](PVUInt32 colour, int shift) { return PVInt32((colour >> shift) & 0xFF); };
  PVUInt32 sum = 0;
  for (const int shift : {0, 8, 16}) {
    // Signed, because the second channel may be the larger.
    const PVInt32 d = channel(a, shift) - channel(b, shift);
    sum += PVUInt32(d * d);
  }
  return sum;
}

// The limit is on the squared distance: one channel off by 15 gives 225 and is close, off by 16
// gives 256 and is not.
bool CoolIsCloseToFace(PVUInt32 colour, PVUInt32 buttonFace) { return CoolColourDistance(colour, buttonFace) < 255; }
