/*
 * Checks through CLarkDesignBars when a design frame's bars are created, shown, hidden and
 * destroyed, and which tool ids it accepts. A recording window and a recording owner stand in for
 * the frames, so results are read from their maps and flags. LarkGetSettings() is one shared
 * record: tests write to it to choose a case and the fixture resets it afterwards. SetWindow comes
 * before the calls that should reach the window.
 */
#include "forms/designer/palette/larkdesignbars.h"
#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larksettings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The main frame's bars in memory.
class RecordingBarsWindow : public ILarkDesignBarsWindow {
public:
  RecordingBarsWindow() {
    // The object bar is left out: it exists once CreateObjectBarWindow has added it.
    for (const PVUInt32 id : {larkbars::kLayoutBar, larkbars::kScriptBar}) shown[id] = true;
    for (int i = 0; i < larkbars::kToolBarCount; ++i) shown[larkbars::kFirstToolBar + PVUInt32(i)] = true;
  }
  bool CreateObjectBarWindow(CDragObjectBar& made, Dock side, LarkPoint at, bool visible) override {
    if (refuse) return false;
    bar = &made;
    dock = side;
    floatAt = at;
    shown[larkbars::kObjectBar] = visible;
    return true;
  }
  LarkBarPlacement GetObjectBarPlacement() const override { return placement; }
  void DestroyObjectBarWindow() override {
    bar = nullptr;
    shown.erase(larkbars::kObjectBar);
  }
  void RefreshObjectBar() override {}
  void DelayRecalcLayout() override {}
  bool HasBar(PVUInt32 id) const override { return shown.count(id) != 0; }
  bool IsBarShown(PVUInt32 id) const override { return HasBar(id) && shown.at(id); }
  void ShowBar(PVUInt32 id, bool show) override {
    if (HasBar(id)) shown[id] = show;
  }
  void TellStatusBarsShown(bool value) override { status.push_back(value); }
  std::optional<LarkChosenControl> ChooseControl() override { return std::nullopt; }
  std::optional<std::string> AskShortName(const std::string&) override { return std::nullopt; }
  std::optional<LarkPixels> LoadToolboxPicture(const std::u16string&) override { return std::nullopt; }
  LarkColor GetButtonFace() const override { return 0; }

  CDragObjectBar* bar = nullptr;
  Dock dock = Dock::kFloating;
  // A start value that no test expects, so a match with (40, 40) shows that the position was
  // passed.
  LarkPoint floatAt{-1, -1};
  // A missing key means the bar does not exist; false means it exists but is hidden.
  std::map<PVUInt32, bool> shown;
  std::vector<bool> status;
  LarkBarPlacement placement;
  bool refuse = false;
};

class RecordingOwner : public ILarkDesignBarsOwner {
public:
  bool HasPrimaryView() const override { return true; }
  bool IsDesignMode() const override { return design; }
  void OnFrameBarsShown(bool shown) override { barsShown.push_back(shown); }
  void PostCommand(PVUInt32 id) override { posted.push_back(id); }
  const LarkFormClass* GetActiveXKindClass() const override { return nullptr; }
  bool CanUseTool(PVUInt32) const override { return true; }
  bool design = true;
  std::vector<bool> barsShown;
  std::vector<PVUInt32> posted;
};

class DesignBars : public ::testing::Test {
protected:
  // Without the reset a setting such as m_bKeepBars could carry over into the next test of this
  // process.
  void TearDown() override { *LarkGetSettings() = LarkSettings{}; }
  RecordingOwner owner_;
  RecordingBarsWindow window_;
  // Declared last, so it is destroyed before the owner and the window it works with.
  CLarkDesignBars bars_{owner_, nullptr};
};

TEST_F(DesignBars, SelectAndTheActiveXIdsAreToolsOutsideTheToolList) {
  bars_.SetWindow(&window_);
  bars_.ShowFrameBars(true);
  ASSERT_NE(window_.bar, nullptr);
  ASSERT_FALSE(window_.bar->HasKindList()) << "the tool list has no placeholder for it";
  // 60496 and 60527 are the two ends of the ActiveX range, so both limits are tested from inside.
  for (const PVUInt32 id : {60496u, 60527u, 60447u, 60448u}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(bars_.SelectTool(id));
    EXPECT_EQ(bars_.GetCurrentTool(), id);
    EXPECT_EQ(window_.bar->GetCurrentTool(), id) << "posted to the object bar";
    EXPECT_EQ(bars_.QueryTool(id)->check, 1);
  }
  // 60495 and 60528 are one step outside that range and 60446 is one below the Select id; refusal
  // shows as false and as an empty optional.
  for (const PVUInt32 id : {60446u, 60470u, 60495u, 60528u}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(bars_.SelectTool(id));
    EXPECT_FALSE(bars_.QueryTool(id));
  }
  EXPECT_EQ(bars_.GetCurrentTool(), 60448u);
  // Without any window the tools still work.
  CLarkDesignBars headless(owner_, nullptr);
  EXPECT_TRUE(headless.SelectTool(60527));
  EXPECT_EQ(headless.GetCurrentTool(), 60527u);
}

TEST_F(DesignBars, TheObjectBarDocksAtTheStoredSide) {
  using Dock = ILarkDesignBarsWindow::Dock;
  struct Case {
    PVInt32 side;
    Dock dock;
  };
  // 4096 is 0x1000 (kDockLeft) and 16384 is 0x4000 (kDockRight); 0 has no side bit and floats.
  for (const Case c : {Case{4096, Dock::kLeft}, Case{16384, Dock::kRight}, Case{0, Dock::kFloating}}) {
    SCOPED_TRACE(c.side);
    LarkGetSettings()->m_nObjectBarDock = c.side;
    CLarkDesignBars bars(owner_, nullptr);
    bars.SetWindow(&window_);
    ASSERT_TRUE(bars.CreateObjectBar());
    EXPECT_EQ(window_.dock, c.dock);
    EXPECT_EQ(window_.floatAt, (LarkPoint{40, 40}));
    // It goes with its place kept.
    window_.placement = {c.dock == Dock::kFloating, {40, 40}, c.side};
    // The placement was set by hand above to match the case, so the setting must come out as it
    // went in.
    bars.DestroyObjectBar();
    EXPECT_EQ(LarkGetSettings()->m_nObjectBarDock, c.side);
  }
}

TEST_F(DesignBars, AnObjectBarWhoseWindowFailsIsLetGo) {
  window_.refuse = true;
  bars_.SetWindow(&window_);
  // The refusal must reach the caller and leave no half-made bar; with no bar, an id from the
  // ActiveX range makes no object either.
  EXPECT_FALSE(bars_.CreateObjectBar());
  EXPECT_EQ(bars_.GetObjectBar(), nullptr);
  EXPECT_EQ(bars_.CreateActiveXObject(60496), nullptr);
}

TEST_F(DesignBars, HidingTheBarsOfAFrame) {
  struct Case {
    PVInt32 inactiveShown;
    bool layoutAndToolBarsStay;
  };
  // With 0 the layout bar and the tool bars stay on screen when the form is deactivated; with 1
  // they are hidden. The object and script bars go in both cases.
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.inactiveShown);
    LarkGetSettings()->m_bShowInactiveBars = c.inactiveShown;
    // A fresh window for each case keeps status down to the two calls checked at the end.
    RecordingBarsWindow window;
    CLarkDesignBars bars(owner_, nullptr);
    bars.SetWindow(&window);
    bars.OnActivateForm(true, false);
    ASSERT_TRUE(bars.AreBarsShown());
    EXPECT_TRUE(window.IsBarShown(larkbars::kObjectBar));
    EXPECT_TRUE(window.IsBarShown(larkbars::kLayoutBar));
    EXPECT_FALSE(window.IsBarShown(larkbars::kScriptBar)) << "the form pane is shown";
    // Shown by hand, because it is already hidden and the later check would pass without anything
    // being done.
    window.shown[larkbars::kScriptBar] = true;
    EXPECT_TRUE(window.IsBarShown(larkbars::kFirstToolBar + 1));
    EXPECT_FALSE(window.IsBarShown(larkbars::kFirstToolBar + 2)) << "tool bar 2 is off by default";

    bars.OnActivateForm(false, false);
    EXPECT_FALSE(bars.AreBarsShown());
    EXPECT_FALSE(window.HasBar(larkbars::kObjectBar)) << "deleted";
    EXPECT_FALSE(window.IsBarShown(larkbars::kScriptBar));
    EXPECT_EQ(window.IsBarShown(larkbars::kLayoutBar), c.layoutAndToolBarsStay);
    EXPECT_EQ(window.IsBarShown(larkbars::kFirstToolBar), c.layoutAndToolBarsStay);
    EXPECT_EQ(window.status, (std::vector<bool>{true, false}));
  }
}

TEST_F(DesignBars, FramesOutOfDesignOrMinimisedShowNoBars) {
  bars_.SetWindow(&window_);
  owner_.design = false;
  bars_.OnActivateForm(true, false);
  EXPECT_FALSE(bars_.AreBarsShown());
  owner_.design = true;
  bars_.OnActivateForm(true, true);
  EXPECT_FALSE(bars_.AreBarsShown());
  bars_.OnRestore();
  EXPECT_TRUE(bars_.AreBarsShown());
  // With m_bKeepBars set, minimising leaves the bars; the same call with 0 hides them.
  LarkGetSettings()->m_bKeepBars = 1;
  bars_.OnMinimise();
  EXPECT_TRUE(bars_.AreBarsShown()) << "kept";
  LarkGetSettings()->m_bKeepBars = 0;
  bars_.OnMinimise();
  EXPECT_FALSE(bars_.AreBarsShown());
}

TEST_F(DesignBars, TogglesFollowTheBarsAndTheirSettings) {
  bars_.SetWindow(&window_);
  bars_.ShowFrameBars(true);
  EXPECT_EQ(bars_.QueryToggle(larkbars::kCmdObjectBar)->check, 1);
  EXPECT_TRUE(bars_.OnToggleCommand(larkbars::kCmdObjectBar));
  EXPECT_EQ(LarkGetSettings()->m_bShowObjectBar, 0);
  EXPECT_FALSE(window_.IsBarShown(larkbars::kObjectBar));
  EXPECT_EQ(bars_.QueryToggle(larkbars::kCmdObjectBar)->check, 0);

  // A bar the user closed itself writes its state back into the setting.
  window_.shown[larkbars::kFirstToolBar + 3] = true;
  // Asking for the state also stores it: the visible bar 3 puts 1 into m_bShowToolBars[3], so
  // QueryToggle is not a plain read.
  const LarkCommandState toolBar = *bars_.QueryToggle(larkbars::kCmdFirstToolBar + 3);
  EXPECT_TRUE(toolBar.enabled);
  EXPECT_EQ(toolBar.check, 1);
  EXPECT_EQ(LarkGetSettings()->m_bShowToolBars[3], 1);
  EXPECT_FALSE(bars_.QueryToggle(larkbars::kCmdScriptBar)->enabled) << "no script pane";
  EXPECT_TRUE(bars_.QueryToggle(larkbars::kCmdLayoutBar)->enabled);
  // 60595 is not a toggle id here: the query is empty and the command is left unhandled.
  EXPECT_FALSE(bars_.QueryToggle(60595));
  EXPECT_FALSE(bars_.OnToggleCommand(60595));
}

}  // namespace
