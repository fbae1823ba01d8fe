/*
 * Drives the docking view base class over a fake window tree and checks its focus tracking, window
 * hooks and context menu without real windows. Messages go into the hooked window procedure, which
 * finds the view through the hooks placed when the TreeView was built. A view added to the module
 * then becomes its active view on focus, and the module reports itself through a callback. Windows
 * linked into the tree later are hooked only through a parent-notify message.
 */
#include "shell/workspace/pvdockingviewbase.h"
#include "shell/app/pvmodule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// A window tree of plain objects; a view owns the tree under its root.
struct Window {
  std::vector<Window*> children;
};

class TreeView : public PVDockingViewBase {
public:
  TreeView(Window& root, unsigned options = 0, bool hookChildren = true)
      : PVDockingViewBase(2052, u"elements", options, hookChildren), root_(root) {
    // By now root_ is set and virtual calls reach this class; neither was true while the base
    // constructor ran.
    HookTree(&root_);
  }
  void ShowView(bool show) override { visible = show; }
  bool IsVisible() const override { return visible; }

  std::vector<PVHWnd> ChildrenOf(PVHWnd window) const override {
    const auto& kids = static_cast<Window*>(window)->children;
    return {kids.begin(), kids.end()};
  }
  bool Contains(PVHWnd window) const override { return within(&root_, window); }
  void InvalidateHighlight() override { ++invalidated; }
  // Accepts any move and only records the container, so refusals seen in the tests come from the
  // base class.
  bool MoveTo(Container container) override {
    SetContainer(container);
    return true;
  }

  bool visible = true;
  int invalidated = 0;

private:
  // The root counts as inside itself, and a null window matches nothing.
  static bool within(const Window* at, PVHWnd window) {
    if (at == window) return true;
    return std::any_of(at->children.begin(), at->children.end(), [&](const Window* c) { return within(c, window); });
  }
  Window& root_;
};

// For a focus loss, the other window is the one about to receive the focus.
void send(Window& window, unsigned message, PVHWnd other = nullptr) {
  pvHookedWindowProc({&window, message, reinterpret_cast<std::uintptr_t>(other), 0});
}

void notifyCreated(Window& parent, Window& child) {
  // The child is linked before the message goes out, so the tree already shows it when the view
  // reacts.
  parent.children.push_back(&child);
  pvHookedWindowProc({&parent, pvwm::kParentNotify, pvwm::kCreate, reinterpret_cast<std::intptr_t>(&child)});
}

class Module : public PVModule {
public:
  Module() : PVModule(u"test", 0, 0, 0) {}
  void Add(PVDockingView* view) { RegisterView(view); }
};

class DockingViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The children are linked before a test builds its view, so they count as present at creation.
    // The window named outside belongs to neither tree.
    first.children = {&firstInner};
    firstInner.children = {&firstEdit, &firstList};
    second.children = {&secondInner};
    module.onBecameCurrent = [this](PVModule* m) { current = m; };
  }
  Window first, firstInner, firstEdit, firstList, second, secondInner, outside;
  Module module;
  PVModule* current = nullptr;
};

TEST_F(DockingViewTest, FocusMakesTheViewActiveAndMovingWithinItKeepsTheHighlight) {
  TreeView a(first), b(second);
  module.Add(&a);
  module.Add(&b);
  send(firstEdit, pvwm::kSetFocus);
  EXPECT_TRUE(a.IsHighlighted());
  EXPECT_EQ(module.GetActiveView(), &a);
  EXPECT_EQ(current, &module);

  // Within the view: the highlight stays.
  send(firstEdit, pvwm::kKillFocus, &firstList);
  send(firstList, pvwm::kSetFocus);
  EXPECT_TRUE(a.IsHighlighted());
  // One redraw for gaining the highlight and none for the move inside the view.
  EXPECT_EQ(a.invalidated, 1);

  // Into the other view: it takes over, the first one loses its highlight.
  send(firstList, pvwm::kKillFocus, &secondInner);
  send(secondInner, pvwm::kSetFocus);
  EXPECT_FALSE(a.IsHighlighted());
  EXPECT_TRUE(b.IsHighlighted());
  EXPECT_EQ(module.GetActiveView(), &b);

  // Out of every view: no active view, no current module.
  send(secondInner, pvwm::kKillFocus, &outside);
  EXPECT_FALSE(b.IsHighlighted());
  EXPECT_EQ(module.GetActiveView(), nullptr);
  EXPECT_EQ(current, nullptr);
}

TEST_F(DockingViewTest, AViewWithoutAHighlightFrameStillBecomesActive) {
  TreeView a(first, PVDockingViewBase::kNoHighlight);
  module.Add(&a);
  send(firstInner, pvwm::kSetFocus);
  EXPECT_TRUE(a.IsHighlighted());
  // The highlighted state is still set; only the redraw is left out.
  EXPECT_EQ(a.invalidated, 0);
  EXPECT_EQ(module.GetActiveView(), &a);
}

TEST_F(DockingViewTest, WindowsMadeLaterAreHookedUnlessTheViewWasMadeWithCtrlHeld) {
  Window later, laterChild;
  later.children = {&laterChild};
  {
    // The inner block ends the view's life early, so that the hooks can be checked after its
    // destruction.
    TreeView hooking(first);
    EXPECT_TRUE(hooking.IsHooked(&firstList));
    notifyCreated(firstInner, later);
    EXPECT_TRUE(hooking.IsHooked(&later));
    EXPECT_TRUE(hooking.IsHooked(&laterChild));
    pvHookedWindowProc({&firstInner, pvwm::kParentNotify, pvwm::kDestroy, reinterpret_cast<std::intptr_t>(&later)});
    EXPECT_FALSE(hooking.IsHooked(&later));
    EXPECT_EQ(FindMsgHook(&later), nullptr);
  }
  EXPECT_EQ(FindMsgHook(&first), nullptr);  // a deleted view leaves no hook behind
  // The destroy message removed the hooks but not the link in the fake tree. If the link stayed,
  // the next view would hook the window at creation and the last check would fail.
  firstInner.children.pop_back();

  TreeView ctrlHeld(first, 0, false);
  EXPECT_TRUE(ctrlHeld.IsHooked(&firstEdit));  // present at creation
  notifyCreated(firstInner, later);
  EXPECT_FALSE(ctrlHeld.IsHooked(&later));
}

TEST_F(DockingViewTest, TheContextMenuFollowsTheContainerAndTheOptions) {
  auto commands = [](const std::vector<PVViewMenuItem>& items) {
    std::vector<int> ids;
    for (const PVViewMenuItem& item : items) ids.push_back(item.command);
    return ids;
  };
  // The result of the search is dereferenced unchecked, so the id must be in the menu.
  auto find = [](const std::vector<PVViewMenuItem>& items, int id) {
    return *std::find_if(items.begin(), items.end(), [id](const PVViewMenuItem& i) { return i.command == id; });
  };
  TreeView view(first);
  EXPECT_EQ(commands(view.BuildContextMenu(false)), (std::vector<int>{43041, 43040, 0, 130}));
  EXPECT_TRUE(find(view.BuildContextMenu(false), 130).checked);

  TreeView plain(second, PVDockingViewBase::kNoDockingToggle);
  // The option drops the last two entries, 0 and 130.
  EXPECT_EQ(commands(plain.BuildContextMenu(false)), (std::vector<int>{43041, 43040}));

  // A floating view that may not dock offers "Redock" greyed.
  view.HandleViewCommand(PVDockingViewBase::kAllowDockingCommand);
  EXPECT_EQ(view.GetContainer(), PVDockingViewBase::Container::kFloating);
  const auto floating = view.BuildContextMenu(false);
  EXPECT_FALSE(find(floating, 134).enabled);
  EXPECT_FALSE(find(floating, 43040).checked);
  view.HandleViewCommand(PVDockingViewBase::kRedockCommand);
  EXPECT_EQ(view.GetContainer(), PVDockingViewBase::Container::kFloating);
  // Gives the permission back but leaves the view floating; the redock command, ignored a moment
  // ago, now works.
  view.HandleViewCommand(PVDockingViewBase::kAllowDockingCommand);
  EXPECT_TRUE(find(view.BuildContextMenu(false), 134).enabled);
  view.HandleViewCommand(PVDockingViewBase::kRedockCommand);
  EXPECT_EQ(view.GetContainer(), PVDockingViewBase::Container::kDocked);

  // As a document window: the toggle unchecked, Hide greyed in full-screen mode.
  view.HandleViewCommand(PVDockingViewBase::kDockingViewCommand);
  EXPECT_EQ(view.GetContainer(), PVDockingViewBase::Container::kWorksheet);
  EXPECT_FALSE(find(view.BuildContextMenu(false), 130).checked);
  EXPECT_TRUE(find(view.BuildContextMenu(false), 43041).enabled);
  EXPECT_FALSE(find(view.BuildContextMenu(true), 43041).enabled);
  // Hiding reaches the view through ShowView(false).
  view.HandleViewCommand(PVDockingViewBase::kHideCommand);
  EXPECT_FALSE(view.visible);
}

}  // namespace
