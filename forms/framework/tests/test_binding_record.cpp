/*
 * Checks the stored form of a binding: what is written, which older layouts can still be read, and
 * how damaged bytes are reported. The helpers make a binding with its fields filled and turn it
 * into bytes, which the tests then extend, cut or compare. Other records are written by hand to
 * fix the layout independently of Serialize.
 */
#include "forms/framework/larkbinding.h"
#include "forms/framework/tests/larktestsupport.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<PVUInt8> stored(const CLarkBinding& binding) {
  CSLArchiveWriter writer;
  binding.Serialize(writer);
  return writer.Bytes();
}

// The fields set here differ from those of a new binding, so one lost in storing shows up in a
// comparison. The negative number in the items checks that the sign survives.
CLarkBinding custom() {
  CLarkBinding binding;
  binding.SetCode("Sub Text1_OnSave()\nEnd Sub");
  binding.m_bCustom = true;
  binding.m_strEventSuffix = "Save";
  binding.m_strParams = "ByVal X As Integer";
  binding.m_items = {{1, -2, 3}, {4, 5, 6}};
  return binding;
}

TEST(BindingRecord, VersionTwoRoundTrips) {
  const CLarkBinding original = custom();
  const std::vector<PVUInt8> bytes = stored(original);
  // The tag 0xBACDCD02 is stored low byte first, so the version number, 2, is the first byte. The
  // end marker is four bytes of 0xA5.
  EXPECT_EQ(std::vector<PVUInt8>(bytes.begin(), bytes.begin() + 4), (std::vector<PVUInt8>{2, 0xCD, 0xCD, 0xBA}));
  EXPECT_EQ(std::vector<PVUInt8>(bytes.end() - 4, bytes.end()), (std::vector<PVUInt8>{0xA5, 0xA5, 0xA5, 0xA5}));
  CSLArchiveReader reader(bytes);
  CLarkBinding read;
  read.Serialize(reader);
  EXPECT_TRUE(read.IsEqual(original));
  EXPECT_EQ(read.m_items, original.m_items);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BindingRecord, BytesANewerWriterPutBeforeTheMarkerAreSkipped) {
  std::vector<PVUInt8> bytes = stored(custom());
  // The extra 0xA5 looks like the start of the marker and is broken off by 0x17. The search must
  // begin again after such a partial match and stop right behind the true marker, so that the next
  // section starts at 0x42.
  bytes.insert(bytes.end() - 4, {0xA5, 0x17});
  bytes.push_back(0x42);  // the next section
  CSLArchiveReader reader(bytes);
  CLarkBinding read;
  read.Serialize(reader);
  EXPECT_TRUE(read.IsEqual(custom()));
  EXPECT_EQ(read.m_items, custom().m_items);
  EXPECT_EQ(reader.ReadUInt8(), 0x42);
  EXPECT_TRUE(reader.AtEnd());

  CSLArchiveWriter again;
  read.Serialize(again);
  EXPECT_EQ(again.Bytes(), stored(custom())) << "written back in the current layout";
}

TEST(BindingRecord, OlderLayoutsReadWhatTheyHold) {
  // Untagged: kind and text only.
  CSLArchiveWriter untagged;
  untagged.WriteUInt32(0);
  untagged.WriteString8("1");
  CSLArchiveReader reader(untagged.Bytes());
  // Reading into a filled binding shows that fields absent from the old layout are reset, not left
  // over from before.
  CLarkBinding read = custom();
  read.Serialize(reader);
  EXPECT_EQ(read.m_nKind, CLarkBinding::kConstant);
  EXPECT_EQ(read.m_strText, "1");
  EXPECT_FALSE(read.m_bCustom);
  EXPECT_TRUE(read.m_items.empty());
  EXPECT_TRUE(reader.AtEnd());

  // Version 1: the items, no marker.
  CSLArchiveWriter first;
  first.WriteUInt32(0xBACDCD01);
  first.WriteUInt32(PVUInt32(CLarkBinding::kScript));
  first.WriteString8("x");
  first.WriteUInt32(0);
  first.WriteUInt16(1);
  for (PVUInt32 v : {7u, 8u, 9u}) first.WriteUInt32(v);
  CSLArchiveReader firstReader(first.Bytes());
  read.Serialize(firstReader);
  EXPECT_EQ(read.m_items, (std::vector<LarkBindingItem>{{7, 8, 9}}));
  EXPECT_TRUE(firstReader.AtEnd());
}

TEST(BindingRecord, ManyItemsTakeTheLongCount) {
  CLarkBinding many;
  // 0xFFFF is the smallest number that does not fit the 16-bit count, because that value itself
  // announces a 32-bit count behind it.
  many.m_items.resize(0xFFFF, {1, 2, 3});
  const std::vector<PVUInt8> bytes = stored(many);
  CSLArchiveReader reader(bytes);
  CLarkBinding read;
  read.Serialize(reader);
  EXPECT_EQ(read.m_items.size(), 0xFFFFu);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BindingRecord, ADamagedRecordIsTheArchivesIOFailure) {
  const std::vector<PVUInt8> whole = stored(custom());
  std::vector<PVUInt8> noMarker(whole.begin(), whole.end() - 4);
  // Six other bytes replace the marker, so the reader has something to search through and fails
  // only when the data runs out.
  noMarker.insert(noMarker.end(), {1, 2, 3, 4, 5, 6});

  CSLArchiveWriter counted;
  counted.WriteUInt32(0xBACDCD02);
  counted.WriteUInt32(0);
  counted.WriteString8("0.0");
  counted.WriteUInt32(0);
  counted.WriteUInt16(0xFFFF);
  // The count is 2 to the power 30. At 12 bytes an item that makes 3 x 2^32, which is 0 in 32-bit
  // arithmetic, so the check must not multiply in that width.
  counted.WriteUInt32(0x40000000);  // four giga-items promised, none there
  counted.WriteUInt32(CLarkBinding::kEndMarker);

  CSLArchiveWriter textTooLong;
  textTooLong.WriteUInt32(0xBACDCD02);
  textTooLong.WriteUInt32(0);
  // 0xFF passes the length on to 16 bits, and 0xFFFF passes it on to 32 bits. The length finally
  // read is 0x7FFFFFFF, with no text behind it.
  textTooLong.WriteUInt8(0xFF);
  textTooLong.WriteUInt16(0xFFFF);
  textTooLong.WriteUInt32(0x7FFFFFFF);

  struct Case {
    const char* what;
    std::vector<PVUInt8> bytes;
    PVInt32 detail;
  };
  const Case cases[] = {
      {"no end marker", noMarker, PVIOFailure::kEndOfData},
      {"more items than bytes", counted.Bytes(), PVIOFailure::kDamagedData},
      {"a text longer than the bytes", textTooLong.Bytes(), PVIOFailure::kEndOfData},
      {"cut short", std::vector<PVUInt8>(whole.begin(), whole.begin() + 10), PVIOFailure::kEndOfData},
  };
  // The detail separates the causes: an impossible count is damaged data, while a missing marker,
  // an overlong text and a cut record all run out of bytes. Ten bytes hold the tag, the kind, the
  // text's length and one character.
  for (const Case& c : cases) {
    CSLArchiveReader reader(c.bytes);
    CLarkBinding read;
    EXPECT_EQ(ioFailureOf([&] { read.Serialize(reader); }), c.detail) << c.what;
  }
}

}  // namespace
