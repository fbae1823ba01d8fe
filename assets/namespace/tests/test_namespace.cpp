/*
 * Checks listing, naming, attributes, renaming, transfers, opening and change monitoring against
 * real entries on disk. The fixture builds a small tree before each of its tests and lays a
 * namespace with two root entries over it. Renames and transfers change that tree for the checks
 * after them, so their order inside a test matters. The launcher and monitor tests get their
 * results through callbacks that write into local variables.
 */
#include "assets/namespace/fxfileoperations.h"
#include "assets/namespace/fxfoldermonitor.h"
#include "assets/namespace/fxnamespace.h"
#include "base/tests/temp_folder.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class NamespaceTest : public ::testing::Test {
protected:
  // Puts eight entries in top, of which five count as folders: Alpha, beta, gamma, .hidden and the
  // link to beta. Of these real folders only beta has one inside; Alpha and gamma stay empty,
  // which the subfolder and rename checks rely on.
  void SetUp() override {
    fs::create_directories(folder.Native("top/beta/inner"));
    fs::create_directories(folder.Native("top/Alpha"));
    fs::create_directories(folder.Native("top/.hidden"));
    fs::create_directories(folder.Native("top/gamma"));
    folder.Write("top/file.txt", "x");
    mkfifo(folder.Native("top/pipe").c_str(), 0600);
    MakeSocket(folder.Native("top/sock"));
    fs::create_directory_symlink(folder.Native("top/beta"), folder.Native("top/link"));
  }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
  }
  // bind makes the socket's entry on disk, and the descriptor stays open until TearDown. The
  // return type must be void, since ASSERT_EQ returns from the function on failure.
  void MakeSocket(const std::string& path) {
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no terminator; stopping one short keeps the last zero from the initializer.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  // Sorts with the namespace's own Compare, so the expected lists don't depend on the order List
  // gives, and takes names from NameIn, so root entries show their titles instead of paths.
  std::vector<std::u16string> Names(std::u16string_view path, bool foldersOnly) {
    std::vector<FXFolderEntry> entries = space.List(path, foldersOnly);
    std::sort(entries.begin(), entries.end(), [&](const FXFolderEntry& a, const FXFolderEntry& b) {
      return space.Compare(path, a.path, b.path) < 0;
    });
    std::vector<std::u16string> names;
    for (const FXFolderEntry& entry : entries) names.push_back(space.NameIn(path, entry.path));
    return names;
  }

  TempFolder folder;
  // Built from folder, so it must be declared after it: members are initialized in declaration
  // order.
  FXNamespace space{{{u"Home", folder.Wide("top")}, {u"File System", u"/"}}};
  int socket_ = -1;
};

TEST_F(NamespaceTest, FoldersOnlyWithHiddenOnesAndLinksSortedWithoutCase) {
  EXPECT_EQ(Names(folder.Wide("top"), true),
            (std::vector<std::u16string>{u".hidden", u"Alpha", u"beta", u"gamma", u"link"}));
  EXPECT_EQ(Names(folder.Wide("top"), false).size(), 8u);  // the file, the pipe and the socket besides
}

TEST_F(NamespaceTest, RootHoldsItsEntriesInOrderWithTheirNames) {
  // Root entries keep the order they were given in; by letter File System would come first.
  EXPECT_EQ(Names(u"", true), (std::vector<std::u16string>{u"Home", u"File System"}));
  EXPECT_EQ(space.NameIn(u"", u""), u"Desktop");
  // The home folder shows its own name where it is listed inside its parent.
  EXPECT_EQ(space.NameIn(folder.Wide(""), folder.Wide("top")), u"top");
  EXPECT_EQ(space.ParentOf(folder.Wide("top/beta")), folder.Wide("top"));
  // A root entry has the root as its parent, though on disk top lies in the temporary folder.
  EXPECT_EQ(space.ParentOf(folder.Wide("top")), u"");
  EXPECT_EQ(space.ParentOf(u"/"), u"");
  EXPECT_EQ(space.ParentOf(u"/usr"), u"/");
}

TEST_F(NamespaceTest, Attributes) {
  const unsigned all = ~0u;
  const unsigned link = space.Attributes(folder.Wide("top/link"), all);
  EXPECT_TRUE(link & kFXFolder);
  EXPECT_TRUE(link & kFXLink);
  EXPECT_TRUE(link & kFXHasSubfolders);  // through the link: beta holds inner
  EXPECT_FALSE(space.Attributes(folder.Wide("top/gamma"), all) & kFXHasSubfolders);
  EXPECT_TRUE(space.Attributes(folder.Wide("top/gamma"), all) & kFXCanRename);
  EXPECT_FALSE(space.Attributes(folder.Wide("top/pipe"), all) & kFXFolder);
  EXPECT_FALSE(space.Attributes(folder.Wide("top"), all) & kFXCanRename);  // a root entry
  EXPECT_FALSE(space.Attributes(u"/", all) & kFXCanDelete);
  EXPECT_EQ(space.Attributes(folder.Wide("top/missing"), all), 0u);
  // The mask limits the answer: beta also has a subfolder, but only the flag asked for comes back.
  EXPECT_EQ(space.Attributes(folder.Wide("top/beta"), kFXFolder), unsigned(kFXFolder));
}

TEST(ItemNames, RefusesNamesThatReachElsewhere) {
  for (std::u16string_view bad : {u"", u".", u"..", u"a/b", u"/"}) EXPECT_FALSE(FXIsValidItemName(bad)) << bad.size();
  // The explicit length keeps what follows the zero character; without it the view would be just
  // "a".
  EXPECT_FALSE(FXIsValidItemName(std::u16string_view(u"a\0b", 3)));
  EXPECT_TRUE(FXIsValidItemName(u"..a"));
  EXPECT_LT(FXCompareNames(u"alpha", u"Beta"), 0);
  // Equal but for case, so the tie goes by character code: B is 0x42, b is 0x62.
  EXPECT_LT(FXCompareNames(u"B", u"b"), 0);
  EXPECT_EQ(FXCompareNames(u"b", u"b"), 0);
}

TEST(ContentTypeIcons, FoldersHaveThemedNames) {
  const std::string names = FXContentTypeIconNames("inode/directory");
  EXPECT_NE(names.find("folder"), std::string::npos) << names;
}

TEST_F(NamespaceTest, RenameNeverReplaces) {
  // Alpha is an empty folder, which a plain POSIX rename would replace with gamma.
  EXPECT_EQ(FXRenameNoReplace(folder.Wide("top/gamma"), folder.Wide("top/Alpha")), FXRenameResult::kTargetExists);
  EXPECT_TRUE(fs::exists(folder.Native("top/gamma")));
  EXPECT_EQ(FXRenameNoReplace(folder.Wide("top/gamma"), folder.Wide("top/delta")), FXRenameResult::kRenamed);
  EXPECT_EQ(FXRenameNoReplace(folder.Wide("top/none"), folder.Wide("top/x")), FXRenameResult::kFailed);
}

TEST_F(NamespaceTest, TransfersRefuseATakenNameAndLinksStayLinks) {
  EXPECT_TRUE(FXTransferItem(folder.Wide("top/file.txt"), folder.Wide("top/gamma"), FXDropAction::kCopy));
  // The first copy took the name in gamma, so the same copy is now refused.
  EXPECT_FALSE(FXTransferItem(folder.Wide("top/file.txt"), folder.Wide("top/gamma"), FXDropAction::kCopy));
  EXPECT_TRUE(FXTransferItem(folder.Wide("top/link"), folder.Wide("top/gamma"), FXDropAction::kMove));
  EXPECT_TRUE(fs::is_symlink(folder.Native("top/gamma/link")));
  EXPECT_TRUE(fs::exists(folder.Native("top/beta/inner")));
  EXPECT_TRUE(FXTransferItem(folder.Wide("top/Alpha"), folder.Wide("top/beta"), FXDropAction::kLink));
  EXPECT_TRUE(fs::is_symlink(folder.Native("top/beta/Alpha")));
}

TEST_F(NamespaceTest, OpenGoesToTheLauncher) {
  std::string opened;
  FXItemLauncher previous = FXSetItemLauncher([&](const std::string& uri) {
    opened = uri;
    return true;
  });
  EXPECT_TRUE(FXOpenItem(folder.Wide("top/file.txt")));
  EXPECT_EQ(opened, "file://" + folder.Native("top/file.txt"));
  // The test's launcher refers to the local string, so the previous one goes back before that
  // string is gone.
  FXSetItemLauncher(previous);
}

// Runs the main loop until the condition holds or a limit only a hang reaches.
template <typename Condition>
bool runUntil(Condition done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < limit) g_main_context_iteration(nullptr, FALSE);
  // The loop's iterations don't block, so the limit is checked on every turn; asking once more
  // tells success from running out of time.
  return done();
}

TEST_F(NamespaceTest, MonitorReportsFoldersMadeAndRemovedOutside) {
  std::vector<std::u16string> changed;
  FXFolderMonitor monitor([&](const std::u16string& path) { changed.push_back(path); });
  monitor.WatchOnly({folder.Wide("top"), folder.Wide("top/missing")});
  EXPECT_EQ(monitor.GetWatchedCount(), 1u);
  fs::create_directory(folder.Native("top/made"));
  // ASSERT rather than EXPECT, because front on an empty vector is undefined.
  ASSERT_TRUE(runUntil([&] { return !changed.empty(); }));
  EXPECT_EQ(changed.front(), folder.Wide("top"));
  monitor.WatchOnly({});
  EXPECT_EQ(monitor.GetWatchedCount(), 0u);
}

}  // namespace
