/*
 * Checks reading and writing of text files in single-byte, UTF-8 and UTF-16 form, with and without
 * a byte order mark. Writers are judged by the raw bytes they leave in a temporary folder, readers
 * by the text, encoding and mark they report. Errors come in two styles, a raised Failure pointer
 * or a null or false result, and the tests fix which function uses which. Fixture files are read
 * in place and must keep their bytes.
 */
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/core/pviofailure.h"
#include "base/streams/pvtextfile.h"
#include "base/tests/temp_folder.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

using Enc = PVFileEncoding;

// Takes ownership of a reader's heap text: the unique_ptr frees it even if making the copy throws.
// Null becomes nullopt, so a failed read never compares equal to an empty file.
std::optional<std::u16string> taken(PVWChar* text) {
  if (!text) return std::nullopt;
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  return std::u16string(text);
}

std::string fixture(const std::string& name) { return std::string(QN_TESTDATA) + "/encodings/" + name; }

class TextFileTest : public ::testing::Test {
protected:
  // The tests catch Failure pointers and leave them set, so the current failure is reset here to
  // keep it out of the next test.
  void TearDown() override { pvSetFailure(nullptr); }
  TempFolder temp_;
};

TEST_F(TextFileTest, EveryEncodingRoundTripsWithAndWithoutItsMark) {
  const std::u16string latin = u"caf\u00E9 na\u00EFve\r\nline 2\n";
  // U+1F600 lies beyond the 16-bit range and takes two units, so the size passed to the writers
  // counts units, not characters.
  const std::u16string wide = u"\u0141\u00F3d\u017A \u20AC \U0001F600 \u4E2D\u6587\n";
  struct Case {
    Enc encoding;
    bool bom;
    const std::u16string* text;
  };
  // SingleByte needs the latin text, since wide holds characters above U+00FF. In the UTF-16 rows
  // without a mark every high byte of latin is zero.
  const Case cases[] = {
      {Enc::SingleByte, false, &latin}, {Enc::Utf8, true, &wide},     {Enc::Utf8, false, &wide},
      {Enc::Utf16LE, true, &wide},      {Enc::Utf16LE, false, &latin}, {Enc::Utf16BE, true, &wide},
      {Enc::Utf16BE, false, &latin},
  };
  const std::u16string path = temp_.Wide("rt.txt");
  for (const Case& c : cases) {
    // Both writers have the same signature and must give files that all three readers understand
    // alike.
    for (auto write : {pvWriteTextFile, pvWriteTextStream}) {
      write(path.c_str(), c.encoding, c.bom, c.text->data(), c.text->size());
      Enc found = Enc::SingleByte;
      // Starts as the opposite of the expected answer, so a reader that leaves it unset fails the
      // check.
      bool hasBOM = !c.bom;
      EXPECT_EQ(taken(pvReadTextFileEx(path.c_str(), &found, &hasBOM)), *c.text);
      EXPECT_EQ(found, c.encoding);
      EXPECT_EQ(hasBOM, c.bom);
      EXPECT_EQ(taken(pvReadTextFile(path.c_str())), *c.text);
      EXPECT_EQ(taken(pvReadTextFileStream(path.c_str())), *c.text);
    }
  }
}

// U+1F600 is the surrogate pair D83D DE00, so little-endian gives 3D D8 00 DE after the mark FF
// FE, and big-endian gives D8 3D DE 00 after FE FF.
TEST_F(TextFileTest, MarksAreTheEncodingsOwn) {
  const std::u16string path = temp_.Wide("m.txt");
  const std::u16string text = u"\U0001F600";
  pvWriteTextFile(path.c_str(), Enc::Utf8, true, text.data(), text.size());
  EXPECT_EQ(temp_.Read("m.txt"), "\xEF\xBB\xBF\xF0\x9F\x98\x80");
  pvWriteTextFile(path.c_str(), Enc::Utf16LE, true, text.data(), text.size());
  // The length 6 is needed because the bytes include a zero, at which a plain literal would be cut
  // off.
  EXPECT_EQ(temp_.Read("m.txt"), std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6));
  pvWriteTextFile(path.c_str(), Enc::Utf16BE, true, text.data(), text.size());
  EXPECT_EQ(temp_.Read("m.txt"), std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6));
  // A mark is asked for, but SingleByte has none, so the one character gives one byte.
  pvWriteTextFile(path.c_str(), Enc::SingleByte, true, u"\u00E9", 1);
  EXPECT_EQ(temp_.Read("m.txt"), "\xE9");
}

// The encoding passed in is used only when the text needs it: "café" fits in single bytes and goes
// out that way although Utf8 is named, while U+0141 does not fit and goes out as UTF-16BE with its
// mark.
TEST_F(TextFileTest, AutoWritersChooseByContent) {
  const std::u16string path = temp_.Wide("auto.txt");
  pvWriteTextFileAuto(path.c_str(), Enc::Utf8, u"caf\u00E9", 4);
  EXPECT_EQ(temp_.Read("auto.txt"), "caf\xE9");
  pvWriteTextStreamAuto(path.c_str(), Enc::Utf16BE, u"\u0141", 1);
  EXPECT_EQ(temp_.Read("auto.txt"), "\xFE\xFF\x01\x41");
  // SingleByte cannot hold the character: the text goes out in UTF-8 instead of as "?".
  EXPECT_TRUE(pvWriteTextFileChecked(path.c_str(), Enc::SingleByte, u"\u0141", 1));
  // The mark EF BB BF comes first, then C5 81, the UTF-8 form of U+0141.
  EXPECT_EQ(temp_.Read("auto.txt"), "\xEF\xBB\xBF\xC5\x81");
}

TEST_F(TextFileTest, FailedWritesRaiseOrReturnFalseAndKeepTheOldFile) {
  // The folder "missing" is never made, so the file cannot be opened for writing.
  const std::u16string nowhere = temp_.Wide("missing/x.txt");
  try {
    pvWriteTextFile(nowhere.c_str(), Enc::Utf8, false, u"x", 1);
    ADD_FAILURE() << "no failure raised";
  } catch (Failure* failure) {
    auto* io = dynamic_cast<PVIOFailure*>(failure);
    // Stops the test here if the failure is of another kind, before the null pointer would be
    // used.
    ASSERT_NE(io, nullptr);
    EXPECT_EQ(io->GetOperation(), PVIOFailure::kOpenWrite);
    EXPECT_EQ(std::u16string(io->GetFileName()), nowhere);
  }
  // The Try form reports by its result alone and leaves no current failure behind, even right
  // after the one raised above.
  EXPECT_FALSE(pvTryWriteTextFile(nowhere.c_str(), Enc::Utf8, false, u"x", 1));
  EXPECT_EQ(gCurrentFailure, nullptr);
  EXPECT_THROW(pvWriteTextStream(nowhere.c_str(), Enc::Utf8, false, u"x", 1), Failure*);

  // A folder in the way of the file is left alone.
  const std::u16string folder = pvFromUtf8(temp_.Path());
  EXPECT_FALSE(pvWriteTextFileChecked(folder.c_str(), Enc::Utf8, u"x", 1));

  // The replaced file keeps its permissions, and no temporary file stays.
  temp_.Write("keep.txt", "old");
  // 0640 is unlike the modes new files commonly get, so a replacement that lost the old
  // permissions would show.
  std::filesystem::permissions(temp_.Native("keep.txt"), std::filesystem::perms(0640));
  const std::u16string keep = temp_.Wide("keep.txt");
  pvWriteTextFile(keep.c_str(), Enc::SingleByte, false, u"new", 3);
  EXPECT_EQ(temp_.Read("keep.txt"), "new");
  EXPECT_EQ(std::filesystem::status(temp_.Native("keep.txt")).permissions(), std::filesystem::perms(0640));
  // Counts the whole folder: keep.txt must be the only entry, so the failed writes above may not
  // have left anything either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp_.Path()), std::filesystem::directory_iterator()),
            1);
}

TEST_F(TextFileTest, UnreadableFilesGiveNullOrRaise) {
  const std::u16string missing = temp_.Wide("none.txt");
  const std::u16string folder = pvFromUtf8(temp_.Path());
  // A folder is tried as well as a missing file, because some systems let a folder be opened and
  // fail only at the first read.
  for (const std::u16string& path : {missing, folder}) {
    EXPECT_EQ(pvReadTextFile(path.c_str()), nullptr);
    EXPECT_EQ(pvReadXmlFile(path.c_str()), nullptr);
    EXPECT_EQ(pvReadXmlFileEx(path.c_str(), nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(pvReadCssFileEx(path.c_str(), nullptr, nullptr), nullptr);
    EXPECT_THROW(pvReadTextFileStream(path.c_str()), Failure*);
    EXPECT_THROW(pvReadTextFileEx(path.c_str(), nullptr, nullptr), Failure*);
    EXPECT_THROW(pvReadCssFile(path.c_str()), Failure*);
  }
  EXPECT_EQ(pvReadTextFile(nullptr), nullptr);
  EXPECT_EQ(pvReadTextHandle(nullptr), nullptr);
}

TEST(TextFileFixtures, DetectedAndLeftUnchanged) {
  struct Case {
    const char* name;
    Enc encoding;
    bool bom;
    bool fits;
    std::u16string text;
  };
  // In each row fits tells whether all characters are at most U+00FF. The third text begins with
  // the UTF-8 mark but also holds the byte FF, which UTF-8 never contains, so the file is read as
  // single bytes and the mark becomes three ordinary characters.
  const Case cases[] = {
      {"utf16le-bom.txt", Enc::Utf16LE, true, false, u"h\u00E9\U0001F600\n"},
      {"utf16be-nomark.xml", Enc::Utf16BE, false, false, u"<?xml ?>\u0141"},
      {"utf8-mark-invalid.txt", Enc::SingleByte, false, true, u"\u00EF\u00BB\u00BFA\u00FF"},
      {"latin1.txt", Enc::SingleByte, false, true, u"caf\u00E9\r\nna\u00EFve\n"},
      {"utf8-mark.txt", Enc::Utf8, true, false, u"caf\u00E9 \U0001F600\n"},
  };
  for (const Case& c : cases) {
    const std::string path = fixture(c.name);
    // Kept for the comparison at the end of the loop, which shows that neither reader altered the
    // fixture.
    const std::string before = TempFolder::ReadFile(path);
    const std::u16string wide = pvFromUtf8(path);
    Enc found = Enc::SingleByte;
    bool bom = false, fits = false;
    EXPECT_EQ(taken(pvReadXmlFileEx(wide.c_str(), &found, &bom, &fits)), c.text) << c.name;
    EXPECT_EQ(found, c.encoding) << c.name;
    EXPECT_EQ(bom, c.bom) << c.name;
    EXPECT_EQ(fits, c.fits) << c.name;

    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fgetc(file);  // the handle reader starts from the beginning wherever the file stands
    EXPECT_EQ(taken(pvReadTextHandle(file)), c.text) << c.name;
    std::fclose(file);
    EXPECT_EQ(TempFolder::ReadFile(path), before) << c.name;
  }
}

TEST_F(TextFileTest, StyleSheetReaders) {
  const std::u16string charset = u"@charset \"UTF-16\"; p{}";
  std::string le;
  // The text is all ASCII, so each character followed by a zero byte is its UTF-16LE form. No mark
  // is written, so the encoding has to be found from the content.
  for (char16_t c : charset) le += {static_cast<char>(c), '\0'};
  temp_.Write("s.css", le);
  const std::u16string path = temp_.Wide("s.css");
  EXPECT_EQ(taken(pvReadCssFile(path.c_str())), charset);
  Enc found = Enc::SingleByte;
  // Starts as true so that the reader has to clear it.
  bool bom = true;
  EXPECT_EQ(taken(pvReadCssFileEx(path.c_str(), &found, &bom)), charset);
  EXPECT_EQ(found, Enc::Utf16LE);
  EXPECT_FALSE(bom);
}

}  // namespace
