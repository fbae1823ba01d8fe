/*
 * Pins down the tables and rules behind the toolbars: which buttons a built-in bar has, where it
 * docks at first, how wide a row becomes and how menu items turn into buttons. Further tests fill
 * bars in the command bar model, join one set of bars to another, read a list of bitmap strips
 * from disk and choose the image and tip of a control. No fixture is shared; a test builds its own
 * model or reads the program's resources. Positions of bars and controls in the model count from
 * 1, and a 0 in a list of commands is a separator.
 */
#include "base/core/pvmessages.h"
#include "cmdbars/pvbarfaces.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvtoolbars.h"
#include "resources/pvmenuresource.h"
#include "resources/pvtoolbarbitmaps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace pvtoolbars;

// DefaultDockPlace takes a bar's name, so the tests turn the message number into its text first.
std::u16string nameOf(int message) { return pvLoadMessage(static_cast<PVUInt16>(message)); }

TEST(Toolbars, DefaultDefinitionsHaveTheirButtonCounts) {
  ASSERT_EQ(DefaultToolbars().size(), 10u);
  const std::pair<int, std::size_t> counts[] = {{7100, 27}, {7101, 8},  {7102, 4},  {7103, 23}, {7104, 4},
                                                {7105, 6},  {7112, 9},  {7113, 62}, {7114, 38}, {7115, 7}};
  for (const auto& [message, count] : counts) {
    // A missing definition has to end the test here, because the next line dereferences the
    // pointer.
    ASSERT_NE(FindDefinition(message), nullptr) << message;
    EXPECT_EQ(FindDefinition(message)->buttons.size(), count) << message;
  }
  EXPECT_EQ(FindDefinition(7113)->buttons.front(), 22038);
  EXPECT_EQ(FindDefinition(7114)->buttons.back(), 22037);
  EXPECT_TRUE(FindDefinition(7113)->dockBottom);
  // A bar can have a default docking place without having a definition: 7106 has none, yet the
  // next test expects it docked in row 7.
  EXPECT_EQ(FindDefinition(7106), nullptr);
  EXPECT_EQ(AssumedButtons(7108), (std::vector<int>{10051, 10049}));
  EXPECT_TRUE(AssumedButtons(7099).empty());
  for (int message : CustomizeResetOrder()) EXPECT_NE(FindDefinition(message), nullptr) << message;
}

TEST(Toolbars, FirstStartShowsOnlyTheStandardAndFormattingBars) {
  struct Case {
    int message;
    bool bottom;
    int row;
  };
  // Top and bottom rows are numbered apart, so row 1 occurs twice: 7100 at the top and 7113 at the
  // bottom. The listed rows may have gaps, as from 3 to 7.
  const Case docked[] = {{7100, false, 1}, {7101, false, 2}, {7102, false, 3},  {7106, false, 7},
                         {7108, false, 8}, {7112, false, 12}, {7115, false, 13}, {7107, true, 0},
                         {7113, true, 1},  {7114, true, 2}};
  for (const Case& c : docked) {
    const DockPlace place = DefaultDockPlace(nameOf(c.message));
    EXPECT_TRUE(place.docked) << c.message;
    EXPECT_EQ(place.bottom, c.bottom) << c.message;
    EXPECT_EQ(place.row, c.row) << c.message;
    EXPECT_EQ(place.visible, c.message == 7100 || c.message == 7101) << c.message;
  }
  // A name that belongs to no known bar still gives an answer, one that is neither docked nor
  // visible; an empty name is not docked either.
  const DockPlace stranger = DefaultDockPlace(u"My own bar");
  EXPECT_FALSE(stranger.docked);
  EXPECT_FALSE(stranger.visible);
  EXPECT_FALSE(DefaultDockPlace(u"").docked);
}

TEST(Toolbars, RowWidthsCountSeparatorsAndWideControls) {
  EXPECT_EQ(RowWidth({}), 0);
  // A command without a width of its own counts 18 and the 0 counts 8, which makes 44.
  EXPECT_EQ(RowWidth({57600, 0, 57601}), 18 + 8 + 18);
  // 20417 (100), two separators and five buttons.
  EXPECT_EQ(RowWidth(FindDefinition(7101)->buttons), 100 + 2 * 8 + 5 * 18);
  // A wide control counts its own width instead of the 18 of a button, so these three make 477.
  EXPECT_EQ(RowWidth({20419, 20834, 27025}), 145 + 222 + 110);
}

TEST(Toolbars, MenuBarButtonsFollowTheTopLevelItems) {
  const auto menu = pvLoadMenuResource(128);
  ASSERT_TRUE(menu);
  // In this mode the result has one button for each top-level item. Ids count up from 0x80000001
  // while positions count from 0, so the item at index 2 has id 0x80000003 and position 2.
  const std::vector<MenuButton> own = TopLevelButtons(*menu, 128, true, u"&Tools");
  ASSERT_EQ(own.size(), menu->size());
  EXPECT_EQ(own[0].id, 0x80000001u);
  EXPECT_EQ(own[2].id, 0x80000003u);
  EXPECT_EQ(own[2].position, 2);
  EXPECT_EQ(own[0].style, 0x10000000u);
  EXPECT_EQ(own[0].text, (*menu)[0].text);

  // The predecessor's mode stops at the item with the stop text.
  const std::vector<MenuButton> older = TopLevelButtons(*menu, 128, false, (*menu)[2].text);
  // The stop text is that of the item at index 2, which is itself left out, so indexes 0 and 1
  // remain.
  EXPECT_EQ(older.size(), 2u);

  EXPECT_EQ(MenuCommandLabel(*menu, 57600), u"New...");  // mnemonic and accelerator left out
  EXPECT_EQ(MenuCommandLabel(*menu, 30017), u"Full Screen");
  // An id without a label in the menu gives an empty text.
  EXPECT_EQ(MenuCommandLabel(*menu, 1), u"");

  const std::vector<MenuButton> map = MenuButtonMap(own);
  // The menu's own buttons come first, then 256 more. With n own buttons, index n holds 0x88000001
  // and index n + 127 holds 0x88000080, which spans 128 ids; the last entry, at n + 255, holds
  // 0x48000080.
  ASSERT_EQ(map.size(), own.size() + 256);
  EXPECT_EQ(map[own.size()].id, 0x88000001u);
  EXPECT_EQ(map[own.size()].text, u"Custom");
  EXPECT_EQ(map[own.size() + 127].id, 0x88000080u);
  EXPECT_EQ(map.back().id, 0x48000080u);
}

TEST(Toolbars, BarsAreFilledWithControlsOfTheirKindAndGroups) {
  PVCmdBars bars;
  PVCmdBar& bar = bars.AddBar(u"Forms", true);
  // A 0 makes no control but sets the group flag of the control after it. Seven entries therefore
  // give four controls, and the two zeros before 20834 begin one group, not two.
  FillBar(bar, {27011, 0, 20417, 27025, 0, 0, 20834});
  ASSERT_EQ(bar.Controls().Count(), 4);
  const std::pair<PVCBControl::Type, bool> expected[] = {
      {PVCBControl::kButton, false}, {PVCBControl::kComboBox, true}, {PVCBControl::kEdit, false},
      {PVCBControl::kComboBox, true}};
  for (int i = 1; i <= 4; ++i) {
    // Item counts from 1 and the array from 0, hence i - 1.
    EXPECT_EQ(bar.Controls().Item(i)->GetType(), expected[i - 1].first) << i;
    EXPECT_EQ(bar.Controls().Item(i)->GetBeginGroup(), expected[i - 1].second) << i;
  }
}

TEST(Toolbars, TheProgramsOwnFileBarsJoinTheBuiltInSetAllBuiltIn) {
  // The file gets a bar the frame already has, a menu bar, a built-in bar of its own and one that
  // is not built in, so each outcome of the join has an example.
  PVCmdBars frame, file;
  PVCmdBar& standard = frame.AddBar(u"Standard", true);
  FillBar(standard, {57600, 57601});
  file.AddBar(u"Standard", true).Controls().AddControl(PVCBControl::kButton, 57603);
  file.AddBar(PVCmdBar::kMenuBarName, true);
  PVCmdBar& html = file.AddBar(u"HTML", true);
  PVCBControl* para = html.Controls().AddControl(PVCBControl::kButton, 20341);
  // These two settings show what the join keeps and what it changes: the face 0x2A is still there
  // afterwards, while the control has become built in.
  para->SetFaceId(0x2A);
  para->SetBuiltIn(false);
  html.Controls().AddControl(PVCBControl::kButton, 20342)->SetBeginGroup(true);
  PVCBControl* menu = html.Controls().AddControl(PVCBControl::kPopup, 0x88000001);
  menu->SetCaption(PVCBText::Of(u"&Insert"));
  PVCBControl* sub = menu->GetChildren().AddPopup(PVCBControl::kSubMenu, 0);
  sub->SetCaption(PVCBText::Of(u"abc"));
  sub->GetChildren().AddPopup(PVCBControl::kMenuItem, 20341);
  file.AddBar(u"Forms", false);

  EXPECT_EQ(AddShippedBars(frame, file), std::vector<std::u16string>{u"HTML"});
  // Runs after the join so that the controls of the joined bar are in the set by then.
  GiveBuiltInUids(frame);
  EXPECT_EQ(standard.Controls().Count(), 2);  // the frame's own controls stay
  EXPECT_EQ(standard.Controls().Item(2)->GetUid(), 57601u);
  EXPECT_EQ(frame.FindBar(PVCmdBar::kMenuBarName), nullptr);
  EXPECT_EQ(frame.FindBar(u"Forms"), nullptr);  // the author's bars are not the program's
  const PVCmdBar* joined = frame.FindBar(u"HTML");
  ASSERT_NE(joined, nullptr);
  EXPECT_TRUE(joined->IsBuiltIn());
  ASSERT_EQ(joined->Controls().Count(), 3);
  EXPECT_TRUE(joined->Controls().Item(1)->IsBuiltIn());
  EXPECT_EQ(joined->Controls().Item(1)->GetUid(), 20341u);
  EXPECT_EQ(joined->Controls().Item(1)->GetFaceId(), 0x2A);
  EXPECT_TRUE(joined->Controls().Item(2)->GetBeginGroup());
  // A pop-up comes with its caption and items; a submenu's PVUID comes from its caption.
  const PVCBControl& menuCopy = *joined->Controls().Item(3);
  EXPECT_EQ(menuCopy.GetCaption(), PVCBText::Of(u"&Insert"));
  EXPECT_EQ(menuCopy.GetUid(), 0x88000001u);
  // The submenu is reached through this pointer, so a null has to end the test first.
  ASSERT_NE(menuCopy.FindChildren(), nullptr);
  const PVCBControl& subCopy = *menuCopy.FindChildren()->Item(1);
  EXPECT_EQ(subCopy.GetUid(), 0xFFFF005Fu);
  EXPECT_EQ(subCopy.FindChildren()->Item(1)->GetPopupKind(), PVCBControl::kMenuItem);
}

TEST(ToolbarBitmaps, ResourcesNameAStripForEveryCommandOfTheVisibleBars) {
  const PVToolbarBitmap* standard = pvFindToolbarBitmap(144);
  ASSERT_NE(standard, nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(standard->path));
  EXPECT_EQ(standard->commands.front(), 57600);
  const PVToolbarBitmap* table = pvFindToolbarBitmap(150);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(std::filesystem::is_regular_file(table->path));
  EXPECT_EQ(table->commands.size(), 17u);  // the Table bar's, after Insert Table of the Standard strip
  EXPECT_EQ(pvFindToolbarBitmap(160), nullptr);

  const std::string bad = std::filesystem::temp_directory_path().string() + "/qn_bad_toolbars.txt";
  std::ofstream(bad) << "# strips\nBITMAP 144 a.bmp 1 2\nBITMAP 145 b.bmp\n";
  // The one entry put in beforehand tells a list left alone after a failure from one that was
  // cleared.
  std::vector<PVToolbarBitmap> read{PVToolbarBitmap{}};
  std::string error;
  EXPECT_FALSE(pvReadToolbarBitmaps(bad, read, &error));
  EXPECT_NE(error.find(":3:"), std::string::npos);
  EXPECT_EQ(read.size(), 1u);  // what was there stays
  std::ofstream(bad) << "BITMAP 7 strips/a.bmp 5 6\n";
  ASSERT_TRUE(pvReadToolbarBitmaps(bad, read));
  // A successful read replaces the list: one entry was there and one was read, and the size is 1,
  // not 2.
  ASSERT_EQ(read.size(), 1u);
  // A relative path in the list is taken from the folder of the list file, not from the working
  // directory.
  EXPECT_EQ(read[0].path, std::filesystem::temp_directory_path().string() + "/strips/a.bmp");
  EXPECT_EQ(read[0].commands, (std::vector<int>{5, 6}));
  std::filesystem::remove(bad);
  // A file that does not exist counts as a failure, not as an empty list.
  EXPECT_FALSE(pvReadToolbarBitmaps(bad, read, &error));
}

TEST(BarFaces, ImagesAndTipsComeFromTheControl) {
  PVCmdBar bar(nullptr, u"Standard", true);
  PVCBControl* plain = bar.AddControl(PVCBControl::kButton, 57600);
  PVCBControl* faced = bar.AddControl(PVCBControl::kButton, 57601);
  faced->SetFaceId(1325);
  PVCBControl* faceless = bar.AddControl(PVCBControl::kButton, 57603);
  faceless->SetFaceId(0);

  EXPECT_EQ(pvMenuEntryImageId(20000, nullptr), 20000);
  EXPECT_EQ(pvMenuEntryImageId(20000, faced), 1325);  // the control's image wins over the entry's command
  EXPECT_EQ(pvMenuEntryImageId(57600, plain), 57600);
  EXPECT_EQ(pvButtonImageId(57603, faceless), 57603);  // 0 is no image: the command's own
  EXPECT_EQ(pvButtonImageId(57601, faced), 1325);

  // The tip has three cases: with none set on the control the command's text is used, a text of
  // its own wins over that, and an empty or null text that was set on purpose means no tip at all.
  EXPECT_EQ(pvButtonToolTip(plain, u"New"), u"New");
  plain->SetToolTipText(PVCBText::Of(u"Start afresh"));
  EXPECT_EQ(pvButtonToolTip(plain, u"New"), u"Start afresh");
  plain->SetToolTipText(PVCBText::Of(u""));
  EXPECT_EQ(pvButtonToolTip(plain, u"New"), std::nullopt);
  plain->SetToolTipText(PVCBText::Null());
  EXPECT_EQ(pvButtonToolTip(plain, u"New"), std::nullopt);
}

TEST(CmdBarModel, ControlsKeepOneBasedPositions) {
  PVCmdBars bars;
  PVCmdBar& bar = bars.AddBar(u"Standard", true);
  // Adding a name that exists returns the existing bar, even though the built-in flag differs.
  EXPECT_EQ(&bars.AddBar(u"Standard", false), &bar);
  bar.AddControl(PVCBControl::kButton, 1);
  bar.AddControl(PVCBControl::kButton, 3);
  // The third argument is the wanted position. Position 2 puts this control between 1 and 3; the 9
  // below lies past the end and appends.
  bar.AddControl(PVCBControl::kButton, 2, 2);
  bar.AddControl(PVCBControl::kButton, 4, 9);
  std::vector<int> ids;
  for (int i = 1; i <= bar.Controls().Count(); ++i) ids.push_back(bar.Controls().Item(i)->GetId());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(bar.Controls().Item(0), nullptr);
  EXPECT_EQ(bar.Controls().Item(5), nullptr);
  EXPECT_TRUE(bar.DeleteControl(bar.Controls().FindById(2)));
  EXPECT_FALSE(bar.DeleteControl(nullptr));

  bars.AddBar(u"Alpha", false);
  EXPECT_EQ(bars.BarAt(1)->GetName(), u"Alpha");  // name order
  // Standard was at position 1 until Alpha was added and is now at 2, so a position is not a
  // lasting handle to a bar.
  EXPECT_EQ(bars.BarAt(bars.Count()), &bar);
  EXPECT_EQ(bars.BarAt(0), nullptr);
  // A control reaches its bar in two steps: its parent is the collection, whose owner is the bar.
  EXPECT_EQ(bars.FindControl(3)->GetParent()->GetOwner(), &bar);
}

TEST(Toolbars, TheCustomControlsTakeTheWidthsOfTheirSizePairs) {
  // RowWidth counts this command as 100, as the test of row widths shows, so the two widths cannot
  // stand in for each other.
  EXPECT_EQ(pvtoolbars::ControlWidth(20417), 145);
  EXPECT_EQ(pvtoolbars::ControlWidth(20419), 145);
  EXPECT_EQ(pvtoolbars::ControlWidth(20834), 222);
  EXPECT_EQ(pvtoolbars::ControlWidth(27025), 110);
  // 0 says that the command has no width of its own.
  EXPECT_EQ(pvtoolbars::ControlWidth(57600), 0);
}

}  // namespace
