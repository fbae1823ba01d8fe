// The per-user registry: keys, typed values, the file and its safety.
#include <gtest/gtest.h>

#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own and a headless user interface that records the
// notices, so a test can check that one was shown or that none was.
class RegistryTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the name into this array, so it cannot be a pointer to a literal.
    char pattern[] = "/tmp/qn-registry-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    // The quenta folder is not made here: the first Save has to make it.
    path = dir + "/quenta/registry.dat";
    pvSetUserInterface(&ui);
  }
  void TearDown() override {
    // The interface is a member of the fixture, so it is unregistered before it is destroyed.
    pvSetUserInterface(nullptr);
    fs::remove_all(dir);
  }
  void WriteFile(const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  PVHeadlessUserInterface ui{false};
  std::string dir, path;
};

TEST_F(RegistryTest, TypedValuesSurviveTheFile) {
  PVRegistry reg(path);
  EXPECT_EQ(reg.Load(), PVRegistry::LoadResult::kMissing);
  // This text holds all the kinds of character the file escapes except the carriage return.
  reg.SetString(u"Software/Quenta/Settings", u"Title", u"tab\there\nline \\ back");
  // The same key as above with backslashes between the names: both spellings must lead to one key.
  reg.SetNumber(u"Software\\Quenta\\Settings", u"Width", -1234567890123);
  reg.SetBinary(u"Software/Quenta/Placement", u"", {0, 1, 0xfe, 0xff});
  reg.SetList(u"Software/Quenta/Recent", u"Files", {u"a.xml", u"", u"c d.sgm"});
  // An empty list must come back as an empty list and not as a missing value.
  reg.SetList(u"Software/Quenta/Recent", u"None", {});
  reg.SetString(u"Software/Quenta/Settings", u"Greek", u"\u03b1\u03b2");
  ASSERT_TRUE(reg.Save());
  // The folder made by Save must be open to its owner alone (0700).
  EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  PVRegistry back(path);
  ASSERT_EQ(back.Load(), PVRegistry::LoadResult::kLoaded);
  // Key and value names are found whatever their case, and the next line adds slashes at both ends
  // of the path.
  EXPECT_EQ(back.GetString(u"software/quenta/settings", u"title"), u"tab\there\nline \\ back");
  EXPECT_EQ(back.GetNumber(u"/Software/Quenta/Settings/", u"Width"), -1234567890123);
  EXPECT_EQ(back.GetBinary(u"Software/Quenta/Placement", u""), (PVRegistry::Binary{0, 1, 0xfe, 0xff}));
  EXPECT_EQ(back.GetList(u"Software/Quenta/Recent", u"Files"), (PVRegistry::List{u"a.xml", u"", u"c d.sgm"}));
  EXPECT_EQ(back.GetList(u"Software/Quenta/Recent", u"None"), PVRegistry::List{});
  EXPECT_EQ(back.GetString(u"Software/Quenta/Settings", u"Greek"), u"\u03b1\u03b2");
  EXPECT_EQ(back.GetString(u"Software/Quenta/Settings", u"Width"), std::nullopt);  // another type
  EXPECT_EQ(back.SubKeys(u"Software/Quenta"), (std::vector<std::u16string>{u"Placement", u"Recent", u"Settings"}));
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(RegistryTest, DeletingAKeyDeletesItsSubtree) {
  PVRegistry reg(path);
  reg.SetString(u"A/B/C", u"x", u"1");
  reg.SetString(u"A/B", u"y", u"2");
  reg.SetString(u"A", u"z", u"3");
  // Asked for in lower case, the key goes together with C below it, while its parent A keeps its
  // value.
  EXPECT_TRUE(reg.DeleteKey(u"a/b"));
  EXPECT_FALSE(reg.HasKey(u"A/B/C"));
  EXPECT_FALSE(reg.HasKey(u"A/B"));
  EXPECT_EQ(reg.GetString(u"A", u"z"), u"3");
  EXPECT_FALSE(reg.DeleteKey(u"A/B"));
  // The empty path means the root, which cannot be deleted.
  EXPECT_FALSE(reg.DeleteKey(u""));
  EXPECT_TRUE(reg.DeleteValue(u"A", u"Z"));
  EXPECT_FALSE(reg.DeleteValue(u"A", u"z"));
  // A has lost its last value and its sub-key but still exists.
  EXPECT_TRUE(reg.HasKey(u"A"));
}

// Each text breaks one rule of the format and is otherwise well formed, so a failing case points
// at one check in the reader.
TEST_F(RegistryTest, ADamagedFileIsSetAsideWithANotice) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no header", "K A\nS x\t1\nEND\n"},
      {"cut short", "QuentaRegistry 1\nK A\nS x\t1\n"},
      {"bad escape", "QuentaRegistry 1\nK A\nS x\t\\q\nEND\n"},
      {"bad number", "QuentaRegistry 1\nK A\nN x\t12z\nEND\n"},
      {"list count", "QuentaRegistry 1\nK A\nL x\t3\ta\tb\nEND\n"},
      {"after end", "QuentaRegistry 1\nEND\nK A\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The interface is shared by all the cases; clearing it makes the count of one notice below
    // hold for this case alone.
    ui.clear();
    WriteFile(c.text);
    PVRegistry reg(path);
    EXPECT_EQ(reg.Load(), PVRegistry::LoadResult::kDamaged);
    ASSERT_FALSE(reg.GetSetAsidePath().empty());
    EXPECT_FALSE(fs::exists(path));
    std::ifstream aside(reg.GetSetAsidePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.text);  // kept as it was
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_NE(ui.shown()[0].text.find(u"registry.dat.damaged-"), std::u16string::npos);
    fs::remove(reg.GetSetAsidePath());
  }
}

// Kills a process that saves without pause, at five different delays from 20 to 80 milliseconds,
// and expects a complete file each time. It relies on Save renaming a finished temporary file over
// the old one.
TEST_F(RegistryTest, AWriterKilledMidWriteLeavesAWholeFile) {
  {
    // Saved before any child starts, so a child killed before its first save still leaves a file
    // to load.
    PVRegistry first(path);
    first.SetNumber(u"Run", u"n", 0);
    ASSERT_TRUE(first.Save());
  }
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PVRegistry reg(path);
      const std::u16string filler(2000, u'f');
      // The loop has no end: the child leaves by the signal or by the _exit below.
      for (std::int64_t n = 1;; ++n) {
        // Makes 200 different names, from vax for k = 0 and vaxx for k = 26 to vr and eight x's
        // for k = 199. With 2000 characters each, a file is about 400 KB, which gives the kill a
        // fair chance to land inside a write.
        for (int k = 0; k < 200; ++k) reg.SetString(u"Big", std::u16string(u"v") + char16_t(u'a' + k % 26) + std::u16string(k / 26 + 1, u'x'), filler);
        reg.SetNumber(u"Run", u"n", n);
        // _exit keeps the child from running the parent's test code and cleanup. The parent
        // notices the failed save because the child then did not end by a signal.
        if (!reg.Save()) ::_exit(1);
      }
    }
    ::usleep(20000 + 15000 * round);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    PVRegistry reg(path);
    ASSERT_EQ(reg.Load(), PVRegistry::LoadResult::kLoaded) << "round " << round;
    EXPECT_TRUE(reg.GetNumber(u"Run", u"n").has_value());
  }
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(RegistryTest, ASaveThatChangesNothingLeavesTheFileAlone) {
  PVRegistry reg(path);
  reg.SetString(u"Classes/Quenta.Application", u"", u"Quenta.Application");
  ASSERT_TRUE(reg.Save());
  // A save that writes renames a new file into place, and that file has another inode, so an equal
  // inode shows that nothing was written.
  const auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto before = inode();
  // The same value set again: the file is not replaced.
  reg.SetString(u"Classes/Quenta.Application", u"", u"Quenta.Application");
  ASSERT_TRUE(reg.Save());
  EXPECT_EQ(inode(), before);

  // Another value, and a file changed behind the registry's back (one
  // character, the size kept; shorter; gone): each save writes it again.
  const auto readFile = [&] {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Changes the registry in memory, so the first entry below needs to do nothing to the file.
  reg.SetNumber(u"Classes", u"n", 1);
  const std::function<void()> changes[] = {
      [] {},
      [&] {
        std::string text = readFile();
        // Ten characters on from the A is the final n. The first match is the key's own K line, so
        // the file stays well formed and keeps its size, and only comparing the contents can show
        // the change.
        text[text.find("Application\n") + 10] = 'x';
        WriteFile(text);
      },
      [&] { WriteFile("QuentaRegistry 1\nEND\n"); },
      [&] { fs::remove(path); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    // The registry still holds everything in memory, so one call restores the file whatever was
    // done to it.
    ASSERT_TRUE(reg.Save());
    PVRegistry back(path);
    ASSERT_EQ(back.Load(), PVRegistry::LoadResult::kLoaded);
    EXPECT_EQ(back.GetString(u"Classes/Quenta.Application", u""), u"Quenta.Application");
    EXPECT_EQ(back.GetNumber(u"Classes", u"n"), 1);
  }
  EXPECT_TRUE(ui.shown().empty());
}

TEST(RegistryPath, FollowsTheUsersSettingsFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // A copy is needed because the setenv calls below may invalidate the pointer getenv returned.
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(pvDefaultRegistryPath(), "/somewhere/config/quenta/registry.dat");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as XDG says
  EXPECT_NE(pvDefaultRegistryPath().find("/.config/quenta/registry.dat"), std::string::npos);
  if (saved)
    ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
