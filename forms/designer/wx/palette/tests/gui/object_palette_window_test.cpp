// The object palette's window in a main frame's docking manager: where it
// docks, its rows, tool tips, context menu and clicks, and a picture of it.
#include "forms/designer/wx/palette/larkwxdesignbars.h"
#include "forms/designer/wx/palette/larkwxpalettebar.h"
#include "forms/framework/larksettings.h"
#include "platform/guitest/pvguitest.h"
#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"
#include "resources/pvresources.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace object_palette_window_test {

// Runs the real object palette inside a frame's docking manager and checks it from outside, by
// pane state, button rectangles, tool tips, menu state and mouse events. The fixture builds a
// frame and a profile in a temporary file. Each test may store ActiveX entries first, then
// ShowBars writes the dock side, makes the window side and the bars' logic, and joins the two.
// Commands from the palette come back through a callback to SelectTool. The owner here is a stub
// that reports a form in design mode and allows every tool.
class PaletteOwner : public ILarkDesignBarsOwner {
public:
  bool HasPrimaryView() const override { return true; }
  bool IsDesignMode() const override { return true; }
  void OnFrameBarsShown(bool) override {}
  void PostCommand(PVUInt32 id) override { posted.push_back(id); }
  const LarkFormClass* GetActiveXKindClass() const override { return nullptr; }
  bool CanUseTool(PVUInt32) const override { return true; }
  std::vector<PVUInt32> posted;
};

class ObjectPaletteWindow : public ::testing::Test {
protected:
  // The resource catalog is loaded before any window is made.
  void SetUp() override {
    ASSERT_TRUE(pvLoadDefaultResourceCatalog());
    frame_ = new wxFrame(nullptr, wxID_ANY, "Design", wxPoint(0, 0), wxSize(640, 480));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* form = new wxPanel(frame_);
    form->SetBackgroundColour(*wxWHITE);
    sizer->Add(form, 1, wxEXPAND);
    frame_->SetSizer(sizer);
  }
  void TearDown() override {
    // The bars let go of the window first, because they hold a plain pointer to it. The window
    // then goes before the frame it was built on.
    if (bars_) bars_->SetWindow(nullptr);
    bars_.reset();
    window_.reset();
    frame_->Destroy();
    // Destroying a frame only queues its deletion, so the events are pumped to carry it out before
    // the next test.
    pvguitest::PumpEvents();
    *LarkGetSettings() = LarkSettings{};
    std::filesystem::remove(path_);
  }
  // Writes the entry count and one "||" separated record per name, the short name in the fifth
  // field. The index makes each class id unique: entry 31 begins with 0000001F. The tests call
  // this before ShowBars, so the entries are there when the bar is made.
  void StoreEntries(const std::vector<std::string>& shortNames) {
    profile_.WriteInt(u"ActiveX", u"HowMany", PVInt64(shortNames.size()));
    for (std::size_t i = 0; i < shortNames.size(); ++i) {
      char clsid[64];
      std::snprintf(clsid, sizeof clsid, "{%08X-0000-4000-8000-0000000000CD}", unsigned(i));
      profile_.WriteString(u"ActiveX", pvFromUtf8("Ctrl" + std::to_string(i)),
                           pvFromUtf8(std::string(clsid) + "||Control||TDB||" + shortNames[i] + "||"));
    }
  }
  // The frame shows its bars with the object bar at the side.
  void ShowBars(PVInt32 side) {
    LarkGetSettings()->m_nObjectBarDock = side;
    // The callback reads bars_ only when a command arrives, so it may be set up before bars_
    // exists.
    window_ = std::make_unique<LarkWxDesignBars>(*frame_, [this](PVUInt32 id) { bars_->SelectTool(id); });
    bars_ = std::make_unique<CLarkDesignBars>(owner_, &profile_);
    bars_->SetWindow(window_.get());
    frame_->Show();
    bars_->ShowFrameBars(true);
    ASSERT_NE(window_->GetPalette(), nullptr);
    pvguitest::PumpEvents();
  }
  // Looked up anew on each call, since hiding the frame's bars takes the palette away and showing
  // them brings one back.
  wxAuiPaneInfo& PalettePane() { return window_->Manager().GetPane(window_->GetPalette()); }

  wxFrame* frame_ = nullptr;
  // The process id keeps test runs at the same time from sharing a profile file.
  std::string path_ = (std::filesystem::temp_directory_path() / ("lark-palette-wx-" + std::to_string(::getpid()))).string();
  PVRegistry registry_{path_};
  PVAppProfile profile_{registry_, u"Quenta"};
  PaletteOwner owner_;
  std::unique_ptr<LarkWxDesignBars> window_;
  std::unique_ptr<CLarkDesignBars> bars_;
};

TEST_F(ObjectPaletteWindow, DocksLeftInRowsOfThreeAndShowsItsTools) {
  // The second name is longer than a tool tip shows: of its 100 characters the test expects 79.
  StoreEntries({"Calendar", std::string(100, 'x')});
  ShowBars(4096);
  EXPECT_EQ(PalettePane().dock_direction, wxAUI_DOCK_LEFT);
  EXPECT_TRUE(PalettePane().IsShown());
  LarkWxPaletteBar& palette = *window_->GetPalette();
  // Positions count from 0 along the rows, so with three a row position 3 starts the second row,
  // 28 pixels below position 0.
  const wxRect first = palette.ButtonRect(0), fourth = palette.ButtonRect(3);
  EXPECT_EQ(first.GetSize(), wxSize(28, 28));
  EXPECT_EQ(fourth.GetTopLeft(), wxPoint(first.x, first.y + 28)) << "three buttons a row";
  EXPECT_EQ(palette.HitTest(fourth.GetTopLeft() + wxPoint(3, 3)), 60481) << "the Connector tool, fourth";
  EXPECT_EQ(palette.ToolTipOf(60448), "Text");
  EXPECT_EQ(palette.ToolTipOf(60496), "Calendar");
  EXPECT_EQ(palette.ToolTipOf(60497), wxString(79, 'x'));
  // The layout bar and the first two tool bars show with the form; the script bar does not.
  EXPECT_TRUE(window_->IsBarShown(larkbars::kLayoutBar));
  EXPECT_TRUE(window_->IsBarShown(larkbars::kFirstToolBar + 1));
  EXPECT_FALSE(window_->IsBarShown(larkbars::kFirstToolBar + 2));
  EXPECT_FALSE(window_->IsBarShown(larkbars::kScriptBar));
  EXPECT_TRUE(window_->AreStatusBarsShown());

  // A click on a button makes its kind the current tool.
  const wxPoint at = palette.ButtonRect(4).GetTopLeft() + wxPoint(5, 5);
  // The events go straight to the handler and are processed before ProcessEvent returns, so the
  // tool can be checked without pumping.
  wxMouseEvent down(wxEVT_LEFT_DOWN), up(wxEVT_LEFT_UP);
  down.SetPosition(at);
  up.SetPosition(at);
  palette.GetEventHandler()->ProcessEvent(down);
  palette.GetEventHandler()->ProcessEvent(up);
  EXPECT_EQ(bars_->GetCurrentTool(), 60450u);
  EXPECT_EQ(bars_->GetObjectBar()->GetCurrentTool(), 60450u);

  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "object_palette_docked_left").empty());
}

TEST_F(ObjectPaletteWindow, DocksRightOrFloatsAtItsPlace) {
  ShowBars(16384);
  EXPECT_EQ(PalettePane().dock_direction, wxAUI_DOCK_RIGHT);
  // Hiding the bars must not lose the side: both the settings and the profile still hold 16384.
  // The default of -1 would show up if nothing had been written.
  bars_->ShowFrameBars(false);
  EXPECT_EQ(window_->GetPalette(), nullptr) << "the object bar goes with the frame's bars";
  EXPECT_EQ(LarkGetSettings()->m_nObjectBarDock, 16384) << "its side kept";
  EXPECT_EQ(profile_.GetInt(u"ActiveX", u"DockBar", -1), 16384);

  // The bar reads its side from the profile when it is made again.
  profile_.WriteInt(u"ActiveX", u"DockBar", 0);
  bars_->ShowFrameBars(true);
  ASSERT_NE(window_->GetPalette(), nullptr);
  EXPECT_TRUE(PalettePane().IsFloating());
  EXPECT_EQ(PalettePane().floating_pos, wxPoint(40, 40));
  pvguitest::PumpEvents();
  ASSERT_TRUE(pvguitest::WaitUntilPainted(*frame_));
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame_, "object_palette_floating").empty());
}

TEST_F(ObjectPaletteWindow, TheContextMenuGreysWhatTheBarCannotDo) {
  std::vector<std::string> names;
  for (int i = 0; i < 32; ++i) names.push_back("C" + std::to_string(i));
  StoreEntries(names);
  ShowBars(4096);
  LarkWxPaletteBar& palette = *window_->GetPalette();
  auto enabled = [&](PVUInt32 command) {
    // A new menu is made on each call, so every check sees the bar's state at that moment.
    const std::unique_ptr<wxMenu> menu = palette.MakeContextMenu();
    return menu->IsEnabled(LarkWxPaletteBar::MenuIdOf(command));
  };
  EXPECT_FALSE(enabled(CObjectBar::kCmdAdd)) << "32 entries";
  EXPECT_FALSE(enabled(CObjectBar::kCmdRemove)) << "Select is the tool";
  // Entry ids run on from 60496, so the last of 32 is 60496 + 31 = 60527. With an entry as the
  // tool, Rename is open.
  ASSERT_TRUE(bars_->SelectTool(60527));
  EXPECT_TRUE(enabled(CObjectBar::kCmdRename));
  ASSERT_TRUE(bars_->GetObjectBar()->OnCommand(CObjectBar::kCmdRemove));
  EXPECT_TRUE(enabled(CObjectBar::kCmdAdd));
  // The entries follow 27 other buttons. After the removal 31 are left, so the last stands at
  // position 27 + 30 and has the id 60496 + 30 = 60526.
  EXPECT_EQ(palette.HitTest(palette.ButtonRect(27 + 30).GetTopLeft() + wxPoint(2, 2)), 60526) << "the last entry's button";
  EXPECT_EQ(palette.ButtonRect(27 + 31), wxRect()) << "no button for the removed one";
}

}  // namespace object_palette_window_test
