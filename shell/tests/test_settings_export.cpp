/*
 * Runs the export of a product's settings to a server folder and the import from it, on real files
 * in a temporary directory. An export writes the kept registry keys to quenta.reg beside copies of
 * the plain files from the application data folder; an import checks that text, asks the user,
 * then merges the keys and copies the files back. Both must work whole or not at all, so several
 * tests look for what a failed run left behind. The message box mode is global and is reset around
 * each test. The last test covers the deletion of folder trees.
 */
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "shell/startup/pvsettingsexport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr char16_t kProduct[] = u"Software/Parvello/Quenta 4.0";

// Read in binary, so the comparisons see the exact bytes.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SettingsFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so it needs a string of its own
    // that can be changed.
    std::string templ = fs::temp_directory_path().string() + "/qn_settings_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
    fs::create_directories(dir / "appdata");
    fs::create_directories(dir / "server");
    pvMessageBoxMode() = PVMessageBoxMode{};
  }
  void TearDown() override {
    pvMessageBoxMode() = PVMessageBoxMode{};
    // Taking the error code keeps a failed clean-up from throwing out of the teardown.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  PVSettingsFolder Settings(PVRegistry& registry) {
    return {registry, kProduct, (dir / "appdata").string(), "Quenta 4.0"};
  }
  // Mixes keys that must travel, such as Settings and Sites, with ones that must stay behind:
  // recent files, hand-over data, connections, passwords and another product's key.
  void Fill(PVRegistry& registry) {
    const std::u16string root = kProduct;
    registry.SetString(root + u"/Settings", u"Toolbar", u"large");
    registry.SetString(root + u"/Settings", u"ProxyPassword", u"hunter2");
    registry.SetString(root + u"/Recent File List", u"File1", u"/home/a.xml");
    registry.SetString(root + u"/PrivateCopyData0", u"Command", u"open");
    registry.SetNumber(root + u"/PrivateCopyData", u"Index", 1);
    registry.SetString(root + u"/Connection", u"ftp0", u"site  host  user  scrambled  ");
    registry.SetString(root + u"/Sites", u"site0", u"home  comment");
    registry.SetString(root + u"/Sites/Passwords", u"home", u"x");
    registry.SetString(root + u"/WorkspaceEx Manager/Workspaces/Default/MainFrame", u"Title", u"Quenta");
    registry.SetString(u"Software/Other/Product", u"Secret", u"not ours");
  }
  fs::path Target() const { return dir / "server" / "Quenta 4.0"; }

  fs::path dir;
};

TEST(SettingsExportFilter, LeavesRecentFilesHandOversAndCredentialsBehind) {
  // A key is dropped when a whole part of its path matches. The last one here merely ends in a
  // dropped name, so it is kept.
  for (const char16_t* kept : {u"", u"Settings", u"Sites", u"Document Views/View States", u"RAVERavUduzad-Recent File List"})
    EXPECT_TRUE(pvIsExportedKey(kept)) << std::string(kept, kept + std::char_traits<char16_t>::length(kept)).size();
  // The match ignores case, holds at any depth and takes the subkeys along; PrivateCopyData is
  // also matched with digits after it.
  for (const char16_t* dropped : {u"Recent File List", u"recent file list", u"PrivateCopyData", u"PrivateCopyData12",
                                  u"PrivateCopyData/Sub", u"Connection", u"Sites/Passwords", u"X/Recent File List/Y"})
    EXPECT_FALSE(pvIsExportedKey(dropped));
  EXPECT_TRUE(pvIsExportedValue(u"Toolbar"));
  // Values are judged by their names, so a password is left out even in a key that is exported.
  EXPECT_FALSE(pvIsExportedValue(u"ProxyPassword"));
  EXPECT_FALSE(pvIsExportedValue(u"ftp_passwd"));
}

TEST_F(SettingsFolderTest, ExportAndImportRoundTripTheProductsKeptSettingsAndFiles) {
  PVRegistry source((dir / "source.dat").string());
  Fill(source);
  writeFile(dir / "appdata" / "custom.ini", "a=1\n");
  // The hidden file, the folder and the link are there to be skipped; custom.ini is the one entry
  // that should be copied.
  writeFile(dir / "appdata" / ".hidden", "no\n");
  fs::create_directories(dir / "appdata" / "folder");
  fs::create_symlink("/etc/hostname", dir / "appdata" / "link");
  ASSERT_TRUE(pvExportSettingsFolder(Settings(source), (dir / "server").string()));

  // The export builds its result under this temporary name, which must be gone after success.
  EXPECT_FALSE(fs::exists(dir / "server" / "Quenta 4.0.tmp"));
  const std::string exported = readAll(Target() / "quenta.reg");
  // The first line names the format and the last is END, by which an import can tell a complete
  // text from one cut short.
  EXPECT_EQ(exported.rfind("QuentaRegistry 1\n", 0), 0u);
  EXPECT_EQ(exported.substr(exported.size() - 4), "END\n");  // nothing after the last kept line
  for (const char* gone : {"hunter2", "Recent File List", "PrivateCopyData", "Connection", "scrambled", "Passwords",
                           "not ours"})
    EXPECT_EQ(exported.find(gone), std::string::npos) << gone;
  EXPECT_NE(exported.find("large"), std::string::npos);
  EXPECT_TRUE(fs::exists(Target() / "custom.ini"));
  for (const char* skipped : {".hidden", "folder", "link"}) EXPECT_FALSE(fs::exists(Target() / skipped)) << skipped;

  // Another account imports it.
  fs::remove_all(dir / "appdata");
  // A second registry with a value of its own shows that an import merges: Kept survives next to
  // the imported Toolbar. The data folder was removed first, so the import has to create it.
  PVRegistry other((dir / "other.dat").string());
  other.SetString(std::u16string(kProduct) + u"/Settings", u"Kept", u"yes");
  ASSERT_TRUE(pvImportSettingsFolder(Settings(other), (dir / "server").string()));
  EXPECT_EQ(other.GetString(std::u16string(kProduct) + u"/Settings", u"Toolbar"), u"large");
  EXPECT_EQ(other.GetString(std::u16string(kProduct) + u"/Settings", u"Kept"), u"yes");
  EXPECT_EQ(other.GetString(std::u16string(kProduct) + u"/WorkspaceEx Manager/Workspaces/Default/MainFrame", u"Title"),
            u"Quenta");
  EXPECT_FALSE(other.HasKey(u"Software/Other"));
  EXPECT_EQ(readAll(dir / "appdata" / "custom.ini"), "a=1\n");
  // The registry text is read into the registry and is not copied along with the files.
  EXPECT_FALSE(fs::exists(dir / "appdata" / "quenta.reg"));
  // Nothing in the test saves the second registry, so loading its file again shows that the import
  // wrote it to disk.
  PVRegistry saved((dir / "other.dat").string());
  EXPECT_EQ(saved.Load(), PVRegistry::LoadResult::kLoaded);
}

TEST_F(SettingsFolderTest, AFailedExportLeavesThePreviousFolderAsItWas) {
  PVRegistry source((dir / "source.dat").string());
  Fill(source);
  fs::create_directories(Target());
  writeFile(Target() / "quenta.reg", "previous");
  // The temporary folder's place is taken by a file: the export fails before touching the target.
  writeFile(dir / "server" / "Quenta 4.0.tmp", "in the way");
  // The failure comes before the old folder is replaced, so its earlier text can still be read.
  EXPECT_FALSE(pvExportSettingsFolder(Settings(source), (dir / "server").string()));
  EXPECT_EQ(readAll(Target() / "quenta.reg"), "previous");

  // A later export replaces the folder whole.
  fs::remove(dir / "server" / "Quenta 4.0.tmp");
  // An extra file in the old folder tells a replacement from a merge: it must be gone afterwards,
  // and no .old folder may remain.
  writeFile(Target() / "stale.txt", "old");
  ASSERT_TRUE(pvExportSettingsFolder(Settings(source), (dir / "server").string()));
  EXPECT_FALSE(fs::exists(Target() / "stale.txt"));
  EXPECT_FALSE(fs::exists(dir / "server" / "Quenta 4.0.old"));
  EXPECT_NE(readAll(Target() / "quenta.reg"), "previous");
}

TEST_F(SettingsFolderTest, ImportRefusesForeignFilesAndKeysAndAsksFirst) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each text breaks one rule: the first line is wrong, END is missing, the key lies outside the
  // product, a value sits on a parent key, or the key merely begins with the product's name. The
  // last needs a comparison that stops at a separator, as "Quenta 4.0x" passes a plain prefix
  // test.
  const std::vector<Case> refused = {
      {"registry-editor export", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Parvello]\n\"a\"=\"b\"\n"},
      {"no end line", "QuentaRegistry 1\nK Software/Parvello/Quenta 4.0/Settings\nS a\tb\n"},
      {"foreign key", "QuentaRegistry 1\nK Software/Other\nS a\tb\nEND\n"},
      {"value on the way", "QuentaRegistry 1\nK Software/Parvello\nS a\tb\nEND\n"},
      {"sibling product", "QuentaRegistry 1\nK Software/Parvello/Quenta 4.0x\nS a\tb\nEND\n"},
  };
  fs::create_directories(Target());
  writeFile(Target() / "custom.ini", "from the server\n");
  for (const Case& c : refused) {
    writeFile(Target() / "quenta.reg", c.text);
    PVRegistry registry("");
    EXPECT_FALSE(pvImportSettingsFolder(Settings(registry), (dir / "server").string())) << c.name;
    // No key may have been created, even where a good line comes before the fault, so the whole
    // text has to be checked before the first write.
    EXPECT_TRUE(registry.SubKeys(u"").empty()) << c.name;
    EXPECT_FALSE(fs::exists(dir / "appdata" / "custom.ini")) << c.name;  // not even the files
    EXPECT_TRUE(fs::exists(Target() / "quenta.reg")) << c.name;          // left where it is
  }

  // The user says no: nothing is imported.
  writeFile(Target() / "quenta.reg", "QuentaRegistry 1\nK Software/Parvello/Quenta 4.0/Settings\nS a\tb\nEND\n");
  // Quiet mode answers the question from quietAnswer instead of showing a box.
  pvMessageBoxMode().quiet = true;
  pvMessageBoxMode().quietAnswer = pvid::kNo;
  PVRegistry registry((dir / "r.dat").string());
  EXPECT_FALSE(pvImportSettingsFolder(Settings(registry), (dir / "server").string()));
  EXPECT_FALSE(registry.GetString(std::u16string(kProduct) + u"/Settings", u"a"));
  EXPECT_FALSE(fs::exists(dir / "appdata" / "custom.ini"));
  pvMessageBoxMode().quietAnswer = pvid::kYes;
  // The same folder now imports with yes, which shows that the answer alone had stopped it.
  EXPECT_TRUE(pvImportSettingsFolder(Settings(registry), (dir / "server").string()));
  EXPECT_EQ(registry.GetString(std::u16string(kProduct) + u"/Settings", u"a"), u"b");

  // No settings folder at all: nothing to do.
  EXPECT_TRUE(pvImportSettingsFolder(Settings(registry), (dir / "nowhere").string()));
}

TEST_F(SettingsFolderTest, DeletingATreeRemovesLinksWithoutFollowingThem) {
  fs::create_directories(dir / "tree" / "sub" / ".hidden");
  writeFile(dir / "tree" / "sub" / "file", "x");
  writeFile(dir / "keep", "outside");
  // The link leads to a file outside the tree, whose content must still be there after the
  // deletion.
  fs::create_symlink(dir / "keep", dir / "tree" / "link");
  // With false the folder itself stays and is emptied, hidden entries included; with true it goes
  // as well.
  EXPECT_TRUE(pvDeleteFolderTree((dir / "tree").string(), false));
  EXPECT_TRUE(fs::is_directory(dir / "tree"));
  EXPECT_TRUE(fs::is_empty(dir / "tree"));
  EXPECT_EQ(readAll(dir / "keep"), "outside");
  EXPECT_TRUE(pvDeleteFolderTree((dir / "tree").string(), true));
  EXPECT_FALSE(fs::exists(dir / "tree"));
  EXPECT_FALSE(pvDeleteFolderTree((dir / "keep").string(), true));  // not a folder
}

}  // namespace
