// The drop commands' file access: the write roots, existence, reads and copies.
#include "assets/access/pvfxfiles.h"

#include "base/tests/temp_folder.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each test works in a temporary folder with Assets as the asset root and with the document and
// save paths unset, so outside starts as a place where writing is refused.
class FxFiles : public ::testing::Test {
protected:
  void SetUp() override {
    // The whole settings are copied before the first change and put back in TearDown, so a path
    // that a test sets does not reach the next one.
    kept_ = pvSettings();
    pvSettings().assets_path = root.Wide("Assets");
    pvSettings().document_path.reset();
    pvSettings().save_path.reset();
    fs::create_directories(root.Native("Assets/img"));
    fs::create_directories(root.Native("outside"));
    pvSetUserInterface(&ui);
  }
  void TearDown() override {
    pvSetUserInterface(nullptr);
    pvSettings() = kept_;
  }
  // The texts of the messages shown so far, in order. They add up over a test, so a later count
  // includes the earlier messages.
  std::vector<std::u16string> Shown() const {
    std::vector<std::u16string> texts;
    for (const auto& s : ui.shown()) texts.push_back(s.text);
    return texts;
  }

  TempFolder root;
  PVHeadlessUserInterface ui{false};

private:
  PVStartupSettings kept_;
};

TEST_F(FxFiles, WritesOnlyInsideTheRootsWithCaseAndLinksResolved) {
  fs::create_symlink(root.Native("outside"), root.Native("Assets/out"));
  // A real folder beside Assets that differs only in case, so "assets/d.png" has a folder of its
  // own to resolve to.
  fs::create_directories(root.Native("assets"));
  const struct {
    std::string path;
    bool allowed;
  } cases[] = {
      {"Assets/img/a.png", true},
      {"Assets", true},
      {"Assets/new/b.png", true},
      {"Assets/../x", false},
      {"AssetsX/y", false},
      {"Assets/out/c.png", false},  // a link inside the root that leads out
      {"assets/d.png", false},      // another folder on this system
  };
  for (const auto& c : cases) EXPECT_EQ(pvFxCanWriteTo(root.Wide(c.path), false), c.allowed) << c.path;
  // Refusals without a report are silent.
  EXPECT_TRUE(Shown().empty());
  // The same path is allowed once outside is itself a root: the decision rests on where the link
  // leads, not on how the path is written.
  pvSettings().save_path = root.Wide("outside");
  EXPECT_TRUE(pvFxCanWriteTo(root.Wide("Assets/out/c.png"), false));
}

TEST_F(FxFiles, ARefusalWithReportShowsTheRestrictedMessage) {
  // An empty path is refused like any other outside the roots, and the message quotes it as empty.
  EXPECT_FALSE(pvFxCanWriteTo(u"", true));
  EXPECT_FALSE(pvFxCanWriteTo(root.Wide("outside/a"), true));
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Unable to write to the file \"\" due to restricted _taccess.",
                                                  u"Unable to write to the file \"" + root.Wide("outside/a") +
                                                      u"\" due to restricted _taccess."}));
}

TEST_F(FxFiles, ExistenceOfLocalFiles) {
  root.Write("Assets/a.txt", "x");
  // 7 is a marker that shows whether the call writes the error. Success sets 0, a reported miss
  // leaves the 7 alone, and a miss without a report sets 1.
  int error = 7;
  EXPECT_TRUE(pvFxFileExists(root.Wide("Assets/a.txt"), error, true));
  EXPECT_EQ(error, 0);
  error = 7;
  EXPECT_FALSE(pvFxFileExists(root.Wide("Assets/missing.txt"), error, true));
  EXPECT_EQ(error, 7);
  EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"Unable to find file: \"" + root.Wide("Assets/missing.txt") + u"\"."}));
  EXPECT_FALSE(pvFxFileExists(root.Wide("Assets/missing.txt"), error, false));
  EXPECT_EQ(error, 1);
  EXPECT_FALSE(pvFxFileExists(root.Wide("Assets"), error, false));  // a folder is no file
  // Still the one message from the reported miss; the two checks after it were silent.
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(pvFxIsLocal(root.Wide("Assets/a.txt")));
  EXPECT_FALSE(pvFxIsLocal(u"http://127.0.0.1/a.txt"));
  // Without a network port a remote file does not exist.
  EXPECT_FALSE(pvFxFileExists(u"http://127.0.0.1/a.txt", error, true));
}

TEST_F(FxFiles, LocalPathsOfFileUrls) {
  // Only a file address is turned into a path and has its escapes decoded; other addresses and
  // plain paths come back unchanged.
  EXPECT_EQ(pvFxLocalPath(u"file:///tmp/a%20b.png"), std::optional<std::u16string>(u"/tmp/a b.png"));
  EXPECT_EQ(pvFxLocalPath(u"http://h/a.png"), std::optional<std::u16string>(u"http://h/a.png"));
  EXPECT_EQ(pvFxLocalPath(u"/tmp/x"), std::optional<std::u16string>(u"/tmp/x"));
}

TEST_F(FxFiles, ReadsWholeFilesAndTexts) {
  // Three bytes of mark, one for "h" and two for the accented letter make the six bytes below. The
  // raw read keeps the mark, while the text read drops it and gives two characters.
  root.Write("Assets/t.txt", "\xEF\xBB\xBFh\xC3\xA9");
  const PVFxFileBytes bytes = pvFxReadLocalFile(root.Wide("Assets/t.txt"));
  EXPECT_EQ(bytes.error, 0);
  EXPECT_EQ(bytes.bytes.size(), 6u);
  // This read reports only through its error field. The two failing reads at the end show a
  // message each, which makes the count of 2.
  EXPECT_EQ(pvFxReadLocalFile(root.Wide("Assets/none")).error, 1);
  EXPECT_EQ(pvFxOpenTextFile(root.Wide("Assets/t.txt")), std::optional<std::u16string>(u"h\u00E9"));
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(pvFxOpenTextFile(root.Wide("Assets/none")));
  EXPECT_FALSE(pvFxReadFile(root.Wide("Assets/none")));
  EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(FxFiles, CopiesKeepOrReplaceAndNeedTheFolder) {
  root.Write("src.png", "new");
  root.Write("Assets/kept.png", "old");
  // Kept without force, even with no source at all.
  EXPECT_TRUE(pvFxCopyFile(root.Wide("none.png"), root.Wide("Assets/kept.png"), false, true));
  // The file is already there and force is off, so the copy counts as done and the missing source
  // is not noticed.
  EXPECT_EQ(root.Read("Assets/kept.png"), "old");
  EXPECT_TRUE(pvFxCopyFile(root.Wide("src.png"), root.Wide("Assets/kept.png"), true, true));
  EXPECT_EQ(root.Read("Assets/kept.png"), "new");
  // A missing folder is not made.
  EXPECT_FALSE(pvFxCopyFile(root.Wide("src.png"), root.Wide("Assets/missing/a.png"), false, true));
  EXPECT_FALSE(fs::exists(root.Native("Assets/missing")));
  // An empty source or target fails without a message, even though reports are asked for.
  EXPECT_FALSE(pvFxCopyFile(u"", root.Wide("Assets/b.png"), false, true));
  EXPECT_FALSE(pvFxCopyFile(root.Wide("src.png"), u"", false, true));
  EXPECT_TRUE(Shown().empty());
  // Here the target does not exist yet, so the missing source matters: it is the one failure in
  // this test that shows a message, and no empty target is left behind.
  EXPECT_FALSE(pvFxCopyFile(root.Wide("none.png"), root.Wide("Assets/c.png"), false, true));
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_FALSE(fs::exists(root.Native("Assets/c.png")));
}

}  // namespace
