/*
 * Checks the editor's settings: their defaults, how they are read from and written to a profile
 * section, and how they change fonts, tabs and colours in a live control. The fixture connects an
 * empty in-memory profile before it initializes the control, so tests begin with the defaults,
 * then write entries and call LoadSettings themselves. The remaining tests cover the status pane,
 * key translation, read-only mode and the palette lookup.
 */
#include "editctrl_fixture.h"
#include "script/editctrl/sreditcommands.h"
#include "script/editctrl/srsyntaxeditctrl.h"

#include "platform/win/pvvirtualkeys.h"
#include "resources/pvresources.h"
#include "script/slvbscriptformater.h"
#include "script/textblock/srtextattr.h"

#include <gtest/gtest.h>

namespace {

struct RecordingStatusBar : ISRStatusBar {
  // Answers only for the control's own pane, and only while hasPane is set, so a test can take the
  // pane away later.
  bool HasPane(int id) const override { return hasPane && id == CSRSyntaxEditCtrl::kStatusPaneId; }
  void SetPaneText(int, const std::u16string& value) override {
    text = value;
    ++sets;
  }
  bool hasPane = true;
  // Starts with a word the control never writes, so a cleared pane can be told from one that was
  // not written to.
  std::u16string text = u"untouched";
  int sets = 0;
};

struct SyntaxSettings : ::testing::Test {
  SyntaxSettings() {
    // Has to come before Initialize(true), which already reads the saved settings from the
    // profile.
    ctrl.SetProfile(&profile);
    ctrl.Initialize(true);
  }
  void put(std::u16string_view entry, std::u16string_view value) { profile.WriteString(u"ScriptEditor", entry, value); }
  std::u16string face() const { return std::u16string(ctrl.m_font.lfFaceName); }

  FakeView view;
  MemoryProfile profile;
  CSRSyntaxEditCtrl ctrl{view};
};

TEST_F(SyntaxSettings, DefaultsWithoutSavedSettings) {
  EXPECT_EQ(ctrl.m_dwEventMask, 0x00280001u);
  EXPECT_EQ(ctrl.MenuId(), 28165);
  EXPECT_EQ(ctrl.m_nTabSize, 4);
  EXPECT_EQ(face(), u"Courier New");
  EXPECT_EQ(ctrl.m_font.lfHeight, -13);
  EXPECT_EQ(ctrl.m_cfDefault.dwMask, 0xF000003Fu);
  // The font height of 13 pixels in twips: at 96 dots per inch a pixel is 15 twips, and 13 * 15 =
  // 195. The negative sign above means character height.
  EXPECT_EQ(ctrl.m_cfDefault.yHeight, 195);
  EXPECT_EQ(ctrl.m_colours[5], (SRColourEntry{0, 1, 0}));
  EXPECT_EQ(ctrl.m_pf.rgxTabs[1], 2 * ctrl.m_nTabWidth);
  EXPECT_EQ(ctrl.GetCommentPrefix(), u"?");
}

// Entries count only when the section also holds an entry named like itself with the right value.
// Without it, or with yes instead of 1, LoadSettings returns false and leaves everything as it
// was.
TEST_F(SyntaxSettings, ASectionWithoutItsMarkerIsIgnored) {
  put(u"TabSize", u"8");
  put(u"Color3", u"0xFF,1");
  put(u"Font", u"Lucida,-20");
  EXPECT_FALSE(ctrl.LoadSettings());
  put(u"ScriptEditor", u"yes");
  EXPECT_FALSE(ctrl.LoadSettings());
  EXPECT_EQ(ctrl.m_nTabSize, 4);
  EXPECT_EQ(ctrl.m_colours[3], kSRDefaultColours[3]);
  EXPECT_EQ(face(), u"Courier New");
}

TEST_F(SyntaxSettings, ColourValues) {
  put(u"ScriptEditor", u"1");
  put(u"Color3", u"0xFF,1");
  put(u"Color4", u"255");
  // Numbers are read with C prefixes, so 010 is octal and gives 8, while 0xFF is hexadecimal and
  // 12 decimal. A flag above 1 becomes 1, a missing last flag becomes 0, and a value with no comma
  // at all keeps the default colour.
  put(u"Color6", u"010,0,7");
  put(u"Color10", u"12,0,1");
  ASSERT_TRUE(ctrl.LoadSettings());
  EXPECT_EQ(ctrl.m_colours[3], (SRColourEntry{0x0000FF, 1, 0}));
  EXPECT_EQ(ctrl.m_colours[4], kSRDefaultColours[4]);
  EXPECT_EQ(ctrl.m_colours[6], (SRColourEntry{8, 0, 1}));
  EXPECT_EQ(ctrl.m_colours[10], (SRColourEntry{12, 0, 1}));
}

TEST_F(SyntaxSettings, AFontWithoutFaceOrSizeKeepsTheFontButAppliesTheTabSize) {
  put(u"ScriptEditor", u"1");
  for (const std::u16string_view font : {u",10", u"Lucida Console", u""}) {
    put(u"Font", font);
    // The tab size differs on the last pass, so that pass also proves that a font entry which is
    // ignored does not stop the rest from loading.
    put(u"TabSize", font.empty() ? u"2" : u"7");
    ASSERT_TRUE(ctrl.LoadSettings());
    EXPECT_EQ(face(), u"Courier New");
    EXPECT_EQ(ctrl.m_font.lfHeight, -13);
    EXPECT_EQ(ctrl.m_nTabSize, font.empty() ? 2 : 7);
  }
  put(u"Font", u"DejaVu Sans Mono,0x10");
  ASSERT_TRUE(ctrl.LoadSettings());
  EXPECT_EQ(face(), u"DejaVu Sans Mono");
  // The size may be hexadecimal too, and a positive height is kept positive. The tab size of 2 is
  // still the one written on the last pass of the loop.
  EXPECT_EQ(ctrl.m_font.lfHeight, 16);
  EXPECT_EQ(ctrl.m_nTabSize, 2);
}

// Sizes from 0 to 20 are accepted; others are ignored and do not clamp. The width grows with the
// size, so 20 gives five times the width of the default 4.
TEST_F(SyntaxSettings, TabSizeLimits) {
  const int width = ctrl.m_nTabWidth;
  ctrl.SetTabSize(21);
  ctrl.SetTabSize(-1);
  EXPECT_EQ(ctrl.m_nTabSize, 4);
  EXPECT_EQ(ctrl.m_nTabWidth, width);
  ctrl.SetTabSize(0);
  EXPECT_EQ(ctrl.m_nTabSize, 0);
  EXPECT_EQ(ctrl.m_nTabWidth, 0);
  ctrl.SetTabSize(20);
  EXPECT_EQ(ctrl.m_nTabWidth, 5 * width);
}

// The values differ from the defaults, so a setting that was not saved or not read back would show
// up in the second control.
TEST_F(SyntaxSettings, SavedSettingsLoadIntoANewControl) {
  ctrl.m_bAutoindent = 0;
  ctrl.m_bKeywordCase = 0;
  ctrl.m_colours[2] = {0x123456, 1, 1};
  ctrl.m_colours[10] = {0xABCDEF, 0, 1};
  ctrl.SetEditFont(u"Liberation Mono", -16);
  ctrl.SetTabSize(3);
  ctrl.SaveSettings();
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"ScriptEditor", u""), u"1");
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"Font", u""), u"Liberation Mono,-16");
  // Colours are written as eight lower-case hexadecimal digits with a prefix, which the reading
  // side needs to recognise the base.
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"Color2", u""), u"0x00123456,1,1");
  EXPECT_EQ(profile.GetString(u"ScriptEditor", u"Color10", u""), u"0x00abcdef,0,1");

  FakeView otherView;
  CSRSyntaxEditCtrl other{otherView};
  other.SetProfile(&profile);
  other.Initialize(true);
  EXPECT_EQ(other.m_colours, ctrl.m_colours);
  EXPECT_EQ(std::u16string(other.m_font.lfFaceName), u"Liberation Mono");
  EXPECT_EQ(other.m_font.lfHeight, -16);
  EXPECT_EQ(other.m_nTabSize, 3);
  EXPECT_EQ(other.m_nTabWidth, ctrl.m_nTabWidth);
  EXPECT_EQ(other.m_bAutoindent, 0);
  EXPECT_EQ(other.m_bKeywordCase, 0);
  EXPECT_EQ(other.m_bSyntaxColoring, 1);
}

TEST_F(SyntaxSettings, StatusPaneShowsThePlaceOnlyWithTheFocus) {
  // The test stops here if the catalogue does not load, because the pane text is compared word for
  // word below.
  ASSERT_TRUE(pvLoadDefaultResourceCatalog());
  RecordingStatusBar bar;
  ctrl.SetStatusBar(&bar);
  ctrl.SetText(u"ab\r\ncdef");
  view.focus = false;
  ctrl.SetSel(7, 7);
  // A selection change without the focus clears the pane instead of leaving the old text in it.
  EXPECT_EQ(bar.text, u"");
  view.focus = true;
  ctrl.OnSetFocus();
  // Line and column count from 1 here. The second line starts at 4, so position 7 is three
  // characters in, which is column 4.
  EXPECT_EQ(bar.text, u"Ln 2, Col 4");
  view.focus = false;
  ctrl.OnKillFocus();
  EXPECT_EQ(bar.text, u"");
  bar.hasPane = false;
  const int sets = bar.sets;
  view.focus = true;
  ctrl.OnSetFocus();
  EXPECT_EQ(bar.sets, sets);
}

TEST_F(SyntaxSettings, KeysAndCommands) {
  struct Case {
    std::uint16_t key;
    bool shift, ctrl, alt;
    int command;
  };
  const Case cases[] = {
      {pvvk::kBack, false, false, true, srcmd::kEditUndo}, {pvvk::kBack, true, false, true, srcmd::kEditRedo},
      {'V', false, true, false, srcmd::kEditPaste},        {'X', false, true, false, srcmd::kEditCut},
      {'Y', false, true, false, srcmd::kEditRedo},         {'Z', false, true, false, srcmd::kEditUndo},
      {'C', false, true, false, srcmd::kEditCopy},         {'V', false, false, false, 0},
      {pvvk::kBack, false, false, false, 0},
  };
  // 0 means that the key is no command, so a plain V or Backspace stays ordinary input. The
  // letters work as key codes because virtual key codes for letters equal their capitals.
  for (const Case& c : cases) EXPECT_EQ(ctrl.TranslateKey(c.key, c.shift, c.ctrl, c.alt), c.command) << c.key;
  EXPECT_TRUE(ctrl.IsCommandEnabled(CSRSyntaxEditCtrl::kSettingsCommand));
}

TEST_F(SyntaxSettings, ReadOnlyRefusesEveryChange) {
  ctrl.SetText(u"abc");
  ctrl.SetReadOnly(true);
  ctrl.OnChar(u'x');
  // Selecting stays possible in read-only mode, so the clear that follows has a real selection to
  // refuse.
  ctrl.SetSel(0, 3);
  ctrl.OnEditClear();
  EXPECT_EQ(ctrl.ReplaceSel(u"y", false), 0);
  EXPECT_EQ(std::u16string(ctrl.TextBlock().Text()), u"abc");
}

}  // namespace

#include "script/editctrl/srpalette.h"

namespace {

TEST(SettingsPalette, NearestColour) {
  EXPECT_EQ(SRNearestPaletteIndex(0x0000FF), 13);
  EXPECT_EQ(SRNearestPaletteIndex(0x123456), 1);
  // A colour does not have to match an entry exactly: this near-white still gets an index.
  EXPECT_EQ(SRNearestPaletteIndex(0xFEFEFE), 19);
  EXPECT_EQ(SRNearestPaletteIndex(0x000000), 0);
}

TEST_F(SyntaxSettings, ApplyingSettingsRecolours) {
  CSLVBScriptFormater vbscript;
  ctrl.SetFormatter(&vbscript);
  ctrl.SetText(u"dim x");
  SREditorSettings settings = ctrl.Settings();
  // Changes only the local copy; the control sees it at ApplySettings. Entry 1 is the one keywords
  // use, so the word dim turns green and bold without its text being set again.
  settings.colours[1] = {0x00FF00, 1, 0};
  settings.tabSize = 8;
  ctrl.ApplySettings(settings);
  EXPECT_EQ(ctrl.TextBlock().Chars()[0].attr->m_cf.crTextColor, 0x00FF00u);
  EXPECT_TRUE(ctrl.TextBlock().Chars()[0].attr->m_cf.dwEffects & CFE_BOLD);
  EXPECT_EQ(ctrl.m_nTabSize, 8);
  settings.syntaxColoring = 0;
  ctrl.ApplySettings(settings);
  // Switching colouring off must also reset text that is already coloured, not just what is typed
  // later.
  EXPECT_EQ(ctrl.TextBlock().Chars()[0].attr->m_cf.crTextColor, 0u);
}

}  // namespace
