#pragma once

#include "shell/startup/pvprintdestination.h"

#include <string>
#include <string_view>
#include <vector>

class PVApp;
class PVTipsFile;
class PVUserInterface;
struct IDispatch;

// What the application asks of the window system: the main frame and the
// interface that shows boxes. The program's is the wx layer; tests use a fake.
class PVAppFrontEnd {
public:
  virtual ~PVAppFrontEnd() = default;

  // The interface registered with the engine's listeners for boxes and status text.
  virtual PVUserInterface& GetUserInterface() = 0;
  // Creates and loads the main frame (menu 128, status bar, the modules'
  // docking views through PVApp::CreateModulePanes); false when it failed.
  virtual bool CreateMainFrame(PVApp& app, std::u16string_view title) = 0;
  virtual void* GetMainWindow() const = 0;
  virtual void ShowMainWindow(bool maximized) = 0;
  virtual void HideMainWindow() = 0;
  virtual bool IsMainWindowVisible() const = 0;
  // Brings the main window to the front, restoring it when it is minimized.
  virtual void RaiseMainWindow() {}
  // The start-up splash over the main window (it registers with pvSetSplashWindow).
  virtual void ShowSplash(const std::string& /*bitmapPath*/) {}
  // The tips dialog, modal, over the tips file.
  virtual void RunTipsDialog(PVTipsFile&) {}
  // Removes the commands from the menu bar (a separator before the first one goes too).
  virtual void RemoveMenuCommands(const std::vector<int>& commands) = 0;
  virtual void RebuildViewMenu() {}
  // The toolbar buttons show their tips on hover, or none.
  virtual void ShowToolTips(bool) {}
  virtual void SetStatusText(std::u16string_view text) = 0;
  virtual void SetWaitCursor(bool) {}
  // One layout of the frame's bars and panes now, standing for any a bar's
  // change scheduled for later.
  virtual void RecalcLayout() {}
  virtual void FocusEditingView() {}
  // The active document printed without the dialog, on the printer of that
  // name or the default one (see pvChoosePrintDestination): where it went,
  // or why it did not.
  virtual PVPrintDestination PrintActiveDocument(std::u16string_view printer) {
    return pvChoosePrintDestination({}, printer, u"");
  }
  // Asks the main frame to close (File Exit); the close runs as when the
  // user closes the window.
  virtual void RequestClose() = 0;
  virtual bool IsFullScreen() const { return false; }
  virtual void LeaveFullScreen() {}
  virtual bool IsWorkbookMode() const { return true; }
  // The workbook choice of full-screen mode, as it was when that mode was last left.
  virtual bool IsFullScreenWorkbookMode() const { return false; }
  // Tabbed document windows on or off, as automation asks.
  virtual void SetWorkbookMode(bool) {}
  // The window system's id of the main window; 0 without one.
  virtual long GetMainWindowHandle() const { return 0; }
  // The mouse cursor of an automation cursor type (0 the default, 1 to 17
  // the system's shapes, 18 to 27 the program's own).
  virtual void SetMouseCursor(int) {}
  // Status-bar panes 1 to 5 hidden for the rest of the run; others ignored.
  virtual void HideStatusBarPane(int /*pane*/) {}
  // The CommandBars object of the bar set shown, one reference the caller's;
  // null without bars.
  virtual IDispatch* NewCommandBarsObject() { return nullptr; }
  // Destroys the main frame (the last closing step of the frame).
  virtual void DestroyMainFrame() = 0;
};
