/*
 * Runs the file hooks on real files in a temporary folder and checks their results, the file
 * system afterwards and the message boxes shown. The fixture makes the folders "old" and "taken"
 * and the file "ab", and installs a headless user interface that records what it is asked to show.
 * The delete test puts its own interface in place, to choose the answer to the question.
 */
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
    // The captions and the trash question are compared as texts, so the catalog must be loaded.
    pvLoadDefaultResourceCatalog();
    pvSetUserInterface(&ui);
    fs::create_directories(folder.Native("old"));
    fs::create_directories(folder.Native("taken"));
    folder.Write("ab", "");
  }
  void TearDown() override { pvSetUserInterface(nullptr); }
  // Empty when no box was shown since the last clear, which is what a successful rename expects.
  std::u16string LastCaption() const { return ui.shown().empty() ? u"" : ui.shown().back().caption; }

  TempFolder folder;
  PVHeadlessUserInterface ui{false};
};

// The rows share the folder "old", so the one that renames it must stay last. Both "." and ".."
// exist, yet they must be told as bad names and not as taken ones.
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
    // An empty target is passed on as it is, not joined to the temporary folder.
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
  // The source does not exist but the new name is good and free, so the answer comes from the file
  // system step.
  EXPECT_EQ(FXRenameFile(folder.Wide("gone"), folder.Wide("other")), kFXRenameFailed);
}

TEST_F(ProjectHooksTest, PathExistsTakesNoPatternsAndLosesTheSeparator) {
  // Taken as a pattern, "a*" would match the file "ab"; as a plain name it matches nothing.
  std::u16string pattern = folder.Wide("a*");
  EXPECT_FALSE(pvPathExists(pattern));
  std::u16string existing = folder.Wide("taken/");
  EXPECT_TRUE(pvPathExists(existing));
  // The argument itself is changed, not just the text used for the test.
  EXPECT_EQ(existing, folder.Wide("taken"));
  EXPECT_EQ(pvStripTrailingBackslash(u"/"), u"/");
  EXPECT_EQ(pvStripTrailingBackslash(u""), u"");
  EXPECT_EQ(pvStripTrailingBackslash(u"a\\"), u"a");
}

// The trash of the tests' user, on the file system of their temporary folders.
void UseTestTrash() {
  // Static, so the folder lives on after this call while XDG_DATA_HOME still names it.
  static TempFolder data;
  setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
}

// Answers every confirmation with the answer given.
class ConfirmingUi : public PVHeadlessUserInterface {
public:
  ConfirmingUi() : PVHeadlessUserInterface(false) {}
  bool Confirm(std::u16string_view question, std::u16string_view caption, std::u16string_view detail) override {
    // The base class records the question for shown(); its own answer is dropped.
    PVHeadlessUserInterface::Confirm(question, caption, detail);
    return answer;
  }
  bool answer = true;
};

// The rows build on each other and must keep their order. The first copies "old" into "taken",
// which makes the name taken for the second and creates the subfolder "taken/old" that the fourth
// needs.
TEST_F(ProjectHooksTest, CopyAndMoveIntoAFolder) {
  folder.Write("old/inner.txt", "text");
  struct Row {
    const char* item;
    const char* target;
    bool move;
    int result;
    const char* arrived;
  };
  const Row rows[] = {
      {"old", "taken", false, 1, "taken/old/inner.txt"},
      {"old", "taken", false, 0, nullptr},            // the name is taken now
      {"old", "old", false, 0, nullptr},              // never into itself
      {"taken", "taken/old", true, 0, nullptr},       // nor into its own subfolder
      {"ab", "taken", true, 1, "taken/ab"},
  };
  for (const Row& row : rows) {
    ui.clear();
    const std::vector<std::u16string> paths{folder.Wide(row.item)};
    const int result = row.move ? FXProjectMoveFiles(paths, folder.Wide(row.target))
                                : FXProjectCopyFiles(paths, folder.Wide(row.target));
    EXPECT_EQ(result, row.result) << row.item << " " << row.target;
    // Each row passes a single path, so a result of 1 means no box and 0 means at least one.
    EXPECT_EQ(ui.shown().empty(), row.result == 1) << row.item << " " << row.target;  // a refusal is told
    if (row.arrived) {
      EXPECT_TRUE(fs::exists(folder.Native(row.arrived))) << row.arrived;
    }
  }
  EXPECT_TRUE(fs::exists(folder.Native("old/inner.txt")));  // copied, not moved
  EXPECT_FALSE(fs::exists(folder.Native("ab")));             // moved
}

// The same folder is deleted twice: declined, it stays and the result is 0; agreed to, it is gone
// and the result is 1.
TEST_F(ProjectHooksTest, DeleteGoesToTheTrashAfterTheQuestion) {
  UseTestTrash();
  ConfirmingUi confirming;
  pvSetUserInterface(&confirming);
  const std::vector<std::u16string> paths{folder.Wide("old")};
  confirming.answer = false;
  EXPECT_EQ(FXProjectDeleteFiles(paths), 0);
  EXPECT_TRUE(fs::is_directory(folder.Native("old")));
  ASSERT_EQ(confirming.shown().size(), 1u);
  EXPECT_EQ(confirming.shown()[0].text, u"Move \"old\" to the trash?");
  confirming.answer = true;
  EXPECT_EQ(FXProjectDeleteFiles(paths), 1);
  EXPECT_FALSE(fs::exists(folder.Native("old")));
  // The question is agreed to, but there is nothing to move, so the result is 0.
  EXPECT_EQ(FXProjectDeleteFiles({folder.Wide("gone")}), 0);
  // The installed interface must not be the local one once this function ends.
  pvSetUserInterface(&ui);
}

// The paths exist in the file system, yet FXProjectHasPath still answers false.
TEST_F(ProjectHooksTest, FixedAnswers) {
  const std::vector<std::u16string> paths{folder.Wide("old")};
  EXPECT_TRUE(FXProjectCanDrop(paths, folder.Wide("taken")));
  EXPECT_TRUE(FXProjectSupport());
  EXPECT_TRUE(FXProjectCanRename(folder.Wide("old")));
  EXPECT_FALSE(FXProjectIsOpen() || FXProjectIsRebuilding() || FXProjectHasPath(folder.Wide("old")));
}

}  // namespace
