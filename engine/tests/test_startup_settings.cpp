/*
 * Checks how the engine turns its configuration into the shared settings that pvSettings()
 * returns. A typical test writes variables with WriteConfig, calls Start and then reads the
 * settings; the configuration has to be written first, because Start is what reads it. Start gives
 * no value when the engine came up and an exit code when it stopped early. The tests cover
 * defaults, ranges, values derived from other variables and lists, and then the helpers that work
 * on the same settings, such as the file extension tests and the colour table of the source view.
 */
#include "base/pvrc/pvinigetters.h"
#include "engine/host/pvengine.h"
#include "engine/settings/pvsourceeditsettings.h"
#include "engine/tests/engine_startup_fixture.h"
#include "platform/text/pvutf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using StartupSettingsTest = EngineStartupTest;
using Settings = PVStartupSettings;
using Items = std::vector<std::u16string>;

// Each value function turns its field into text, so numbers, flags and optional strings fit into
// one table and are compared the same way.
struct DefaultCase {
  const char* name;
  std::function<std::string(const Settings&)> value;
  std::string expected;
};

std::string text(const PVSettingText& value) { return value ? pvToUtf8(*value) : "<none>"; }

TEST_F(StartupSettingsTest, WithoutConfigurationEverySettingHasTheEditorsDefault) {
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  const std::string pvdir = dir_;
  // The expected paths mix backslashes and slashes because the settings are compared as they are
  // held, with no separators converted.
  const DefaultCase cases[] = {
      // The application level's second reads win over the earlier levels.
      {"undo_limit", [](const Settings& s) { return std::to_string(s.undo_limit); }, "30"},
      {"format_tags", [](const Settings& s) { return std::to_string(s.format_tags); }, "1"},
      {"size_text_to_window", [](const Settings& s) { return std::to_string(s.size_text_to_window); }, "1"},
      {"mswindows_dde_app_name", [](const Settings& s) { return text(s.mswindows_dde_app_name); }, "QuentaDDE"},
      {"max_time_between_saves", [](const Settings& s) { return std::to_string(s.max_time_between_saves); }, "1000"},
      {"max_changes_between_saves", [](const Settings& s) { return std::to_string(s.max_changes_between_saves); }, "64000"},
      {"IME_font_name", [](const Settings& s) { return text(s.IME_font_name); }, "Sans"},
      {"IME_font_size", [](const Settings& s) { return std::to_string(s.IME_font_size); }, "10"},
      {"tag_font_size", [](const Settings& s) { return std::to_string(s.tag_font_size); }, "8"},
      {"view_for_open", [](const Settings& s) { return std::to_string(s.view_for_open); }, "2"},
      {"default_macro_language", [](const Settings& s) { return text(s.default_macro_language); }, "VBScript"},
      {"default_template", [](const Settings& s) { return text(s.default_template); }, "<none>"},
      {"entity_icon_color", [](const Settings& s) { return text(s.entity_icon_color); }, ""},
      {"rules_path", [](const Settings& s) { return text(s.rules_path); }, pvdir + "\\Rules"},
      {"tbr_path", [](const Settings& s) { return text(s.tbr_path); }, pvdir + "\\Rules"},
      {"document_path", [](const Settings& s) { return text(s.document_path); }, pvdir + "/docs"},
      {"save_path", [](const Settings& s) { return text(s.save_path); }, pvdir + "/docs"},
      {"macro_file", [](const Settings& s) { return text(s.macro_file); }, pvdir + "\\Macros/quenta.mcr"},
      {"export_ext", [](const Settings& s) { return text(s.export_ext); }, ".htm"},
      {"cursor_file7", [](const Settings& s) { return text(s.cursor_file[7]); }, pvdir + "/Cursors/Cursor7.cur"},
      {"source_color_script_comment", [](const Settings& s) { return text(s.source_color_script_comment); }, "FF9900"},
      {"print_a4_bbox", [](const Settings& s) { return text(s.print_a4_bbox); }, ".25 .25 8.00 11.42"},
      {"viewer_gif", [](const Settings& s) { return text(s.viewer_gif); }, "<none>"},
      {"log_file", [](const Settings& s) { return text(s.log_file); }, pvdir + "\\qn_lookup.log"},
      {"spaces typed", [](const Settings& s) { return std::to_string(s.spaces_typed_as_data_chars); }, "0"},
      {"enable_toolbar_customization", [](const Settings& s) { return std::to_string(s.enable_toolbar_customization); }, "1"},
  };
  for (const DefaultCase& c : cases) EXPECT_EQ(c.value(pvSettings()), c.expected) << c.name;
}

TEST_F(StartupSettingsTest, SettingsHaveTheirDefaultsBeforeAnyEngineExists) {
  // A local object holds just what its initializers give, so neither a configuration nor an
  // earlier test's Start can affect these values.
  const Settings settings;
  EXPECT_EQ(settings.undo_limit, 30);
  EXPECT_TRUE(settings.format_tags);
  EXPECT_EQ(settings.IME_font_name, u"Sans");
  EXPECT_EQ(settings.export_tag_lists[kBlankLineBeforeStartTags], (Items{u"BODY", u"HEAD", u"HTML"}));
}

// The line names the input in a failure message; the configuration itself is written separately in
// the test, so both have to be changed together.
struct RangeCase {
  const char* line;
  std::function<int(const Settings&)> value;
  int expected;
};

TEST_F(StartupSettingsTest, NumbersAreClampedIntoTheirRanges) {
  WriteConfig(
      "tag_font_size = 300\nIME_font_size = 1\nundo_limit = 70000\nmax_time_between_saves = 5000\n"
      "max_changes_between_saves = 0\nsource_view_tab_size = 0\nexport_eol = 9\naccessibility_prompting = -1\n"
      "default_font_size = five\nexport_indent_spaces = 17\nview_for_open = 1\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // A number outside its range ends at the nearest bound: 70000 becomes 65535 for undo_limit, and
  // 0 becomes 1 for max_changes_between_saves. "five" is not a number and ends at 6. The 1 for
  // view_for_open is within its range and differs from the default of 2, which shows that the
  // value was really read.
  const RangeCase cases[] = {
      {"tag_font_size 300", [](const Settings& s) { return s.tag_font_size; }, 200},
      {"IME_font_size 1", [](const Settings& s) { return s.IME_font_size; }, 2},
      {"undo_limit 70000", [](const Settings& s) { return s.undo_limit; }, 65535},
      {"max_time_between_saves 5000", [](const Settings& s) { return s.max_time_between_saves; }, 1090},
      {"max_changes_between_saves 0", [](const Settings& s) { return s.max_changes_between_saves; }, 1},
      {"source_view_tab_size 0", [](const Settings& s) { return s.source_view_tab_size; }, 1},
      {"export_eol 9", [](const Settings& s) { return s.export_eol; }, 3},
      {"accessibility_prompting -1", [](const Settings& s) { return s.accessibility_prompting; }, 0},
      {"default_font_size five", [](const Settings& s) { return s.default_font_size; }, 6},
      {"export_indent_spaces 17", [](const Settings& s) { return s.export_indent_spaces; }, 16},
      {"view_for_open 1", [](const Settings& s) { return s.view_for_open; }, 1},
  };
  for (const RangeCase& c : cases) EXPECT_EQ(c.value(pvSettings()), c.expected) << c.line;
}

TEST_F(StartupSettingsTest, DefaultsNamedAfterAnotherVariableFollowIt) {
  // None of the four settings checked below is set here; each takes its value from a variable that
  // is. macro_file is put together from two of them: "/m", then "/quenta", then ".vbm".
  WriteConfig("import_ext = .htm\ndocument_path = /work/papers\nrules_path = /r\nmacro_path = /m\nmacro_ext = .vbm\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  EXPECT_EQ(pvSettings().export_ext, u".htm");
  EXPECT_EQ(pvSettings().save_path, u"/work/papers");
  EXPECT_EQ(pvSettings().ctm_path, u"/r");
  EXPECT_EQ(pvSettings().macro_file, u"/m/quenta.vbm");
}

TEST_F(StartupSettingsTest, TagListsComeFromNumberedVariablesSplitWithoutTrimming) {
  WriteConfig(
      "export_indent_tags_0001 = P\nexport_indent_tags_0002 = DIV\n"
      "xml_export_paragraph_child_elms_0001 = a; b;\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  const Settings& s = pvSettings();
  // Each numbered variable adds to the list in the order of its number, and the configured items
  // replace the default list instead of extending it.
  EXPECT_EQ(s.export_tag_lists[kIndentTags], (Items{u"P", u"DIV"}));
  EXPECT_EQ(s.xml_export_tag_lists[kIndentTags].front(), u"A");  // the XML set keeps its default
  // The text is cut at each semicolon and nothing is trimmed: "a; b;" gives "a", " b" with its
  // space, and an empty item after the last semicolon.
  EXPECT_EQ(s.xml_export_tag_lists[kParagraphChildElms], (Items{u"a", u" b", u""}));
  // This default is a list with one empty item, not a list without items, so code that loops over
  // it meets an empty name.
  EXPECT_EQ(s.export_tag_lists[kBlankLineBeforeEndTags], (Items{u""}));
  const Items& before = s.export_tag_lists[kNewLineBeforeStartTags];
  const auto multicol = std::find(before.begin(), before.end(), u"MULTICOL");
  // The iterator is dereferenced next, so the test has to stop here if the name is not in the
  // list.
  ASSERT_NE(multicol, before.end());
  EXPECT_EQ(*(multicol + 1), u"MVADD");  // the Miva statement tags follow MULTICOL
  EXPECT_EQ(std::count(before.begin(), before.end(), u"H6"), 1);
}

TEST_F(StartupSettingsTest, TheUserIdentityDefaultsToTheLoginNameAndItsInitials) {
  // The first letter of each word is taken with its case unchanged. Several spaces count as one
  // separator, and spaces at either end add nothing.
  EXPECT_EQ(pvInitialsOf(u"Anna Maria  Smith"), u"AMS");
  EXPECT_EQ(pvInitialsOf(u"  jo  van dyke "), u"jvd");
  WriteConfig("user_name = Anna Maria  Smith\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // Only the name is configured, so the initials are derived from it. The role has no such source
  // and stays without a value.
  EXPECT_EQ(pvSettings().user_initials, u"AMS");
  EXPECT_EQ(pvSettings().user_role, std::nullopt);
}

TEST_F(StartupSettingsTest, SpacesTypedInElementContentBecomeDataOnlyForOneValue) {
  // The setting is a flag made from a named value: this name turns it on, while without
  // configuration it is off.
  WriteConfig("action_on_space_typed_in_element_content = Insert_As_Data_Char\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  EXPECT_TRUE(pvSettings().spaces_typed_as_data_chars);
}

TEST_F(StartupSettingsTest, ACommandLineErrorStopsBeforeTheLateSettings) {
  WriteConfig("make_log_file = yes\n");
  std::unique_ptr<PVEngine> engine;
  // Keeps the error message out of the test output. The capture has to be ended by the matching
  // call below, as GoogleTest allows only one at a time.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Start(engine, {"-e"}), 1);
  testing::internal::GetCapturedStderr();
  // The configuration says yes, but Start returned 1 before it came to this setting, so the
  // default remains.
  EXPECT_FALSE(pvSettings().make_log_file);
}

TEST_F(StartupSettingsTest, FileKindTestsAcceptTheExtensionWithOrWithoutItsDot) {
  // Unlike the tag lists, this list loses the spaces and quotes around its items, so "svg" is
  // matched as a plain extension.
  WriteConfig("xml_file_extensions = xml; \"svg\" ;ux\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  EXPECT_TRUE(pvIsXmlFileExtension(u".XML"));
  EXPECT_TRUE(pvIsXmlFileExtension(u"xml"));
  EXPECT_TRUE(pvIsXmlFileExtension(u"svg"));
  // An extension that is not listed is refused, and so is a null pointer, which callers may pass
  // for a file without one.
  EXPECT_FALSE(pvIsXmlFileExtension(u"ent"));
  EXPECT_FALSE(pvIsXmlFileExtension(nullptr));
  EXPECT_TRUE(pvIsSchemaFileExtension(u".Xsd"));
}

TEST_F(StartupSettingsTest, AHiddenNodeNameIsStoredBack) {
  WriteConfig("wysiwyg_nodes_to_hide = head;script\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // The name goes both into the live settings and into the stored variable, and the checks below
  // read each of them.
  pvAddWysiwygNodeToHide(u"style");
  EXPECT_EQ(pvSettings().wysiwyg_nodes_to_hide, (Items{u"head", u"script", u"style"}));
  // The array belongs to the caller and has to be released with pvFreeIniArray.
  PVWChar** stored = pvGetIniArray(u"wysiwyg_nodes_to_hide", nullptr);
  ASSERT_NE(stored, nullptr);
  // The new name is third, after the two configured ones, so the stored list keeps its order.
  EXPECT_EQ(pvU16View(stored[2]), u"style");
  pvFreeIniArray(stored);
}

}  // namespace

namespace {

TEST_F(StartupSettingsTest, TheSourceViewsColoursAndSettingsComeFromTheConfiguration) {
  WriteConfig("source_color_comment = 80\nsource_view_tab_size = 5\nsource_view_use_tabs = NO\n"
              "source_view_keywords_path = /somewhere/Words.ini\n");
  std::unique_ptr<PVEngine> engine;
  ASSERT_EQ(Start(engine), std::nullopt);
  // The colour is read as hexadecimal, so "80" gives 0x80 and not eighty. Entry 1 is not
  // configured and shows its default, white.
  EXPECT_EQ(pvSourceColourTable()[3], 0x80u);
  EXPECT_EQ(pvSourceColourTable()[1], 0xFFFFFFu);
  const SrcEditSettings settings = pvSourceEditSettings(pvSettings());
  EXPECT_EQ(settings.tabSize, 5);
  EXPECT_FALSE(settings.useTabs);
  EXPECT_EQ(settings.keywordsPath, u"/somewhere/Words.ini");
  // The colour table is shared and outlives this test, so it is built again without the configured
  // colour, or later tests in the same process would still see 0x80.
  pvBuildSourceColourTable({});
}

}  // namespace
