/*
 * Checks how a bar's buttons are stored and how the customize dialog edits them. The storage tests
 * cover the byte block, the profile's registry value and the archive, while the model tests edit a
 * bar in memory and mostly compare the command ids left on it. The last test covers combo places
 * and command texts.
 */
#include "forms/framework/bars/custtoolbarmodel.h"
#include "forms/framework/bars/toolbarstate.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "script/slarchive.h"

#include "base/core/pvfailure.h"

#include <gtest/gtest.h>

namespace {

constexpr PVUInt32 kBarId = 0xE800;
constexpr std::u16string_view kSection = u"Form Bars";

// Reduces a bar to its command ids, separators included, so that whole bars can be compared as
// short lists.
std::vector<PVInt32> commands(const CCustToolBarModel& model) {
  std::vector<PVInt32> ids;
  for (const LarkToolBarButton& button : model.Buttons()) ids.push_back(button.command);
  return ids;
}

// The registry is declared first because the profile is built from it, and members are constructed
// in declaration order.
struct ProfileTest : testing::Test {
  PVRegistry registry{"/nonexistent/bars-registry"};
  PVAppProfile profile{registry, u"Quenta"};
};

// One button gives 4 + 20 = 24 bytes: the count, image 7, command 0x1234, state 0x05 (enabled 4
// and checked 1), style 0x02, two reserved zeros, data and string. The string of -1 shows that
// negative values survive the unsigned round trip.
TEST(ToolBarStateBlock, RecordsAreTwentyBytesLittleEndian) {
  LarkToolBarButton button = LarkCommandButton(0x1234, 7);
  button.state = larktb::kEnabled | larktb::kChecked;
  button.style = larktb::kCheck;
  button.data = 0xA1B2C3D4;
  button.string = -1;
  const std::vector<PVUInt8> block = LarkEncodeToolBarState(std::vector{button});
  const std::vector<PVUInt8> expected{1, 0, 0, 0,  7, 0, 0, 0,  0x34, 0x12, 0, 0,  0x05, 0x02, 0, 0,
                                      0xD4, 0xC3, 0xB2, 0xA1,  0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(block, expected);
  EXPECT_EQ(LarkDecodeToolBarState(block), std::vector{button});
}

// Two buttons make 44 bytes. With 43, only (43 - 4) / 20 = 1 whole record is left for a count of
// 2, and 3 bytes cannot even hold the count. The 0x80 in byte 3 makes the count negative. A count
// of 0 is valid and gives an empty bar, not a refusal.
TEST(ToolBarStateBlock, ShortOrNegativeBlocksAreRefused) {
  std::vector<PVUInt8> block = LarkEncodeToolBarState(std::vector{LarkSeparatorButton(), LarkCommandButton(5, 0)});
  EXPECT_FALSE(LarkDecodeToolBarState(std::span(block).first(block.size() - 1)));
  EXPECT_FALSE(LarkDecodeToolBarState(std::span(block).first(3)));
  block[3] = 0x80;
  EXPECT_FALSE(LarkDecodeToolBarState(block));
  EXPECT_EQ(LarkDecodeToolBarState(std::vector<PVUInt8>{0, 0, 0, 0}), std::vector<LarkToolBarButton>{});
}

// Only the low 16 bits of the id name the entry. Three buttons take 4 + 3 * 20 = 64 bytes. The
// second model starts with five buttons to show that restoring replaces the list and does not
// merge into it.
TEST_F(ProfileTest, ABarSavesUnderItsIdAndRestoresExactlyItsButtons) {
  EXPECT_EQ(LarkToolBarStateEntry(kBarId), u"ToolBar State(0xE800)");
  EXPECT_EQ(LarkToolBarStateEntry(0x1E801), u"ToolBar State(0xE801)");
  CCustToolBarModel saved;
  const std::vector<PVInt32> three{101, 0, 102};
  saved.LoadButtons(200, three);
  saved.SaveState(profile, kSection, kBarId);
  const std::optional<PVRegistry::Binary> value =
      registry.GetBinary(profile.SectionKey(kSection), u"ToolBar State(0xE800)");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->size(), 64u);

  CCustToolBarModel restored;
  const std::vector<PVInt32> five{1, 2, 3, 4, 5};
  restored.LoadButtons(200, five);
  EXPECT_TRUE(restored.RestoreState(profile, kSection, kBarId, true));
  EXPECT_EQ(commands(restored), three);
  EXPECT_EQ(restored.StateKey(), kSection);
  // The default set is still the loaded one.
  EXPECT_EQ(restored.DefaultSet().size(), 5u);
}

// The damaged value claims 9 buttons but has a single byte after the count. The state key stays
// empty because remember is false.
TEST_F(ProfileTest, MissingOrDamagedValuesLeaveTheButtons) {
  CCustToolBarModel model;
  const std::vector<PVInt32> ids{1, 2};
  model.LoadButtons(0, ids);
  EXPECT_FALSE(model.RestoreState(profile, kSection, kBarId, false));
  registry.SetBinary(profile.SectionKey(kSection), LarkToolBarStateEntry(kBarId), {9, 0, 0, 0, 1});
  EXPECT_FALSE(model.RestoreState(profile, kSection, kBarId, false));
  EXPECT_EQ(commands(model), ids);
  EXPECT_TRUE(model.StateKey().empty());
}

// RestoreState is called here for the width it reads; no block was saved, so its result is not
// looked at.
TEST_F(ProfileTest, TheSeparatorWidthOfTheSectionAppliesToPlainSeparators) {
  CCustToolBarModel model;
  const std::vector<PVInt32> ids{1, 0, 2};
  model.LoadButtons(0, ids);
  model.RestoreState(profile, kSection, kBarId, false);
  EXPECT_EQ(model.SeparatorWidth(), -1);
  model.ApplySeparatorWidth();
  EXPECT_EQ(LarkSeparatorWidth(model.Buttons()[1]), larktb::kPlainSeparatorWidth);

  profile.WriteInt(kSection, u"Separator Width", 12);
  model.RestoreState(profile, kSection, kBarId, false);
  // Taken at the next change, not before.
  EXPECT_EQ(LarkSeparatorWidth(model.Buttons()[1]), larktb::kPlainSeparatorWidth);
  model.ApplySeparatorWidth();
  EXPECT_EQ(LarkSeparatorWidth(model.Buttons()[1]), 12);
  EXPECT_TRUE(model.Buttons()[1].IsSeparator());
  EXPECT_FALSE(model.Buttons()[0].IsSeparator());
}

// The two-byte size holds the block's length, 4 + 2 * 20 = 44. Cutting the last byte leaves that
// size promising more than follows.
TEST(ToolBarStateArchive, SizeThenBlockAndDamageRaises) {
  CSLArchiveWriter writer;
  LarkWriteToolBarState(writer, std::vector{LarkCommandButton(3, 0), LarkSeparatorButton()});
  ASSERT_EQ(writer.Bytes().size(), 2u + 44u);
  EXPECT_EQ(writer.Bytes()[0], 44);
  CSLArchiveReader reader(writer.Bytes());
  EXPECT_EQ(LarkReadToolBarState(reader).size(), 2u);
  EXPECT_TRUE(reader.AtEnd());

  std::vector<PVUInt8> cut(writer.Bytes().begin(), writer.Bytes().end() - 1);
  CSLArchiveReader shortReader(cut);
  bool raised = false;
  try {
    LarkReadToolBarState(shortReader);
  } catch (Failure* failure) {
    raised = true;
    pvDiscardFailure(failure);
  }
  EXPECT_TRUE(raised);
}

// The removal before BeginAdjust makes the snapshot {0, 2, 3} differ from the default set {1, 0,
// 2, 3}, so the two kinds of reset can be told apart.
TEST(CustToolBarModel, ResetGivesTheDefaultSetWithControlElseTheStartingSet) {
  CCustToolBarModel model;
  const std::vector<PVInt32> loaded{1, 0, 2, 3};
  model.LoadButtons(0, loaded);
  model.Remove(0);
  model.BeginAdjust();
  const std::vector<PVInt32> atStart = commands(model);
  model.Remove(0);
  model.Move(0, 1);
  model.Reset(false);
  EXPECT_EQ(commands(model), atStart);
  model.Reset(true);
  EXPECT_EQ(commands(model), loaded);
  model.EndAdjust();
  EXPECT_FALSE(model.IsAdjusting());
}

// Image numbers skip separators: commands 1, 2 and 3 carry images 0, 1 and 2. A move past either
// end is refused and changes nothing, while an insert index of 99 appends.
TEST(CustToolBarModel, TheDialogsListsAndMoves) {
  CCustToolBarModel model;
  const std::vector<PVInt32> loaded{1, 0, 2, 3};
  model.LoadButtons(0, loaded);
  model.Remove(2);
  const std::vector<LarkToolBarButton> available = model.AvailableButtons();
  ASSERT_EQ(available.size(), 2u);
  EXPECT_TRUE(available[0].IsSeparator());
  EXPECT_EQ(available[1].command, 2);
  EXPECT_EQ(available[1].image, 1);
  model.Insert(0, available[1]);
  EXPECT_EQ(commands(model), (std::vector<PVInt32>{2, 1, 0, 3}));
  EXPECT_FALSE(model.Move(0, -1));
  EXPECT_FALSE(model.Move(3, 1));
  EXPECT_TRUE(model.Move(3, -1));
  EXPECT_EQ(commands(model), (std::vector<PVInt32>{2, 1, 3, 0}));
  model.Insert(99, LarkSeparatorButton());
  EXPECT_EQ(model.Buttons().size(), 5u);
}

// The separator's id 0 appears in neither list. The shown ids follow the bar's order, so command 2
// put back at index 1 comes between 1 and 3.
TEST(CustToolBarModel, RemovedButtonsHideTheirControls) {
  CCustToolBarModel model;
  const std::vector<PVInt32> loaded{1, 0, 2, 3};
  model.LoadButtons(0, loaded);
  model.Remove(2);
  CCustToolBarModel::ChildPlaces places = model.PlaceChildren();
  EXPECT_EQ(places.shown, (std::vector<PVInt32>{1, 3}));
  EXPECT_EQ(places.hidden, std::vector<PVInt32>{2});
  model.Insert(1, LarkCommandButton(2, 1));
  places = model.PlaceChildren();
  EXPECT_EQ(places.shown, (std::vector<PVInt32>{1, 2, 3}));
  EXPECT_TRUE(places.hidden.empty());
}

// Integer division gives 23 + 21 / 2 = 33. With no button shown the separator alone counts, so
// command 3 is at position 1; with 2 and 3 shown it is at 3.
TEST(CoolComboBarPlaces, WidthPositionAndTitles) {
  EXPECT_EQ(LarkComboWidth(23), 33);
  EXPECT_EQ(LarkComboWidth(2), 2);
  const std::vector<LarkToolBarButton> bar{LarkCommandButton(1, 0), LarkSeparatorButton(), LarkCommandButton(2, 1),
                                           LarkCommandButton(3, 2)};
  const auto none = [](PVInt32) { return false; };
  EXPECT_EQ(LarkButtonPosition(std::span(bar), 3, none), 1);
  EXPECT_EQ(LarkButtonPosition(std::span(bar), 9, none), -1);
  EXPECT_EQ(LarkButtonPosition(std::span(bar), 3, [](PVInt32 id) { return id == 2 || id == 3; }), 3);
  EXPECT_EQ(LarkCommandTitle("Font colour\nColour of the text"), "Colour of the text");
  EXPECT_EQ(LarkCommandTitle("Colour"), "Colour");
  EXPECT_EQ(LarkCustomizeText("a\nTip\nLong name"), "Long name");
  EXPECT_EQ(LarkCustomizeText("a\nTip"), "Tip");
  EXPECT_EQ(LarkCustomizeText("a"), "");
}

}  // namespace
