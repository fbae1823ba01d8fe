/*
 * Checks the table that holds one pane for each type, and the application's factory that fills it.
 * A pane is built when it is first asked for, and from then on the table returns the same one
 * until it is removed. Counting panes report to a log that outlives them, so a test can tell a
 * deleted pane from a destroyed window. Panes can also be appended behind the fixed types or
 * linked to one another, and idle updates and refreshes follow those links. The last tests run the
 * real factory.
 */
#include "panes/dialogkit/pvdynfilechooser.h"
#include "panes/pvpane.h"
#include "panes/find/pvfindreplacepane.h"
#include "shell/panes/pvpanefactory.h"
#include "panes/pvpanetable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A pane that counts what the table does with it and knows when its window goes.
struct PaneLog {
  int idle = 0, refresh = 0, windowsDestroyed = 0, deleted = 0;
};

class CountingPane : public PVPane {
public:
  // A non-null window pointer is enough here, as it is only compared with null. The table clears
  // it when the window is to be kept, and the destructor reads it to tell the two cases apart.
  explicit CountingPane(PaneLog& log) : log_(log) { window = this; }
  ~CountingPane() override {
    if (window) ++log_.windowsDestroyed;
    ++log_.deleted;
  }
  void IdleUpdate(int value) override {
    EXPECT_EQ(value, 0);
    ++log_.idle;
  }
  void Refresh() override { ++log_.refresh; }

private:
  PaneLog& log_;
};

class CountingFactory : public PVPaneFactory {
public:
  explicit CountingFactory(PaneLog& log) : log_(log) {}
  PVPane* CreatePane(int type, std::uint16_t) override {
    // Failed attempts count as well, since the number goes up before the type is looked at.
    ++made;
    return type == 8 ? nullptr : new CountingPane(log_);
  }
  int made = 0;

private:
  PaneLog& log_;
};

TEST(PaneTable, BuildsOnePaneOfATypeOnDemand) {
  PaneLog log;
  CountingFactory factory(log);
  PVPaneTable table;
  EXPECT_EQ(table.GetPane(3), nullptr);  // no factory yet
  table.SetFactory(&factory);
  PVPane* pane = table.GetPane(3);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(table.GetPane(3), pane);
  EXPECT_EQ(factory.made, 1);
  // A factory that returns null leaves the slot empty, so HasPane stays false.
  EXPECT_EQ(table.GetPane(8), nullptr);
  EXPECT_FALSE(table.HasPane(8));
  // Indexes outside the table give null or false instead of failing. 70 is the first index behind
  // the fixed types, and nothing has been appended yet.
  EXPECT_EQ(table.GetPane(70), nullptr);
  EXPECT_EQ(table.GetPane(-1), nullptr);
  EXPECT_FALSE(table.HasPane(70));
  EXPECT_EQ(table.ShowPane(70, true), nullptr);
  table.DestroyPane(70, 0, true);  // nothing happens
}

TEST(PaneTable, OnlyShownPanesAndTheirChainsGetIdleUpdatesAndRefreshes) {
  PaneLog log;
  CountingFactory factory(log);
  PVPaneTable table;
  table.SetFactory(&factory);
  table.GetPane(1);  // never shown
  PVPane* shown = table.ShowPane(2, true);
  CountingPane chained(log);
  chained.Show(true);
  shown->next = &chained;
  auto* appended = new CountingPane(log);
  appended->Show(true);
  EXPECT_EQ(table.AppendPane(appended), 70);
  table.IdleUpdatePanes();
  // The three are the shown pane, the one linked to it and the appended one. Pane 1 was built but
  // never shown, so it is left out.
  EXPECT_EQ(log.idle, 3);
  table.RefreshPanes();
  EXPECT_EQ(log.refresh, 3);
  table.ShowPane(2, false);  // hidden panes stay in their slot
  EXPECT_TRUE(table.HasPane(2));
  // The linked pane is a local declared after the table and dies first, so the link is cut before
  // it would dangle. Its window is cleared so that its destructor does not count one as destroyed.
  shown->next = nullptr;
  chained.window = nullptr;
}

TEST(PaneTable, DestroyingKeepsOrDestroysTheWindowAndTheTableDropsWindowsAtTheEnd) {
  PaneLog log;
  CountingFactory factory(log);
  {
    PVPaneTable table;
    table.SetFactory(&factory);
    table.GetPane(4);
    table.GetPane(5);
    table.GetPane(6);
    table.RemovePane(4);
    EXPECT_EQ(log.windowsDestroyed, 1);
    // The last argument says whether the window goes too. With false the pane is deleted, which
    // makes two deletions, while the count of destroyed windows stays at 1.
    table.DestroyPane(5, 0, false);
    EXPECT_EQ(log.windowsDestroyed, 1);
    EXPECT_EQ(log.deleted, 2);
    EXPECT_FALSE(table.HasPane(5));
    table.GetPane(5);  // built afresh
    EXPECT_EQ(factory.made, 4);
  }
  // Four panes were built: 4, 5, 6 and the second 5. Two were deleted above, and the table's end
  // deletes the other two.
  EXPECT_EQ(log.deleted, 4);
  EXPECT_EQ(log.windowsDestroyed, 1);  // the windows are gone at exit: dropped, not destroyed
}

TEST(PaneFactory, BuildsFileChoosersFromTheirVariablesAndKnowsItsTypes) {
  PVPaneTable table;
  std::vector<int> elementListModes;
  PVAppPaneFactory factory(table, [&](int mode) { elementListModes.push_back(mode); });
  table.SetFactory(&factory);
  auto* chooser = dynamic_cast<PVDynFileChooser*>(table.GetPane(42));
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->GetCommandId(), 419);
  EXPECT_EQ(chooser->GetKind(), 42);
  EXPECT_EQ(chooser->GetFilter(), u"*");
  EXPECT_EQ(chooser->GetInitialDir(), u".");
  EXPECT_EQ(chooser->GetText(), u"Choose a File");
  // The factory builds no pane for these types, and asking must not leave a trace in the table.
  for (int type : {3, 4, 8, 10, 16, 17, 23, 26, 30, 31, 34, 41, 43, 45, 54, 64, 67}) {
    EXPECT_EQ(table.GetPane(type), nullptr) << type;
    EXPECT_FALSE(table.HasPane(type)) << type;
  }
  // Types 65 and 66 give no pane but call the function passed to the factory, with mode 1 and 2.
  EXPECT_EQ(table.GetPane(65), nullptr);
  EXPECT_EQ(table.GetPane(66), nullptr);
  EXPECT_EQ(elementListModes, (std::vector<int>{1, 2}));
  EXPECT_EQ(pvPaneRow(2).folderVariable, std::u16string_view(u"save_path"));
  EXPECT_EQ(pvPaneRow(6).kind, PVPaneKind::kFindReplace);
  EXPECT_TRUE(pvPaneRow(46).firstMode && !pvPaneRow(46).secondMode);
}

TEST(PaneFactory, TheFindSheetReplacesTheFindAndReplaceSheet) {
  PVPaneTable table;
  // The mode function may be null here because no type that calls it is asked for.
  PVAppPaneFactory factory(table, nullptr);
  table.SetFactory(&factory);
  ASSERT_NE(table.GetPane(6), nullptr);
  PVPane* find = table.GetPane(29);
  ASSERT_NE(find, nullptr);
  // Building type 29 removes the pane of type 6, so the earlier pointer to that pane must not be
  // used after this. Asking for 29 again returns the same sheet.
  EXPECT_FALSE(table.HasPane(6));
  EXPECT_EQ(table.GetPane(29), find);
  auto* sheet = dynamic_cast<PVFindReplacePane*>(find);
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(sheet->ShowsReplacement());
  EXPECT_TRUE(sheet->ShowsConstraint());
}

}  // namespace
