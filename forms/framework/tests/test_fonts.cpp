// The font record: its text form, equality, archive record and LOGFONT block.
#include "forms/framework/larkfont.h"
#include "forms/framework/larksectiontag.h"
#include "base/core/pvfailure.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// The text is thirteen numbers and a face name, parted by commas: height, width, escapement,
// orientation, weight, italic, underline, strike-out, character set, output and clip precision,
// quality, and pitch with family.
CLarkFont fontOf(const std::string& text) {
  CLarkFont font;
  EXPECT_TRUE(font.FromText(text)) << text;
  return font;
}

std::vector<PVUInt8> recordOf(const CLarkFont& font) {
  CSLArchiveWriter writer;
  font.Serialize(writer);
  return writer.Bytes();
}

TEST(LarkFonts, TheDefaultStringParsesToItsFields) {
  CLarkFont font;
  ASSERT_TRUE(font.LoadFromResource(26645));
  const LarkLogFont& f = font.m_logFont;
  EXPECT_EQ(f.lfHeight, -11);
  EXPECT_EQ(f.lfWeight, 400);
  EXPECT_EQ(f.lfCharSet, 0);
  EXPECT_EQ(f.lfOutPrecision, 1);
  EXPECT_EQ(f.lfClipPrecision, 2);
  EXPECT_EQ(f.lfQuality, 1);
  EXPECT_EQ(f.lfPitchAndFamily, 34);
  EXPECT_EQ(f.lfFaceName, "MS Sans Serif");
  EXPECT_FALSE(font.IsEmpty());
  EXPECT_FALSE(font.LoadFromResource(1)) << "no such string";

  // The face name starts after the last comma and keeps its leading space, so a name that contains
  // a comma loses its first part.
  EXPECT_EQ(fontOf("-12,0,0,0,400,0,0,0,0,3,2,1,49,Arial, Narrow").m_logFont.lfFaceName, " Narrow")
      << "the face name is cut at the last comma";
  EXPECT_TRUE(CLarkFont().IsEmpty());
}

TEST(LarkFonts, EqualityLeavesOutUnderlineWidthAndCase) {
  const CLarkFont plain = fontOf("-12,0,0,0,400,0,0,0,0,3,2,1,49,Courier New");
  // The second font differs in width, escapement, orientation, underline, strike-out and the case
  // of the name, and still counts as equal.
  EXPECT_TRUE(plain.IsEqual(fontOf("-12,7,9,9,400,0,1,1,0,3,2,1,49,courier new")));
  // Each text changes one field of the plain font: height, weight, italic, character set, quality,
  // pitch and family, and face name, in that order.
  for (const char* other : {"-13,0,0,0,400,0,0,0,0,3,2,1,49,Courier New", "-12,0,0,0,700,0,0,0,0,3,2,1,49,Courier New",
                            "-12,0,0,0,400,1,0,0,0,3,2,1,49,Courier New", "-12,0,0,0,400,0,0,0,1,3,2,1,49,Courier New",
                            "-12,0,0,0,400,0,0,0,0,3,2,2,49,Courier New", "-12,0,0,0,400,0,0,0,0,3,2,1,34,Courier New",
                            "-12,0,0,0,400,0,0,0,0,3,2,1,49,Courier"}) {
    EXPECT_FALSE(plain.IsEqual(fontOf(other))) << other;
    EXPECT_TRUE(plain.IsDifferent(fontOf(other))) << other;
  }
}

TEST(LarkFonts, TheRecordRoundTripsByteForByte) {
  // No number is zero, so a field that is lost on the way shows up as 0 after reading.
  CLarkFont font = fontOf("-16,3,4,5,700,1,1,1,2,3,4,5,34," + std::string(40, 'F'));
  const std::vector<PVUInt8> bytes = recordOf(font);
  CSLArchiveReader reader(bytes);
  CLarkFont read;
  read.Serialize(reader);
  EXPECT_EQ(reader.Remaining(), 0u);
  // Writing the font again compares all stored fields at once; those that the record leaves out
  // cannot make a difference here.
  EXPECT_EQ(recordOf(read), bytes);
  EXPECT_EQ(read.m_logFont.lfFaceName, std::string(40, 'F')) << "a long face name stays whole";
  EXPECT_EQ(read.m_logFont.lfWidth, 0) << "width, escapement, orientation and strike-out are not stored";
  EXPECT_EQ(read.m_logFont.lfStrikeOut, 0);
  EXPECT_EQ(read.m_logFont.lfQuality, 5);
}

// A record of before the tag: height, weight, three bytes, the face name,
// then the four bytes only behind a marker.
std::vector<PVUInt8> oldRecord(bool marker) {
  CSLArchiveWriter writer;
  writer.WriteUInt32(PVUInt32(-13));
  writer.WriteUInt32(700);
  for (PVUInt8 byte : {1, 0, 18}) writer.WriteUInt8(byte);
  writer.WriteString8("Arial");
  if (marker) {
    writer.WriteUInt32(kLarkArchiveMarker);
    for (PVUInt8 byte : {2, 3, 4, 5}) writer.WriteUInt8(byte);
  }
  writer.WriteUInt32(0x12345678);  // what follows the font
  return writer.Bytes();
}

TEST(LarkFonts, OlderRecordsReadTheirTrailingFieldsOnlyBehindTheMarker) {
  // Without the marker, the next four bytes belong to whatever follows the font. The reader must
  // look at them to decide and yet leave them unread, or 0x12345678 would be lost below.
  for (bool marker : {true, false}) {
    const std::vector<PVUInt8> bytes = oldRecord(marker);
    CSLArchiveReader reader(bytes);
    CLarkFont font;
    font.Serialize(reader);
    EXPECT_EQ(font.m_logFont.lfHeight, -13);
    EXPECT_EQ(font.m_logFont.lfPitchAndFamily, 18);
    EXPECT_EQ(font.m_logFont.lfFaceName, "Arial");
    // The first byte behind the marker is the character set and the last the quality; without a
    // marker both stay 0.
    EXPECT_EQ(font.m_logFont.lfCharSet, marker ? 2 : 0);
    EXPECT_EQ(font.m_logFont.lfQuality, marker ? 5 : 0);
    EXPECT_EQ(reader.ReadUInt32(), 0x12345678u);
  }
}

TEST(LarkFonts, ACutRecordFailsAndLeavesTheFontAsItWas) {
  const std::vector<PVUInt8> bytes = recordOf(fontOf("-16,0,0,0,700,1,1,0,2,3,4,5,34,Times New Roman"));
  const CLarkFont before = fontOf("-9,0,0,0,400,0,0,0,0,1,2,1,34,Arial");
  // Tries every length from nothing to one byte short, so the cut falls inside each field once,
  // the face name included.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    CSLArchiveReader reader(std::span<const PVUInt8>(bytes).first(length));
    // A new copy for each length, so that a change made by one failed read cannot hide in the
    // next.
    CLarkFont font = before;
    bool failed = false;
    try {
      font.Serialize(reader);
    } catch (Failure* failure) {
      // Failures are thrown as pointers, so the handler has to dispose of the object itself,
      // through pvDiscardFailure.
      failed = true;
      pvDiscardFailure(failure);
    }
    EXPECT_TRUE(failed) << length;
    EXPECT_EQ(font, before) << "nothing half-assigned at " << length;
  }
}

TEST(LarkFonts, TheLogFontBlockCutsTheFaceNameAndNeverOverruns) {
  const auto block = fontOf("-16,1,2,3,700,1,0,1,2,3,4,5,34," + std::string(40, 'x')).ToLogFontBlock();
  // -16 is 0xFFFFFFF0, stored as F0 FF FF FF. In the same way, the weight 700 is 0x2BC, stored as
  // BC 02 from byte 16 on.
  EXPECT_EQ(block[0], 0xF0);
  EXPECT_EQ(block[3], 0xFF) << "the height is signed, little-endian";
  EXPECT_EQ(block[16], 0xBC);
  EXPECT_EQ(block[17], 0x02) << "weight 700";
  EXPECT_EQ(block[20], 1);
  EXPECT_EQ(block[27], 34);
  // The name's field runs from byte 28 to 59 and has room for 31 characters and the terminator, so
  // nine of the 40 are dropped.
  EXPECT_EQ(std::string(block.begin() + 28, block.begin() + 59), std::string(31, 'x'));
  EXPECT_EQ(block[59], 0) << "the terminator";
  // The two letters take bytes 28 and 29, so the terminator follows at once at byte 30.
  const auto shortFace = fontOf("1,0,0,0,0,0,0,0,0,0,0,0,0,Ab").ToLogFontBlock();
  EXPECT_EQ(shortFace[28], 'A');
  EXPECT_EQ(shortFace[30], 0);
}

}  // namespace
