// Finding a document type's customization files.
#include <gtest/gtest.h>

#include "base/urls/pvremoteeditmgr.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/settings/pvstartupsettings.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Builds a temporary folder tree for each test, points the startup settings and the per-user
// folder at it, and checks which path the lookups return for style sheets, toolbars and macros.
// The answers depend on which files exist at the moment of the call, so the tests create files
// between calls and ask again. Settings, per-user folder and recorded remote copies are shared by
// the whole process, so TearDown resets them and removes the tree.
class CustomizationFilesTest : public testing::Test {
protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/qn-custom-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    for (const char* folder : {"A", "B", "T", "rules", "user"}) fs::create_directory(root / folder);
    pvSettings() = PVStartupSettings();
    // A list of folders parted by semicolons, in which A comes before B.
    pvSettings().styles_path = P("A") + u";" + P("B");
    pvSettings().rules_path = P("rules");
    pvSettings().tbr_path = P("rules");
    pvSetPerUserFolder(P("user"));
  }
  void TearDown() override {
    pvSetPerUserFolder({});
    pvSettings() = PVStartupSettings();
    PVRemoteEditMgr::GetInstance().Clear();
    fs::remove_all(root);
  }
  std::u16string P(const std::string& relative) { return (root / relative).u16string(); }
  std::u16string Touch(const std::string& relative) {
    // The temporary stream is closed at the end of this statement, so the file is complete on
    // return. Its folder must exist already.
    std::ofstream(root / relative) << "x";
    return P(relative);
  }

  fs::path root;
};

TEST_F(CustomizationFilesTest, StyleSheetsAreFoundBesideInTheFolderOrAsTheUsersCopy) {
  const std::u16string rules = Touch("T/book.rls");
  // Nothing anywhere and the rules lie outside rules_path: the file beside the rules.
  EXPECT_EQ(pvStyleSheetFor(rules, u""), P("T/book.css"));
  // A copy in the first styles folder wins over a missing one beside.
  Touch("A/book.css");
  EXPECT_EQ(pvStyleSheetFor(rules, u""), P("A/book.css"));
  // The one beside the rules wins when it exists.
  Touch("T/book.css");
  EXPECT_EQ(pvStyleSheetFor(rules, u""), P("T/book.css"));
  // The user's copy wins over both; views insert their suffix before the extension.
  Touch("user/book.css");
  // Only the plain book.css was created in the user folder, so the copy is looked for by that name
  // and the suffix is added to the path chosen.
  EXPECT_EQ(pvStyleSheetFor(rules, u"_normal"), P("user/book_normal.css"));
}

TEST_F(CustomizationFilesTest, RulesInRulesPathTakeTheFolderFile) {
  const std::u16string rules = Touch("rules/memo.rls");
  // No memo.css exists anywhere; the first styles folder is still the answer, and not the rules
  // folder.
  EXPECT_EQ(pvStyleSheetFor(rules, u""), P("A/memo.css"));
  EXPECT_EQ(pvStyleSheetFor(u"memo.dtd", u"_tagson"), P("A/memo_tagson.css"));
}

TEST_F(CustomizationFilesTest, ToolbarsAndTheUsersModifiedCopy) {
  EXPECT_EQ(pvToolbarFile(std::nullopt, true), P("rules/~default.tbr"));
  const std::u16string package = Touch("rules/default.tbr");
  // Starts as true so that the false expected below proves the call wrote to it.
  bool readOnly = true;
  EXPECT_EQ(pvChooseToolbarFile(std::nullopt, false, &readOnly), package);
  EXPECT_FALSE(readOnly);

  const std::u16string user = Touch("rules/~default.tbr");
  fs::permissions(fs::path(package), fs::perms::owner_read, fs::perm_options::replace);
  // Makes the package's file an hour older than the user's copy, so the user's copy is clearly the
  // newer one.
  fs::last_write_time(fs::path(package), fs::last_write_time(fs::path(user)) - std::chrono::hours(1));
  // Some accounts, such as root, may write despite the mode, and then the read-only case cannot be
  // set up.
  if (::access(fs::path(package).c_str(), W_OK) == 0) GTEST_SKIP() << "running with rights that ignore modes";
  EXPECT_EQ(pvChooseToolbarFile(std::nullopt, false, &readOnly), user);
  EXPECT_TRUE(readOnly);
}

TEST_F(CustomizationFilesTest, MacrosOfRemoteRulesRunOnlyFromAllowedLocations) {
  pvSettings().macro_path = P("rules");
  const std::u16string local = Touch("T/book.mcr");
  EXPECT_EQ(pvMacroFileFor(P("T/book.rls")), local);

  const std::u16string url = u"http://example.org/types/book.rls";
  // With a local copy on record, the empty answer comes from the location rule and not from a file
  // that could not be found.
  PVRemoteEditMgr::GetInstance().RecordLocalCopy(u"http://example.org/types/book.mcr", local.c_str());
  EXPECT_FALSE(pvIsAllowedMacroLocation(url));
  EXPECT_EQ(pvMacroFileFor(url), u"");
  EXPECT_TRUE(pvIsAllowedMacroLocation(P("T/book.rls")));
}

}  // namespace
