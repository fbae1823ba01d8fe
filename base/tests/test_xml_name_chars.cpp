/*
 * Checks which codes count as XML characters, as name starts and as name characters, including
 * values outside Unicode.
 */
#include "base/xml/pvxmlnamechars.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlNameChars, CharactersAndNamesOverTheWholeCodeSpace) {
  struct Case {
    PVInt32 code;
    bool character, nameStart, nameChar;
  };
  // The hyphen and U+00B7 may continue a name but not begin one. 0xD800 is a surrogate and 0xFFFE
  // a noncharacter, so neither is an XML character.
  const Case cases[] = {
      {-1, false, false, false},      {0x9, true, false, false},       {0x1F, false, false, false},
      {u'A', true, true, true},       {u'-', true, false, true},       {0xB7, true, false, true},
      {0xD800, false, false, false},  {0xFFFE, false, false, false},   {0x10000, true, true, true},
      {0xEFFFF, true, true, true},    {0xF0000, true, false, false},   {0x10FFFF, true, false, false},
      {0x110000, false, false, false}, {0x7FFFFFFF, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isXmlCharacter(c.code), c.character) << std::hex << c.code;
    EXPECT_EQ(isXmlNameStart(c.code), c.nameStart) << std::hex << c.code;
    EXPECT_EQ(isXmlNameChar(c.code), c.nameChar) << std::hex << c.code;
  }
}

}  // namespace
