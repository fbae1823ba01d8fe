/*
 * Covers the switch to full screen and back, and the menus that list toolbars and docking views. A
 * fake frame keeps bars, panes, workbook mode and placement in plain fields, so a test can
 * snapshot everything visible, toggle, and compare. The mode keeps one arrangement for normal use
 * and one for full screen and swaps them at each toggle. The menu tests check how positions map to
 * command numbers, where the lists are cut off, and how a command finds its bar or view again.
 */
#include "base/core/pvmessages.h"
#include "shell/bars/pvbarmenus.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/app/pvfullscreen.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvmodule.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FakeWindow : PVCmdBarWindow {
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  bool shown = false;
};

// A frame with the menu bar, three toolbars, two docking views and the status bar.
class FakeFrame : public PVFullScreenFrame {
public:
  FakeFrame() {
    for (const char16_t* name : {u"Menu bar", u"Standard", u"Formatting", u"Table"}) {
      PVCmdBar& bar = bars.AddBar(name, true);
      // Map entries keep their addresses as more are added, so the bars can hold on to these
      // window pointers.
      bar.AttachWindow(&windows[name]);
      order.push_back(name);
    }
    // Table is left out on purpose, giving the tests a toolbar that starts hidden.
    for (const char16_t* name : {u"Menu bar", u"Standard", u"Formatting"}) bars.FindBar(name)->SetShown(true);
    bars.Activate();  // the shown set
    panes = {{u"Assets", true}, {u"Inspector", false}, {u"Status Bar", true}};
  }
  // Returning null lets a test play a frame that has no command bars yet.
  PVCmdBars* GetCommandBars() override { return withBars ? &bars : nullptr; }
  std::vector<std::u16string> BarNames() const override { return order; }
  std::vector<std::u16string> PaneNames() const override { return {u"Assets", u"Inspector", u"Status Bar"}; }
  bool IsPaneVisible(std::u16string_view name) const override { return panes.at(std::u16string(name)); }
  void ShowPane(std::u16string_view name, bool show) override {
    panes[std::u16string(name)] = show;
    // Counts calls and not real changes, so a needless call on a pane already in the right state
    // would show up.
    ++paneChanges;
  }
  bool IsWorkbookMode() const override { return workbook; }
  void SetWorkbookMode(bool on) override { workbook = on; }
  PVWindowPlacement GetPlacement() const override { return placement; }
  // Restoring changes just the show state; position and size stay.
  void RestoreWindow() override { placement.show = PVWindowPlacement::kNormal; }
  void SetPlacement(const PVWindowPlacement& to, bool full) override {
    placement = to;
    fullScreen = full;
  }

  // Panes and toolbar windows are merged under their names, so one comparison covers both.
  std::map<std::u16string, bool> Visible() const {
    std::map<std::u16string, bool> visible = panes;
    for (const auto& [name, window] : windows) visible[name] = window.shown;
    return visible;
  }

  PVCmdBars bars;
  std::map<std::u16string, FakeWindow> windows;
  std::vector<std::u16string> order;
  std::map<std::u16string, bool> panes;
  PVWindowPlacement placement{10, 20, 800, 600, PVWindowPlacement::kNormal};
  bool workbook = true;
  bool fullScreen = false;
  bool withBars = true;
  int paneChanges = 0;
};

bool menuBarHasButton(FakeFrame& frame) {
  // 30017 is the command of the button that full screen adds to the menu bar.
  return frame.bars.FindBar(u"Menu bar")->Controls().FindById(30017) != nullptr;
}

TEST(FullScreen, FirstSwitchHidesAllButTheMenuBarAndLeavingRestoresExactly) {
  FakeFrame frame;
  PVFullScreenMode mode(frame);
  const auto before = frame.Visible();

  mode.Toggle();
  ASSERT_TRUE(mode.IsFullScreen());
  EXPECT_TRUE(frame.fullScreen);
  for (const auto& [name, visible] : frame.Visible()) EXPECT_EQ(visible, name == u"Menu bar") << pvToUtf8(name);
  EXPECT_TRUE(menuBarHasButton(frame));
  // While full screen is on, these lists hold what was visible before: the hidden Table and
  // Inspector are absent.
  EXPECT_EQ(mode.NormalBars(), (std::vector<std::u16string>{u"Menu bar", u"Standard", u"Formatting"}));
  EXPECT_EQ(mode.NormalPanes(), (std::vector<std::u16string>{u"Assets", u"Status Bar"}));

  // What the author shows in full screen comes back the next time.
  frame.windows[u"Table"].shown = true;
  frame.panes[u"Inspector"] = true;
  // Changed during full screen, so it belongs to that mode: leaving brings back true, and entering
  // again brings back false.
  frame.workbook = false;
  mode.Toggle();
  EXPECT_FALSE(mode.IsFullScreen());
  EXPECT_FALSE(frame.fullScreen);
  EXPECT_EQ(frame.Visible(), before);
  EXPECT_FALSE(menuBarHasButton(frame));
  EXPECT_TRUE(frame.workbook);
  EXPECT_EQ(frame.placement, (PVWindowPlacement{10, 20, 800, 600, PVWindowPlacement::kNormal}));

  mode.Toggle();
  const auto full = frame.Visible();
  // Table and Inspector were shown during the first full screen and return, while Standard and
  // Assets, visible in normal mode, stay hidden.
  EXPECT_TRUE(full.at(u"Table"));
  EXPECT_TRUE(full.at(u"Inspector"));
  EXPECT_FALSE(full.at(u"Standard"));
  EXPECT_FALSE(full.at(u"Assets"));
  EXPECT_FALSE(frame.workbook);  // each mode keeps its own workbook choice
  mode.Leave();
  EXPECT_EQ(frame.Visible(), before);
  // Leaving a second time has no effect.
  mode.Leave();
  EXPECT_FALSE(mode.IsFullScreen());
}

TEST(FullScreen, KeepsAMenuBarButtonItHadAndAMaximizedWindow) {
  FakeFrame frame;
  // The button is there before the switch. It must not be added twice on entry, nor be taken away
  // on leaving.
  frame.bars.FindBar(u"Menu bar")->AddControl(PVCBControl::kButton, 30017);
  frame.placement.show = PVWindowPlacement::kMaximized;
  PVFullScreenMode mode(frame);
  mode.Toggle();
  EXPECT_EQ(frame.bars.FindBar(u"Menu bar")->Controls().Count(), 1);
  EXPECT_EQ(frame.placement.show, PVWindowPlacement::kMaximized);
  mode.Toggle();
  EXPECT_TRUE(menuBarHasButton(frame));
  EXPECT_EQ(frame.placement.show, PVWindowPlacement::kMaximized);
}

TEST(FullScreen, NothingHappensWithoutCommandBarsAndOnlyChangedPanesAreTouched) {
  FakeFrame frame;
  frame.withBars = false;
  PVFullScreenMode mode(frame);
  mode.Toggle();
  // Without command bars the toggle is refused, and the next one works normally once they are
  // present.
  EXPECT_FALSE(mode.IsFullScreen());
  frame.withBars = true;
  mode.Toggle();
  // Assets and Status Bar are the two visible panes to hide, which makes two calls.
  EXPECT_EQ(frame.paneChanges, 2);  // the hidden inspector is left alone
}

TEST(BarMenus, ContextMenuListsTwentyBarsThenTheMoreItem) {
  PVCmdBars bars;
  std::vector<PVCmdBar*> order;
  FakeWindow window;
  for (int i = 0; i < 23; ++i) {
    // The flag marks the first two bars as built in, which leaves 21 user bars. The menu has room
    // for 20 bars in all, so 18 user bars fit and three are left over.
    PVCmdBar& bar = bars.AddBar(u"Bar" + std::u16string(1, static_cast<char16_t>(u'A' + i)), i < 2);
    if (i == 1) {
      bar.AttachWindow(&window);
      bar.SetShown(true);
      bar.Restore();  // shown in its window
    }
    order.push_back(&bar);
  }
  const std::vector<PVViewMenuItem> items = pvbarmenus::ToolbarContextMenu(order);
  // Two built-in bars, a separator, 18 user bars, the greyed item, a separator, Customize.
  ASSERT_EQ(items.size(), 2u + 1 + 18 + 1 + 2);
  // A bar's command is 30018 plus its position among the bars.
  EXPECT_EQ(items[0].command, 30018);
  EXPECT_FALSE(items[0].checked);
  EXPECT_TRUE(items[1].checked);
  EXPECT_EQ(items[2].command, 0);
  // The separator takes up an item but no number: item 3 is the bar at position 2, hence 30020.
  // The last listed bar, at position 19, gets 30037.
  EXPECT_EQ(items[3].command, 30020);
  EXPECT_EQ(items[20].command, 30037);
  EXPECT_EQ(items[21].command, 30050);
  EXPECT_FALSE(items[21].enabled);
  EXPECT_EQ(items[21].text, pvLoadMessage(4060));
  EXPECT_EQ(items.back().command, 59392);
  EXPECT_EQ(items.back().text, pvLoadMessage(7044));

  EXPECT_EQ(pvbarmenus::BarOfCommand(order, 30019), order[1]);
  // 30038 would be position 20. A bar exists there, but it is not listed in the menu, so the
  // command finds none.
  EXPECT_EQ(pvbarmenus::BarOfCommand(order, 30038), nullptr);
  EXPECT_EQ(pvbarmenus::BarOfCommand(order, 30017), nullptr);
}

struct StubView : PVDockingView {
  void ShowView(bool show) override { visible = show; }
  bool IsVisible() const override { return visible; }
  bool visible = false;
};

struct StubModule : PVModule {
  StubModule() : PVModule(u"stub", 0, 0, 0) {}
  void UpdateViewCommand(PVCommandState& state, PVDockingView*) override {
    // Enables the command and leaves the check mark alone, so a test can tell which part of the
    // state came from the module.
    state.enabled = true;
    ++updates;
  }
  int updates = 0;
};

TEST(BarMenus, ViewMenuListsNamedViewsUpToSixteen) {
  StubModule module;
  // Sized once and not grown afterwards, because the lists below keep pointers to the elements.
  std::vector<StubView> views(20);
  // The view with an empty name gets no menu item.
  pvbarmenus::ModuleViews first{{&module, &views[0], u"Assets"}, {&module, &views[1], u""}};
  pvbarmenus::ModuleViews second;
  // Fifteen views join the one named view of the first module, making the sixteen items expected
  // below.
  for (int i = 2; i < 17; ++i) second.push_back({&module, &views[static_cast<std::size_t>(i)], u"V"});
  pvbarmenus::ModuleViews third{{&module, &views[19], u"Late"}};

  const auto items = pvbarmenus::ViewMenuItems({first, second, third}, false, u"Assets");
  ASSERT_EQ(items.size(), 16u);  // the views of the second module passed 15: the third is not visited
  EXPECT_EQ(items.front().command, 30001);
  EXPECT_EQ(items.front().text, u"Assets");
  // Commands run on from 30001 without gaps: 30001 + 15 = 30016.
  EXPECT_EQ(items.back().command, 30016);

  const auto own = pvbarmenus::ViewMenuItems({second, first}, true, u"Assets");
  // With the flag set, sixteen named views come down to a single item with the first command.
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].command, 30001);

  views[0].visible = true;
  PVCommandState state;
  // Starts disabled, so the enabled state checked below must come from the module.
  state.enabled = false;
  EXPECT_TRUE(pvbarmenus::UpdateViewCommand({first}, pvbarmenus::ToolbarViewName(30001, u"Assets"), state));
  EXPECT_TRUE(state.enabled);
  // The stub module does not set this; it follows from the view being visible.
  EXPECT_TRUE(state.checked);
  EXPECT_EQ(module.updates, 1);
  // These commands lead to no view of this module, so the update reports false.
  EXPECT_FALSE(pvbarmenus::UpdateViewCommand({first}, pvbarmenus::ToolbarViewName(30003, u"Assets"), state));
  EXPECT_FALSE(pvbarmenus::UpdateViewCommand({first}, pvbarmenus::ToolbarViewName(30009, u"Assets"), state));
  // This command has a fixed name of its own, which holds even when the name passed in is empty.
  EXPECT_EQ(pvbarmenus::ToolbarViewName(30005, u""), u"Thumbnail View");
}

}  // namespace
