/*
 * Covers the settings for how tracked insertions and deletions are drawn, which are stored as
 * names and shown on an options page as list indexes. ReadSelection turns names into indexes,
 * WriteSelection turns them back, and ReadOptions hands the names to the views unconverted. An
 * index of -1 means that a list has no selection. The last test looks at the sample colours
 * without a profile.
 */
#include "shell/views/pvtrackoptions.h"

#include "platform/registry/pvregistry.h"
#include "platform/registry/pvappprofile.h"
#include "style/pvrevisionstyles.h"

#include <gtest/gtest.h>

namespace {

namespace to = pvtrackoptions;

class TrackOptionsTest : public ::testing::Test {
protected:
  // No file exists at this path, so the registry starts empty. It comes before the profile, which
  // is built on it.
  PVRegistry registry{"/nonexistent/track-options-registry"};
  PVAppProfile profile{registry, u"Quenta"};

  void Store(std::u16string_view value, std::u16string_view text) { profile.WriteString(to::kSection, value, text); }
  // Asks HasValue first so that a missing value (nullopt) can be told from a stored empty text.
  std::optional<std::u16string> Stored(std::u16string_view value) const {
    if (!profile.HasValue(to::kSection, value)) return std::nullopt;
    return profile.GetString(to::kSection, value, u"");
  }
};

TEST_F(TrackOptionsTest, WithoutTheKeyThePageShowsTheDefaultsAndOkWritesAllFour) {
  const to::Selection selection = to::ReadSelection(profile);
  EXPECT_EQ(selection.insertedColor, 0);  // "By Author"
  EXPECT_EQ(selection.insertedMark, 3);   // "Underline"
  EXPECT_EQ(selection.deletedColor, 0);
  EXPECT_EQ(selection.deletedMark, 1);    // "Strikethrough"
  // Reading the defaults must not create the key; only the write below does.
  EXPECT_FALSE(registry.HasKey(profile.SectionKey(to::kSection)));

  to::WriteSelection(profile, selection);
  EXPECT_EQ(Stored(to::kInsertedColor), u"By Author");
  EXPECT_EQ(Stored(to::kInsertedMark), u"Underline");
  EXPECT_EQ(Stored(to::kDeletedColor), u"By Author");
  EXPECT_EQ(Stored(to::kDeletedMark), u"Strikethrough");
}

TEST_F(TrackOptionsTest, StoredNamesSelectTheirItemsAndUnknownNamesSelectNothing) {
  struct Case {
    std::u16string_view insertedColor, insertedMark, deletedColor, deletedMark;
    to::Selection expected;
  };
  // The two colour lists run alike (Black 1, White 2), but the mark lists differ: index 0 is
  // "(none)" for insertions and "Hidden" for deletions. In the last row the stored empty text
  // gives -1, whereas a missing key gives the default.
  const Case cases[] = {
      {u"Gray", u"(none)", u"White", u"Hidden", {16, 0, 2, 0}},
      {u"Navy", u"Bold", u"Black", u"Strikethrough", {11, 1, 1, 1}},
      {u"Crimson", u"bold", u"", u"Struck", {-1, -1, -1, -1}},  // names are compared exactly
  };
  for (const Case& c : cases) {
    Store(to::kInsertedColor, c.insertedColor);
    Store(to::kInsertedMark, c.insertedMark);
    Store(to::kDeletedColor, c.deletedColor);
    Store(to::kDeletedMark, c.deletedMark);
    const to::Selection got = to::ReadSelection(profile);
    // Copying UTF-16 units into chars works because these names are plain ASCII.
    EXPECT_EQ(got.insertedColor, c.expected.insertedColor) << std::string(c.insertedColor.begin(), c.insertedColor.end());
    EXPECT_EQ(got.insertedMark, c.expected.insertedMark);
    EXPECT_EQ(got.deletedColor, c.expected.deletedColor);
    EXPECT_EQ(got.deletedMark, c.expected.deletedMark);
  }
}

TEST_F(TrackOptionsTest, AListWithoutSelectionKeepsItsStoredValue) {
  Store(to::kDeletedColor, u"Crimson");
  to::Selection selection = to::ReadSelection(profile);
  ASSERT_EQ(selection.deletedColor, -1);
  // Index 5 is Red and gets written, while the -1 beside it is skipped. A page opened and
  // confirmed therefore keeps a name it doesn't know.
  selection.insertedColor = 5;
  to::WriteSelection(profile, selection);
  EXPECT_EQ(Stored(to::kInsertedColor), u"Red");
  EXPECT_EQ(Stored(to::kDeletedColor), u"Crimson");
}

TEST_F(TrackOptionsTest, TheViewsReadTheStoredNames) {
  Store(to::kInsertedColor, u"Teal");
  Store(to::kDeletedMark, u"Hidden");
  // Names pass through without a look at the lists, so a missing one arrives as empty text and not
  // as "Underline".
  const PVTrackChangesOptions options = to::ReadOptions(profile);
  EXPECT_EQ(options.insertedColor, u"Teal");
  EXPECT_EQ(options.insertedMark, u"");  // missing: the views' default
  EXPECT_EQ(options.deletedMark, u"Hidden");
}

TEST(TrackOptionsSamples, WhiteIsDrawnBlackAndOtherColoursAsTabled) {
  // The sample keeps the name White but has all its components at zero, so that it can be seen on
  // a white ground.
  const to::Colour white = to::SampleColour(2);
  EXPECT_EQ(white.choice.name, u"White");
  EXPECT_EQ(white.red + white.green + white.blue, 0);
  const to::Colour olive = to::SampleColour(3);
  EXPECT_EQ(olive.red, 128);
  EXPECT_EQ(olive.green, 128);
  EXPECT_EQ(olive.blue, 0);
  // An index of -1, as an unselected list gives, falls back to Black.
  EXPECT_EQ(to::SampleColour(-1).choice.name, u"Black");
  EXPECT_EQ(to::Colours().back().choice.message, 8828);
}

}  // namespace
