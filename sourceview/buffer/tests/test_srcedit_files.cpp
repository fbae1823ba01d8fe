/*
 * Checks loading and saving through real files in temporary folders, and the whole-text snapshots.
 * The central check loads bytes, saves them with the encoding and byte order mark that the load
 * reported, and compares the result with the input. Other tests cover the choice of line end, the
 * result codes of failed loads and saves, and lines that borrow the loaded text until they are
 * edited.
 */
#include "base/tests/temp_folder.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/buffer/srceditsnapshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a load reports. The encoding and the mark have to be handed back to SaveFile, or the saved
// bytes could differ from the loaded ones.
struct Loaded {
  int result;
  PVFileEncoding encoding;
  bool hasBOM;
};

Loaded load(SrcEditBuffer& buffer, const std::u16string& path) {
  Loaded loaded{};
  loaded.result = buffer.LoadFile(path.c_str(), &loaded.encoding, &loaded.hasBOM);
  return loaded;
}

// Loads the bytes and saves them unchanged; the bytes of the saved file.
std::string roundTrip(const TempFolder& folder, const std::string& bytes) {
  folder.Write("in", bytes);
  SrcEditBuffer buffer;
  const Loaded loaded = load(buffer, folder.Wide("in"));
  // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
  // function that returns a string.
  EXPECT_EQ(loaded.result, 0);
  EXPECT_EQ(buffer.SaveFile(folder.Wide("out").c_str(), loaded.encoding, loaded.hasBOM), 0);
  return folder.Read("out");
}

TEST(SrcEditFiles, FixturesComeBackByteForByte) {
  const std::string oneLongLine(2 * 1024 * 1024, 'x');
  struct Case {
    const char* what;
    // Texts containing NUL bytes are built with an explicit length, since a plain literal would
    // end at the first NUL: the UTF-16 LE case has 2 bytes of mark and 10 characters of 2 bytes,
    // 22 in all.
    std::string bytes;
  } cases[] = {
      {"LF", "<a>\n<b/>\n</a>\n"},
      {"CR LF", "<a>\r\n<b/>\r\n</a>\r\n"},
      {"CR", "<a>\r<b/>\r</a>\r"},
      {"LF CR", "<a>\n\r<b/>\n\r</a>"},
      {"no final break", "<a>\n</a>"},
      {"empty lines", "\n\n<a/>\n\n"},
      {"empty file", ""},
      {"UTF-8 without a mark", "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF<p>caf\xC3\xA9</p>\r\n"},
      {"UTF-16 LE with a mark", std::string("\xFF\xFE<\0a\0>\0\r\0\n\0\xE9\0<\0/\0a\0>\0", 22)},
      {"UTF-16 BE with a mark", std::string("\xFE\xFF\0<\0a\0>\0\n\0\xE9\0<\0/\0a\0>", 20)},
      {"single-byte text", "<p>caf\xE9</p>\n"},
      {"tabs and trailing blanks", "\t<a>  \n\t\t</a>\t\n"},
      {"a 2 MB line", "<p>" + oneLongLine + "</p>\n"},
      {"NUL characters", std::string("<a>\0b\n\0</a>", 11)},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    EXPECT_EQ(roundTrip(folder, c.bytes), c.bytes) << c.what;
  }
}

// A path of the list, decompressed into the folder when it ends with .gz;
// empty when the document is not there.
std::string readableCopy(const TempFolder& folder, const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) return {};
  // An uncompressed document is read where it lies; only a .gz file is unpacked into the folder,
  // which must outlive the use of the returned path.
  if (!path.ends_with(".gz")) return path;
  const std::string copy = folder.Native("document");
  const std::string command = "gzip -dc '" + path + "' > '" + copy + "'";
  // A failed gzip gives an empty path too, so the caller passes over the document as if it were
  // absent.
  return std::system(command.c_str()) == 0 ? copy : std::string();
}

TEST(SrcEditFiles, DebianDocumentsComeBackByteForByte) {
  std::ifstream list(std::string(QN_TESTDATA) + "/debian-documents.txt");
  ASSERT_TRUE(list) << "the list of Debian documents";
  int checked = 0;
  for (std::string row; std::getline(list, row);) {
    std::istringstream fields(row);
    std::string use, package, path;
    // A row has a use, a package and a path, in this order; incomplete rows and rows for other
    // uses are passed over.
    if (!(fields >> use >> package >> path) || use != "source-text") continue;
    TempFolder folder;
    const std::string readable = readableCopy(folder, path);
    if (readable.empty()) continue;
    const std::string bytes = TempFolder::ReadFile(readable);
    EXPECT_EQ(roundTrip(folder, bytes), bytes) << path;
    ++checked;
  }
  // When no document could be checked the test reports itself as skipped, so it does not seem to
  // have proved something.
  if (checked == 0) GTEST_SKIP() << "none of the listed documents is installed";
}

// The first break, LF, sets the buffer's kind, and the CR LF and CR after it are saved as LF. Only
// texts with one kind of break come back unchanged.
TEST(SrcEditFiles, MixedLineEndsComeBackInTheFirstBreaksKind) {
  TempFolder folder;
  EXPECT_EQ(roundTrip(folder, "a\nb\r\nc\rd\n"), "a\nb\nc\nd\n");
}

// The export setting is numbered differently from SrcEditLineEnd: 1 is LF and 2 is CR here,
// against 2 and 3 there. The value 3 gives CR LF, as 0 does.
TEST(SrcEditFiles, AFileWithoutBreaksTakesTheExportLineEnds) {
  struct Case {
    PVInt32 exportEol;
    PVInt32 type;
  } cases[] = {{0, kLineEndCrLf}, {1, kLineEndLf}, {2, kLineEndCr}, {3, kLineEndCrLf}};
  TempFolder folder;
  folder.Write("flat", "<a/>");
  for (const Case& c : cases) {
    SrcEditSettings settings;
    settings.exportEol = c.exportEol;
    SrcEditBuffer buffer(nullptr, settings);
    // LF CR is not expected in any case, so a load that left the old kind in place would fail them
    // all.
    buffer.SetLineEndType(kLineEndLfCr);
    ASSERT_EQ(load(buffer, folder.Wide("flat")).result, 0);
    EXPECT_EQ(buffer.GetLineEndType(), c.type) << c.exportEol;
  }
}

// A path that does not exist and one that names a folder both give kSrcEditReadFailed. The outputs
// are still set, to UTF-8 without a mark, and the old text stays.
TEST(SrcEditFiles, AFailedLoadLeavesTheBufferAsItWas) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Native("folder"));
  for (const std::string name : {"missing", "folder"}) {
    SrcEditBuffer buffer;
    const std::u16string text = u"kept\r\n";
    buffer.SetText(text.data(), text.size());
    const Loaded loaded = load(buffer, folder.Wide(name));
    EXPECT_EQ(loaded.result, 25002) << name;
    EXPECT_EQ(loaded.encoding, PVFileEncoding::Utf8) << name;
    EXPECT_FALSE(loaded.hasBOM) << name;
    EXPECT_EQ(buffer.WholeText(), text) << name;
  }
}

TEST(SrcEditFiles, AReadOnlyTargetIsNotTouched) {
  TempFolder folder;
  folder.Write("locked", "old text\n");
  // Takes the write permission away after the old content is in place, so the save has to be
  // refused and the content can be compared.
  std::filesystem::permissions(folder.Native("locked"), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read);
  SrcEditBuffer buffer;
  buffer.SetText(u"new", 3);
  EXPECT_EQ(buffer.SaveFile(folder.Wide("locked").c_str(), PVFileEncoding::Utf8, false), 25000);
  EXPECT_EQ(folder.Read("locked"), "old text\n");
}

TEST(SrcEditFiles, AFailedWriteIsReported) {
  TempFolder folder;
  SrcEditBuffer buffer;
  // The parent folders do not exist, so the file cannot be created; this gives kSrcEditWriteFailed
  // and not the read-only code.
  EXPECT_EQ(buffer.SaveFile(folder.Wide("no/such/folder/file").c_str(), PVFileEncoding::Utf8, false), 25090);
}

TEST(SrcEditFiles, SnapshotsRestoreTheWholeText) {
  SrcEditBuffer buffer;
  buffer.SetLineEndType(kLineEndLf);
  const std::u16string text = u"<a>\n<b/>\n</a>";
  buffer.SetText(text.data(), text.size());
  SrcEditSnapshot snapshot;
  buffer.TakeSnapshotAndClear(snapshot);
  EXPECT_EQ(buffer.WholeText(), u"");
  // A cleared buffer still has one line, which is empty.
  EXPECT_EQ(buffer.GetLineCount(), 1);
  SrcEditSnapshot copy = snapshot;
  buffer.RestoreSnapshot(copy);
  EXPECT_EQ(buffer.WholeText(), text);
  EXPECT_EQ(buffer.GetLineCount(), 3);
  // A new snapshot holds no text at all, and restoring it empties the buffer.
  buffer.RestoreSnapshot(SrcEditSnapshot());
  EXPECT_EQ(buffer.WholeText(), u"");
}

}  // namespace

namespace {

// Loaded lines show the file's own characters until they change.
TEST(SrcEditFiles, EditsOfALoadedTextChangeOnlyTheirLines) {
  TempFolder folder;
  folder.Write("in", "one\ntwo\r\nthree\nfour");
  SrcEditBuffer buffer;
  ASSERT_EQ(load(buffer, folder.Wide("in")).result, 0);
  EXPECT_TRUE(buffer.LineAt(1)->text.IsBorrowed());
  EXPECT_FALSE(buffer.LineAt(2)->text.IsBorrowed());  // its break is not the buffer's
  EXPECT_EQ(buffer.InsertChar({buffer.LineAt(3), 5}, u'!'), 0);
  EXPECT_EQ(buffer.SplitLine({buffer.LineAt(1), 1}), 0);
  EXPECT_EQ(buffer.DeleteChar({buffer.LineAt(5), 0}), 0);
  EXPECT_FALSE(buffer.LineAt(4)->text.IsBorrowed());
  EXPECT_EQ(buffer.SaveFile(folder.Wide("out").c_str(), PVFileEncoding::Utf8, false), 0);
  EXPECT_EQ(folder.Read("out"), "o\nne\ntwo\nthree!\nour");
  // Edits and the save to another path leave the loaded file as it was.
  EXPECT_EQ(folder.Read("in"), "one\ntwo\r\nthree\nfour");
}

}  // namespace
