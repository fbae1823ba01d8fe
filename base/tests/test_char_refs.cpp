#include "base/encoding/pvcharrefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string str(const PVWChar* p) { return p ? p : u"(null)"; }

TEST(CharRanges, ClassesAndEncodings) {
  EXPECT_EQ(codePointRange(-1), 0);
  EXPECT_EQ(codePointRange(0x41), 1);
  EXPECT_EQ(codePointRange(0x85), 3);
  EXPECT_EQ(codePointRange(0xE9), 2);
  EXPECT_EQ(codePointRange(0x20AC), 4);
  EXPECT_EQ(codePointRange(0x1F600), 4);
  const int expected[] = {0, 1, 2, 3, 4, 4, 4, 4, 0};
  for (int c = 0; c <= 8; ++c) EXPECT_EQ(normalizeCharRange(c), expected[c]) << c;
  // ISO-8859-1 (class 2) cannot carry 0x85; the 8-bit set with C1 (3) can.
  EXPECT_FALSE(pvEncodingCarries(2, 0x85));
  EXPECT_TRUE(pvEncodingCarries(3, 0x85));
  EXPECT_FALSE(pvEncodingCarries(1, 0xE9));
  EXPECT_TRUE(pvEncodingCarries(6, 0x1F600));
}

TEST(CharRanges, C1Mapping) {
  EXPECT_EQ(mapC1ForOutput(0x80), 0x20AC);
  EXPECT_EQ(mapC1ForOutput(0x81), 0x81);
  EXPECT_EQ(mapC1ForOutput(0x8E), 0x8E);  // left out of the table on purpose
  EXPECT_EQ(mapC1ForOutput(0x99), 0x2122);
  EXPECT_EQ(c1ToUnicode(0x81), 0);
  EXPECT_EQ(c1ToUnicode(0x41), 0x41);
  EXPECT_EQ(toUcs2Char(0x1F600), 0);
}

TEST(CharRefs, ReferenceTexts) {
  EXPECT_EQ(str(hexCharRef(0x20AC)), u"&#x20AC;");
  EXPECT_EQ(str(hexCharRef(0x41)), u"&#x0041;");
  EXPECT_EQ(str(hexCharRef(0x1F600)), u"&#x1F600;");
  EXPECT_EQ(str(predefinedEntityRef('<')), u"&lt;");
  EXPECT_EQ(predefinedEntityRef('"'), nullptr);
  EXPECT_EQ(predefinedEntityCode(u"quot", false), '"');
  EXPECT_EQ(predefinedEntityCode(u"quot", true), 0);
  EXPECT_EQ(predefinedEntityCode(u"AMP", false), 0);
}

TEST(CharEntityMap, EntriesAndRefusals) {
  pvClearCharEntityMap();
  EXPECT_EQ(charEntityNameFor(0xE9), nullptr);
  EXPECT_TRUE(pvAddCharEntity(0xE9, u"eacute"));
  EXPECT_FALSE(pvAddCharEntity(0, u"zero"));
  EXPECT_FALSE(pvAddCharEntity(0x10000, u"big"));
  EXPECT_EQ(str(charEntityNameFor(0xE9)), u"eacute");
  EXPECT_EQ(lookupCharEntity(u"eacute"), 0xE9);
  EXPECT_EQ(lookupCharEntity(u"zero"), 0);
  pvClearCharEntityMap();
}

}  // namespace
