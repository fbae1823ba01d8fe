#pragma once

#include "shell/app/pvappfrontend.h"
#include "shell/wx/frame/pvwxui.h"

class PVMainFrame;

// The window system of the program: the main frame and the windowed user
// interface. `interface` replaces the windowed one (tests pass a headless one).
class PVWxFrontEnd : public PVAppFrontEnd {
public:
  explicit PVWxFrontEnd(PVUserInterface* interface = nullptr);

  PVUserInterface& GetUserInterface() override { return *interface_; }
  bool CreateMainFrame(PVApp& app, std::u16string_view title) override;
  void* GetMainWindow() const override;
  void ShowMainWindow(bool maximized) override;
  void HideMainWindow() override;
  bool IsMainWindowVisible() const override;
  void RaiseMainWindow() override;
  void ShowSplash(const std::string& bitmapPath) override;
  void RunTipsDialog(PVTipsFile& tips) override;
  void FocusEditingView() override;
  PVPrintDestination PrintActiveDocument(std::u16string_view printer) override;
  void RemoveMenuCommands(const std::vector<int>& commands) override;
  void SetStatusText(std::u16string_view text) override;
  void SetWaitCursor(bool on) override;
  void RecalcLayout() override;
  void RequestClose() override;
  void RebuildViewMenu() override;
  void ShowToolTips(bool show) override;
  bool IsFullScreen() const override;
  void LeaveFullScreen() override;
  // The normal-screen workbook value written at closing: on when it is on now,
  // or, in full-screen mode, when normal mode had it on.
  bool IsWorkbookMode() const override;
  bool IsFullScreenWorkbookMode() const override;
  void SetWorkbookMode(bool on) override;
  long GetMainWindowHandle() const override;
  void SetMouseCursor(int cursorType) override;
  void HideStatusBarPane(int pane) override;
  IDispatch* NewCommandBarsObject() override;
  void DestroyMainFrame() override;

  PVMainFrame* GetFrame() const { return frame_; }

private:
  PVWxUserInterface windowed_;
  PVUserInterface* interface_;
  PVMainFrame* frame_ = nullptr;  // owned by the toolkit
};
