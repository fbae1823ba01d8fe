/*
 * Checks how declaration text becomes typed property values, how lengths resolve to pixels, and
 * how property names map to ids. Most cases go through expand(), which prints the values a
 * declaration yields as ids with their text. An empty string there means that the declaration gave
 * no value at all, which is how rejected input shows in the table.
 */
#include "style/pvstyleprops.h"
#include "style/pvstylepropvalue.h"
#include "style/pvstylevaluereader.h"
#include "style/pvunits.h"

#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

namespace {

// The values of one declaration, printed "id=text" and joined by "; ".
std::string expand(std::u16string_view name, std::u16string_view text) {
  // The values are printed in the order the parser leaves them in the array, not sorted by id, so
  // this order is part of what the table checks: the border shorthand gives 8, 7, 9.
  PVStylePropArray values;
  expandStyleDeclaration(name, text, values);
  std::string out;
  for (const auto& v : values) out += (out.empty() ? "" : "; ") + std::to_string(v->GetPropertyId()) + "=" + v->ToText();
  return out;
}

TEST(StyleValues, PropertyTable) {
  // Names are looked up without regard to case. A shorthand such as margin has no id of its own
  // and gives -1.
  EXPECT_EQ(pvStylePropertyId(u"FONT-WEIGHT"), 2);
  EXPECT_EQ(pvStylePropertyId(u"float"), 20);
  EXPECT_EQ(pvStylePropertyId(u"prefix-format"), 32);
  EXPECT_EQ(pvStylePropertyId(u"margin"), -1);
  EXPECT_TRUE(pvStylePropertyName(31).empty());
  EXPECT_EQ(pvStylePropertyName(30), u"left-indent");
  int named = 0;
  // An id may lack a name, as 31 does, so the loop counts names rather than ids.
  for (int id = 0; id < kStylePropCount; ++id) named += pvStylePropertyName(id).empty() ? 0 : 1;
  EXPECT_EQ(named, 32);
}

TEST(StyleValues, DeclarationsTable) {
  // In the shorthand rows, "1pt 2pt" sets top and bottom to 1pt and the sides to 2pt. A fifth
  // margin value is ignored, but one unusable value such as auto drops the whole declaration. A
  // repeated border style is taken once.
  struct Case {
    std::u16string_view name, text;
    std::string expected;
  };
  // A bare number is refused as a font size except 0, and relative sizes become factors, so 120%
  // prints as x1.2 and 1ex as x0.5. Border widths refuse percentages and negative lengths, while
  // text-indent takes -1.5em. No space may stand between number and unit. A counter without a
  // number gets 0 in counter-reset and 1 in counter-increment, so "a b 3" becomes a 0 and b 3.
  const Case cases[] = {
      {u"margin", u"1pt 2pt", "15=1pt; 16=2pt; 17=1pt; 18=2pt"},
      {u"margin", u"1pt 2pt 3pt 4pt 5pt", "15=1pt; 16=2pt; 17=3pt; 18=4pt"},
      {u"margin", u"1pt auto", ""},
      {u"margin", u"10%", "15=10%; 16=10%; 17=10%; 18=10%"},
      {u"border", u"1px solid red", "8=1px; 7=solid; 9=#FF0000"},
      {u"border", u"solid solid", "7=solid"},
      {u"border", u"thick transparent", "8=5pt; 9=transparent"},
      {u"border-top", u"1px solid red", ""},
      {u"background", u"#FF0", "6=#FFFF00"},
      {u"background", u"url(x.png)", ""},
      {u"list-style", u"upper-roman", "23=upper-roman"},
      {u"font-size", u"120%", "3=x1.2"},
      {u"font-size", u"larger", "3=x1.2"},
      {u"font-size", u"2em", "3=x2"},
      {u"font-size", u"1ex", "3=x0.5"},
      {u"font-size", u"12", ""},
      {u"font-size", u"0", "3=0mm"},
      {u"font-size", u"x-large", "3=17.28pt"},
      {u"border-width", u"5%", ""},
      {u"border-width", u"-1px", ""},
      {u"border-width", u"2em", "8=2em"},
      {u"text-indent", u"-1.5em", "26=-1.5em"},
      {u"margin-top", u" 2.5cm ", "15=2.5cm"},
      {u"margin-top", u"2.5 cm", ""},
      {u"margin-top", u"1234567890123456789012345678901pt", ""},
      {u"color", u"rgb(0, 128, 0)", "5=#008000"},
      {u"color", u"#abc x", ""},
      {u"color", u"bogus", ""},
      {u"display", u"LIST-ITEM", "19=list-item"},
      {u"display", u" block", ""},
      {u"font-weight", u"700", "2=700"},
      {u"vertical-align", u"middle", ""},
      {u"vertical-align", u"sub", "24=sub"},
      {u"vertical-align", u"4px", "24=4px"},
      {u"vertical-align", u"50%", "24=50%"},
      {u"vertical-align", u"1em", ""},
      {u"text-decoration", u"double-underline underline", "25=underline double-underline"},
      {u"text-decoration", u"none blink", "25=none"},
      {u"counter-reset", u"none", "28=none"},
      {u"counter-reset", u"a b 3", "28=a 0 b 3"},
      {u"counter-increment", u"item", "29=item 1"},
      {u"counter-increment", u"7", ""},
      {u"content", u"word", ""},
      {u"content", u"\"a\" 'b'", "27=\"a\" \"b\""},
      {u"content", u"counters(s, \".\", lower-alpha)", "27=counters(s, \".\", lower-alpha)"},
      {u"content", u"counter(s, fancy)", ""},
      {u"content", u"", ""},
      {u"prefix-format", u"\"%d. \"", "32=\"%d. \""},
      {u"prefix-format", u"\"", ""},
      {u"font-family", u"'DejaVu Sans', sans-serif", "0=DejaVu Sans"},
      {u"Color", u"RED", "5=#FF0000"},
      {u"unknown", u"red", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(expand(c.name, c.text), c.expected) << pvToUtf8(c.name) << ": " << pvToUtf8(c.text);
}

// Lengths resolved to whole pixels on a 96-dpi screen.
TEST(StyleValues, LengthsResolveToWholePixelsNeverNegative) {
  // The record's own address serves as the device token, which must not be null if the device is
  // to be remembered.
  const PVUnitDevice screen{&screen, 96, 96, false};
  // Points go by 96/72, so 9 points make 12 pixels. A fraction is taken of the base: 0.25 of 10 is
  // 2.5 and rounds up to 3, while -0.5 of 30 would be -15 and is held at 0.
  const struct {
    float number;
    PVLengthKind kind;
    float base;
    PVInt32 pixels;
  } cases[] = {
      {12.5f, kLengthPixels, 0, 13},      // half rounds up
      {12.49f, kLengthPixels, 0, 12},
      {1, kLengthInches, 0, 96},
      {9, kLengthPoints, 0, 12},
      {0.5f, kLengthFraction, 30, 15},    // a percentage of the base
      {0.25f, kLengthFraction, 10, 3},    // 2.5 rounds up
      {-4, kLengthPixels, 0, 0},          // never negative
      {-0.5f, kLengthFraction, 30, 0},
      {2, kLengthEm, 0, 0},               // no font to be relative to
  };
  for (const auto& c : cases)
    EXPECT_EQ(PVStyleLengthValue(kPropMarginTop, c.number, c.kind).Resolve(c.base, &screen), c.pixels)
        << c.number << " of kind " << int(c.kind);
}

TEST(StyleValues, NumberOnlyProperties) {
  // Leading blanks are skipped and the unit after the number is dropped; "none" counts as 0.
  EXPECT_EQ(createStyleValue(31, u"  -42px")->ToText(), "-42");
  EXPECT_EQ(createStyleValue(31, u"none")->ToText(), "0");
  // These two ids yield no value here, so the result is null and must be checked before use.
  EXPECT_EQ(createStyleValue(14, u"1px solid red"), nullptr);
  EXPECT_EQ(createStyleValue(10, u"1px"), nullptr);
  const std::unique_ptr<PVStylePropValue> value = createStyleValue(25, u"Underline");
  // The cast gives null both for a missing value and for one of another class, so the assertion
  // below covers both.
  const auto* decoration = dynamic_cast<const PVStyleDecorationValue*>(value.get());
  ASSERT_NE(decoration, nullptr);
  EXPECT_TRUE(decoration->GetDecoration().underline);
}

}  // namespace
