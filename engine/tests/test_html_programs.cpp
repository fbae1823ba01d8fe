// The HTML tools' outside programs: the program lists as the configuration
// holds them, the per-type associations, the mapping of local files to the
// local web server, and programs started with the page as one argument.
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "engine/html/pvbrowserlaunch.h"
#include "engine/html/pvprogramlist.h"
#include "engine/html/pvservermapping.h"
#include "engine/html/pvurlunescape.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/os/pvspawn.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

std::string variable(const std::u16string& name) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetConfigVar(name.c_str(), nullptr));
  return value ? pvToUtf8(value.get()) : "<none>";
}

// Keeps the argument list of each start instead of running anything. The list is recorded before
// starts is returned, so an attempt that is made to fail is recorded as well.
class RecordingLauncher : public PVProgramLauncher {
public:
  bool Launch(const std::vector<std::string>& argv) override {
    launched.push_back(argv);
    return starts;
  }
  std::vector<std::vector<std::string>> launched;
  bool starts = true;
};

// Answers the file chooser with a fixed path and counts how often it was asked. An empty chosen
// stands for a cancelled choice.
class ChoosingUi : public PVHeadlessUserInterface {
public:
  ChoosingUi() : PVHeadlessUserInterface(false) {}
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override {
    ++asked;
    return chosen;
  }
  std::optional<std::u16string> chosen;
  int asked = 0;
};

class HtmlPrograms : public testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("qn-html-programs-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "config");
    setenv("PVDIR", folder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    // Closes any configuration left open by an earlier test in this process, after both
    // environment variables are set and before pvInitConfig runs.
    closerc();
    int argc = 1;
    // argv needs writable strings, so the name is an array and not a literal. The closing null is
    // not counted in argc.
    char program[] = "quenta4";
    char* argv[] = {program, nullptr};
    ASSERT_EQ(pvInitConfig(u"Quenta4", argc, argv, nullptr), 0);
    // The settings and the browser list are global, so values from an earlier test would otherwise
    // carry over into this one.
    pvSettings() = PVStartupSettings();
    pvBrowserList() = {};
    pvSetUserInterface(&ui_);
    previousLauncher_ = pvSetProgramLauncher(&launcher_);
  }
  void TearDown() override {
    // The launcher and the user interface are members of the fixture, so the globals must let go
    // of them before it is destroyed.
    pvSetProgramLauncher(previousLauncher_);
    pvSetUserInterface(nullptr);
    // The server test registers a local registry that is already gone here, so the pointer has to
    // be cleared.
    pvSetMachineRegistry(nullptr);
    pvBrowserList() = {};
    pvSettings() = PVStartupSettings();
    closerc();
    unsetenv("PVDIR");
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  ChoosingUi ui_;
  RecordingLauncher launcher_;
  PVProgramLauncher* previousLauncher_ = nullptr;
};

TEST_F(HtmlPrograms, AListJoinsItsBaseAndDigitVariablesWithoutCaseDuplicates) {
  setrc(u"html_browser", u"/usr/bin/firefox; /usr/bin/chromium");
  setrc(u"html_browser0", u"/USR/BIN/FIREFOX");
  setrc(u"html_browser9", u"/opt/lynx");
  PVProgramList list;
  // The base variable gives two programs, html_browser0 differs from the first only in case and is
  // dropped, and html_browser9 adds the third. The blank after the semicolon is not kept, and
  // reading does not mark the list as changed.
  pvReadProgramList(u"html_browser", list);
  EXPECT_EQ(list.items, u"/usr/bin/firefox;/usr/bin/chromium;/opt/lynx");
  EXPECT_FALSE(list.changed);
  EXPECT_EQ(pvListCount(list.items), 3);
}

TEST_F(HtmlPrograms, TwelveProgramsFillTheDigitVariablesAndTheLastHoldsTheRest) {
  PVProgramList list;
  // Gives /bin/pa to /bin/pl. The first nine fill the variables 0 to 8 and the remaining three
  // share 9, joined by semicolons.
  for (int i = 0; i < 12; ++i) pvAddProgramToList(list, u"/bin/p" + std::u16string(1, u'a' + i), true);
  EXPECT_TRUE(list.changed);
  // Writing has to empty the base variable: a read joins it with the digit variables, so /old
  // would come back into the list.
  setrc(u"html_browser", u"/old");
  pvWriteProgramList(list, u"html_browser");
  EXPECT_EQ(variable(u"html_browser"), "");
  EXPECT_EQ(variable(u"html_browser0"), "/bin/pa");
  EXPECT_EQ(variable(u"html_browser8"), "/bin/pi");
  EXPECT_EQ(variable(u"html_browser9"), "/bin/pj;/bin/pk;/bin/pl");

  PVProgramList back;
  pvReadProgramList(u"html_browser", back);
  EXPECT_EQ(back.items, list.items);
}

TEST_F(HtmlPrograms, AddingIgnoresCaseWhileRemovingComparesExactly) {
  PVProgramList list;
  pvAddProgramToList(list, u"/usr/bin/Firefox", false);
  // The last argument asks for the list to be marked as changed, but a duplicate or an empty name
  // adds nothing and so leaves the mark unset.
  pvAddProgramToList(list, u"/USR/BIN/FIREFOX", true);
  pvAddProgramToList(list, u"", true);
  EXPECT_EQ(list.items, u"/usr/bin/Firefox");
  EXPECT_FALSE(list.changed);

  pvRemoveProgramFromList(list, u"/usr/bin/firefox");
  EXPECT_EQ(list.items, u"/usr/bin/Firefox");
  pvRemoveProgramFromList(list, u"/usr/bin/Firefox");
  EXPECT_EQ(list.items, u"");
  EXPECT_TRUE(list.changed);
}

TEST_F(HtmlPrograms, AssociationsAreNamedInLowerCaseAndListedInExtensions) {
  EXPECT_EQ(MakeViewerVarName(u"PNG"), u"viewer_png");
  EXPECT_EQ(MakeEditorVarName(u".GiF"), u"editor_gif");
  setrc(u"extensions", u"gif");
  pvStoreAssociation(u"viewer_png", u"/usr/bin/eog");
  // The name is stored in lower case, and since gif is already in extensions only png is appended
  // to it.
  pvStoreAssociation(u"editor_GIF", u"/usr/bin/gimp");
  EXPECT_EQ(variable(u"viewer_png"), "/usr/bin/eog");
  EXPECT_EQ(variable(u"extensions"), "gif;png");
  // The blank after the separator, the leading dot and the case are all ignored, while an empty
  // extension matches nothing.
  EXPECT_TRUE(pvMatchExtension(u"gif; PNG", u".png"));
  EXPECT_FALSE(pvMatchExtension(u"gif;png", u""));
}

TEST_F(HtmlPrograms, TheLocalServerTakesItsPortAndFolderFromTheMachineRegistry) {
  PVRegistry machine((folder_ / "machine.dat").string());
  const std::u16string key = u"SOFTWARE\\Parvello\\Wendamar Personal Server";
  pvSetMachineRegistry(&machine);
  EXPECT_EQ(pvLocalServerUrl(), u"http://127.0.0.1") << "missing keys fall back to the site";
  EXPECT_EQ(pvLocalServerRoot(), std::nullopt);
  EXPECT_EQ(pvMapToServerUrl(u"file:///srv/www/a.mv"), std::nullopt);

  machine.SetString(key, u"Port", u"80");
  EXPECT_EQ(pvLocalServerUrl(), u"http://127.0.0.1");
  machine.SetNumber(key, u"Port", 8080);
  EXPECT_EQ(pvLocalServerUrl(), u"http://127.0.0.1:8080");

  machine.SetString(key, u"Document Root", u"/srv/www");
  EXPECT_EQ(pvLocalServerRoot(), u"file:///srv/www");
  // The document root is compared without regard to case, and what follows it, /shop/cart.mv, is
  // put behind the server's address.
  EXPECT_EQ(pvMapToServerUrl(u"file:///SRV/www/shop/cart.mv"), u"http://127.0.0.1:8080/shop/cart.mv");
  EXPECT_EQ(pvMapToServerUrl(u"file:///srv/www/shop/cart.htm"), std::nullopt) << "not one of map_exts";
  EXPECT_EQ(pvMapToServerUrl(u"file:///home/a.mv"), std::nullopt) << "outside the document root";
  EXPECT_EQ(pvFileUrlOrServerUrl(u"/srv/www/x.mv"), u"http://127.0.0.1:8080/x.mv");
  // Given a second path, the answer names that one; its .htm is not mapped, so it stays a file
  // URL.
  EXPECT_EQ(pvFileUrlOrServerUrl(u"/srv/www/x.mv", u"/srv/www/y.htm"), u"file:///srv/www/y.htm");

  pvSettings().enable_mapping = false;
  EXPECT_EQ(pvMapToServerUrl(u"file:///srv/www/x.mv"), std::nullopt);
  pvSettings().enable_mapping = true;
  // With the override on, map_site and map_from take the place of the registry's address and
  // folder. The extension still matches in any case, and the rest of the path keeps its spelling.
  pvSettings().override_server_mappings = true;
  pvSettings().map_site = u"http://shop.example";
  pvSettings().map_from = u"file:///home/site";
  EXPECT_EQ(pvMapToServerUrl(u"file:///home/site/a.MV"), u"http://shop.example/a.MV");
}

TEST_F(HtmlPrograms, PreviewsStartTheFirstBrowserWithThePageAsOneArgument) {
  ui_.chosen = std::nullopt;
  EXPECT_FALSE(pvShowInBrowser(nullptr, u"/tmp/page.htm", true, false)) << "no browser and the choice cancelled";
  EXPECT_EQ(ui_.asked, 1);
  EXPECT_TRUE(launcher_.launched.empty());

  ui_.chosen = u"/opt/my browser/run";
  ASSERT_TRUE(pvShowInBrowser(nullptr, u"/tmp/a page.htm", true, false));
  ASSERT_EQ(launcher_.launched.size(), 1u);
  // The program's path stays one argument in spite of its blank, and the blank in the page's path
  // is escaped as %20.
  EXPECT_EQ(launcher_.launched[0], (std::vector<std::string>{"/opt/my browser/run", "file:///tmp/a%20page.htm"}));
  // A program picked in the chooser joins the list, which is why the next preview does not ask
  // again.
  EXPECT_EQ(pvBrowserList().items, u"/opt/my browser/run");
  EXPECT_TRUE(pvBrowserList().changed);

  // The page now comes from the variable named in the first argument. The ./ put before it keeps a
  // name that begins with a hyphen from being taken as an option, and the semicolon and blank stay
  // inside the single argument.
  setrc(u"pv_home_page", u"-e;rm -rf");
  ASSERT_TRUE(pvShowInBrowser(u"pv_home_page", u"", false, false));
  EXPECT_EQ(launcher_.launched[1], (std::vector<std::string>{"/opt/my browser/run", "./-e;rm -rf"}));
  EXPECT_EQ(ui_.asked, 2) << "the listed browser is used without asking";
}

TEST_F(HtmlPrograms, AProgramThatDoesNotStartIsNamedAndNotListed) {
  // The start fails, so the program must not enter the list; the user sees one message that names
  // it, and the status line ends up empty.
  launcher_.starts = false;
  EXPECT_FALSE(pvOpenInProgram(u"http://example.org/", u"/bin/missing", false));
  EXPECT_TRUE(pvBrowserList().items.empty());
  ASSERT_EQ(ui_.shown().size(), 1u);
  EXPECT_NE(ui_.shown()[0].text.find(u"/bin/missing"), std::u16string::npos);
  EXPECT_EQ(ui_.statusText(), u"");
}

TEST(HtmlUrlUnescape, DecodesHexEscapesAndLeavesEverythingElseAsWritten) {
  // Two hex digits make one character, so %41 is 0x41, the letter A, and %% gives a single percent
  // sign. Cut-off or non-hex escapes stay as written, and so does %00, which keeps a NUL out of
  // the text.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"%41%62", u"Ab"},
      {u"100%%", u"100%"},
      {u"a%4", u"a%4"},
      {u"a%", u"a%"},
      {u"%zz.gif", u"%zz.gif"},
      {u"x%00y.gif", u"x%00y.gif"},
      {u"%4g", u"%4g"},
      {u"my%20file.htm", u"my file.htm"},
  };
  for (const auto& [escaped, decoded] : cases) {
    // pvUrlUnescape changes its argument in place, so it works on a copy and the escaped form is
    // left for the failure message.
    std::u16string text = escaped;
    pvUrlUnescape(text);
    EXPECT_EQ(text, decoded) << pvToUtf8(escaped);
  }
}

}  // namespace
