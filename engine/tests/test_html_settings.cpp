// The HTML tools' level of the settings: read after every parent level, its
// defaults in force for the variables they share, numbers clamped, the
// asset root page made a file: URL, and the program lists read at start-up
// and written back at shutdown when they changed.
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "base/urls/pvurlservices.h"
#include "engine/host/pvengine.h"
#include "engine/html/pvhtmllevel.h"
#include "engine/html/pvprogramlist.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using HtmlSettingsTest = EngineStartupTest;
using Settings = PVStartupSettings;

std::string text(const PVSettingText& value) { return value ? pvToUtf8(*value) : "<none>"; }

// Reads the configuration itself and not the settings, which shows what was written back at
// shutdown. The returned memory belongs to the caller and is released by the deleter.
std::string variable(const char16_t* name) {
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetConfigVar(name, nullptr));
  return value ? pvToUtf8(value.get()) : "<none>";
}

// One row of the defaults table. The getter turns its setting into a string, so numbers and texts
// can share a table, and name only labels a failure.
struct Case {
  const char* name;
  std::function<std::string(const Settings&)> value;
  std::string expected;
};

TEST_F(HtmlSettingsTest, WithoutConfigurationTheHtmlLevelsDefaultsWin) {
  std::unique_ptr<PVEngine> engine;
  // Start reads the settings, so the getters in the table have to run after it.
  ASSERT_EQ(Start(engine), std::nullopt);
  const std::string documents = dir_ + "/docs";
  const Case cases[] = {
      {"undo_limit", [](const Settings& s) { return std::to_string(s.undo_limit); }, "30"},
      {"document_ext", [](const Settings& s) { return text(s.document_ext); }, ".htm"},
      {"export_ext", [](const Settings& s) { return text(s.export_ext); }, ".htm"},
      {"rules_ext", [](const Settings& s) { return text(s.rules_ext); }, ".mtl"},
      {"unique_attribute_value_max_tries",
       [](const Settings& s) { return std::to_string(s.unique_attribute_value_max_tries); }, "1000"},
      {"map_exts", [](const Settings& s) { return text(s.map_exts); }, "mv"},
      {"map_site", [](const Settings& s) { return text(s.map_site); }, "<none>"},
      {"miva_site_url", [](const Settings& s) { return text(s.miva_site_url); }, "http://127.0.0.1"},
      {"miva_open_text_7", [](const Settings& s) { return text(s.miva_open_text_7); }, ""},
      {"ISMAP_path", [](const Settings& s) { return text(s.ISMAP_path); }, documents},
      {"image_path", [](const Settings& s) { return text(s.image_path); }, documents},
      {"url_file_ext", [](const Settings& s) { return text(s.url_file_ext); },
       "Web Documents (*.htm*,*.mv,*.shtm)|*.htm*;*.mv;*.shtm|HTML Documents (*.htm,*.html)|*.htm;*.html|"
       "Miva Documents (*.mv)|*.mv|Server Includes (*.shtm,*.shtml)|*.shtm;*.shtml|All Files (*.*)|*.*||"},
      {"fx_chooser_root_page", [](const Settings& s) { return text(s.fx_chooser_root_page); },
       dir_ + "/wdfx/wdfx.htm"},
      {"internet_session_http_request_header",
       [](const Settings& s) { return text(s.internet_session_http_request_header); }, "Accept: */*\r\n"},
      {"internet_session_dialog_delay",
       [](const Settings& s) { return std::to_string(s.internet_session_dialog_delay); }, "1000"},
      {"format_tags", [](const Settings& s) { return std::to_string(s.format_tags); }, "1"},
      {"infuse_dll", [](const Settings& s) { return text(s.infuse_dll); }, "isbuild.dll"},
      {"net_img_ext", [](const Settings& s) { return text(s.net_img_ext); }, "GIF;JPG;PNG"},
  };
  // The getters take the settings at this point. The asset root page is expected as a plain path,
  // because no such file exists in this test's folder.
  for (const Case& c : cases) EXPECT_EQ(c.value(pvSettings()), c.expected) << c.name;
  EXPECT_TRUE(gUrlsDefaultToRelative);
  EXPECT_TRUE(pvIsQuentaMode());
  EXPECT_FALSE(pvIsWendamarMode());
}

TEST_F(HtmlSettingsTest, NumbersAreClampedAndSwitchesReachTheirUsers) {
  // The file has to be written before Start, which reads it. One number lies below its range and
  // two above: 200 is raised to 1000, while 100000 is cut to 65535 and 7 to 3.
  WriteConfig(
      "undo_limit = 100000\ninternet_session_dialog_delay = 200\ninternet_session_proxy_access = 7\n"
      "urls_default_to_relative = false\ndocument_ext = .html\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  EXPECT_EQ(pvSettings().undo_limit, 65535);
  EXPECT_EQ(pvSettings().internet_session_dialog_delay, 1000);
  EXPECT_EQ(pvSettings().internet_session_proxy_access, 3);
  EXPECT_EQ(pvSettings().document_ext, u".html");
  EXPECT_FALSE(gUrlsDefaultToRelative);
  // The engine is shut down first and the global set back afterwards, so that later tests in this
  // process find the default of true again.
  engine.reset();
  gUrlsDefaultToRelative = true;
}

TEST_F(HtmlSettingsTest, ANegativeUndoLimitGivesNoUndo) {
  WriteConfig("undo_limit = -5\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // A negative limit ends at the lower bound: -5 becomes 0 and does not wrap round to a large
  // number.
  EXPECT_EQ(pvSettings().undo_limit, 0);
}

TEST_F(HtmlSettingsTest, AnExistingAssetRootPageIsKeptAsAFileUrl) {
  std::filesystem::create_directories(dir_ + "/wdfx");
  // The unnamed stream is closed at the end of this statement, so the page is complete on disk
  // before Start looks for it. Its being there is what turns the path into a file URL.
  std::ofstream(dir_ + "/wdfx/wdfx.htm") << "<p>assets</p>";
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  EXPECT_EQ(text(pvSettings().fx_chooser_root_page), "file://" + dir_ + "/wdfx/wdfx.htm");
}

TEST_F(HtmlSettingsTest, ProgramListsAreReadAtStartAndWrittenBackOnlyWhenChanged) {
  WriteConfig(
      "html_browser = /usr/bin/firefox;/usr/bin/chromium\nhtml_browser0 = /USR/BIN/FIREFOX\n"
      "image_viewer3 = /usr/bin/eog\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // html_browser0 repeats the first program in other case and is dropped. The list still counts as
  // unchanged, so reading alone does not cause a write at shutdown.
  EXPECT_EQ(pvBrowserList().items, u"/usr/bin/firefox;/usr/bin/chromium");
  EXPECT_EQ(pvImageViewerList().items, u"/usr/bin/eog");
  EXPECT_FALSE(pvBrowserList().changed);

  // Passing true marks the list as changed, and that is what makes the shutdown write it.
  pvAddProgramToList(pvBrowserList(), u"/opt/lynx", true);
  pvRememberChooserFolder(u"image_path", u"/srv/pictures");
  // Destroying the engine is the shutdown that writes the lists, so the variables are looked at
  // only after it.
  engine.reset();
  EXPECT_EQ(variable(u"html_browser"), "");
  // The three programs now take the variables 0 to 2 in list order, and the base variable and the
  // unused digits read as empty.
  EXPECT_EQ(variable(u"html_browser0"), "/usr/bin/firefox");
  EXPECT_EQ(variable(u"html_browser2"), "/opt/lynx");
  EXPECT_EQ(variable(u"html_browser3"), "");
  // A rewrite would have moved the single viewer to image_viewer0; finding it still under 3 shows
  // that the list was left alone.
  EXPECT_EQ(variable(u"image_viewer3"), "/usr/bin/eog") << "an unchanged list is not rewritten";
  EXPECT_EQ(variable(u"image_path"), "/srv/pictures");
  // The global list is emptied at shutdown, so an engine started later in the same process does
  // not inherit these programs.
  EXPECT_TRUE(pvBrowserList().items.empty());
}

}  // namespace
