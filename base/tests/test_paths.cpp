/*
 * Checks list splitting, path parts, file-system helpers and content sniffing by running them on
 * small inputs with known answers. Tests that only handle strings stand alone, while those that
 * touch the disk derive from a fixture and build their paths from its temporary folder. Strings
 * that pvListItem and pvDupDirPart return belong to the caller, so they pass through one helper
 * that copies and frees them.
 */
#include "base/streams/pvfilesys.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvpath.h"
#include "base/tests/temp_folder.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A null answer becomes nullopt, which keeps "no such item" distinct from an item or folder that
// is an empty string.
std::optional<std::u16string> taken(PVWChar* text) {
  if (!text) return std::nullopt;
  // Ownership is taken before the copy, so the text is freed even if building the std::u16string
  // throws.
  std::unique_ptr<PVWChar, PVFreeDeleter> owner(text);
  return std::u16string(text);
}

// Blank items do not count towards the index: in " a; ;b ;c" index 1 is "b ", because the lone
// space between the first two semicolons is passed over. Spaces after an item are kept.
TEST(ListItem, TakesNonEmptyItemsWithLeadingSpacesSkipped) {
  struct Case {
    const char16_t* list;
    int index;
    std::optional<std::u16string> item;
  };
  const Case cases[] = {
      {u" a; ;b ;c", 0, u"a"},     {u" a; ;b ;c", 1, u"b "},  {u" a; ;b ;c", 2, u"c"},
      {u" a; ;b ;c", 3, std::nullopt}, {u";;x;", 0, u"x"},  {u"only", 0, u"only"},
      {u"", 0, std::nullopt},       {u"a;b", -1, std::nullopt}, {nullptr, 0, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(taken(pvListItem(c.list, c.index)), c.item) << c.index;
}

TEST(ListItem, LeavesTheListAsItWasAndTakesLongItems) {
  const std::u16string longItem(1000, u'x');
  const std::u16string list = u"a;" + longItem;
  EXPECT_EQ(taken(pvListItem(list.c_str(), 1)), longItem);
  // The function gets a pointer into list itself, so a splitter that wrote terminators in place
  // would show up here.
  EXPECT_EQ(list, u"a;" + longItem);
}

TEST(PathParts, EitherSeparatorSplitsAndSlashesAreProduced) {
  // The last separator of either kind decides where the name starts; without one, the whole text
  // is the name.
  EXPECT_EQ(std::u16string(pvGetFileNamePart(u"C:/dir/x.xml")), u"x.xml");
  EXPECT_EQ(std::u16string(pvGetFileNamePart(u"/home/u\\docs\\x.xml")), u"x.xml");
  EXPECT_EQ(std::u16string(pvGetFileNamePart(u"plain.xml")), u"plain.xml");

  PVWChar buffer[64];
  // The variable in the path is carried over unexpanded, the backslash turns into a slash, and the
  // separator before the file name is dropped.
  EXPECT_EQ(std::u16string(pvGetDirPart(u"${PVDIR}\\Rules\\a.rls", buffer)), u"${PVDIR}/Rules");
  EXPECT_EQ(std::u16string(pvGetDirPart(u"/usr/share/x", buffer)), u"/usr/share");
  EXPECT_EQ(std::u16string(pvGetDirPart(u"x", buffer)), u"");

  // The flag decides whether the closing slash stays. Without a folder part the answer is empty
  // even when the slash is asked for, as a lone "/" would mean the root.
  EXPECT_EQ(taken(pvDupDirPart(u"a\\b/c.txt", true)), u"a/b/");
  EXPECT_EQ(taken(pvDupDirPart(u"a\\b/c.txt", false)), u"a/b");
  EXPECT_EQ(taken(pvDupDirPart(u"c.txt", true)), u"");
  EXPECT_EQ(taken(pvDupDirPart(nullptr, true)), std::nullopt);
}

TEST(PathParts, DirPartThatDoesNotFitLeavesTheBufferEmpty) {
  // Five units hold four characters and the terminator, so "/abc" just fits. The longer folder
  // gives an empty string, not a truncated path that would name another folder.
  PVWChar small[5];
  EXPECT_EQ(std::u16string(pvGetDirPart(u"/long/folder/x", small)), u"");
  EXPECT_EQ(std::u16string(pvGetDirPart(u"/abc/x", small)), u"/abc");
}

TEST(PathParts, ConcatTempReplacesItsResult) {
  // Each result is copied into a string at once, before a later call can replace it. A null
  // operand counts as empty text.
  EXPECT_EQ(std::u16string(pvConcatTemp(u"a", u"b")), u"ab");
  EXPECT_EQ(std::u16string(pvConcatTemp(nullptr, u"c")), u"c");
  EXPECT_EQ(pvNativePath(u"a\\b/c"), "a/b/c");
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not seen
// through the temp_ of another.
class FileSystemTest : public ::testing::Test {
protected:
  TempFolder temp_;
};

TEST_F(FileSystemTest, TestsOfFilesAndFolders) {
  temp_.Write("f.txt", "x");
  const std::u16string file = temp_.Wide("f.txt");
  const std::u16string folder = pvFromUtf8(temp_.Path());
  const std::u16string missing = temp_.Wide("none");

  EXPECT_TRUE(pvIsRegularFile(file.c_str()));
  EXPECT_FALSE(pvIsRegularFile(folder.c_str()));
  EXPECT_TRUE(pvIsDirectory(folder.c_str()));
  EXPECT_FALSE(pvIsDirectory(file.c_str()));
  EXPECT_TRUE(pvFileIsReadable(file.c_str()));
  EXPECT_TRUE(pvFileIsWritable(file.c_str()));
  // A file that does not exist counts as not writable, even though its folder would allow creating
  // it.
  EXPECT_FALSE(pvFileIsWritable(missing.c_str()));
  EXPECT_FALSE(pvFileIsReadable(missing.c_str()));
  // The cast gives both list elements the same pointer type; a bare nullptr beside a literal would
  // leave the list's type undeducible.
  for (const PVWChar* none : {static_cast<const PVWChar*>(nullptr), u""}) {
    EXPECT_FALSE(pvIsRegularFile(none));
    EXPECT_FALSE(pvIsDirectory(none));
    EXPECT_FALSE(pvFileIsReadable(none));
    EXPECT_FALSE(pvCanWrite(none));
  }
  EXPECT_EQ(pvToUtf8(pvGetCurrentDir()), fs::current_path().string());
}

TEST_F(FileSystemTest, MakeDirectoryTreeTakesAbsolutePathsAndBackslashes) {
  const std::u16string tree = pvFromUtf8(temp_.Path()) + u"\\a\\b/c";
  EXPECT_TRUE(pvMakeDirectoryTree(tree.c_str()));
  EXPECT_TRUE(fs::is_directory(temp_.Native("a/b/c")));
  EXPECT_TRUE(pvMakeDirectoryTree(tree.c_str()));  // all there already

  // Runs of slashes and a closing slash must not produce empty folder names: this path creates
  // just d and d/e.
  const std::u16string doubled = pvFromUtf8(temp_.Path()) + u"//d///e/";
  EXPECT_TRUE(pvMakeDirectoryTree(doubled.c_str()));
  EXPECT_TRUE(fs::is_directory(temp_.Native("d/e")));

  // A regular file in the middle of the path stops the creation, and the call has to report that.
  temp_.Write("file", "x");
  const std::u16string blocked = temp_.Wide("file/sub");
  EXPECT_FALSE(pvMakeDirectoryTree(blocked.c_str()));
  EXPECT_FALSE(fs::exists(temp_.Native("file/sub")));
}

TEST_F(FileSystemTest, EnsureDirectory) {
  // A separator at the end is accepted, both for a folder that exists and for the two new levels
  // below.
  const std::u16string folder = pvFromUtf8(temp_.Path()) + u"\\";
  EXPECT_TRUE(pvEnsureDirectory(folder.c_str()));
  const std::u16string fresh = temp_.Wide("new/inner/");
  EXPECT_TRUE(pvEnsureDirectory(fresh.c_str()));
  EXPECT_TRUE(fs::is_directory(temp_.Native("new/inner")));
  temp_.Write("f", "x");
  const std::u16string file = temp_.Wide("f");
  EXPECT_FALSE(pvEnsureDirectory(file.c_str()));
  EXPECT_FALSE(pvEnsureDirectory(nullptr));
  // A single name of 5000 characters is beyond what common file systems accept, so the call must
  // fail.
  const std::u16string tooLong(5000, u'a');
  EXPECT_FALSE(pvEnsureDirectory(tooLong.c_str()));
}

TEST_F(FileSystemTest, CopyAndDelete) {
  temp_.Write("src", "new content");
  temp_.Write("dst", "old");
  const std::u16string src = temp_.Wide("src"), dst = temp_.Wide("dst");
  // An existing target is overwritten as a whole.
  EXPECT_TRUE(pvCopyFile(src.c_str(), dst.c_str()));
  EXPECT_EQ(temp_.Read("dst"), "new content");

  // A source that is missing or a folder copies nothing and keeps the target.
  temp_.Write("dst", "old");
  const std::u16string missing = temp_.Wide("missing");
  const std::u16string folder = pvFromUtf8(temp_.Path());
  // The source has to be found unusable before the target is opened for writing, or "old" would
  // already be lost.
  EXPECT_FALSE(pvCopyFile(missing.c_str(), dst.c_str()));
  EXPECT_FALSE(pvCopyFile(folder.c_str(), dst.c_str()));
  EXPECT_EQ(temp_.Read("dst"), "old");
  // A target in a missing folder fails, leaving no stray file.
  const std::u16string nowhere = temp_.Wide("no/such/dst");
  EXPECT_FALSE(pvCopyFile(src.c_str(), nowhere.c_str()));

  EXPECT_TRUE(pvDeleteFile(dst.c_str()));
  EXPECT_FALSE(fs::exists(temp_.Native("dst")));
  // Deleting a file that is already gone is a failure, and so is deleting a folder.
  EXPECT_FALSE(pvDeleteFile(dst.c_str()));
  EXPECT_FALSE(pvDeleteFile(folder.c_str()));
  EXPECT_TRUE(fs::is_directory(temp_.Path()));
  // Just src is left: dst was deleted, and the failed copies added nothing to the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp_.Path()), fs::directory_iterator()), 1);
}

TEST(Sniff, MarkupOrPlainTextFromTheFirstBytes) {
  struct Case {
    // A std::string with an explicit length is needed because the UTF-16 rows contain zero bytes,
    // which would end a plain literal early.
    std::string bytes;
    int result;
    bool utf16;
  };
  const Case cases[] = {
      {std::string("\xFF\xFE\x20\x00\x3C\x00", 6), kSniffMarkup, true},
      {std::string("\xFE\xFF\x00<", 4), kSniffMarkup, true},
      {"\xEF\xBB\xBF\r\n\t <doc/>", kSniffMarkup, false},
      {"  letters", kSniffPlainText, false},
      {"   ", kSniffPlainText, false},
      {"\xEF\xBB", kSniffPlainText, false},
  };
  for (const Case& c : cases) {
    // The flag starts as the opposite of the expected value, so a call that never writes it fails
    // the check.
    bool utf16 = !c.utf16;
    EXPECT_EQ(pvSniffBytes(reinterpret_cast<const PVUInt8*>(c.bytes.data()), c.bytes.size(), &utf16), c.result)
        << c.bytes;
    EXPECT_EQ(utf16, c.utf16) << c.bytes;
  }
}

TEST_F(FileSystemTest, SniffFile) {
  temp_.Write("empty", "");
  temp_.Write("doc", "\n<doc/>");
  const std::u16string empty = temp_.Wide("empty"), doc = temp_.Wide("doc"), missing = temp_.Wide("none");
  const std::u16string folder = pvFromUtf8(temp_.Path());
  EXPECT_EQ(pvSniffFile(empty.c_str()), kSniffEmpty);
  EXPECT_EQ(pvSniffFile(doc.c_str()), kSniffMarkup);
  // A missing file and a folder share one answer, which differs from that for a file of zero
  // bytes.
  EXPECT_EQ(pvSniffFile(missing.c_str()), kSniffUnreadable);
  EXPECT_EQ(pvSniffFile(folder.c_str()), kSniffUnreadable);
}

}  // namespace
