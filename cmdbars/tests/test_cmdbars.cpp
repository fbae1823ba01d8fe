/*
 * Checks how a set of command bars merges with its parent's, which bars may be renamed or deleted,
 * and where added bars float. The bars are attached to windows that only record what they are
 * told, so a test reads a bar's effect on its window from plain fields. The fixture installs a
 * headless user interface around each test, and the merge test counts the messages it collected.
 */
#include "cmdbars/pvcmdbarmodel.h"

#include "platform/ui/pvheadlessui.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts out shown, untitled and not deleted, so a changed field proves that a bar called the
// window.
class TitledWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  void OnTitleChanged(const std::u16string& text) override { title = text; }
  void OnBarDeleted() override { deleted = true; }
  bool shown = true;
  std::u16string title;
  bool deleted = false;
};

std::vector<std::u16string> namesOf(const PVCmdBars& set) {
  std::vector<std::u16string> names;
  for (const auto& [name, bar] : set.Bars()) names.push_back(name);
  return names;
}

class CmdBarsTest : public ::testing::Test {
protected:
  void SetUp() override { pvSetUserInterface(&ui); }
  void TearDown() override { pvSetUserInterface(nullptr); }
  PVHeadlessUserInterface ui{false};
};

}  // namespace

TEST_F(CmdBarsTest, ASetReadFromItsFileJoinsItsParentsBars) {
  TitledWindow standardWindow;
  TitledWindow hiddenWindow;
  // Must be set before the merge: the Hidden bar that the set gains from its parent is expected to
  // come out invisible.
  hiddenWindow.shown = false;
  PVCmdBars parent;
  PVCmdBar& standard = parent.AddBar(u"Standard", true);
  standard.AttachWindow(&standardWindow);
  standard.Controls().AddControl(PVCBControl::kButton, 57600)->SetUid(57600);
  parent.AddBar(u"Hidden", true).AttachWindow(&hiddenWindow);

  PVCmdBars set(&parent);
  set.AddBar(u"Standard", false);   // a user bar named like the parent's
  set.AddBar(u"Retired", true);     // a built-in bar the parent no longer has
  set.AddBar(u"Mine", false);       // the author's own
  set.MergeFromParent();

  // Bars are listed by name, not in the order added. Retired is dropped because the parent lacks
  // it, Hidden comes from the parent, and the user's Standard gives way to the built-in one, with
  // a message that names it.
  EXPECT_EQ(namesOf(set), (std::vector<std::u16string>{u"Hidden", u"Mine", u"Standard"}));
  ASSERT_EQ(ui.shown().size(), 1u);  // 7077, once
  EXPECT_NE(ui.shown()[0].text.find(u"Standard"), std::u16string::npos);
  const PVCmdBar& joined = *set.FindBar(u"Standard");
  EXPECT_TRUE(joined.IsBuiltIn());
  EXPECT_EQ(joined.GetWindow(), &standardWindow);
  EXPECT_EQ(joined.Controls().Count(), 1);
  EXPECT_FALSE(set.FindBar(u"Hidden")->IsVisible());
  EXPECT_FALSE(set.FindBar(u"Mine")->IsBuiltIn());
  EXPECT_TRUE(set.FindBar(u"Mine")->IsMerged());
}

TEST_F(CmdBarsTest, OnlyTheAuthorsBarsWithWindowsAreRenamedOrDeleted) {
  PVCmdBars set;
  TitledWindow menuWindow;
  TitledWindow userWindow;
  PVCmdBar& menuBar = set.AddBar(PVCmdBar::kMenuBarName, true);
  menuBar.AttachWindow(&menuWindow);
  PVCmdBar& windowless = set.AddBar(u"Windowless", false);
  PVCmdBar& mine = set.AddBar(u"Mine", false);
  mine.AttachWindow(&userWindow);
  // Clears what the setup may have marked, so the IsModified check below speaks for the refused
  // calls alone.
  set.ClearModified();

  EXPECT_FALSE(menuBar.SetName(u"Menus"));
  EXPECT_FALSE(menuBar.Delete());
  EXPECT_FALSE(windowless.SetName(u"Other"));
  EXPECT_FALSE(windowless.Delete());
  EXPECT_FALSE(mine.SetName(u"Windowless"));  // the name is taken
  EXPECT_FALSE(set.IsModified());
  EXPECT_TRUE(menuWindow.title.empty());

  EXPECT_TRUE(mine.SetName(u"Yours"));
  EXPECT_EQ(set.FindBar(u"Yours"), &mine);
  EXPECT_EQ(set.FindBar(u"Mine"), nullptr);
  EXPECT_EQ(userWindow.title, u"Yours");
  EXPECT_TRUE(set.IsModified());

  EXPECT_TRUE(mine.Delete());
  EXPECT_TRUE(userWindow.deleted);
  EXPECT_EQ(namesOf(set), (std::vector<std::u16string>{PVCmdBar::kMenuBarName.data(), u"Windowless"}));
  // Positions count from 1, so 0 finds no bar and Count() finds the last one.
  EXPECT_EQ(set.BarAt(0), nullptr);
  EXPECT_EQ(set.BarAt(set.Count()), &windowless);
}

// Each step adds 30 to y: the tenth point is 100 + 9 * 30 = 370, and the eleventh is back at 100.
TEST_F(CmdBarsTest, AddedBarsFloatDownTheScreenAndStartAgainAtTheTop) {
  PVBarFloatCursor cursor;
  std::vector<PVBarFloatCursor::Point> points;
  for (int i = 0; i < 11; ++i) points.push_back(cursor.Next());
  EXPECT_EQ(points[0], (PVBarFloatCursor::Point{30, 100}));
  EXPECT_EQ(points[1], (PVBarFloatCursor::Point{30, 130}));
  EXPECT_EQ(points[2], (PVBarFloatCursor::Point{30, 160}));
  EXPECT_EQ(points[9], (PVBarFloatCursor::Point{30, 370}));
  EXPECT_EQ(points[10], (PVBarFloatCursor::Point{30, 100}));
}
