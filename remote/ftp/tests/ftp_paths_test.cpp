#include "base/memory/pvtextedits.h"
#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/paths/pvftppaths.h"
#include "remote/ftp/tests/ftp_config_fixture.h"

#include <unistd.h>

// Remote paths, the two ftp:// URL forms and the walk of a local folder.

namespace {

namespace fs = std::filesystem;

struct PathCase {
  const char* what;
  std::u16string result;
  std::u16string expected;
};

PVFtpItem remote(std::u16string server, std::u16string path, PVFtpItem::Kind kind) {
  PVFtpItem item(server, PVFtpItem::kServer);
  item.remotePath = std::move(path);
  item.kind = kind;
  item.isDirectory = kind == PVFtpItem::kRemoteDirectory;
  return item;
}

}  // namespace

TEST(FtpPaths, TextFunctions) {
  const PVFtpItem pub = remote(u"Office", u"/pub", PVFtpItem::kRemoteDirectory);
  const PVFtpItem file = remote(u"Office", u"/a.xml", PVFtpItem::kRemoteFile);
  const PathCase cases[] = {
      {"parent of /a/b", pvFtpParentPath(u"/a/b"), u"/a"},
      {"parent of /a", pvFtpParentPath(u"/a"), u"/"},
      {"parent of /", pvFtpParentPath(u"/"), u"/"},
      {"parent of a", pvFtpParentPath(u"a"), u"/"},
      {"last of /a/b/", pvFtpLastComponent(u"/a/b/"), u""},
      {"last of /a/b", pvFtpLastComponent(u"/a/b"), u"b"},
      {"last of a", pvFtpLastComponent(u"a"), u"a"},
      {"join /a and b/", pvFtpJoinPath(u"/a", u"b/"), u"/a/b"},
      {"join /a/ and /b", pvFtpJoinPath(u"/a/", u"/b"), u"/a/b"},
      {"join empty and pub", pvFtpJoinPath(u"", u"pub"), u"/pub"},
      {"join empty and empty", pvFtpJoinPath(u"", u""), u"/"},
      {"child of /pub", pvFtpChildPath(pub, u"x.htm"), u"/pub/x.htm"},
      {"strip /", pvStripTrailingSeparator(u"/"), u""},
      {"strip empty", pvStripTrailingSeparator(u""), u""},
      {"strip drive root", pvStripTrailingSeparator(u"C:\\"), u"C:\\"},
      {"strip drive with slash", pvStripTrailingSeparator(u"C:/"), u"C:"},
      {"strip one backslash", pvStripTrailingSeparator(u"a\\\\"), u"a\\"},
      {"make x", pvFtpMakeUrl(u"h", u"x"), u"ftp://h/x"},
      {"make /x", pvFtpMakeUrl(u"h", u"/x"), u"ftp://h/x"},
      {"replace", pvReplaceChar(u"a\\b\\c", u'\\', u'/'), u"a/b/c"},
      {"ensure on empty", pvEnsureTrailingChar(u"", u'/'), u"/"},
      {"ensure kept", pvEnsureTrailingChar(u"a/", u'/'), u"a/"},
      {"URL of a server", pvFtpItemUrl(PVFtpItem(u"Office", PVFtpItem::kServer)), u"ftp://Office/"},
      {"URL of a directory", pvFtpItemUrl(pub), u"ftp://Office/pub/"},
      {"URL of a file", pvFtpItemUrl(remote(u"Office", u"/pub/a.xml", PVFtpItem::kRemoteFile)),
       u"ftp://Office/pub/a.xml"},
      {"URL of a file below", pvFtpItemUrl(pub, &file), u"ftp://Office/pub/a.xml"},
      {"URL of a directory below", pvFtpItemUrl(pub, &pub), u"ftp://Office/pub/pub/"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST(FtpPaths, ItemsFromANameAndAKind) {
  const PVFtpItem root(u"ignored", PVFtpItem::kNeighborhood);
  EXPECT_EQ(root.folderPath, u"\\FtpNeighborhood");
  EXPECT_EQ(root.GetServerName(), u"");
  const PVFtpItem folder(u"\\FtpNeighborhood\\A", PVFtpItem::kFolder);
  EXPECT_EQ(folder.folderPath, u"\\FtpNeighborhood\\A");
  const PVFtpItem server(u"Office", PVFtpItem::kServer);
  EXPECT_EQ(server.GetServerName(), u"Office");
  EXPECT_EQ(server.GetPath(), u"");
  const PVFtpItem file(u"x", PVFtpItem::kRemoteFile);
  EXPECT_EQ(file.GetServerName(), u"");
  EXPECT_EQ(file.folderPath, u"");
}

using FtpHostUrlTest = FtpConfigTest;

TEST_F(FtpHostUrlTest, HostUrlsGoThroughTheServersHostAndRoot) {
  WriteConfig("<FtpNeighborhood><FtpServer Name=\"Office\"><Host Name=\"ftp.example.org\" Root=\"/home/web\"/>"
              "</FtpServer></FtpNeighborhood>");
  const PVFtpItem pub = remote(u"Office", u"/pub", PVFtpItem::kRemoteDirectory);
  const PVFtpItem file = remote(u"Office", u"/a.xml", PVFtpItem::kRemoteFile);
  EXPECT_EQ(pvFtpHostUrl(u"Office", u"/pub"), u"ftp://ftp.example.org/home/web/pub");
  EXPECT_EQ(pvFtpItemHostUrl(pub), u"ftp://ftp.example.org/home/web/pub/");
  EXPECT_EQ(pvFtpItemHostUrl(pub, &file), u"ftp://ftp.example.org/home/web/pub/a.xml");
  EXPECT_EQ(pvFtpItemHostUrl(PVFtpItem(u"Office", PVFtpItem::kServer)), u"ftp://ftp.example.org/home/web/");
  EXPECT_EQ(pvFtpHostUrlOfUrl(u"Office", u"ftp://Office/pub/a.xml#top"),
            u"ftp://ftp.example.org/home/web/pub/a.xml");
  EXPECT_EQ(pvFtpItemHostUrl(remote(u"Nobody", u"/pub", PVFtpItem::kRemoteDirectory)), u"");
  EXPECT_EQ(pvFtpHostUrl(u"Nobody", u"/pub"), u"");
}

class LocalTreeTest : public ::testing::Test {
protected:
  LocalTreeTest() {
    char pattern[] = "/tmp/qn-local-tree-XXXXXX";
    folder_ = mkdtemp(pattern) ? pattern : "";
  }
  ~LocalTreeTest() override { fs::remove_all(folder_); }

  std::vector<std::u16string> List() const {
    std::vector<std::u16string> paths{u"kept"};
    pvListLocalTree(pvFromUtf8(folder_.string()), paths);
    return paths;
  }
  std::u16string Under(const char* relative) const { return pvFromUtf8((folder_ / relative).string()); }

  fs::path folder_;
};

TEST_F(LocalTreeTest, AnEmptyFolderAppendsNothing) { EXPECT_EQ(List(), std::vector<std::u16string>{u"kept"}); }

TEST_F(LocalTreeTest, FoldersComeBeforeTheirContentsAndLinksAreNotFollowed) {
  fs::create_directories(folder_ / "sub");
  std::ofstream(folder_ / "sub" / "one.xml") << "<a/>";
  fs::create_directory_symlink("sub", folder_ / "link");
  const auto paths = List();
  ASSERT_EQ(paths.size(), 4u);
  EXPECT_EQ(paths[0], u"kept");
  const std::vector<std::u16string> top(paths.begin() + 1, paths.begin() + 3);
  EXPECT_TRUE(std::ranges::count(top, Under("sub")) == 1 && std::ranges::count(top, Under("link")) == 1);
  EXPECT_EQ(paths[3], Under("sub/one.xml"));
}
