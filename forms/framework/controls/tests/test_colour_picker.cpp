/*
 * Drives the colour picker through presses, keys and its colour dialog, and checks the popup's
 * contents, the notifications and the look of its face. The fixture joins a picker to a fake combo
 * window and a fake dialog. A typical test opens the popup with a click on the arrow, makes an
 * item hot, confirms it with Return and reads the owner's records. The dialog returns a prepared
 * result at once, so More Colors can be tested without user input.
 */
#include "forms/framework/controls/colourpicker.h"
#include "forms/framework/controls/tests/coolfakes.h"

#include <gtest/gtest.h>

namespace {

struct FakeColourDialog : ICoolColourDialog {
  // Set by the test before the choice. A missing colour means no colour was chosen; the second
  // member tells a failure from a cancel.
  Result result;
  PVUInt32 initial = 0;
  CoolCustomColours* custom = nullptr;
  std::vector<std::u16string> failures;
  Result Run(PVUInt32 start, CoolCustomColours* colours) override {
    initial = start;
    custom = colours;
    return result;
  }
  void ShowFailure(const std::u16string& text) override { failures.push_back(text); }
};

struct PickerFixture : ::testing::Test {
  // Declared before the picker, as is the dialog: members are destroyed in reverse order, so both
  // outlive the picker that refers to them.
  FakeComboWindow window;
  FakeColourDialog dialog;
  CColourPicker picker;
  void SetUp() override {
    picker.Attach(window);
    picker.SetColourDialog(&dialog);
  }
  // Expects a closed popup, because a click on the arrow with one open closes it. The release
  // belongs to the opening click and leaves the popup open.
  CColourPickerPopup& Open() {
    picker.OnLButtonDown(picker.ArrowRect().Center());
    picker.OnLButtonUp(picker.ArrowRect().Center());
    EXPECT_NE(picker.ColourPopup(), nullptr);
    return *picker.ColourPopup();
  }
  void Choose(CColourPickerPopup& popup, int item) {
    // Return chooses the hot item: a cell index, CCI_DEFAULT for Automatic or CCI_EXTRA for More
    // Colors. The choice closes the dropped popup, so its reference is dead afterwards and another
    // choice needs a new Open.
    popup.SetHot(item);
    popup.OnKeyDown(CCoolComboPopup::kKeyReturn);
  }
};

TEST(ColourTable, HoldsTheFortyStandardColours) {
  const auto table = CoolStandardColours();
  ASSERT_EQ(table.size(), 40u);
  EXPECT_EQ(table[1].name, u"Brown");
  EXPECT_EQ(table[1].crColour, CoolRGB(165, 42, 0));
  // The trailing space is part of the stored name and the comparison is exact.
  EXPECT_EQ(table[35].name, u"Light green ");
  EXPECT_EQ(table[39].crColour, 0xFFFFFFu);
}

TEST_F(PickerFixture, TheDefaultPopupHasFiveRowsOfEightAutomaticAndMoreColours) {
  CColourPickerPopup& popup = Open();
  EXPECT_EQ(popup.GetCount(), 40);
  // 40 cells in 8 columns: (40 + 7) / 8 = 5.
  EXPECT_EQ(popup.GetRows(), 5);
  EXPECT_EQ(popup.GetColumns(), 8);
  EXPECT_EQ(popup.GetDefaultText(), u"Automatic");
  EXPECT_EQ(popup.GetExtraItems(), std::vector<std::u16string>{u"More Colors..."});
  EXPECT_TRUE(popup.IsTearOffAllowed());
  EXPECT_EQ(popup.GetTitle(), u"Choose Color");
  EXPECT_EQ(popup.GetToolTips().at(9), u"Orange");
  EXPECT_EQ(popup.GetCellSize(), (LarkSize{18, 18}));
}

TEST_F(PickerFixture, TheColourSelectsItsItem) {
  struct Case {
    PVUInt32 colour;
    int selected;
  };
  // A colour outside the table selects More Colors, no colour selects Automatic, and a table
  // colour selects its cell.
  for (const Case& c : {Case{CoolRGB(1, 2, 3), CCI_EXTRA}, Case{kCoolNoColour, CCI_DEFAULT}, Case{CoolRGB(255, 0, 0), 16}}) {
    picker.SetColour(c.colour);
    EXPECT_EQ(Open().GetSelection(), c.selected) << c.colour;
    // Without this the next Open would close the popup instead of making a new one.
    picker.ClosePopup();
  }
  // An open popup follows the picker's colour.
  CColourPickerPopup& popup = Open();
  picker.SetColour(CoolRGB(0, 0, 255));
  EXPECT_EQ(popup.GetSelection(), 13);
  EXPECT_EQ(popup.GetColour(), CoolRGB(0, 0, 255));
}

TEST_F(PickerFixture, OneSelectPerChoiceAndAutomaticSendsMinusOne) {
  CColourPickerPopup& popup = Open();
  window.owner.records.clear();
  Choose(popup, 9);
  ASSERT_EQ(window.owner.Count(CCN_SELECT), 1);
  // The value sent is the colour itself, not the cell index 9.
  EXPECT_EQ(window.owner.ValueOf(CCN_SELECT), PVInt32(CoolRGB(255, 104, 32)));
  EXPECT_EQ(picker.GetColour(), CoolRGB(255, 104, 32));
  EXPECT_EQ(picker.GetLastColour(), CoolRGB(255, 104, 32));
  window.owner.records.clear();
  Choose(Open(), CCI_DEFAULT);
  ASSERT_EQ(window.owner.Count(CCN_SELDEFAULT), 1);
  EXPECT_EQ(window.owner.ValueOf(CCN_SELDEFAULT), -1);
  EXPECT_EQ(picker.GetColour(), kCoolNoColour);
}

TEST_F(PickerFixture, MoreColorsRunsTheDialogWithTheOwnersCustomColours) {
  CoolCustomColours custom{};
  // The owner hands over its custom colours as an address inside the integer reply, so the block
  // has to live until the dialog has returned.
  window.owner.replies[CPN_CUSTOMCOLOURS] = reinterpret_cast<std::intptr_t>(&custom);
  dialog.result.colour = CoolRGB(10, 20, 30);
  Choose(Open(), CCI_EXTRA);
  // The picker has no colour yet, so the dialog begins at the fixed start colour.
  EXPECT_EQ(dialog.initial, CColourPickerPopup::kDialogStartColour);
  // The same address shows that the dialog works on the owner's block and not on a copy.
  EXPECT_EQ(dialog.custom, &custom);
  EXPECT_EQ(window.owner.Count(CCN_SELECT), 1);
  EXPECT_EQ(picker.GetColour(), CoolRGB(10, 20, 30));
  // The next dialog starts at the colour.
  Choose(Open(), CCI_EXTRA);
  EXPECT_EQ(dialog.initial, CoolRGB(10, 20, 30));
}

TEST_F(PickerFixture, CancelOfTheDialogSendsNothingAndAFailureIsShown) {
  // Cancel has to come first: the failure list is not cleared between passes, so it holds 0
  // entries after the cancel and 1 after the failure.
  for (const bool failed : {false, true}) {
    window.owner.records.clear();
    dialog.result = {std::nullopt, failed};
    Choose(Open(), CCI_EXTRA);
    EXPECT_EQ(window.owner.Count(CCN_SELECT), 0);
    EXPECT_EQ(window.owner.Count(CCN_SELDEFAULT), 0);
    EXPECT_EQ(dialog.failures.size(), failed ? 1u : 0u);
    EXPECT_EQ(picker.Popup(), nullptr);
  }
  EXPECT_EQ(dialog.failures.front(), u"Unable to display colour chooser dialog");
}

TEST_F(PickerFixture, FaceOutlineRuleAndNoColour) {
  const PVUInt32 face = CoolRGB(236, 233, 216);
  struct Case {
    PVUInt32 colour;
    bool outline;
  };
  // The outline appears when the colour is hard to tell from the face. The second case differs by
  // 4 in blue only, the first by 4, 7 and 24.
  for (const Case& c : {Case{CoolRGB(240, 240, 240), false}, Case{CoolRGB(236, 233, 220), true}}) {
    picker.SetColour(c.colour);
    const CoolColourFace look = picker.FaceLook(face, false);
    EXPECT_EQ(look.outline, c.outline) << CoolColourDistance(c.colour, face);
    EXPECT_FALSE(look.dimmed);
  }
  // The sum of the squared differences: 16 + 49 + 576 = 641, too far apart for an outline.
  EXPECT_EQ(CoolColourDistance(CoolRGB(240, 240, 240), face), 641u);
  picker.SetColour(kCoolNoColour);
  const CoolColourFace none = picker.FaceLook(face, false);
  EXPECT_TRUE(none.dimmed && none.outline);
  EXPECT_EQ(none.fill, face);
  // With the second argument true the etched look replaces the outline, even though there is no
  // colour.
  EXPECT_TRUE(picker.FaceLook(face, true).etched);
  EXPECT_FALSE(picker.FaceLook(face, true).outline);
}

TEST_F(PickerFixture, LastColourModeReappliesTheLastChoiceOnTheBody) {
  picker.m_bLastColourMode = true;
  Choose(Open(), 3);
  // Drops the records of the choice itself, so the single record checked below comes from the
  // click on the body, which opens no popup.
  window.owner.records.clear();
  picker.OnLButtonDown(picker.BodyRect().Center());
  picker.OnLButtonUp(picker.BodyRect().Center());
  ASSERT_EQ(window.owner.records.size(), 1u);
  EXPECT_EQ(window.owner.ValueOf(CCN_SELECT), PVInt32(CoolRGB(0, 128, 0)));
}

}  // namespace
