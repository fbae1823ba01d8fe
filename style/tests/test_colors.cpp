/*
 * Checks how colour texts are parsed and how PVColorTable turns pairs of names into indices and
 * plain colour values. Each test builds its own table with its own settings, and DefinePair
 * reports through two indices and two flags that tell whether a colour was really given.
 */
#include "style/pvcolortable.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, ParsingColourTexts) {
  PVRgb rgb;
  for (std::u16string_view red : {u"#ff0000", u"FF0000", u"Red", u"rED"}) {
    ASSERT_TRUE(pvParseColor(red, &rgb));
    EXPECT_EQ(rgb.red, 255);
    EXPECT_EQ(rgb.green, 0);
    EXPECT_EQ(rgb.blue, 0);
  }
  for (std::u16string_view no : {u"#F00", u"#GG0000", u"#FF00001", u"", u"reddish"})
    EXPECT_FALSE(pvParseColor(no, &rgb));
}

TEST(Colors, PairsAreMadeOnceAndHoldPlainRgb) {
  PVColorTable table(PVColorTable::Settings{false, true});
  EXPECT_EQ(PVColorTable::Current(), &table);
  // The preset 7 shows that empty names on both sides leave the indices untouched, while the flags
  // are cleared.
  PVUInt16 f = 7, b = 7;
  bool fg = true, bg = true;
  table.DefinePair(u"", u"", &f, &b, &fg, &bg);
  EXPECT_EQ(f, 7);
  EXPECT_EQ(b, 7);
  EXPECT_FALSE(fg);
  EXPECT_FALSE(bg);

  table.DefinePair(u"Red", u"Yellow", &f, &b, &fg, &bg);
  EXPECT_TRUE(fg && bg);
  // Red sits in the lowest byte: Red is 0x0000FF and Yellow 0x00FFFF. In the same way "#123456" is
  // held as 0x563412 further down, and pvColorRefText turns it back.
  EXPECT_EQ(table.ColorOf(f), 0x0000FFu);
  EXPECT_EQ(table.ColorOf(b), 0x00FFFFu);
  PVUInt16 f2 = 0, b2 = 0;
  table.DefinePair(u"Red", u"Yellow", &f2, &b2, &fg, &bg);
  EXPECT_EQ(f2, f);
  EXPECT_EQ(b2, b);

  table.DefinePair(u"#123456", u"", &f, &b, &fg, &bg);
  EXPECT_EQ(table.ColorOf(f), 0x563412u);
  EXPECT_FALSE(bg);
  EXPECT_EQ(table.ColorOf(b), 0xFFFFFFu);  // the default background colour name (White)
  EXPECT_TRUE(table.IsWhite(b));
  EXPECT_EQ(pvColorRefText(table.ColorOf(f)), "#123456");
  // An index that no pair was given yields 0 and not an error.
  EXPECT_EQ(table.ColorOf(60000), 0u);
  EXPECT_EQ(table.DefaultForeground(), 0u);

  table.DefinePair(u"adopt-current", u"", &f, &b, &fg, &bg);
  EXPECT_FALSE(fg);
  EXPECT_EQ(table.ColorOf(f), PVColorTable::kWindowTextColor);
}

TEST(Colors, NamesKeepTheirFirstSpelling) {
  PVColorTable table(PVColorTable::Settings{});
  table.RegisterColorName(u"#FF0000");
  const PVWChar* first = table.FindDefinedName(PVRgb{255, 0, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::u16string(first), u"#FF0000");  // "#" sorts before the letters of "Red"
  table.RegisterColorName(u"not a colour");
  EXPECT_EQ(table.FindDefinedName(PVRgb{1, 2, 3}), nullptr);
}

TEST(Colors, WithoutColourMappingEveryColourIsASystemColour) {
  PVColorTable table(PVColorTable::Settings{false, false});
  PVUInt16 f = 0, b = 0;
  bool fg = false, bg = false;
  table.DefinePair(u"Red", u"Yellow", &f, &b, &fg, &bg);
  EXPECT_EQ(table.ColorOf(f), PVColorTable::kWindowTextColor);
  EXPECT_EQ(table.ColorOf(b), PVColorTable::kWindowColor);
  // A setting that is no colour is replaced, here by "FFFFFF"; one that parses keeps its own
  // spelling, with the "#" and small letters.
  std::u16string setting = u"bogus";
  table.NormalizeSetting(setting, false);
  EXPECT_EQ(setting, u"FFFFFF");
  setting = u"#00ff00";
  table.NormalizeSetting(setting, true);
  EXPECT_EQ(setting, u"#00ff00");
}

}  // namespace
