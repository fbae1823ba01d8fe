#pragma once

#include "shell/app/pvkeys.h"

#include <string>

class PVModule;

// A docking tool window of an application module. The windowed layer makes
// it (PVDockingHost) and owns its window; the module routes to it.
class PVDockingView {
public:
  virtual ~PVDockingView() = default;
  virtual void ShowView(bool show) = 0;
  virtual bool IsVisible() const = 0;
  // The name the pane shows (its title), by which macros find it.
  virtual std::u16string GetShownName() const { return {}; }
  virtual void Focus() {}
  // The element list: select its first (1) or second (2) mode button and
  // refresh its list.
  virtual void SelectMode(int) {}
  virtual void RefreshList() {}
  // The view's own key translation and commands.
  virtual bool TranslateKey(const PVKeyStroke&) { return false; }
  virtual bool HandleCommand(int) { return false; }
  // The asset chooser: keep its state at close, start at the first idle.
  virtual void SaveState() {}
  virtual void Initialise(bool /*lowResources*/) {}
  // The module the view belongs to, told when the module registers it.
  virtual void SetOwnerModule(PVModule*) {}
};

// Where the modules make their docking views: the main frame.
class PVDockingHost {
public:
  enum Side { kLeft, kRight };
  struct ViewOptions {
    std::u16string name;  // the view's class of contents, for the windowed layer
    int titleMessage = 0;
    int viewId = 0;       // also its icon and accelerators; 0 none
    Side side = kRight;
    int height = 0;
  };
  virtual ~PVDockingHost() = default;
  // The new view (owned by the host), or null when it could not be made.
  virtual PVDockingView* CreateDockingView(const ViewOptions& row) = 0;
};
