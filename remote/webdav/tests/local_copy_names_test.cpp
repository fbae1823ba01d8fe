/*
 * Checks the mapping from a remote URL to a local file path, with a temporary folder as the root
 * of the copies. Name() runs the mapping and In() builds the path expected below that root. The
 * mapping also touches the disk: it makes the parent folders but not the file itself, so the tests
 * look at the folder as well as at the returned name.
 */
#include "platform/text/pvutf.h"
#include "remote/webdav/localcopies/pvlocalcopynames.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

// The local names of remote documents' copies.

namespace {

namespace fs = std::filesystem;

class LocalCopyNamesTest : public ::testing::Test {
protected:
  LocalCopyNamesTest() {
    char pattern[] = "/tmp/qn-copies-XXXXXX";
    // mkdtemp makes the folder and writes its name into the array, so the array must be writable
    // and not a string literal.
    folder_ = mkdtemp(pattern);
  }
  ~LocalCopyNamesTest() override { fs::remove_all(folder_); }

  std::string Name(std::u16string_view url) const {
    const std::optional<std::u16string> name = pvLocalCopyName(pvFromUtf8(folder_.string()), url);
    // A refused URL becomes the text (none), which lets the table hold refusals and paths alike.
    return name ? pvToUtf8(*name) : std::string("(none)");
  }
  std::string In(const std::string& rest) const { return folder_.string() + "/" + rest; }

  fs::path folder_;
};

TEST_F(LocalCopyNamesTest, TheUrlsPathIsMirroredBelowItsHost) {
  struct Case {
    const char16_t* url;
    std::string name;
  } cases[] = {
      {u"http://example.org/docs/a.xml", In("example.org/docs/a.xml")},
      {u"http://example.org:8080/docs/a.xml", In("example.org/docs/a.xml")},
      {u"HTTP://user@example.org/docs/a.xml?edit=1#top", In("example.org/docs/a.xml")},
      {u"ftp://files.example.org/pub/a.xml", In("files.example.org/pub/a.xml")},
      {u"http://example.org/a:b/c:d.xml", In("example.org/a_b/c_d.xml")},
      {u"http://[::1]:8080/a.xml", In("[__1]/a.xml")},
      // Dot segments are dropped, so a copy never lands outside the folder.
      {u"http://example.org/../../etc/passwd", In("example.org/etc/passwd")},
      {u"http://example.org/a/./b/../c.xml", In("example.org/a/b/c.xml")},
      {u"http:///a.xml", "(none)"},
      {u"http://../a.xml", "(none)"},
      {u"file:///etc/passwd", "(none)"},
  };
  // The table shows that port, user, query and fragment leave no trace in the name, so URLs that
  // differ just in these share one copy. Colons turn into underscores, and a URL without a usable
  // host gets no name.
  for (const Case& c : cases) EXPECT_EQ(Name(c.url), c.name) << pvToUtf8(c.url);
  EXPECT_TRUE(fs::is_directory(In("example.org/a/b")));
}

TEST_F(LocalCopyNamesTest, FoldersEmptyPathsAndLongPathsGetGeneratedNames) {
  const std::string bare = Name(u"http://example.org");
  // The generated part after xme is not predictable, so only the beginning is compared.
  EXPECT_EQ(bare.rfind(In("example.org/xme"), 0), 0u) << bare;
  EXPECT_FALSE(fs::exists(bare)) << "only the name is reserved";

  const std::string page = Name(u"http://example.org/site/");
  EXPECT_EQ(page.rfind(In("example.org/site/xme"), 0), 0u) << page;
  EXPECT_TRUE(page.ends_with(".html")) << page;
  // The earlier name was not used for a file, yet the second call must still answer a different
  // one.
  EXPECT_NE(Name(u"http://example.org/site/"), page) << "each a name of its own";

  // Mirrored in full, this path would have 345 characters: 21 for the root, 19 for
  // /example.org/short/, 150 for the folder and 155 for the slash and file name. The folder is
  // kept and just the file name is replaced.
  const std::u16string deep(150, u'd');
  const std::u16string url = u"http://example.org/short/" + deep + u"/" + deep + u".xml";
  const std::string cut = Name(url);
  EXPECT_EQ(cut.rfind(In("example.org/short/" + pvToUtf8(deep) + "/xme"), 0), 0u) << cut;
  EXPECT_LE(cut.size(), std::size_t(220 + 10));
}

TEST_F(LocalCopyNamesTest, ALinkOnTheWayIsNotFollowed) {
  // The link's target lies outside the root, so a folder made through the link would show up
  // there.
  const fs::path elsewhere = folder_.string() + "-elsewhere";
  fs::create_directory(elsewhere);
  fs::create_directory_symlink(elsewhere, folder_ / "example.org");
  EXPECT_EQ(Name(u"http://example.org/docs/a.xml"), "(none)");
  EXPECT_FALSE(fs::exists(elsewhere / "docs"));
  fs::remove_all(elsewhere);
}

}  // namespace
