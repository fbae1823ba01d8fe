/*
 * Checks how modules route keys and commands, keep their recent files and start their views. Fake
 * frames hand out the docking views and callbacks on the module record what would have run, so
 * routing is seen without real windows. Panes have to be created before a view can be made active
 * or initialised. A true result means that a message or command was dealt with, which does not
 * always mean that something ran.
 */
#include "assets/pvfxfolders.h"
#include "shell/docroad/pvrecentfilelist.h"
#include "shell/workspace/pvdockingmodule.h"
#include "panes/pvpanetable.h"
#include "shell/tests/app_fakes.h"

namespace {

TEST(Module, WithoutAnActiveViewNoKeyIsTranslated) {
  PVPaneTable panes;
  RAVERavUduzad module(panes);
  ASSERT_TRUE(module.Init(nullptr));
  FakeFrame frame;
  ASSERT_TRUE(module.CreatePanes(frame));
  std::vector<int> ran;
  std::vector<int> notifyCodes;
  // The notify code is read inside the callback because it is set only while the command runs.
  // Afterwards it is back to the menu's code.
  module.runAccelerator = [&](int command) {
    ran.push_back(command);
    notifyCodes.push_back(FXGetCommandNotifyCode());
  };
  const PVKeyStroke ctrlShiftE{'E', true, true, false};
  EXPECT_FALSE(module.PreTranslateMessage(ctrlShiftE));  // even with its own table
  module.SetActiveView(module.GetElementListView());
  EXPECT_TRUE(module.PreTranslateMessage(ctrlShiftE));
  EXPECT_EQ(ran, std::vector<int>{20209});
  // The command runs as one an accelerator sent.
  EXPECT_EQ(notifyCodes, std::vector<int>{kAcceleratorNotifyCode});
  EXPECT_EQ(FXGetCommandNotifyCode(), kMenuNotifyCode);
  // The view's own translation comes first.
  frame.views[1]->takesKeys = true;
  // The result is still true, but ran keeps its single entry: a key the view takes does not reach
  // the accelerator table.
  EXPECT_TRUE(module.PreTranslateMessage(ctrlShiftE));
  EXPECT_EQ(ran.size(), 1u);
  // Deactivating moves the active view to the previous one, so the module still knows where it
  // was.
  module.Deactivate();
  EXPECT_EQ(module.GetActiveView(), nullptr);
  EXPECT_EQ(module.GetPreviousView(), module.GetElementListView());
}

TEST(Module, BlockedCommandsOfItsMapAreSwallowedAndDisabled) {
  PVPaneTable panes;
  RAVERavUduzad module(panes);
  FakeFrame frame;
  ASSERT_TRUE(module.CreatePanes(frame));
  module.SetCommandsBlocked(true);
  // A blocked command of the module's own map reports true, which keeps others from handling it,
  // yet its view stays hidden. An id outside the map (12345) reports false even while blocked.
  EXPECT_TRUE(module.OnCommand(20209));
  EXPECT_FALSE(module.GetElementListView()->IsVisible());  // not run
  PVCommandState state;
  EXPECT_TRUE(module.OnUpdateCommand(20209, state));
  EXPECT_FALSE(state.enabled);
  EXPECT_FALSE(module.OnCommand(12345));
}

TEST(Module, EditingViewCommandsGoToTheEditingViewFirst) {
  PVPaneTable panes;
  RAVERavUduzad module(panes);
  std::vector<int> asked;
  // The callback's result is the command's result: 20202 is taken and 20203 is declined. 20100
  // succeeds without a question, which is why asked ends with two ids.
  module.editingViewCommand = [&](int id) {
    asked.push_back(id);
    return id == 20202;
  };
  EXPECT_TRUE(module.OnCommand(20202));
  EXPECT_FALSE(module.OnCommand(20203));
  EXPECT_TRUE(module.OnCommand(20100));  // the module's own command, not the editing view's
  EXPECT_EQ(asked, (std::vector<int>{20202, 20203}));
}

TEST(Module, TheRecentFileListIsNamedAfterTheModule) {
  class WithRecent : public PVModule {
  public:
    WithRecent() : PVModule(u"Assets", 0, 2, 0) {}
  } module;
  ASSERT_TRUE(module.Init(nullptr));
  ASSERT_NE(module.GetRecentFileList(), nullptr);
  EXPECT_EQ(module.GetRecentFileList()->GetSection(), u"Assets-Recent File List");
  module.AddRecentFile(u"/a");
  // The result says whether the path was in the list, so removing it a second time gives false.
  EXPECT_TRUE(module.RemoveRecentFile(u"/a"));
  EXPECT_FALSE(module.RemoveRecentFile(u"/a"));
}

TEST(InfoManager, InitialisesTheChooserAtTheFirstIdleOnly) {
  class Chooser : public FakeView {
  public:
    void Initialise(bool low) override {
      ++starts;
      lowResources = low;
    }
    int starts = 0;
    // Starts as true so that the later false can only come from the call to Initialise.
    bool lowResources = true;
  };
  class OneViewFrame : public PVDockingHost {
  public:
    // The frame holds the chooser by value and is declared before the module, so this pointer
    // stays valid for the module's whole life.
    PVDockingView* CreateDockingView(const ViewOptions&) override { return &chooser; }
    Chooser chooser;
  } frame;
  PVInfoManagerModule module;
  ASSERT_TRUE(module.CreatePanes(frame));
  EXPECT_FALSE(module.OnIdle(0));
  // The second idle must not start the chooser again, hence the single start. Starting it does not
  // show it either.
  EXPECT_FALSE(module.OnIdle(1));
  EXPECT_EQ(frame.chooser.starts, 1);
  EXPECT_FALSE(frame.chooser.lowResources);
  EXPECT_FALSE(frame.chooser.IsVisible());
  module.updateFromMenu = true;
  PVCommandState state;
  // The module claims the command and disables it, so true here goes together with a disabled
  // state.
  EXPECT_TRUE(module.OnUpdateCommand(28117, state));
  EXPECT_FALSE(state.enabled);
}

}  // namespace
