/*
 * Checks unit names, the parsing of numbers with units, conversions between units at several
 * resolutions, and the white space helpers. The expected numbers rest on 1152 machine units and 72
 * points to the inch. A conversion takes its device by pointer, and the unit code also remembers a
 * device between calls, so the tests build devices with tokens of their own.
 */
#include "style/pvstylevalue.h"
#include "style/pvunits.h"

#include <gtest/gtest.h>

namespace {

// Lends its address as a device token, so two Screen objects count as two devices even at equal
// resolution. It has to outlive the devices made from it.
struct Screen {
  int token = 0;
  PVUnitDevice Device(int dpi) const { return PVUnitDevice{this, dpi, dpi, false}; }
};

TEST(Units, NamesDecideAtTheFirstSingleCandidate) {
  struct Case {
    std::u16string_view name;
    PVUnit unit;
  };
  // Letters are read only until one unit is left: "i" already means inch, so the rest of
  // "inchworm" does not matter. "P" alone fits several units and is unknown. "pi" gives pica,
  // although "pix" is a pixel.
  const Case cases[] = {{u"pi", kUnitPica},      {u"P", kUnitUnknown},      {u"MM", kUnitMillimetre},
                        {u"inchworm", kUnitInch}, {u"i", kUnitInch},         {u"pix", kUnitPixel},
                        {u"pic", kUnitPica},      {u"m", kUnitUnknown},      {u"%", kUnitPercent},
                        {u"u", kUnitMachine},     {u"points", kUnitPoint},   {u"x", kUnitUnknown}};
  for (const Case& c : cases) EXPECT_EQ(pvUnitFromName(c.name), c.unit) << std::string(c.name.begin(), c.name.end());
}

TEST(Units, ParseText) {
  struct Case {
    std::u16string_view text;
    unsigned flags;
    PVStyleValue::Result result;
    double value;
    PVInt32 kind;
    PVUInt16 valueFlags;
  };
  using V = PVStyleValue;
  // A bare number is taken as pixels, without kUnitGiven. Empty text counts as parsed, but lacks
  // kNumberGiven, which tells it from a number. The sign depends on the flags: "-3 cm" is a plain
  // negative number with none, bad syntax if only a plus is allowed, and sets kMinusGiven if a
  // minus is allowed.
  const Case cases[] = {
      {u"12", 0, V::kParsed, 12, kUnitPixel, V::kNumberGiven},
      {u"12 pt", 0, V::kParsed, 12, kUnitPoint, V::kUnitGiven | V::kNumberGiven},
      {u"12pt", 0, V::kParsed, 12, kUnitPoint, V::kUnitGiven | V::kNumberGiven},
      {u"12 points", 0, V::kParsed, 12, kUnitPoint, V::kUnitGiven | V::kNumberGiven},
      {u"12 xyz", 0, V::kBadUnit, 0, 0, 0},
      {u"abc", 0, V::kBadSyntax, 0, 0, 0},
      {u"", 0, V::kParsed, 0, 0, 0},
      {u"50%", 0, V::kBadUnit, 0, 0, 0},
      {u"50%", V::kAllowPercent, V::kParsed, 50, kUnitPercent, V::kUnitGiven | V::kNumberGiven},
      {u"+50%", V::kAllowPlus | V::kAllowPercent, V::kBadUnit, 0, 0, V::kPlusGiven},
      {u"-3 cm", 0, V::kParsed, -3, kUnitCentimetre, V::kUnitGiven | V::kNumberGiven},
      {u"-3 cm", V::kAllowPlus, V::kBadSyntax, 0, 0, 0},
      {u"-3 cm", V::kAllowMinus, V::kParsed, -3, kUnitCentimetre, V::kMinusGiven | V::kUnitGiven | V::kNumberGiven},
      {u"current", V::kAllowAdoptCurrent, V::kParsed, 0, V::kAdoptCurrent, 0},
  };
  for (const Case& c : cases) {
    PVStyleValue value;
    EXPECT_EQ(value.ParseText(c.text, c.flags), c.result) << std::string(c.text.begin(), c.text.end());
    // A failed parse must leave value and kind at 0, not at a half-read number.
    EXPECT_DOUBLE_EQ(value.GetValue(), c.result == V::kParsed ? c.value : 0);
    EXPECT_EQ(value.GetKind(), c.result == V::kParsed ? c.kind : 0);
    if (c.result == V::kParsed) {
      EXPECT_EQ(value.GetFlags(), c.valueFlags);
    }
  }
  PVStyleValue spacing;
  // The property id is set before parsing, since "double spaced" is a keyword of line spacing and
  // not a number with a unit.
  spacing.SetPropertyId(PVStyleValue::kLineSpacingProperty);
  EXPECT_EQ(spacing.ParseText(u"double spaced", 0), V::kParsed);
  EXPECT_EQ(spacing.GetKind(), V::kKeyword);
  EXPECT_EQ(spacing.GetValue(), 1);
}

TEST(Units, ConversionsAt96Dpi) {
  Screen screen;
  const PVUnitDevice d = screen.Device(96);
  // At 96 dpi a pixel is 1152 / 96 = 12 machine units and a point 1152 / 72 = 16, so 10 pixels
  // give 120 and 1.5 points give 24.
  EXPECT_EQ(pvToMachineUnits(&d, 10, kUnitPixel, false), 120);
  EXPECT_EQ(pvToMachineUnits(&d, 1.5, kUnitPoint, false), 24);
  EXPECT_EQ(pvToMachineUnits(&d, -0.25, kUnitInch, false), -288);
  EXPECT_EQ(pvToDevicePixels(&d, 12, kUnitPoint, false), 16);
  EXPECT_DOUBLE_EQ(pvFromMachineUnits(&d, 1152, kUnitMillimetre, false), 25.4);
  EXPECT_EQ(pvToDevicePixels(&d, 7, kUnitPixel, false), 7);  // pixels stay pixels
  EXPECT_EQ(pvToDevicePixels(&d, 1152, kUnitMachine, false), 96);
  EXPECT_DOUBLE_EQ(pvPointsToPixels(&d, 72, false), 96);
}

// At 1200 dpi 1152 / dpi is 0 in whole numbers; the conversions still work.
TEST(Units, ConversionsAtPrinterResolutions) {
  Screen three, twelve;
  const PVUnitDevice d300 = three.Device(300);
  const PVUnitDevice d1200 = twelve.Device(1200);
  EXPECT_EQ(pvToMachineUnits(&d300, 300, kUnitPixel, false), 1152);
  EXPECT_EQ(pvToDevicePixels(&d300, 72, kUnitPoint, false), 300);
  // 300 / 2.54 is about 118.1, rounded to 118.
  EXPECT_EQ(pvToDevicePixels(&d300, 1, kUnitCentimetre, false), 118);
  EXPECT_EQ(pvToMachineUnits(&d1200, 1200, kUnitPixel, false), 1152);
  // 25 * 1152 / 1200 = 24: multiplying before dividing, or using fractions, is what keeps this
  // from becoming 0.
  EXPECT_EQ(pvToMachineUnits(&d1200, 25, kUnitPixel, false), 24);
  EXPECT_EQ(pvToDevicePixels(&d1200, 1152, kUnitMachine, false), 1200);
  EXPECT_DOUBLE_EQ(pvFromMachineUnits(&d1200, 1152, kUnitPixel, false), 1200);
  EXPECT_EQ(pvToDevicePixels(&d1200, 10, kUnitPoint, true), 167);
  const PVLength inch{72, 0};
  float px = 0;
  EXPECT_TRUE(inch.ToPixels(&d1200, &px, false));
  EXPECT_FLOAT_EQ(px, 1200);
  // This length cannot be converted; the call returns false and does not write through the null
  // result pointer.
  EXPECT_FALSE((PVLength{1, 6}.ToPixels(&d1200, nullptr, false)));
}

TEST(Units, AnAnisotropicDeviceConvertsAt72AndTheRememberedDeviceStays) {
  Screen screen, other;
  const PVUnitDevice scaled{&screen, 300, 300, true};
  // The last field marks the device as anisotropic, so its 300 dpi are ignored and an inch is 72
  // pixels.
  EXPECT_EQ(pvToDevicePixels(&scaled, 1, kUnitInch, false), 72);
  const PVUnitDevice nothing{nullptr, 600, 600, false};
  // A device with a null token is not taken over: the resolution stays at 72 from the conversion
  // above and does not become 600.
  pvSetUnitDevice(&nothing);
  EXPECT_EQ(pvUnitDpi(false), 72);
  const PVUnitDevice tall{&other, 96, 192, false};
  // The last argument selects the second resolution, hence 192 and not 96.
  EXPECT_EQ(pvToDevicePixels(&tall, 1, kUnitInch, true), 192);
}

TEST(Units, WhiteSpaceFunctions) {
  // White space at both ends is dropped, and a mixed run of blanks and line ends inside becomes
  // one space.
  EXPECT_EQ(pvCollapseWhitespace(u" \ta \r\n b  "), u"a b");
  EXPECT_EQ(pvCollapseWhitespace(u""), u"");
  std::u16string text = u"x \t\n";
  // The text is shortened in place and the number of characters removed is returned; a text of
  // blanks alone ends up empty.
  EXPECT_EQ(pvTrimTrailingWhitespace(text), 3u);
  EXPECT_EQ(text, u"x");
  std::u16string blank = u"  ";
  EXPECT_EQ(pvTrimTrailingWhitespace(blank), 2u);
  EXPECT_TRUE(blank.empty());
  EXPECT_EQ(*pvSkipWhitespace(u" \fy"), u'\f');  // form feed is not white space here
}

}  // namespace
