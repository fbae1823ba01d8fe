#include "panes/wx/pvwxelementlist.h"
#include "platform/guitest/pvguitest.h"
#include "platform/ui/pvheadlessui.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/workspace/pvdockingmodule.h"
#include "shell/app/pvmodule.h"
#include "shell/workspace/pvworkspacemgr.h"
#include "shell/wx/frame/pvfloatingframe.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/frame/pvwxfrontend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/textctrl.h>

namespace {

using Container = PVDockingViewBase::Container;

// The program started and restarted on one registry file, in a private folder.
class DockingWorkspaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string templ = std::filesystem::temp_directory_path().string() + "/qn_dock_XXXXXX";
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
    setenv("PVDIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    Stop();
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("PVDIR");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  PVMainFrame* Start() {
    PVApp::Options options;
    options.registryPath = dir_ + "/registry.dat";
    options.tipsAtStartup = false;
    front_ = std::make_unique<PVWxFrontEnd>(&ui_);
    app_ = std::make_unique<PVApp>(*front_, pvMakeEngineAdapter(), options);
    if (!app_->InitApplication({"quenta4"}) || !app_->InitInstance()) return nullptr;
    pvguitest::PumpEvents();
    return front_->GetFrame();
  }
  // Closes the main frame as the user does, then exits.
  void Stop() {
    if (!app_) return;
    if (front_->GetFrame()) front_->GetFrame()->Close(false);
    pvguitest::PumpEvents();
    app_->ExitInstance();
    app_.reset();
    front_.reset();
  }
  // The element list's window inside the view, once made.
  static PVWxElementList* ElementList(PVWxDockingView& view) {
    for (wxWindow* child : view.GetInnerWindow()->GetChildren())
      if (auto* list = dynamic_cast<PVWxElementList*>(child)) return list;
    return nullptr;
  }
  static PVWxDockingView& View(PVMainFrame& frame, const std::u16string& name) {
    for (const auto& view : frame.GetDockingViews())
      if (view->GetName() == name) return *view;
    throw std::runtime_error("no such view");
  }

  std::string dir_;
  PVHeadlessUserInterface ui_{false};
  std::unique_ptr<PVWxFrontEnd> front_;
  std::unique_ptr<PVApp> app_;
};

TEST_F(DockingWorkspaceTest, PanesKeepTheirContainersAndStatesAcrossARestart) {
  PVMainFrame* frame = Start();
  ASSERT_NE(frame, nullptr);
  PVWxDockingView& inspector = View(*frame, u"inspector");
  PVWxDockingView& elements = View(*frame, u"elements");
  PVWxDockingView& assets = View(*frame, u"assets");

  inspector.ShowView(true);
  // The element list floats over the frame and may not dock.
  elements.ShowView(true);
  const wxPoint origin = frame->GetScreenPosition();
  frame->GetDockManager().GetPane(elements.GetWindow()).FloatingPosition(origin + wxPoint(260, 180));
  elements.HandleCommand(PVDockingViewBase::kAllowDockingCommand);
  EXPECT_EQ(elements.GetContainer(), Container::kFloating);
  EXPECT_FALSE(elements.CanDock());
  // The asset chooser becomes a document window, then is closed (hidden).
  assets.ShowView(true);
  assets.HandleCommand(PVDockingViewBase::kDockingViewCommand);
  ASSERT_NE(assets.GetWorksheet(), nullptr);
  assets.GetWorksheet()->Close();
  pvguitest::PumpEvents();
  EXPECT_EQ(assets.GetWorksheet(), nullptr);
  EXPECT_FALSE(assets.IsVisible());
  EXPECT_EQ(assets.GetContainer(), Container::kWorksheet);

  // A focused docked view is highlighted and becomes its module's active view.
  wxFocusEvent focus(wxEVT_SET_FOCUS, inspector.GetInnerWindow()->GetId());
  focus.SetEventObject(inspector.GetInnerWindow());
  inspector.GetInnerWindow()->GetEventHandler()->ProcessEvent(focus);
  EXPECT_TRUE(inspector.IsHighlighted());
  EXPECT_EQ(app_->GetDockingModule()->GetActiveView(), &inspector);
  EXPECT_FALSE(pvguitest::SaveScreenshot(*frame, "docked_and_floating_panes").empty());
  const wxRect placed = frame->GetRect();
  Stop();

  frame = Start();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(app_->GetWorkspaceManager()->GetCurrentName(), u"Default");
  PVWxDockingView& inspector2 = View(*frame, u"inspector");
  PVWxDockingView& elements2 = View(*frame, u"elements");
  PVWxDockingView& assets2 = View(*frame, u"assets");
  EXPECT_TRUE(inspector2.IsVisible());
  EXPECT_EQ(inspector2.GetContainer(), Container::kDocked);
  EXPECT_TRUE(elements2.IsVisible());
  ASSERT_NE(ElementList(elements2), nullptr);  // shown by the workspace
  EXPECT_TRUE(ElementList(elements2)->IsShownOnScreen());
  EXPECT_EQ(elements2.GetContainer(), Container::kFloating);
  EXPECT_TRUE(frame->GetDockManager().GetPane(elements2.GetWindow()).IsFloating());
  EXPECT_FALSE(elements2.CanDock());
  EXPECT_FALSE(assets2.IsVisible());
  EXPECT_EQ(assets2.GetContainer(), Container::kWorksheet);
  EXPECT_EQ(frame->GetSize(), placed.GetSize());
  // Shown again, the asset chooser comes back as a document window.
  assets2.ShowView(true);
  EXPECT_NE(assets2.GetWorksheet(), nullptr);
  // Redocking waits until the view may dock again.
  elements2.HandleCommand(PVDockingViewBase::kRedockCommand);
  EXPECT_EQ(elements2.GetContainer(), Container::kFloating);
  elements2.HandleCommand(PVDockingViewBase::kAllowDockingCommand);
  elements2.HandleCommand(PVDockingViewBase::kRedockCommand);
  EXPECT_EQ(elements2.GetContainer(), Container::kDocked);
  EXPECT_FALSE(frame->GetDockManager().GetPane(elements2.GetWindow()).IsFloating());
}

// Most starts never show the element list: its window waits for the view
// to show, in whichever container, or to take the focus.
TEST_F(DockingWorkspaceTest, TheElementListsWindowIsMadeWhenItsViewFirstShowsOrTakesTheFocus) {
  PVMainFrame* frame = Start();
  ASSERT_NE(frame, nullptr);
  PVWxDockingView& elements = View(*frame, u"elements");
  EXPECT_EQ(ElementList(elements), nullptr);
  wxFocusEvent focus(wxEVT_SET_FOCUS, elements.GetInnerWindow()->GetId());
  focus.SetEventObject(elements.GetInnerWindow());
  elements.GetInnerWindow()->GetEventHandler()->ProcessEvent(focus);
  PVWxElementList* madeOnFocus = ElementList(elements);
  ASSERT_NE(madeOnFocus, nullptr);
  EXPECT_FALSE(madeOnFocus->IsShownOnScreen());
  Stop();

  frame = Start();
  ASSERT_NE(frame, nullptr);
  PVWxDockingView& floated = View(*frame, u"elements");
  ASSERT_EQ(ElementList(floated), nullptr);
  // Made while the author works elsewhere, it takes no focus from there.
  // The keyboard focus is the X server's, which the tests running beside
  // this one may take: given a few tries.
  auto* elsewhere = new wxTextCtrl(frame, wxID_ANY);
  for (int attempt = 0; attempt < 10 && wxWindow::FindFocus() != elsewhere; ++attempt) {
    elsewhere->SetFocus();
    pvguitest::PumpEvents();
    wxMilliSleep(20);
  }
  const bool focused = wxWindow::FindFocus() == elsewhere;
  floated.ShowView(true);
  pvguitest::PumpEvents();
  PVWxElementList* list = ElementList(floated);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsShownOnScreen());
  // Another test's window may take the focus meanwhile, but not the list.
  if (focused) {
    wxWindow* focus = wxWindow::FindFocus();
    EXPECT_FALSE(focus && (focus == list || list->IsDescendant(focus)));
  }
  elsewhere->Destroy();
  EXPECT_TRUE(floated.IsHooked(list->GetListWindow()));
  floated.ShowView(false);
  floated.HandleCommand(PVDockingViewBase::kDockingViewCommand);  // a document window from now on
  Stop();

  // Restored as a document window, shown by the workspace.
  frame = Start();
  ASSERT_NE(frame, nullptr);
  PVWxDockingView& restored = View(*frame, u"elements");
  EXPECT_EQ(ElementList(restored), nullptr);
  restored.ShowView(true);
  ASSERT_NE(restored.GetWorksheet(), nullptr);
  pvguitest::PumpEvents();
  ASSERT_NE(ElementList(restored), nullptr);
  EXPECT_TRUE(ElementList(restored)->IsShownOnScreen());
}

TEST_F(DockingWorkspaceTest, WindowsMadeInsideAViewAreHookedAndFocusMovesTheHighlight) {
  PVMainFrame* frame = Start();
  ASSERT_NE(frame, nullptr);
  PVWxDockingView& inspector = View(*frame, u"inspector");
  PVWxDockingView& elements = View(*frame, u"elements");
  inspector.ShowView(true);
  elements.ShowView(true);
  pvguitest::PumpEvents();

  auto* edit = new wxTextCtrl(elements.GetInnerWindow(), wxID_ANY, "name");
  wxWindowCreateEvent created(edit);
  edit->GetEventHandler()->ProcessEvent(created);  // as the toolkit reports a realised window
  EXPECT_TRUE(elements.IsHooked(edit));

  auto send = [](wxWindow* window, wxEventType type, wxWindow* other) {
    wxFocusEvent event(type, window->GetId());
    event.SetEventObject(window);
    event.SetWindow(other);
    window->GetEventHandler()->ProcessEvent(event);
  };
  send(edit, wxEVT_SET_FOCUS, nullptr);
  EXPECT_TRUE(elements.IsHighlighted());
  send(edit, wxEVT_KILL_FOCUS, elements.GetInnerWindow());
  EXPECT_TRUE(elements.IsHighlighted());  // still inside the view
  send(edit, wxEVT_KILL_FOCUS, inspector.GetInnerWindow());
  send(inspector.GetInnerWindow(), wxEVT_SET_FOCUS, edit);
  EXPECT_FALSE(elements.IsHighlighted());
  EXPECT_TRUE(inspector.IsHighlighted());
  EXPECT_EQ(app_->GetDockingModule()->GetActiveView(), &inspector);

  // A destroyed window leaves its hook behind no more.
  edit->Destroy();
  pvguitest::PumpEvents();
  EXPECT_FALSE(elements.IsHooked(edit));
}

}  // namespace
