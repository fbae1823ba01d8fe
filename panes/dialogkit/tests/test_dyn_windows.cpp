/*
 * Drives dialogs, the modeless window list and the pane table against a fake window system that
 * records what the code asked of it. Each dialog test builds a FakeSystem first, shows a
 * HookDialog and then reads the recorded window, counters or hooks. The modeless list is tested
 * alone with windows that only count calls. The last test joins the parts: a table visits a chain
 * of dialogs, one of them left hidden.
 */
#include "dyn_fakes.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvmodelesswindows.h"
#include "panes/dialogkit/pvdynstdbuttons.h"
#include "panes/dialogkit/pvdyntext.h"
#include "panes/dialogkit/pvdynunits.h"
#include "panes/pvpanetable.h"

#include <gtest/gtest.h>

namespace {

using dyntest::FakeSystem;
using dyntest::FakeWindow;
using dyntest::HookDialog;

TEST(DynModeless, AtTheOriginItOpensCentredBelowTheOwnersTopAndReopensWhereMoved) {
  FakeSystem system;
  system.ownerRect = PVDynRect{120, 300, 720, 700};
  HookDialog dialog(false);
  NewDynText(&dialog, 5, u"A modeless dialog");
  dialog.Show(true);
  ASSERT_NE(system.current, nullptr);
  const PVDynRect placed = system.current->rect;
  const int centre = (placed.left + placed.right) / 2;
  // The owner spans 120 to 720, so its middle is (120 + 720) / 2 = 420. The tolerance is one base
  // unit in each direction.
  EXPECT_NEAR(centre, 420, GetDialogBaseUnitX());
  EXPECT_NEAR(placed.top, 390, GetDialogBaseUnitY());
  EXPECT_TRUE(dialog.IsVisible());
  EXPECT_EQ(dialog.refreshes, std::vector<bool>{true});
  EXPECT_EQ(system.current->caption, pvMakeWindowTitle(u"Test"));

  // The window is moved before hiding, so the second Show must take its place from the moved
  // window and not centre it again.
  system.current->MoveWindow(40, 50);
  dialog.Show(false);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_EQ(system.ownerFocused, 1);
  dialog.Show(true);
  ASSERT_NE(system.current, nullptr);
  EXPECT_NEAR(system.current->rect.left, 40, GetDialogBaseUnitX());
  EXPECT_NEAR(system.current->rect.top, 50, GetDialogBaseUnitY());
}

TEST(DynModal, AModalDialogIsCentredOverItsOwnerAndEndsWithItsWindow) {
  FakeSystem system;
  HookDialog dialog;
  AddDynDialogOkButton(nullptr, &dialog, 0);
  bool ran = false;
  // The callback runs while Show is still in progress. The ran flag proves it was reached, since
  // otherwise its expectations would be skipped without a failure.
  system.whileModal = [&](PVDynDialog& d, FakeWindow& window) {
    ran = true;
    EXPECT_EQ(window.caption, u"Test");
    EXPECT_EQ(window.defaultId, 1);
    EXPECT_EQ(gDynDialogInCreation, &d);
  };
  dialog.Show(true);
  EXPECT_TRUE(ran);
  EXPECT_EQ(system.centred, 1);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_EQ(gDynDialogInCreation, nullptr);
}

// A window that counts how often a modal state disabled it.
struct CountingWindow : PVModelessWindow {
  void EnableModeless(bool enable) override { (enable ? enabled : disabled)++; }
  int enabled = 0, disabled = 0;
};

TEST(ModelessWindows, TheOutermostModalStateDisablesAndEnablesEveryWindowOnce) {
  PVModelessWindows windows;
  CountingWindow first, second;
  windows.Add(&first);
  windows.Add(&second);
  windows.Add(&first);  // once only
  EXPECT_EQ(windows.GetWindows(), (std::vector<PVModelessWindow*>{&second, &first}));
  // Two calls to Disable nest to depth 2 but reach the windows once. The first Enable only brings
  // the depth to 1, so enabled stays 0 until the second.
  windows.Disable();
  windows.Disable();
  windows.Enable();
  EXPECT_EQ(first.disabled, 1);
  EXPECT_EQ(first.enabled, 0);
  windows.Enable();
  EXPECT_EQ(second.enabled, 1);
  windows.Enable();  // never below 0, and the windows are enabled all the same
  EXPECT_EQ(windows.GetDepth(), 0);
  EXPECT_EQ(second.disabled, 1);
  EXPECT_EQ(second.enabled, 2);
  windows.Remove(&second);
  windows.Disable();
  EXPECT_EQ(second.disabled, 1);
}

TEST(DynPanes, TheTablesVisitsRefreshAndCommitTheVisibleDialogsOfAChain) {
  FakeSystem system;
  PVPaneTable table;
  auto* first = new HookDialog(false);
  auto* hidden = new HookDialog(false);
  auto* last = new HookDialog(false);
  NewDynText(first, 5, u"one");
  NewDynText(hidden, 5, u"two");
  NewDynText(last, 5, u"three");
  first->SetChainLink(hidden);
  hidden->SetChainLink(last);
  table.AppendPane(first);
  first->Show(true);
  last->Show(true);
  table.IdleUpdatePanes();
  table.RefreshPanes();
  // The true comes from Show and the false from the table's visits, which together also add one
  // commit. The direct calls below add one more of each, giving 3 refreshes and 2 commits.
  EXPECT_EQ(first->refreshes, (std::vector<bool>{true, false}));
  EXPECT_EQ(last->refreshes, (std::vector<bool>{true, false}));
  EXPECT_TRUE(hidden->refreshes.empty());
  EXPECT_EQ(first->commits, 1);
  EXPECT_EQ(hidden->commits, 0);
  RefreshVisible(first);
  CommitVisible(first);
  EXPECT_EQ(last->refreshes.size(), 3u);
  EXPECT_EQ(last->commits, 2);
  // The table owns the head; the rest of the chain belongs to the test.
  first->SetChainLink(nullptr);
  delete hidden;
  delete last;
}

}  // namespace
