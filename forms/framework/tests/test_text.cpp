#include "forms/framework/larkfont.h"
#include "forms/framework/larktext.h"

#include <gtest/gtest.h>

namespace {

TEST(FormTexts, Windows1252BothWays) {
  EXPECT_EQ(LarkToUtf16("a\x80\xE9\x81"), u"a\u20AC\u00E9\u0081") << "0x81 has no character of its own";
  EXPECT_EQ(LarkFromUtf16(u"a\u20AC\u00E9\u0081\u2019\u4E2D"), "a\x80\xE9\x81\x92?");
}

TEST(FormTexts, NamesCompareWithoutRegardToCase) {
  EXPECT_TRUE(LarkEqualNoCase("text3", "Text3"));
  EXPECT_TRUE(LarkEqualNoCase("\xE9t\xE9", "\xC9T\xC9"));
  EXPECT_FALSE(LarkEqualNoCase("Text3", "Text30"));
  EXPECT_FALSE(LarkEqualNoCase("Text3", "Text4"));
}

TEST(FormTexts, FontTextFormRoundTripsAndRefusesOtherText) {
  CLarkFont font;
  EXPECT_EQ(font.ToText(), "0,0,0,0,0,0,0,0,0,0,0,0,0,");
  ASSERT_TRUE(font.FromText("-16,0,0,0,700,1,0,0,0,3,2,1,34,Times New Roman"));
  EXPECT_EQ(font.m_logFont.lfHeight, -16);
  EXPECT_EQ(font.m_logFont.lfItalic, 1);
  EXPECT_EQ(font.m_logFont.lfPitchAndFamily, 34);
  EXPECT_EQ(font.ToText(), "-16,0,0,0,700,1,0,0,0,3,2,1,34,Times New Roman");
  const CLarkFont kept = font;
  for (const char* text : {"", "1,2,3", "a,0,0,0,0,0,0,0,0,0,0,0,0,Arial", "0,0,0,0,0,256,0,0,0,0,0,0,0,Arial"}) {
    EXPECT_FALSE(font.FromText(text)) << text;
    EXPECT_EQ(font, kept) << text;
  }
  ASSERT_TRUE(font.FromText("0,0,0,0,0,0,0,0,0,0,0,0,0," + std::string(40, 'x')));
  EXPECT_EQ(font.m_logFont.lfFaceName, std::string(40, 'x')) << "the record keeps a long face name whole";
}

}  // namespace
