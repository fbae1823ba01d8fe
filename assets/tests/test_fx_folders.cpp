/*
 * Runs the path, file, filter, formatting and host helpers against literal strings and against
 * real entries in a temporary folder that each disk test makes for itself. Path tests feed tables
 * of inputs and compare text; disk tests write files, folders and links first, call one helper,
 * then look at the disk again to see what was left alone. Some tests change state shared by the
 * whole process, namely the settings, the locale and the time zone, so their order of steps
 * matters. The last two tests form a pair: the same questions asked with no engine present, and
 * then with an engine whose host answers them.
 */
#include "assets/pvfxfolders.h"

#include "base/tests/temp_folder.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/settings/pvstartupsettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(FxFolders, ParentFolderAndFileName) {
  struct Case {
    // Backslashes come back as slashes, also in the middle: "a\b/c.gif" gives "a/b". A path ending
    // in a separator is its own parent, so "/a/b/" gives "/a/b". A bare name has the empty parent,
    // yet "/" once the separator is asked for.
    std::u16string_view path, parent, parentWithSeparator;
  } const parents[] = {
      {u"/a/file.txt", u"/a", u"/a/"},   {u"\\a\\file.txt", u"/a", u"/a/"},
      {u"/file.txt", u"/", u"/"},        {u"\\file.txt", u"/", u"/"},
      {u"file.txt", u"", u"/"},          {u"/a/b/", u"/a/b", u"/a/b/"},
      {u"a\\b/c.gif", u"a/b", u"a/b/"},
  };
  for (const Case& c : parents) {
    EXPECT_EQ(FXGetParentFolder(c.path, false), c.parent) << pvToUtf8(c.path);
    EXPECT_EQ(FXGetParentFolder(c.path, true), c.parentWithSeparator) << pvToUtf8(c.path);
  }
  // A colon separates a name as a slash does. A text without any separator has no file name at
  // all, so a caller with a bare name must handle the empty result.
  EXPECT_EQ(FXGetFileName(u"a:file.txt"), u"file.txt");
  EXPECT_EQ(FXGetFileName(u"file.txt"), u"");
  EXPECT_EQ(FXGetFileName(u"/a/b\\c.txt"), u"c.txt");
}

TEST(FxFolders, UniqueNamesSkipFilesButNotFolders) {
  TempFolder folder;
  folder.Write("pic.gif", "1");
  folder.Write("pic(2).gif", "2");
  folder.Write("readme", "3");
  // These two are folders: one has the very name asked for later, the other has a dot that must
  // not be taken for the start of an extension.
  fs::create_directory(folder.Native("dir.gif"));
  fs::create_directory(folder.Native("x.y"));
  // "pic.gif" and "pic(2).gif" are both taken, so counting from 2 the first free number is 3, put
  // before the extension.
  EXPECT_EQ(FXMakeUniqueFileName(folder.Wide("pic.gif")), folder.Wide("pic(3).gif"));
  EXPECT_EQ(FXMakeUniqueFileName(folder.Wide("readme")), folder.Wide("readme(2)"));
  EXPECT_EQ(FXMakeUniqueFileName(folder.Wide("dir.gif")), folder.Wide("dir.gif"));  // a folder is no file
  EXPECT_EQ(FXMakeUniqueFileName(folder.Wide("new.gif")), folder.Wide("new.gif"));
  // A dot in a folder name is no extension of the file.
  folder.Write("x.y/file", "4");
  EXPECT_EQ(FXMakeUniqueFileName(folder.Wide("x.y/file")), folder.Wide("x.y/file(2)"));
}

// Two drops at once never take the same name: each creation is exclusive,
// and a name made meanwhile sends the next caller on to the next number.
TEST(FxFolders, CreatingAUniqueFileTakesTheNextNameWhenOneIsTaken) {
  TempFolder folder;
  folder.Write("pic.gif", "old");
  const std::optional<std::u16string> first = FXCreateUniqueFile(folder.Wide("pic.gif"));
  const std::optional<std::u16string> second = FXCreateUniqueFile(folder.Wide("pic.gif"));
  // Both results are dereferenced below, which is undefined on an empty optional, so the test has
  // to stop here if either failed.
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, folder.Wide("pic(2).gif"));
  EXPECT_EQ(*second, folder.Wide("pic(3).gif"));
  EXPECT_EQ(folder.Read("pic.gif"), "old");
  // A link of the name counts as taken, and its target is left alone.
  fs::create_symlink(folder.Native("pic.gif"), folder.Native("link.gif"));
  EXPECT_EQ(FXCreateUniqueFile(folder.Wide("link.gif")), folder.Wide("link(2).gif"));
  EXPECT_EQ(folder.Read("pic.gif"), "old");
  // The parent folder does not exist, so no number could help; the call must give up with an empty
  // result.
  EXPECT_FALSE(FXCreateUniqueFile(folder.Wide("missing/pic.gif")));
}

TEST(FxFolders, DeletingATreeDeletesLinksButNeverTheirTargets) {
  TempFolder folder;
  fs::create_directories(folder.Native("keep/inner"));
  folder.Write("keep/inner/precious.txt", "x");
  fs::create_directories(folder.Native("tree/sub/deeper"));
  folder.Write("tree/a.txt", "a");
  folder.Write("tree/sub/deeper/b.txt", "b");
  // The link sits two levels down inside the tree and points out of it, so a delete that follows
  // links would reach precious.txt.
  fs::create_directory_symlink(folder.Native("keep"), folder.Native("tree/sub/link"));
  EXPECT_TRUE(FXDeleteFolderTree(folder.Wide("tree")));
  EXPECT_FALSE(fs::exists(folder.Native("tree")));
  EXPECT_EQ(folder.Read("keep/inner/precious.txt"), "x");
  // A link given as the folder: nothing of its target goes.
  fs::create_directory_symlink(folder.Native("keep"), folder.Native("top"));
  // Unlike a link met inside the tree, a link passed as the root makes the call fail.
  EXPECT_FALSE(FXDeleteFolderTree(folder.Wide("top")));
  EXPECT_EQ(folder.Read("keep/inner/precious.txt"), "x");
  EXPECT_FALSE(FXDeleteFolderTree(folder.Wide("missing")));
}

TEST(FxFolders, FilesAndFoldersAreToldApart) {
  TempFolder folder;
  // An empty file still counts as an existing file; length plays no part.
  folder.Write("f.txt", "");
  EXPECT_TRUE(FXFileExists(folder.Wide("f.txt")));
  EXPECT_FALSE(FXIsDirectory(folder.Wide("f.txt")));
  EXPECT_TRUE(FXIsDirectory(pvFromUtf8(folder.Path())));
  EXPECT_FALSE(FXFileExists(pvFromUtf8(folder.Path())));
  EXPECT_FALSE(FXFileExists(folder.Wide("none")));
  EXPECT_FALSE(FXIsDirectory(u""));
}

TEST(FxFolders, Filters) {
  // Filters are split at ";" or ",", and case is ignored. An empty list lets everything through,
  // "*.*" also takes names without a dot, and the plain word "readme" takes "readme.txt". "?"
  // needs exactly one character, so "a?c.*" refuses "ac.x".
  struct Case {
    std::u16string_view filters, name;
    bool matches;
  } const cases[] = {
      {u"*.jpg;*.gif", u"photo.GIF", true}, {u"*.jpg", u"photo", false},   {u"*", u"anything.x", true},
      {u"", u"anything", true},             {u"*.*", u"noext", true},      {u"readme", u"readme.txt", true},
      {u"*.jpg,*.gif", u"a.gif", true},     {u"*.jpg,*.gif", u"a.png", false}, {u"*.htm", u"INDEX.HTM", true},
      {u"a?c.*", u"abc.x", true},           {u"a?c.*", u"ac.x", false},    {u"*.jpg;", u"a.jpg", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FXMatchesFilter(c.filters, c.name), c.matches) << pvToUtf8(c.filters) << " " << pvToUtf8(c.name);
  EXPECT_TRUE(FXWildcardMatch(u"*", u""));
  // Here the empty pattern matches just the empty name, whereas an empty filter list above matches
  // any name.
  EXPECT_TRUE(FXWildcardMatch(u"", u""));
  EXPECT_FALSE(FXWildcardMatch(u"", u"a"));
  // The first star has to give way to the "a" and the second to the final "b", with other
  // characters skipped before each.
  EXPECT_TRUE(FXWildcardMatch(u"*a*b", u"xxaxxb"));
}

TEST(FxFolders, SizesAndTimes) {
  // Every size but 0 is the whole kilobytes plus one: 1024 gives 1 + 1 = 2, and 1234567 / 1024 =
  // 1205 gives 1,206. The largest value gives 4194303 + 1, so adding before dividing in 32 bits
  // would overflow.
  struct Case {
    std::uint32_t bytes;
    std::u16string_view text;
  } const sizes[] = {{0, u"0KB"},         {1, u"1KB"},        {1023, u"1KB"},
                     {1024, u"2KB"},      {1536, u"2KB"},     {2048, u"3KB"},
                     {1234567, u"1,206KB"}, {0xFFFFFFFF, u"4,194,304KB"}};
  for (const Case& c : sizes) EXPECT_EQ(FXFormatFileSize(c.bytes), c.text) << c.bytes;

  // In the C locale: the short date and the time without its seconds.
  setenv("LC_ALL", "C", 1);
  setenv("TZ", "UTC", 1);
  // The C library takes up the changed TZ here; without it the expected hour would depend on the
  // machine's zone.
  tzset();
  EXPECT_EQ(FXFormatFileTime(1700000000), u"11/14/23 22:13");
}

TEST(FxFolders, RootsEndInOneSeparator) {
  // The setting ends in a backslash on purpose: it must be turned into the one closing slash, not
  // get a second one.
  pvSettings().assets_path = u"/x/Assets\\";
  EXPECT_EQ(FXGetAssetsRoot(), u"/x/Assets/");
  // With no path set, the templates root has to come from the default, of which just the ending is
  // checked.
  pvSettings().assets_path.reset();
  const std::u16string templates = FXGetTemplatesRoot();
  EXPECT_TRUE(templates.ends_with(u"/Asset Templates/")) << pvToUtf8(templates);
}

TEST(FxFolders, UrlsAndPaths) {
  EXPECT_EQ(FXPathToUrl(u"/a b/c.gif"), u"file:///a%20b/c.gif");
  EXPECT_EQ(FXUrlToPath(u"file:///a%20b/c.gif"), u"/a b/c.gif");
  EXPECT_EQ(FXPathToUrl(u"/dir/x|y.gif"), u"file:///dir/x|y.gif");  // a bar in a name stays
}

TEST(FxFolders, WithoutAWindowSystem) {
  EXPECT_FALSE(FXHasWebBrowser());
  // Nobody can be asked here, so both pickers return the empty text at once instead of waiting.
  EXPECT_EQ(FXBrowseForFolder(u"New Assets Folder", u""), u"");
  EXPECT_EQ(FXBrowseImageFile(), u"");
  EXPECT_EQ(FXGetResourcesInUse(), 0);
  EXPECT_EQ(FXGetDllVersion(u"libc.so.6"), 0u);
  EXPECT_EQ(FXGetCommandNotifyCode(), 0);
  {
    // The code holds only while this object lives; leaving the block must bring back the 0 from
    // before.
    FXCommandSourceScope accelerator(1);
    EXPECT_EQ(FXGetCommandNotifyCode(), 1);
  }
  EXPECT_EQ(FXGetCommandNotifyCode(), 0);
  EXPECT_EQ(FXFormatLowResourcesText(85, u"\n"),
            u"85% of your system resources are in use. \nTo free up system resources, exit one or more programs "
            u"that you are not using, or exit and restart Quenta. If you do not do this your computer may stop "
            u"responding.");
}

// What the application answered at start-up, through the engine's host.
TEST(FxFolders, TheHostAnswersForTheBrowserAndTheProduct) {
  class HtmlEditorHost : public PVEngineHost {
  public:
    std::u16string GetProductText(int) const override { return u""; }
    int GetProductCode() const override { return product; }
    bool IsBrowserAvailable() override { return true; }
    // Public and changeable so that the test can alter the answer after the engine was built.
    int product = kHtmlEditorProduct;
  } host;
  // The engine gets a pointer to the host, which is declared first and therefore outlives it.
  PVEngineBase engine(&host);
  EXPECT_TRUE(FXHasWebBrowser());
  const std::u16string text = FXFormatLowResourcesText(90, u" ");
  EXPECT_NE(text.find(u"exit and restart Wendamar PRO. If"), std::u16string::npos) << pvToUtf8(text);
  // The next text already differs, so the product code is asked for on each call and not kept.
  // With this code and an empty product text the name is empty, leaving a blank before the full
  // stop.
  host.product = 0;
  EXPECT_NE(FXFormatLowResourcesText(90, u" ").find(u"exit and restart . If"), std::u16string::npos);
}

}  // namespace
