#pragma once

#include "shell/app/pvmodule.h"

#include <functional>

class PVPaneTable;

// The docking module: the attribute inspector view and the element list.
class RAVERavUduzad : public PVModule {
public:
  static constexpr int kAcceleratorId = 223;
  static constexpr int kInspectorViewId = 2050;
  static constexpr int kElementListViewId = 2052;

  explicit RAVERavUduzad(PVPaneTable& panes);

  bool CreatePanes(PVDockingHost& frame) override;
  bool PreTranslateMessage(const PVKeyStroke& stroke) override;
  bool OnCommand(int id) override;

  // The element list shown and focused in its first (1) or second (2) mode.
  void ShowElementList(int mode);

  // The active editing view's command and update handlers; they answer
  // false when there is no active editing view.
  std::function<bool(int)> editingViewCommand;
  std::function<bool(int, PVCommandState&)> editingViewUpdate;

  PVDockingView* GetInspectorView() const { return inspector_; }
  PVDockingView* GetElementListView() const { return elementList_; }

protected:
  bool HandlesCommand(int id) const override;
  bool RunCommand(int id) override;
  bool RunUpdate(int id, PVCommandState& state) override;

private:
  PVPaneTable& panes_;
  PVDockingView* inspector_ = nullptr;    // made by the frame
  PVDockingView* elementList_ = nullptr;
};

// The InfoManager module: the asset chooser.
class PVInfoManagerModule : public PVModule {
public:
  PVInfoManagerModule();

  bool CreatePanes(PVDockingHost& frame) override;
  bool OnFrameClosing() override;
  bool PreTranslateMessage(const PVKeyStroke& stroke) override;
  bool OnIdle(long count) override;

  bool lowResources = false;  // what the asset chooser is told at the first idle

  PVDockingView* GetChooserView() const { return chooser_; }

protected:
  bool HandlesCommand(int id) const override { return id >= 28000 && id <= 28300; }
  bool RunUpdate(int id, PVCommandState& state) override;

public:
  // Whether the update comes from a menu (command 28117 is then disabled
  // unless the chooser is the active view).
  bool updateFromMenu = false;

private:
  PVDockingView* chooser_ = nullptr;
  bool initialised_ = false;
};
