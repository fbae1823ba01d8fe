#pragma once

#include "shell/workspace/pvdockingview.h"
#include "shell/app/pvmsghook.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PVModule;
class PVDockingViewBase;

// The hook on each window inside a docking view: it tells the view of focus
// changes and of windows made and destroyed below it.
class PVDVMsgHook : public PVMsgHook {
public:
  explicit PVDVMsgHook(PVDockingViewBase& view) : view_(view) {}
  std::intptr_t WindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
  PVDockingViewBase& view_;
};

// An entry of a docking view's context menu.
struct PVViewMenuItem {
  int command = 0;            // 0: a separator
  std::u16string text;
  bool enabled = true;
  bool checked = false;
  bool checkable = false;
};

// What a docking view does apart from its windows: its focus hooks, its
// highlight while it is its module's active view, its container (docked,
// floating or a document window) and its context menu. The windowed layer
// derives from it and supplies the windows.
class PVDockingViewBase : public PVDockingView {
public:
  enum Option : unsigned {
    kNoDockingToggle = 1,   // no "Docking View" item in the context menu
    kNoHighlight = 2,       // no highlight frame
  };
  enum class Container { kDocked, kFloating, kWorksheet };

  static constexpr int kHideCommand = 43041;
  static constexpr int kAllowDockingCommand = 43040;
  static constexpr int kDockingViewCommand = 130;
  static constexpr int kRedockCommand = 134;

  // `hookChildren` false: windows made inside the view later get no hooks
  // (the Ctrl key was held while the view was made).
  PVDockingViewBase(int viewId, std::u16string name, unsigned options, bool hookChildren);
  ~PVDockingViewBase() override;

  int GetViewId() const { return viewId_; }
  std::u16string GetName() const { return name_; }
  unsigned GetOptions() const { return options_; }
  void SetOwnerModule(PVModule* module) override { module_ = module; }
  PVModule* GetModule() const { return module_; }

  // ---- Hooks ----
  // Hooks the window and every window below it, depth first; a window that
  // has a hook of this view already is left as it is.
  void HookTree(PVHWnd window);
  void UnhookWindow(PVHWnd window);
  bool IsHooked(PVHWnd window) const;
  // A window made (pvwm::kCreate) or destroyed (pvwm::kDestroy) below the view.
  void OnParentNotify(unsigned event, PVHWnd child);

  // ---- Focus and highlight ----
  // A hooked window got the focus: the view becomes its module's active view.
  void OnHookedFocus();
  // A hooked window lost the focus to `gaining` (null: none).
  void OnHookedFocusLost(PVHWnd gaining);
  bool IsHighlighted() const { return highlighted_; }
  void Highlight();
  void Unhighlight();

  // ---- Container ----
  Container GetContainer() const { return container_; }
  // Whether the view may dock at some side; a view that may not floats.
  bool CanDock() const { return canDock_; }

  // The context menu: the hide and allow-docking items, the docking-view
  // toggle (unless option kNoDockingToggle), "Redock" while floating, then
  // the view's own items.
  std::vector<PVViewMenuItem> BuildContextMenu(bool fullScreen) const;
  // The context menu's commands; false for others.
  bool HandleViewCommand(int command);
  // The view's own items, asked for each time the menu opens, and the
  // handler of their commands.
  void SetOwnMenu(std::function<std::vector<PVViewMenuItem>()> items, std::function<bool(int)> handler) {
    ownItems_ = std::move(items);
    ownCommand_ = std::move(handler);
  }
  bool HandleCommand(int command) override { return HandleViewCommand(command); }

protected:
  // ---- The windowed layer's part ----
  virtual std::vector<PVHWnd> ChildrenOf(PVHWnd window) const = 0;
  // Whether the window is the view's or lies inside it.
  virtual bool Contains(PVHWnd window) const = 0;
  // Repaint the highlight frame.
  virtual void InvalidateHighlight() {}
  // Moves the view into the container (the same one again applies whether
  // it may dock); false when it could not.
  virtual bool MoveTo(Container container) = 0;

  void SetContainer(Container container) { container_ = container; }
  void SetCanDock(bool canDock) { canDock_ = canDock; }

private:
  int viewId_;
  std::u16string name_;
  unsigned options_;
  bool hookChildren_;
  bool highlighted_ = false;
  bool canDock_ = true;
  std::function<std::vector<PVViewMenuItem>()> ownItems_;
  std::function<bool(int)> ownCommand_;
  Container container_ = Container::kDocked;
  PVModule* module_ = nullptr;
  std::map<PVHWnd, std::unique_ptr<PVDVMsgHook>> hooks_;
};
