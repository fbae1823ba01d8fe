#include "assets/hooks/fxprojecthooks.h"
#include "base/tests/temp_folder.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class ProjectHooksTest : public ::testing::Test {
protected:
  void SetUp() override {
    pvLoadDefaultResourceCatalog();
    pvSetUserInterface(&ui);
    fs::create_directories(folder.Native("old"));
    fs::create_directories(folder.Native("taken"));
    folder.Write("ab", "");
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  std::u16string LastCaption() const { return ui.shown().empty() ? u"" : ui.shown().back().caption; }

  TempFolder folder;
  PVHeadlessUserInterface ui{false};
};

TEST_F(ProjectHooksTest, RenameAnswers) {
  struct Row {
    const char* target;
    int result;
    std::u16string caption;
  };
  const Row rows[] = {
      {"", kFXRenameRefused, u"Rename Error"},
      {"taken", kFXRenameRefused, u"Cannot Rename"},
      {"taken/", kFXRenameRefused, u"Cannot Rename"},
      {"..", kFXRenameRefused, u"Rename Error"},
      {".", kFXRenameRefused, u"Rename Error"},
      {"free", kFXRenamed, u""},
  };
  for (const Row& row : rows) {
    ui.clear();
    const std::u16string target = *row.target ? folder.Wide(row.target) : u"";
    EXPECT_EQ(FXRenameFile(folder.Wide("old"), target), row.result) << row.target;
    EXPECT_EQ(LastCaption(), row.caption) << row.target;
    if (row.result == kFXRenameRefused) {
      EXPECT_TRUE(fs::is_directory(folder.Native("old")));
      EXPECT_TRUE(fs::is_directory(folder.Native("taken")));
    }
  }
  EXPECT_FALSE(fs::exists(folder.Native("old")));
  EXPECT_TRUE(fs::is_directory(folder.Native("free")));
  EXPECT_EQ(FXRenameFile(folder.Wide("gone"), folder.Wide("other")), kFXRenameFailed);
}

TEST_F(ProjectHooksTest, PathExistsTakesNoPatternsAndLosesTheSeparator) {
  std::u16string pattern = folder.Wide("a*");
  EXPECT_FALSE(pvPathExists(pattern));
  std::u16string existing = folder.Wide("taken/");
  EXPECT_TRUE(pvPathExists(existing));
  EXPECT_EQ(existing, folder.Wide("taken"));
  EXPECT_EQ(pvStripTrailingBackslash(u"/"), u"/");
  EXPECT_EQ(pvStripTrailingBackslash(u""), u"");
  EXPECT_EQ(pvStripTrailingBackslash(u"a\\"), u"a");
}

TEST_F(ProjectHooksTest, FileHooksDoNothing) {
  const std::vector<std::u16string> paths{folder.Wide("old")};
  EXPECT_EQ(FXProjectCopyFiles(paths, folder.Wide("taken")), 0);
  EXPECT_EQ(FXProjectMoveFiles(paths, folder.Wide("taken")), 0);
  EXPECT_EQ(FXProjectDeleteFiles(paths), 0);
  EXPECT_TRUE(fs::is_directory(folder.Native("old")));
  EXPECT_FALSE(fs::exists(folder.Native("taken/old")));
  EXPECT_TRUE(FXProjectCanDrop(paths, folder.Wide("taken")));
  EXPECT_TRUE(FXProjectSupport());
  EXPECT_TRUE(FXProjectCanRename(folder.Wide("old")));
  EXPECT_FALSE(FXProjectIsOpen() || FXProjectIsRebuilding() || FXProjectHasPath(folder.Wide("old")));
}

}  // namespace
