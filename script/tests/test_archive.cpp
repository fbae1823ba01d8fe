/*
 * Pins the byte layout that CSLArchiveWriter produces and checks that CSLArchiveReader gets the
 * same values back. A written string is a three-byte marker, a length field that grows with the
 * length, then two bytes a character; strings without the marker are read as eight-bit text. The
 * last test feeds short or damaged input and expects a Failure in place of a result.
 */
#include "script/slarchive.h"

#include "base/core/pviofailure.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<PVUInt8> stored(std::u16string_view text) {
  CSLArchiveWriter writer;
  writer.WriteString(text);
  return writer.Bytes();
}

TEST(ArchiveStrings, LengthTakesOneThreeOrSevenBytesAfterTheMarker) {
  struct Case {
    std::size_t length;
    std::vector<PVUInt8> prefix;
  };
  // The one-byte length 0xFF announces a 16-bit length, and the 16-bit value 0xFFFF a 32-bit one.
  // So 254 still fits one byte, while 255 becomes FF FF 00. 0xFFFE already needs the long form,
  // because as a 16-bit length it would read like a second marker.
  const Case cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {3, {0xFF, 0xFE, 0xFF, 0x03}},
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    std::u16string text(c.length, u'x');
    // The euro sign has two different non-zero bytes, so finding 0xAC first proves that the low
    // byte leads.
    if (!text.empty()) text[0] = u'\u20AC';
    const std::vector<PVUInt8> bytes = stored(text);
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
    if (c.length) {
      EXPECT_EQ(bytes[c.prefix.size()], 0xAC);
    }
    CSLArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(ArchiveStrings, EightBitStringsAreWidened) {
  // Two strings without a marker: length 3, then length 0xFF followed by 00 01, which is 256 in
  // little-endian order.
  std::vector<PVUInt8> bytes = {3, 'a', 0xE9, 'c', 0xFF, 0x00, 0x01};
  bytes.insert(bytes.end(), 256, 'z');
  CSLArchiveReader reader(bytes);
  EXPECT_EQ(reader.ReadString(), u"a\u00e9c");
  EXPECT_EQ(reader.ReadString(), std::u16string(256, u'z'));
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ArchiveNumbers, AreLittleEndian) {
  CSLArchiveWriter writer;
  writer.WriteUInt8(7);
  writer.WriteUInt16(0x1234);
  writer.WriteUInt32(0xA1B2C3D4);
  EXPECT_EQ(writer.Bytes(), (std::vector<PVUInt8>{7, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1}));
  CSLArchiveReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadUInt8(), 7);
  EXPECT_EQ(reader.ReadUInt16(), 0x1234);
  EXPECT_EQ(reader.ReadUInt32(), 0xA1B2C3D4u);
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ArchiveReader, ChecksEveryLengthAgainstWhatIsLeft) {
  struct Case {
    std::vector<PVUInt8> bytes;
    PVInt32 detail;
  };
  const Case cases[] = {
      {{}, PVIOFailure::kEndOfData},
      {{5, 'a', 'b'}, PVIOFailure::kEndOfData},
      {{0xFF, 0xFE, 0xFF, 0x02, 'a', 0}, PVIOFailure::kEndOfData},
      {{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, PVIOFailure::kEndOfData},
      {{0xFF, 0xFE}, PVIOFailure::kEndOfData},
      // A second marker where the length belongs.
      {{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, PVIOFailure::kDamagedData},
  };
  for (const Case& c : cases) {
    CSLArchiveReader reader(c.bytes, u"a.bin");
    try {
      reader.ReadString();
      ADD_FAILURE() << c.bytes.size();
    } catch (Failure* failure) {
      EXPECT_EQ(static_cast<PVIOFailure*>(failure)->GetDetail(), c.detail) << c.bytes.size();
      // A thrown failure also stays current until it is discarded, so each case discards its own
      // before the next one looks.
      EXPECT_EQ(pvGetFailure(), failure);
      pvDiscardFailure(failure);
    }
  }
  // The count 3 leaves six bytes: three items of two bytes fit exactly, three of three bytes would
  // need nine.
  const std::vector<PVUInt8> count = {3, 0, 0, 0, 1, 2, 3, 4, 5, 6};
  CSLArchiveReader fits(count);
  EXPECT_EQ(fits.ReadCount(2), 3u);
  CSLArchiveReader tooMany(count);
  EXPECT_THROW(tooMany.ReadCount(3), Failure*);
  pvDiscardFailure(pvGetFailure());
}

}  // namespace
