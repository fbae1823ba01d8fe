// The preferences sheet's logic over the option records, with a page of
// controls kept in memory.
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvoptionregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "resources/pvresources.h"
#include "shell/preferences/pvpreferencelayouts.h"
#include "shell/preferences/pvpreferencessheet.h"
#include "shell/tests/rc_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// A page whose controls are the ids of a layout, plus any added by hand.
class MemoryPage : public PVPrefControls {
public:
  // The defaults describe an untouched control: enabled, shown, unchecked, nothing selected. A
  // test that finds one greyed or hidden therefore knows that the sheet did it.
  struct Control {
    std::u16string text;
    bool checked = false, enabled = true, shown = true;
    std::vector<std::u16string> items;
    int selection = -1;
    int minimum = 0, maximum = 0;
    int repaints = 0;
  };

  // Makes one entry per layout control, plus the companions that are addressed by offset. A number
  // field such as 832 gets a second control at 832 + 0x4000 = 17216, which carries its range; a
  // folder or file field such as 323 gets its browse button at 323 + 0x1000 = 4419.
  explicit MemoryPage(std::u16string_view layout) {
    for (const PVPrefControlSpec& spec : pvPreferencePageLayout(layout)) {
      // These entries shape the layout and have no control behind them, so they must not add an id
      // that Has would then report.
      if (spec.type == PVPrefControlType::kGroupEnd || spec.type == PVPrefControlType::kColumnBreak) continue;
      // The lookup is the whole point: operator[] inserts a default Control for a new id.
      controls[spec.id];
      if (spec.type == PVPrefControlType::kNumber) controls[spec.id + 0x4000];
      if (spec.type == PVPrefControlType::kFolderEdit || spec.type == PVPrefControlType::kFileEdit)
        controls[spec.id + 0x1000];
    }
  }

  bool Has(int id) const override { return controls.contains(id); }
  // Here and in the setters, at() throws for an id the page lacks, so a sheet that touches an
  // absent control fails the test instead of passing unnoticed.
  std::u16string GetText(int id) const override { return controls.at(id).text; }
  void SetText(int id, std::u16string_view text) override { controls.at(id).text = text; }
  bool IsChecked(int id) const override { return controls.at(id).checked; }
  void SetChecked(int id, bool checked) override { controls.at(id).checked = checked; }
  bool IsEnabled(int id) const override { return controls.at(id).enabled; }
  void Enable(int id, bool enable) override { controls.at(id).enabled = enable; }
  // Unlike the setters above, this accepts ids the layout lacks and does nothing for them.
  void Show(int id, bool show) override {
    if (Has(id)) controls.at(id).shown = show;
  }
  void Move(int, int, int) override {}
  void Focus(int id) override { focused = id; }
  void SetItems(int id, const std::vector<std::u16string>& items) override { controls.at(id).items = items; }
  // As an editable combo box: the selected item becomes its text.
  void Select(int id, int index) override {
    // SetItems has to come first: the index picks from the stored items, and at() throws when it
    // lies past their end. A negative index clears the text, including anything typed.
    Control& c = controls.at(id);
    c.selection = index;
    c.text = index >= 0 ? c.items.at(static_cast<size_t>(index)) : u"";
  }
  void SetRange(int id, int minimum, int maximum) override {
    controls.at(id).minimum = minimum;
    controls.at(id).maximum = maximum;
  }
  void RepaintColour(int id) override { ++controls.at(id).repaints; }

  // Open to the tests, which play the user by writing text and checked here. Mind that operator[]
  // creates a default control, enabled and shown, for an unknown id, whereas the overrides above
  // throw.
  std::map<int, Control> controls;
  int focused = 0;
};

// Plays the platform's fonts and choosers with constant lists and with answers that a test sets
// beforehand. An empty optional means that the user cancelled.
class FontServices : public PVPrefServices {
public:
  std::vector<std::u16string> FontFamilies(bool fixedPitch) override {
    if (fixedPitch) return {u"Courier New", u"DejaVu Sans Mono"};
    return {u"Arial", u"DejaVu Sans", u"Times"};
  }
  // Listed faces stand for themselves (case apart); others show in the
  // first of their pitch.
  std::u16string ShownFace(std::u16string_view name, bool fixedPitch) override {
    for (const std::u16string& face : FontFamilies(fixedPitch))
      if (std::equal(face.begin(), face.end(), name.begin(), name.end(),
                     [](char16_t a, char16_t b) { return std::tolower(a) == std::tolower(b); }))
        return face;
    return fixedPitch ? u"DejaVu Sans Mono" : u"DejaVu Sans";
  }
  std::optional<PVPrefColour> ChooseColour(PVPrefColour) override { return chosenColour; }
  std::optional<std::u16string> ChooseFolder(std::u16string_view start) override {
    startedAt = start;
    return chosenFolder;
  }
  bool IsFixed(std::u16string_view name) override { return fixed.contains(std::u16string(name)); }

  std::optional<PVPrefColour> chosenColour;
  std::optional<std::u16string> chosenFolder;
  std::u16string startedAt;
  std::set<std::u16string> fixed;
};

class PreferencesTest : public RcTest {
protected:
  void SetUp() override {
    RcTest::SetUp();
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    pvSetUserInterface(&ui);
    options = std::make_unique<PVOptionRegistry>(reactions);
  }
  void TearDown() override {
    // Undoes SetUp backwards: the registry goes while the rc fixture still stands, and the global
    // interface pointer is cleared because ui is destroyed with this object.
    options.reset();
    pvSetUserInterface(nullptr);
    RcTest::TearDown();
  }
  // The two flags decide the set of pages: without plainText there is no sourceView page, and with
  // quenta false the helpers and server pages join.
  PVPreferencesSheet Sheet(bool quenta = true, bool plainText = true) {
    return PVPreferencesSheet(*options, services, quenta, plainText);
  }

  PVHeadlessUserInterface ui{false};
  // Declared before options, which is built on it. Members are destroyed in reverse order, so the
  // reactions outlast the registry.
  PVOptionReactions reactions;
  FontServices services;
  std::unique_ptr<PVOptionRegistry> options;
};

TEST_F(PreferencesTest, ThePagesOfARunFollowTheProductAndThePlainTextView) {
  // Collects the layout names, which the comparisons use; the displayed titles are checked
  // separately below.
  auto titles = [](const std::vector<PVPrefPageInfo>& pages) {
    std::vector<std::u16string> layouts;
    for (const PVPrefPageInfo& page : pages) layouts.push_back(page.layout);
    return layouts;
  };
  EXPECT_EQ(titles(Sheet(true, false).Pages()), (std::vector<std::u16string>{u"general", u"view", u"file"}));
  EXPECT_EQ(titles(Sheet(false, true).Pages()),
            (std::vector<std::u16string>{u"general", u"view", u"sourceView", u"file", u"helpers", u"server"}));
  const std::vector<PVPrefPageInfo> pages = Sheet(true, true).Pages();
  EXPECT_EQ(pages[2].title, u"Plain Text");
  for (const PVPrefPageInfo& page : pages) EXPECT_FALSE(page.title.empty()) << std::string(page.layout.begin(), page.layout.end());
  // Each page is known by its marker control.
  const std::pair<std::u16string_view, PVPrefPageKind> kinds[] = {{u"general", PVPrefPageKind::kGeneral},
                                                                   {u"view", PVPrefPageKind::kView},
                                                                   {u"sourceView", PVPrefPageKind::kSourceView},
                                                                   {u"file", PVPrefPageKind::kFile}};
  // MemoryPage does not keep its layout's name, so KindOf has just the controls to go by.
  for (const auto& [layout, kind] : kinds) EXPECT_EQ(PVPreferencesSheet::KindOf(MemoryPage(layout)), kind);
}

// Follows one page through its whole life: InitPage copies the settings into controls, the test
// edits those as a user would, StorePage writes them back to the settings, and after Apply the rc
// holds the new values.
TEST_F(PreferencesTest, ASourceViewPageIsFilledFromItsRecordsAndStoredBack) {
  PVStartupSettings& settings = pvSettings();
  settings.source_color_start_tag = u"#ff0000";
  settings.source_color_comment = u"purple";  // unreadable: black
  settings.source_color_background = u"nonsense";  // unreadable background: white
  settings.source_view_tab_size = 5;
  settings.source_view_wrap = 2;
  settings.default_font_name = u"dejavu";
  settings.default_font_size = 11;
  PVPreferencesSheet sheet = Sheet();
  MemoryPage page(u"sourceView");
  sheet.InitPage(page);

  EXPECT_EQ(sheet.GetColour(801), (PVPrefColour{255, 0, 0}));
  // A colour is reachable under its button's id and under that id + 0x1000, and both must agree.
  EXPECT_EQ(sheet.GetColour(801 + 0x1000), (PVPrefColour{255, 0, 0}));
  EXPECT_EQ(sheet.GetColour(804), (PVPrefColour{0, 0, 0}));
  EXPECT_EQ(sheet.GetColour(787), (PVPrefColour{255, 255, 255}));
  EXPECT_EQ(page.controls[832].text, u"5");
  EXPECT_EQ(page.controls[832 + 0x4000].minimum, 1);
  EXPECT_EQ(page.controls[832 + 0x4000].maximum, 16);
  // The three wrap buttons stand for one setting: the value 2 checks 838, and below, 836 checked
  // with 838 cleared is stored as 0.
  EXPECT_TRUE(page.controls[838].checked);
  EXPECT_FALSE(page.controls[836].checked);
  // The fixed-pitch families, the first that begins with the name chosen.
  EXPECT_EQ(page.controls[784].items, (std::vector<std::u16string>{u"Courier New", u"DejaVu Sans Mono"}));
  EXPECT_EQ(page.controls[784].selection, 1);
  EXPECT_EQ(page.controls[785].items, (std::vector<std::u16string>{u"8", u"9", u"10", u"11", u"12", u"14", u"18", u"24"}));
  EXPECT_EQ(page.controls[785].text, u"11");


  page.controls[832].text = u"7";
  page.controls[836].checked = true;
  page.controls[838].checked = false;
  sheet.StorePage(page);
  EXPECT_EQ(settings.source_view_tab_size, 7);
  EXPECT_EQ(settings.source_view_wrap, 0);
  // Storing rewrites a colour in one form, six upper-case digits without the hash. An unreadable
  // one is stored as the colour it was shown in, so "purple" becomes 000000.
  EXPECT_EQ(settings.source_color_start_tag, u"FF0000");
  EXPECT_EQ(settings.source_color_comment, u"000000");
  EXPECT_EQ(sheet.Apply(), 1);
  EXPECT_EQ(Rc(u"source_view_tab_size"), u"7");
  EXPECT_EQ(Rc(u"source_color_start_tag"), u"FF0000");
  // Applying also clears the record's changed mark; otherwise the option would still count as
  // edited.
  EXPECT_FALSE(options->Find(832)->changed);
}

// A font combo shows the face a stored name shows in; choosing that face
// keeps the name as it was stored, choosing another stores it, and a name
// typed that no face has gives way to the face standing in for it.
TEST_F(PreferencesTest, FontCombosShowTheFaceInUseAndTypedNamesFallBack) {
  struct Case {
    const char* name;
    int id;
    std::u16string stored;
    std::u16string typed;  // empty: the combo as filled
    std::u16string shown;  // after validating
    std::u16string kept;
  } cases[] = {
      {"missing name shows its stand-in", 768, u"Missing Sans", u"", u"DejaVu Sans", u"Missing Sans"},
      {"missing plain-text face", 784, u"Courier New Bold", u"", u"DejaVu Sans Mono", u"Courier New Bold"},
      {"installed face in other case", 768, u"times", u"", u"Times", u"times"},
      {"another face chosen", 768, u"Arial", u"Times", u"Times", u"Times"},
      {"typed name falls back", 784, u"Courier New", u"No Such Mono", u"DejaVu Sans Mono", u"DejaVu Sans Mono"},
      {"typed stand-in of the stored name", 768, u"Missing Sans", u"dejavu sans", u"DejaVu Sans", u"Missing Sans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reference into the live settings, so the check after StorePage sees what was written.
    // Control 768 on the view page edits the tag font, 784 on the sourceView page the plain-text
    // font.
    PVSettingText& setting = c.id == 768 ? pvSettings().tag_font_name : pvSettings().default_font_name;
    setting = c.stored;
    PVPreferencesSheet sheet = Sheet();
    MemoryPage page(c.id == 768 ? u"view" : u"sourceView");
    sheet.InitPage(page);
    if (!c.typed.empty()) page.controls[c.id].text = c.typed;
    // Validating comes before storing because it replaces the typed name with a face. "No Such
    // Mono" becomes DejaVu Sans Mono, which differs from the face of the stored Courier New and is
    // stored. "dejavu sans" becomes DejaVu Sans, the very face that Missing Sans shows in, so the
    // stored name stays.
    EXPECT_EQ(sheet.ValidatePage(page), 0);
    EXPECT_EQ(page.controls[c.id].text, c.shown);
    sheet.StorePage(page);
    EXPECT_EQ(setting, c.kept);
  }
  EXPECT_TRUE(ui.shown().empty());
}

// The remote-editing folder and the image-map type wait for tools this
// version lacks: greyed, with a note that says so.
TEST_F(PreferencesTest, SettingsForMissingToolsAreGreyedWithTheirReason) {
  // Built with quenta false, because the other product hides the image-map controls 321 and 322
  // altogether.
  PVPreferencesSheet sheet = Sheet(false, true);
  MemoryPage page(u"general");
  sheet.InitPage(page);
  for (int id : {323, 323 + 0x1000, 321, 322}) EXPECT_FALSE(page.controls[id].enabled) << id;
  EXPECT_EQ(page.controls[kRemoteEditNote].text, pvLoadMessage(63360));
  EXPECT_EQ(page.controls[kImageMapNote].text, pvLoadMessage(63361));
  // Without this the comparison above would also hold if the catalogue gave an empty text.
  EXPECT_FALSE(page.controls[kRemoteEditNote].text.empty());
  EXPECT_TRUE(page.controls[324].enabled);
}

TEST_F(PreferencesTest, AnUnsoundTabSizeKeepsThePageAndNamesTheBounds) {
  PVPreferencesSheet sheet = Sheet();
  MemoryPage page(u"sourceView");
  sheet.InitPage(page);
  // One value under the range 1 to 16, one over it, two that are no number, and one too large for
  // a 32-bit int. Each must give one box, move the focus to the field and return the field's id,
  // where 0 means that the page is sound.
  for (std::u16string_view text : {u"0", u"17", u"abc", u"", u"99999999999"}) {
    ui.clear();
    page.focused = 0;
    page.controls[832].text = text;
    EXPECT_EQ(sheet.ValidatePage(page), 832) << std::string(text.begin(), text.end());
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_NE(ui.shown()[0].text.find(u"1"), std::u16string::npos);
    EXPECT_NE(ui.shown()[0].text.find(u"16"), std::u16string::npos);
    EXPECT_EQ(page.focused, 832);
  }
  ui.clear();
  // Both bounds are allowed, and blanks around the number are tolerated.
  for (std::u16string_view text : {u"1", u"16", u" 3 "}) {
    page.controls[832].text = text;
    EXPECT_EQ(sheet.ValidatePage(page), 0);
  }
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(PreferencesTest, BackupAndSaveAsExtensionsAreStoredWithOneDot) {
  PVPreferencesSheet sheet = Sheet();
  MemoryPage page(u"file");
  sheet.InitPage(page);
  EXPECT_EQ(PVPreferencesSheet::KindOf(page), PVPrefPageKind::kFile);
  for (std::u16string_view typed : {u"bak", u".bak", u"*.bak"}) {
    // Reset for each spelling, so that a store which did nothing would leave .old and fail.
    pvSettings().backup_ext = u".old";
    page.controls[1540].text = typed;
    sheet.StorePage(page);
    EXPECT_EQ(pvSettings().backup_ext, u".bak") << std::string(typed.begin(), typed.end());
  }
  // An empty field, or one with nothing left, keeps the value.
  for (std::u16string_view typed : {u"", u".", u"*."}) {
    page.controls[1543].text = typed;
    sheet.StorePage(page);
    EXPECT_EQ(pvSettings().default_save_as_ext, u".xml");
  }
}

TEST_F(PreferencesTest, FixedSettingsStayDisabledWhateverTheEnablingRulesSay) {
  // Names of settings, not control ids, and set before InitPage so that the first enabling already
  // honours them. One name can lock several controls: source_view_wrap covers 836 to 838,
  // source_view_tab_size both 832 and its companion.
  services.fixed = {u"source_view_tab_size", u"source_view_wrap", u"source_color_start_tag", u"view_for_open"};
  PVPreferencesSheet sheet = Sheet();
  MemoryPage source(u"sourceView");
  sheet.InitPage(source);
  for (int id : {832, 832 + 0x4000, 836, 837, 838, 801}) EXPECT_FALSE(source.controls[id].enabled) << id;
  EXPECT_TRUE(source.controls[802].enabled);
  // Checking 800 is what enables the markup colour buttons, so this is the moment when 801 could
  // wrongly come back; its neighbour 802 shows that the rule itself still works.
  source.controls[800].checked = true;
  sheet.UpdateEnabling(source);
  EXPECT_FALSE(source.controls[801].enabled);
  EXPECT_TRUE(source.controls[802].enabled);

  MemoryPage view(u"view");
  sheet.InitPage(view);
  for (int id : {513, 514, 515}) EXPECT_FALSE(view.controls[id].enabled) << id;
  EXPECT_TRUE(view.controls[529].enabled);
}

TEST_F(PreferencesTest, UncolouredMarkupGreysItsButtonsIntoTheForegroundColour) {
  pvSettings().source_color_foreground = u"123456";
  pvSettings().source_view_color_html = false;
  PVPreferencesSheet sheet = Sheet();
  MemoryPage page(u"sourceView");
  sheet.InitPage(page);
  for (int id : {801, 802, 803, 804, 805}) {
    EXPECT_FALSE(page.controls[id].enabled) << id;
    // The drawn colour depends on the page's state: while markup is uncoloured, a button shows the
    // foreground colour, here 123456 read as 0x12, 0x34, 0x56.
    EXPECT_EQ(sheet.GetDrawnColour(page, id), (PVPrefColour{0x12, 0x34, 0x56}));
  }
  EXPECT_TRUE(page.controls[817].enabled);
  page.controls[800].checked = true;
  sheet.UpdateEnabling(page);
  EXPECT_TRUE(page.controls[801].enabled);

  // A new foreground colour repaints the markup buttons that show it.
  services.chosenColour = PVPrefColour{1, 2, 3};
  // Taken just before the click, since filling the page and updating its enabling may already have
  // caused repaints.
  const int before = page.controls[805].repaints;
  sheet.OnButton(page, 786);
  EXPECT_EQ(sheet.GetColour(786), (PVPrefColour{1, 2, 3}));
  EXPECT_GT(page.controls[805].repaints, before);
  // A cancelled chooser changes nothing.
  services.chosenColour.reset();
  sheet.OnButton(page, 786);
  EXPECT_EQ(sheet.GetColour(786), (PVPrefColour{1, 2, 3}));
}

TEST_F(PreferencesTest, TheGeneralPageOfThisProductHidesTheAccessibilityAndImageMapControls) {
  PVPreferencesSheet sheet = Sheet();
  MemoryPage page(u"general");
  sheet.InitPage(page);
  // Show skips absent ids and a new entry starts as shown, so a false here proves both that the
  // layout has the control and that the sheet hid it.
  for (int id : {289, 290, 291, 292, 304, 305, 320, 321, 322, 276}) EXPECT_FALSE(page.controls[id].shown) << id;
  EXPECT_TRUE(page.controls[272].shown);
  EXPECT_EQ(page.controls[1544].text, u"4");

  // The folder browser starts at the field's text; a cancelled one keeps it.
  page.controls[323].text = u"/tmp/remote";
  services.chosenFolder = u"/srv/edit";
  sheet.OnButton(page, 323 + 0x1000);
  EXPECT_EQ(services.startedAt, u"/tmp/remote");
  EXPECT_EQ(page.controls[323].text, u"/srv/edit");
  services.chosenFolder.reset();
  sheet.OnButton(page, 323 + 0x1000);
  EXPECT_EQ(page.controls[323].text, u"/srv/edit");
}

TEST_F(PreferencesTest, CancelGivesTheFileTypeProgramsBackTheirRegisteredValues) {
  // Set before the registration below, which is where the option takes its value; eog is therefore
  // what Cancel has to restore.
  setrc(u"viewer_png", u"eog");
  options->RegisterFileToolOptions(u"PNG");
  PVExtraOption* viewer = options->FindExtraOption(u"viewer_png");
  ASSERT_NE(viewer, nullptr);
  PVOptionRegistry::SetOptionString(*viewer->option, u"gimp");
  // The sheet is made after the edit to gimp, so the old value cannot come from anything it saw at
  // the start; it comes from the option's registered value.
  PVPreferencesSheet sheet = Sheet();
  sheet.Cancel();
  EXPECT_EQ(viewer->value, u"eog");
  EXPECT_FALSE(viewer->option->changed);
}

TEST(PreferenceValues, ColoursExtensionsAndNumbersReadAsTheSheetReadsThem) {
  EXPECT_EQ(pvParsePrefColour(u"#12ab9F"), (PVPrefColour{0x12, 0xAB, 0x9F}));
  EXPECT_EQ(pvParsePrefColour(u"12AB9F"), (PVPrefColour{0x12, 0xAB, 0x9F}));
  // Accepted is at most one leading hash followed by exactly six hex digits in either case, so
  // five digits, seven digits and a doubled hash all fail.
  for (std::u16string_view bad : {u"", u"#", u"12AB9", u"12AB9FF", u"GG0000", u"##12AB9F"})
    EXPECT_EQ(pvParsePrefColour(bad), std::nullopt);
  EXPECT_EQ(pvFormatPrefColour({0x0A, 0xBC, 0xFF}), u"0ABCFF");
  EXPECT_EQ(pvReadUnsigned(u"42"), 42);
  EXPECT_EQ(pvReadUnsigned(u"-1"), std::nullopt);
  // A blank between digits is refused, although the tab-size field accepts blanks around a number.
  EXPECT_EQ(pvReadUnsigned(u"4 2"), std::nullopt);
}

}  // namespace
