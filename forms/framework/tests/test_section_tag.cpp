/*
 * Checks how form objects are framed in an archive: the four-byte tag before a section, the length
 * prefixes of strings, and the class references from which objects are made. Most tests write with
 * CSLArchiveWriter and read the same bytes back through CSLArchiveReader, so both sides must agree
 * on the layout. A reader keeps one position, so a refused tag must leave it where it was and a
 * taken one can be stepped back over. Bytes that can't be read properly end in a PVIOFailure and
 * not in a partial value.
 */
#include "base/core/pviofailure.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/tests/larktestsupport.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SectionTag, ClassNameHashOfTheBaseFormObject) {
  // The low byte of the hash is 0, which leaves room for the version in a tag made from it.
  EXPECT_EQ(LarkClassNameHash("CLarkOb"), 0xE1941E00u);
  EXPECT_EQ(LarkClassNameHash(""), 0u);
  EXPECT_EQ(LarkClassNameHash("\xE9") & 0xFF, 0u) << "a signed byte still leaves the low byte 0";
}

// A tag is the version byte followed by CD CD BA, or by the upper three bytes of the class name
// hash. For CLarkOb, hash 0xE1941E00, version 3 is stored as 03 1E 94 E1.
TEST(SectionTag, ReadingTakesTheCurrentFormTheOwnersHashOrAnythingWhenAsked) {
  const PVUInt32 hash = LarkClassNameHash("CLarkOb");
  struct Case {
    const char* what;
    std::vector<PVUInt8> bytes;
    bool acceptAny;
    bool taken;
    int version;
    std::size_t consumed;
  };
  const Case cases[] = {
      {"version 9", {0x09, 0xCD, 0xCD, 0xBA, 0x77}, false, true, 9, 4},
      {"version 0 is a tag", {0x00, 0xCD, 0xCD, 0xBA}, false, true, 0, 4},
      {"the owner's hash", {0x03, PVUInt8(hash >> 8), PVUInt8(hash >> 16), PVUInt8(hash >> 24)}, false, true, 3, 4},
      {"another class's hash", {0x03, 0x11, 0x22, 0x33, 0x44}, false, false, -1, 0},
      {"four other bytes", {0x01, 0x02, 0x03, 0x04}, false, false, -1, 0},
      {"three bytes left", {0x09, 0xCD, 0xCD}, false, false, -1, 0},
      {"three bytes left, any accepted", {0x09, 0xCD, 0xCD}, true, false, -1, 0},
      {"any four bytes", {0x07, 0x02, 0x03, 0x04}, true, true, 7, 4},
  };
  for (const Case& c : cases) {
    CSLArchiveReader reader(c.bytes);
    // The 5 is the version this tag would write; it plays no part in reading. GetVersion is -2
    // before ReadTag and -1 after a refusal.
    CLarkSectionTag tag(reader, "CLarkOb", 5, c.acceptAny);
    EXPECT_EQ(tag.GetVersion(), -2) << c.what;
    EXPECT_EQ(tag.ReadTag(), c.taken) << c.what;
    EXPECT_EQ(tag.GetVersion(), c.version) << c.what;
    // A refused tag consumes nothing, so an older section without one can be read from its first
    // byte.
    EXPECT_EQ(reader.Position(), c.consumed) << c.what;
  }
}

TEST(SectionTag, WritesTheCurrentFormAndStepsBackOverATakenTag) {
  CSLArchiveWriter writer;
  // As a little-endian word the tag is 0xBACDCD09, with version 9 in the lowest byte.
  CLarkSectionTag(writer, "CLarkOb", 9).WriteTag();
  writer.WriteUInt32(42);
  EXPECT_EQ(writer.Bytes(), (std::vector<PVUInt8>{0x09, 0xCD, 0xCD, 0xBA, 42, 0, 0, 0}));

  CSLArchiveReader reader(writer.Bytes());
  CLarkSectionTag tag(reader, "CLarkOb", 9);
  ASSERT_TRUE(tag.ReadTag());
  tag.UnreadTag();
  EXPECT_EQ(reader.ReadUInt32(), 0xBACDCD09u) << "the section is read as untagged";
  EXPECT_EQ(reader.ReadUInt32(), 42u);
}

TEST(FormArchive, EightBitStringsTakeOneThreeOrSevenBytesOfLength) {
  struct Case {
    std::size_t length;
    std::vector<PVUInt8> prefix;
  };
  // Lengths to 254 fit one byte. 0xFF announces a 16-bit length, which goes up to 0xFFFD; from
  // 0xFFFE on, FF FF FF announces a 32-bit one. Each boundary is tried from both sides, because an
  // error there shifts everything read later.
  const Case cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    const std::string text(c.length, '\xE9');
    CSLArchiveWriter writer;
    writer.WriteString8(text);
    ASSERT_EQ(writer.Bytes().size(), c.prefix.size() + c.length) << c.length;
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), writer.Bytes().begin())) << c.length;
    CSLArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString8(), text) << c.length;
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(FormArchive, WideStringsReadAsWindows1252AndDoublesRoundTrip) {
  CSLArchiveWriter writer;
  // The euro sign becomes 0x80 and the accented letter 0xE9. The third character has no place in
  // Windows-1252 and turns into a question mark, so this way of reading can lose text.
  writer.WriteString(u"\u20AC\u00E9\u4E2D");
  writer.WriteDouble(-2.5);
  CSLArchiveReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadString8(), "\x80\xE9?");
  EXPECT_EQ(reader.ReadDouble(), -2.5);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(FormArchive, AStringLongerThanTheBytesLeftIsAnIOFailure) {
  // The prefix claims 0x7FFFFFFF bytes while one is left.
  const std::vector<PVUInt8> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
  CSLArchiveReader reader(bytes);
  EXPECT_EQ(ioFailureOf([&] { reader.ReadString8(); }), PVIOFailure::kEndOfData);
}

TEST(FormArchive, ClassReferencesMakeOnlyRegisteredFormClasses) {
  CSLArchiveWriter writer;
  // References are read in the order written: the class twice, null, then a name that no form
  // class has registered. The objects read back are new ones, so each is discarded separately from
  // the original.
  CLarkVBPSOb* original = CLarkOb::CreateObject();
  LarkWriteClassOf(writer, original);
  LarkWriteClassOf(writer, original);
  LarkWriteClassOf(writer, nullptr);
  writer.WriteClassReference("CFileDialog", 1);
  original->Discard();

  CSLArchiveReader reader(writer.Bytes());
  for (int i = 0; i < 2; ++i) {
    CLarkVBPSOb* made = LarkCreateFromArchive(reader);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetFormClass().name, "CLarkOb");
    made->Discard();
  }
  EXPECT_EQ(LarkCreateFromArchive(reader), nullptr) << "the null reference";
  EXPECT_EQ(ioFailureOf([&] { LarkCreateFromArchive(reader); }), PVIOFailure::kDamagedData)
      << "an unregistered class";
  EXPECT_EQ(LarkFindFormClass("CLarkBaseOb")->create, nullptr) << "a base that is never made alone";
}

}  // namespace
