/*
 * Checks how icon strips become numbered sets, how image references turn into ids and back, and
 * how sets are parked when another customization takes over. Small files in a temporary folder
 * serve as strips. The manager passes their paths and ids to a recording sink, whose answer
 * decides whether a row counts as loaded. An image id is 1000 + 100 * set + 10 * row + column,
 * with row and column counted from 0, while strip file names count rows from 1. The sink and the
 * folder are set before anything is loaded.
 */
#include "cmdbars/pviconsets.h"
#include "cmdbars/pvbuttonimages.h"
#include "cmdbars/pviconswitcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

// Keeps the ids of every strip it was given; a file holding "bad" cannot be read.
class RecordingSink : public PVToolbarImageSink {
public:
  // Reads just the first word of the file. A refused strip leaves no trace in strips or images, so
  // tests can tell it from a loaded one.
  bool AddStrip(const std::string& path, const std::vector<int>& ids) override {
    std::string text;
    std::ifstream(path) >> text;
    if (text == "bad") return false;
    strips[path] = ids;
    for (int id : ids) images.insert(id);
    return true;
  }
  void RemoveImages(const std::vector<int>& ids) override {
    for (int id : ids) images.erase(id);
  }
  std::map<std::string, std::vector<int>> strips;
  std::set<int> images;
};

class IconSetsTest : public ::testing::Test {
protected:
  // mkdtemp fills in the X characters inside the string itself, so templ holds the real folder
  // name only after the call.
  void SetUp() override {
    std::string templ = fs::temp_directory_path().string() + "/qn_icons_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    sets_.SetImageSink(&sink_);
    sets_.SetIconFolder(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Makes the parent folders too and returns the full path. The default text is one the sink
  // accepts.
  std::string Touch(const std::string& relative, const std::string& text = "x") {
    const fs::path path = fs::path(dir_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }
  // A customization whose strips carry its set's rows.
  PVIconCustomization Customization(const std::u16string& name, std::vector<std::u16string> groups,
                                    const std::vector<std::string>& files) {
    PVIconCustomization customization{name, std::move(groups), {}, {}};
    for (const std::string& file : files) customization.files.push_back(Touch(file));
    return customization;
  }

  std::string dir_;
  // Declared before the manager, which keeps a pointer to it, so that it is destroyed after the
  // manager.
  RecordingSink sink_;
  PVIconSetManager sets_;
};

// Three sets of eight rows with ten images each take 240 ids from 11 on. Row 8 of set 3 follows 23
// other rows and so starts at 11 + 230 = 241. These strips do not count as sets, so HasSets stays
// false.
TEST_F(IconSetsTest, BuiltInStripsTakeTheIdsElevenToTwoHundredFifty) {
  Touch("set1row1.bmp");
  Touch("set3row8.bmp");
  sets_.LoadBuiltInSets();
  ASSERT_EQ(sink_.strips.size(), 2u);  // missing strips are skipped
  EXPECT_EQ(sink_.strips[dir_ + "/set1row1.bmp"].front(), 11);
  EXPECT_EQ(sink_.strips[dir_ + "/set1row1.bmp"].back(), 20);
  EXPECT_EQ(sink_.strips[dir_ + "/set3row8.bmp"].front(), 241);
  EXPECT_EQ(sink_.strips[dir_ + "/set3row8.bmp"].back(), 250);
  EXPECT_FALSE(sets_.HasSets());
}

TEST_F(IconSetsTest, IndexFileMakesSetsWithTheirRowsAndSkipsNone) {
  // Entries count only under the icon groups heading and with a numeric key, and (none) makes no
  // set. Set numbers follow the sets made, not the keys: Arrows has group 2 but number 1, and
  // Shapes has group 5 but number 2.
  Touch("icons.ini", "[other]\n1=Elsewhere\n[Icon Groups]\n2=Arrows\n3=(none)\nx=Bogus\n5=Shapes\n");
  Touch("Arrows/row1.bmp");
  Touch("Arrows/row4.bmp");
  Touch("Arrows/row2.bmp", "bad");
  Touch("Shapes/row2.bmp");
  sets_.LoadIndexedSets();

  const PVIconSetManager::Set* arrows = sets_.FindSetByName(u"Arrows");
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(arrows->number, 1);
  EXPECT_TRUE(arrows->rowLoaded[0]);
  EXPECT_TRUE(arrows->rowLoaded[3]);
  EXPECT_FALSE(arrows->rowLoaded[1]);
  EXPECT_EQ(sets_.FindSetByGroup(2), arrows);
  EXPECT_EQ(sets_.FindSetByGroup(3), nullptr);
  EXPECT_EQ(sets_.FindSetByName(u"Elsewhere"), nullptr);
  EXPECT_EQ(sets_.FindSetByName(u"arrows"), nullptr);  // names compare exactly
  EXPECT_EQ(sets_.FindSetByGroup(5)->number, 2);
  // Row 4 of set 1 ends at 1000 + 100 + 30 + 9 = 1139, and row 2 of set 2 starts at 1210.
  EXPECT_TRUE(sink_.images.count(PVIconSetManager::MakeImageId(1, 3, 9)));
  EXPECT_TRUE(sink_.images.count(PVIconSetManager::MakeImageId(2, 1, 0)));
}

// A number in a reference names a group from the index file, not a set number: 900 + 100 * group +
// 10 * row + column, so group 4, row 2, column 5 is 1325. The result carries the set's own number,
// which may differ. The two parsers also differ on failure: where the decimal one falls back to
// image 1, the hexadecimal one gives 0.
TEST_F(IconSetsTest, ReferencesResolveAndPrintBack) {
  Touch("icons.ini", "[icon groups]\n4=Arrows\n");
  Touch("Arrows/row1.bmp");
  sets_.LoadIndexedSets();
  const int set = sets_.FindSetByName(u"Arrows")->number;
  const int named = PVIconSetManager::MakeImageId(set, 2, 5);
  ASSERT_EQ(named, 1000 + 100 * set + 25);

  // The same text goes through both parsers: id is the result when its digits are read as decimal,
  // hexId when they are read as hexadecimal.
  struct Case {
    std::u16string text;
    int id;
    int hexId;
  };
  const Case cases[] = {
      {u"~Arrows;2:5", named, named},
      {u"~Nothing;2:5", 0, 0},           // no such set
      {u"~Arrows;9:5", 1, 0},            // a row outside the set
      {u"1325", named, 0x1325},          // group 4, row 2, column 5
      {u"1125", 1, 0x1125},              // group 2 is not loaded
      {u"57600", 57600, 0x57600},        // a command's own image passes through
      {u"544", 1, PVIconSetManager::MakeImageId(set, 4, 8)},  // 0x544 is 1348: group 4
      {u"12", 1, 0},
      {u"", 1, 0},
      {u"text", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sets_.ParseImageRef(c.text), c.id) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(sets_.ParseHexImageRef(c.text), c.hexId) << std::string(c.text.begin(), c.text.end());
  }
  EXPECT_EQ(sets_.ParseHexImageRef(u"52D"), named);  // 1325 in hexadecimal

  // Images of a set print as name, row and column, others as plain hexadecimal: 57600 is e100 and
  // 15 is f. The named form does not depend on the set's number.
  EXPECT_EQ(sets_.ImageRefToText(named), u"~Arrows;2:5");
  EXPECT_EQ(sets_.ImageRefToText(57600), u"e100");
  EXPECT_EQ(sets_.ImageRefToText(15), u"f");
  EXPECT_EQ(sets_.ImageIdToHexText(named), u"~Arrows;2:5");
  EXPECT_EQ(sets_.ParseImageRef(sets_.ImageRefToText(named)), named);

  // Once the set is gone its ids print as image 1, its images have left the sink, and its group
  // leads nowhere.
  sets_.RemoveSets({set});
  EXPECT_EQ(sets_.ImageRefToText(named), u"1");
  EXPECT_FALSE(sink_.images.count(named));
  EXPECT_EQ(sets_.FindSetByGroup(4), nullptr);
}

TEST_F(IconSetsTest, CustomizationEntriesMatchTheirStripsAndDropTakenNames) {
  // "Beta, 2" is split into the name Beta and the number 2, which ties it to SET2ROW3.bmp whatever
  // the case of the letters; row 3 of the file is index 2. Alpha has no number and takes Row1.bmp.
  const PVIconCustomization first =
      Customization(u"Letters", {u"Alpha", u"Beta, 2", u"Gamma,x2"}, {"c1/Row1.bmp", "c1/SET2ROW3.bmp", "c1/other.bmp"});
  const std::optional<std::vector<int>> numbers = sets_.LoadCustomizationSets(first);
  ASSERT_TRUE(numbers);
  // "Gamma,x2" is one name without a number; its pattern "row" finds both strips.
  ASSERT_EQ(numbers->size(), 3u);
  const PVIconSetManager::Set* beta = sets_.FindSetByName(u"Beta");
  ASSERT_NE(beta, nullptr);
  EXPECT_TRUE(beta->rowLoaded[2]);
  EXPECT_FALSE(beta->rowLoaded[0]);
  EXPECT_TRUE(sets_.FindSetByName(u"Alpha")->rowLoaded[0]);
  EXPECT_NE(sets_.FindSetByName(u"Gamma,x2"), nullptr);

  // A second customization naming an active set has that entry dropped.
  const PVIconCustomization second = Customization(u"Other", {u"Alpha", u"Delta"}, {"c2/row5.bmp"});
  const std::optional<std::vector<int>> more = sets_.LoadCustomizationSets(second);
  ASSERT_TRUE(more);
  ASSERT_EQ(more->size(), 1u);
  EXPECT_EQ(sets_.FindSet(more->front())->name, u"Delta");

  // Without a group list the call returns no value at all, which callers can tell from a list of
  // numbers.
  EXPECT_FALSE(sets_.LoadCustomizationSets(PVIconCustomization{u"None", std::nullopt, {}, {}}));
}

TEST_F(IconSetsTest, CustomizationIndexFileRecordsGroups) {
  // The 7 ties Marks to its strip set7row2.bmp, while the group number 9 comes from the index
  // file.
  PVIconCustomization customization = Customization(u"Indexed", {u"Marks,7"}, {"c/set7row2.bmp"});
  customization.iconIndex = Touch("c/index.ini", "[icon groups]\n9=Marks\n");
  sets_.LoadCustomizationSets(customization);
  ASSERT_NE(sets_.FindSetByGroup(9), nullptr);
  EXPECT_EQ(sets_.FindSetByGroup(9)->name, u"Marks");
}

// The names run from SA to SU. After sets 1 and 5 are removed only 5 is handed out again, so New1
// gets it and New2 is refused.
TEST_F(IconSetsTest, NumbersRunOutAtTwentyAndAreReusedButOne) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 21; ++i) names.push_back(u"S" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
  const PVIconCustomization many = Customization(u"Many", names, {"m/row1.bmp"});
  const std::optional<std::vector<int>> numbers = sets_.LoadCustomizationSets(many);
  ASSERT_EQ(numbers->size(), 20u);  // the 21st set gets no number and is refused
  EXPECT_EQ(sets_.FindSetByName(u"SU"), nullptr);

  sets_.RemoveSets({1, 5});
  const std::optional<std::vector<int>> again =
      sets_.LoadCustomizationSets(Customization(u"Again", {u"New1", u"New2"}, {"a/row1.bmp"}));
  ASSERT_EQ(again->size(), 1u);  // slot 1 stays taken
  EXPECT_EQ(again->front(), 5);
}

// Added as beta, Alpha, Gamma, the sets get the numbers 1, 2 and 3 but are walked by name. Gamma
// is parked by passing false, which takes it out of the walk and the lookup by name, though its
// ids still print.
TEST_F(IconSetsTest, WalkIsByNameIgnoringCaseAndSkipsParkedSets) {
  const PVIconCustomization c = Customization(u"Walk", {u"beta", u"Alpha", u"Gamma"}, {"w/row1.bmp"});
  sets_.LoadCustomizationSets(c);
  sets_.ActivateSets({sets_.FindSetByName(u"Gamma")->number}, false);

  std::vector<std::u16string> walked;
  // The walk keeps its place in position, which starts at 1 and is 0 once the last set has been
  // given; the loop tests it first so that the walk does not start over.
  int position = 1, number = 0;
  std::u16string name;
  while (position != 0 && sets_.NextSet(position, number, name)) walked.push_back(name);
  EXPECT_EQ(walked, (std::vector<std::u16string>{u"Alpha", u"beta"}));
  EXPECT_EQ(position, 0);
  EXPECT_EQ(sets_.ImageRefToText(PVIconSetManager::MakeImageId(3, 0, 1)), u"~Gamma;0:1");  // parked sets print
  EXPECT_EQ(sets_.MakeImageIdByName(u"Gamma", 0, 0), 0);
}

// Both customizations name a set Pens. Parking frees the name but not the number, so the two can
// exist side by side, and switching back finds the first Pens under its old number, which keeps
// its image ids valid.
TEST_F(IconSetsTest, SwitcherParksAndRestoresEachCustomizationsSets) {
  std::map<std::u16string, PVIconCustomization> byType;
  byType.emplace(u"article", Customization(u"ArticleCust", {u"Pens"}, {"a/row1.bmp"}));
  byType.emplace(u"book", Customization(u"BookCust", {u"Pens", u"Books"}, {"b/row1.bmp"}));
  PVIconSetSwitcher switcher(sets_, [&](std::u16string_view type) -> const PVIconCustomization* {
    const auto found = byType.find(std::u16string(type));
    return found == byType.end() ? nullptr : &found->second;
  });

  switcher.SwitchTo(u"ArticleCust", u"article");
  const int pens = sets_.FindSetByName(u"Pens")->number;
  switcher.SwitchTo(u"BookCust", u"book");
  // The first customization's Pens is parked, so the second one gets its own.
  EXPECT_TRUE(sets_.IsParked(pens));
  ASSERT_EQ(switcher.SetsOf(u"BookCust")->size(), 2u);
  EXPECT_NE(sets_.FindSetByName(u"Pens")->number, pens);

  switcher.SwitchTo(u"ArticleCust", u"article");
  EXPECT_EQ(sets_.FindSetByName(u"Pens")->number, pens);
  EXPECT_EQ(sets_.FindSetByName(u"Books"), nullptr);
  // Empty names leave no customization current, and the sets of the last one are parked too.
  switcher.SwitchTo(u"", u"");
  EXPECT_FALSE(sets_.HasSets());
  EXPECT_EQ(switcher.GetCurrent(), u"");
}

}  // namespace

TEST_F(IconSetsTest, TheButtonImageDialogOffersEachSetWithImagesThenTheFixedCategories) {
  Touch("icons.ini", "[Icon Groups]\n2=Arrows\n5=Shapes\n");
  Touch("Arrows/row1.bmp");
  Touch("Arrows/row4.bmp");
  Touch("Shapes/row2.bmp", "bad");  // a set without images offers nothing
  sets_.LoadIndexedSets();
  const std::vector<PVCommandCategory> categories = pvButtonImageCategories(sets_);
  ASSERT_EQ(categories.size(), 10u);
  EXPECT_EQ(categories[0].name, u"Arrows");
  // Two loaded rows of ten images give 20 ids. Rows 2 and 3 are absent, so the ids jump from 1109
  // to 1130 between the first and the last.
  ASSERT_EQ(categories[0].ids.size(), 20u);
  EXPECT_EQ(categories[0].ids.front(), PVIconSetManager::MakeImageId(1, 0, 0));
  EXPECT_EQ(categories[0].ids.back(), PVIconSetManager::MakeImageId(1, 3, 9));
  EXPECT_EQ(categories[1].name, u"Standard");
  EXPECT_EQ(categories[1].ids.size(), 23u);
  EXPECT_EQ(categories[6].ids.front(), 20341);
  EXPECT_EQ(categories[6].ids.size(), 24u);
  EXPECT_EQ(categories[9].name, u"Miscellaneous");
  EXPECT_EQ(categories[9].ids.back(), 20224);
  // A manager without sets leaves just the nine fixed categories.
  EXPECT_EQ(pvButtonImageCategories(PVIconSetManager()).size(), 9u);
}
