/*
 * Checks the pane that hosts the toolbar's combo boxes: how it comes into being, refreshes them
 * and passes macro news between them. The first combo to register creates the host in the global
 * pane table, and later ones join it. The fake combos write each call into one log, so the tests
 * can compare the order across combos as well as the calls themselves.
 */
#include "panes/pvpanetable.h"
#include "shell/bars/pvtoolbarcombo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A combo that logs its refreshes and broadcasts into one shared log.
class LoggingCombo : public PVToolbarCombo {
public:
  // Keeps a reference to the log, which must outlive the combo; the fixture owns it for that
  // reason.
  LoggingCombo(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void Refresh() override { log_.push_back(name_ + ".refresh"); }
  void AfterRefresh() override { log_.push_back(name_ + ".after"); }
  bool IsWindowAlive() const override { return alive; }
  void OnMacrosChanged() override { log_.push_back(name_ + ".macros"); }
  void OnChosenMacroChanged() override { log_.push_back(name_ + ".chosen"); }
  bool alive = true;

private:
  std::vector<std::string>& log_;
  std::string name_;
};

class ToolbarComboHostTest : public ::testing::Test {
protected:
  // The host sits in the global pane table and would survive into the next test, where the first
  // combo must find none. The accessor is asked again on each turn because destroying the pane
  // makes the earlier answer stale.
  void TearDown() override {
    for (int type = 0; type < gPaneTable.GetSlotCount(); ++type)
      if (pvToolbarComboHost() && gPaneTable.HasPane(type) &&
          gPaneTable.GetPane(type) == static_cast<PVPane*>(pvToolbarComboHost()))
        gPaneTable.DestroyPane(type, PVPaneTable::kAnyValue, true);
  }
  std::vector<std::string> log;
};

TEST_F(ToolbarComboHostTest, TheFirstComboMakesTheHostWhichTheIdleVisitRefreshes) {
  ASSERT_EQ(pvToolbarComboHost(), nullptr);
  LoggingCombo style(log, "style"), face(log, "face");
  style.Register();
  PVToolbarComboHost* host = pvToolbarComboHost();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetText(), u"ToolbarComboDlg");
  EXPECT_EQ(host->GetKind(), PVToolbarComboHost::kKind);
  EXPECT_EQ(log, (std::vector<std::string>{"style.refresh", "style.after"}));  // at once
  face.Register();
  EXPECT_EQ(pvToolbarComboHost(), host);

  log.clear();
  // The refresh goes in two passes: AfterRefresh starts only when both combos have had Refresh,
  // unlike a registration, which runs the pair for one combo.
  gPaneTable.IdleUpdatePanes();
  EXPECT_EQ(log, (std::vector<std::string>{"style.refresh", "face.refresh", "style.after", "face.after"}));

  log.clear();
  // A combo whose window is gone stays registered but is left out of both passes.
  face.alive = false;
  host->Refresh(true);
  EXPECT_EQ(log, (std::vector<std::string>{"style.refresh", "style.after"}));
}

TEST_F(ToolbarComboHostTest, AGoneComboLeavesTheList) {
  LoggingCombo kept(log, "kept");
  kept.Register();
  {
    // Leaving the block destroys the combo, which takes itself off the host's list.
    LoggingCombo gone(log, "gone");
    gone.Register();
    EXPECT_EQ(pvToolbarComboHost()->GetCombos().size(), 2u);
  }
  EXPECT_EQ(pvToolbarComboHost()->GetCombos(), (std::vector<PVToolbarCombo*>{&kept}));
}

TEST_F(ToolbarComboHostTest, AMacroChosenInOneComboReachesEveryOther) {
  LoggingCombo first(log, "first"), second(log, "second"), third(log, "third");
  for (LoggingCombo* combo : {&first, &second, &third}) combo->Register();
  log.clear();
  // The sender already shows its own choice and is passed over; a change of the macros themselves
  // goes to all three.
  pvToolbarComboHost()->BroadcastChosenMacro(&second);
  EXPECT_EQ(log, (std::vector<std::string>{"first.chosen", "third.chosen"}));
  log.clear();
  pvToolbarComboHost()->BroadcastMacrosChanged();
  EXPECT_EQ(log, (std::vector<std::string>{"first.macros", "second.macros", "third.macros"}));
}

}  // namespace
