// The user's folders from the XDG user directories.
#include <gtest/gtest.h>

#include "engine/host/pvshellfolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets environment variables for a test and puts them back afterwards.
class ShellFoldersTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so the pattern is a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/qn-shell-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    home = pattern;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR", "XDG_TEMPLATES_DIR"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept as an empty optional, so that TearDown can unset it again
      // instead of leaving it set to an empty string.
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
    ::setenv("HOME", home.c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
    fs::remove_all(home);
  }

  std::string home;
  std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(ShellFoldersTest, FoldersComeFromUserDirsWithTheirDefaults) {
  fs::create_directories(home + "/.config");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // getters read it. In the result $HOME is expanded and the final slash dropped: "$HOME/Papers/"
  // becomes home + "/Papers".
  std::ofstream(home + "/.config/user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Papers/\"\nXDG_TEMPLATES_DIR=\"/srv/templates\"\n";
  EXPECT_EQ(pvGetDocumentsDir(), home + "/Papers");
  EXPECT_EQ(pvGetShellFolder(kShellTemplates), "/srv/templates");
  EXPECT_EQ(pvGetShellFolder(kShellDesktopDirectory), home + "/Desktop");  // not set: the default
  EXPECT_EQ(pvGetShellFolder(kShellAppData), home + "/.config/quenta");
  // An id that stands for no folder falls back to the home directory.
  EXPECT_EQ(pvGetShellFolder(9999), home);
  ::setenv("XDG_DOCUMENTS_DIR", "/elsewhere/docs", 1);  // the environment wins
  EXPECT_EQ(pvGetDocumentsDir(), "/elsewhere/docs");
}

}  // namespace
