#include "base/encoding/pvcharentmap.h"
#include "base/encoding/pvcharrefs.h"
#include "base/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string str(const PVWChar* p) { return p ? p : u"(null)"; }

class CharEntMap : public ::testing::Test {
protected:
  void TearDown() override { pvSetCharEntityMapPath(nullptr); }
  TempFolder folder;
};

TEST_F(CharEntMap, ReadsNamesAndCodesFromChildElements) {
  ASSERT_TRUE(pvLoadCharEntityMapText(
      u"<charents>"
      u"<charent><entname>eacute   </entname><unicode-hex>e9</unicode-hex></charent>"
      u"<charent><entname>both</entname><unicode-hex>41</unicode-hex><hex>0x42</hex></charent>"
      u"<charent><entname>zero</entname><hex>0</hex></charent>"
      u"<charent><entname>big</entname><hex>10000</hex></charent>"
      u"<charent><entname>notanumber</entname><hex>zz</hex></charent>"
      u"<charent><entname></entname><hex>43</hex></charent>"
      u"<charent><hex>44</hex></charent>"
      u"<CHARENT><ENTNAME>upper</ENTNAME><HEX>45z</HEX></CHARENT>"
      u"</charents>"));
  EXPECT_EQ(lookupCharEntity(u"eacute"), 0xE9);
  EXPECT_EQ(str(charEntityNameFor(0xE9)), u"eacute");
  EXPECT_EQ(lookupCharEntity(u"both"), 0x42);  // "hex" wins over "unicode-hex"
  for (const PVWChar* skipped : {u"zero", u"big", u"notanumber"}) EXPECT_EQ(lookupCharEntity(skipped), 0);
  EXPECT_EQ(charEntityNameFor(0x43), nullptr);
  EXPECT_EQ(charEntityNameFor(0x44), nullptr);
  EXPECT_EQ(lookupCharEntity(u"upper"), 0x45);  // names compare without case; reading stops at "z"
}

TEST_F(CharEntMap, AWrongTopElementLeavesTheTableUnset) {
  EXPECT_FALSE(pvLoadCharEntityMapText(u"<entities><charent><entname>x</entname><hex>41</hex></charent></entities>"));
}

TEST_F(CharEntMap, TheFileIsReadOnTheFirstLookupAndAMissingOneGivesAnEmptyTable) {
  folder.Write("charentmap.xml",
               "<?xml version=\"1.0\"?>\n<charents>\n <charent><entname>euro</entname>"
               "<hex>20AC</hex></charent>\n</charents>\n");
  pvSetCharEntityMapPath(folder.Wide("charentmap.xml").c_str());
  EXPECT_EQ(lookupCharEntity(u"euro"), 0x20AC);
  pvSetCharEntityMapPath(folder.Wide("missing.xml").c_str());
  EXPECT_EQ(lookupCharEntity(u"euro"), 0);
  EXPECT_EQ(charEntityNameFor(0x20AC), nullptr);
}

TEST(Utf8Decoder, DecodesOneCharacterAtATime) {
  struct Bytes {
    std::string bytes;
    std::size_t at = 0;
    static PVInt32 next(void* self) {
      auto* b = static_cast<Bytes*>(self);
      return b->at < b->bytes.size() ? static_cast<unsigned char>(b->bytes[b->at++]) : -1;
    }
  };
  Bytes euro{"\xE2\x82\xAC" "A"};
  EXPECT_EQ(pvDecodeUtf8CharFrom(Bytes::next, &euro), 0x20AC);
  EXPECT_EQ(pvDecodeUtf8CharFrom(Bytes::next, &euro), 'A');
  EXPECT_EQ(pvDecodeUtf8CharFrom(Bytes::next, &euro), -1);
  Bytes smiley{"\xF0\x9F\x98\x80"};
  const PVInt32 code = pvDecodeUtf8CharFrom(Bytes::next, &smiley);
  EXPECT_EQ(code, 0x1F600);
  EXPECT_EQ(toUcs2Char(code), 0);
  Bytes cut{"\xC3"};
  EXPECT_EQ(pvDecodeUtf8CharFrom(Bytes::next, &cut), -1);
  EXPECT_EQ(pvDecodeUtf8CharFrom(nullptr, nullptr), -1);
}

TEST(EncodingChoice, CodesAndChoicesMapBothWays) {
  const PVInt32 choices[] = {-1, 0, 0, 0, 1, 2, 3, -1};
  for (PVInt32 code = 0; code <= 7; ++code) EXPECT_EQ(encodingChoiceOf(code), choices[code]) << code;
  const PVInt32 codes[] = {2, 4, 5, 6, 0};
  for (PVInt32 choice = 0; choice <= 4; ++choice) EXPECT_EQ(encodingOfChoice(choice), codes[choice]) << choice;
  EXPECT_EQ(encodingOfChoice(-1), 0);
}

}  // namespace
