#pragma once

#include "shell/workspace/pvdockingview.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/wx/frame/pvfloatingframe.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/tabmdi.h>

class PVApp;
class PVWorkSpaceMgr;
class PVWxDockingView;
class PVWxPaneFaces;
class PVWxToolbars;
class PVWxWorkspaceWindows;
class wxAuiManagerEvent;
class wxMenuBar;
struct PVMenuItem;

// The main frame: menu 128, the six-pane status bar, the docking views of
// the modules and the workbook of document windows. It turns the toolkit's
// events into calls on the application, which decides.
class PVMainFrame : public wxAuiMDIParentFrame, public PVDockingHost {
public:
  static constexpr int kStatusPanes = 6;
  static constexpr int kValidityPane = 1;  // indicator 20828

  PVMainFrame(PVApp& app, const wxString& title);
  ~PVMainFrame() override;

  // Builds the frame's parts; false when one could not be made.
  bool Create();
  // The panes' document windows close first: the toolkit's document
  // windows must not outlive their parent's own part.
  bool Destroy() override;

  PVDockingView* CreateDockingView(const ViewOptions& row) override;
  // Removes the commands, and a separator directly before the first of them.
  void RemoveMenuCommands(const std::vector<int>& commands);
  // The status text of the message pane.
  void ShowStatusText(const wxString& text);
  // A fixed pane (1 to 5) goes for good: its width becomes 0.
  void HideStatusPane(int pane);
  // The validity pane shows what the active document's view says of it.
  void UpdateValidityPane();

  // Command ids above 32767 stay logical: their menu items carry ids of the
  // toolkit's own range, mapped here both ways.
  int ToWindowId(int command);
  int ToCommand(int windowId) const;

  wxAuiManager& GetDockManager() { return dock_; }
  const std::vector<std::unique_ptr<PVWxDockingView>>& GetDockingViews() const { return views_; }
  // The docking view whose pane window this is; null for none.
  PVWxDockingView* FindDockingView(const wxWindow* window) const;
  PVWorkSpaceMgr* GetWorkspaceManager() const { return workspace_.get(); }
  // The toolbars, bar menus and full-screen mode; null before Create.
  PVWxToolbars* GetToolbars() const { return toolbars_.get(); }

protected:
  bool TryBefore(wxEvent& event) override;

private:
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // The focus lies in the active document window, or no document window is
  // open: only then do the accelerator tables take keys (those typed in a
  // pane or a bar stay with its control).
  bool FocusInEditingView() const;
  // The status prompt of a highlighted menu command.
  void OnMenuHighlight(wxMenuEvent& event);
  // The dock manager's active pane takes the focus.
  void OnPaneActivated(wxAuiManagerEvent& event);
  // The asset chooser's trees in its docking view.
  void InstallAssetPane();
  void OnIdle(wxIdleEvent& event);
  bool BuildMenuBar();
  // The workbook's Window menu: the program's Close and Close All, and the
  // window cycling, routed as the other menu entries are.
  void BuildWindowMenu(const std::vector<PVMenuItem>& mainMenu);
  // Each document tab shows its title with the changed mark; the frame's
  // title names the active document before the program.
  void UpdateTitles();
  // The commands of the bars and modes, before the application's routing.
  bool TryBarCommand(wxEvent& event, int command);

  PVApp& app_;
  const wxString productTitle_;
  PVDockManager dock_;
  std::vector<std::unique_ptr<PVWxDockingView>> views_;
  std::unique_ptr<PVWxWorkspaceWindows> workspaceWindows_;
  std::unique_ptr<PVWorkSpaceMgr> workspace_;
  std::unique_ptr<PVWxToolbars> toolbars_;
  std::unique_ptr<PVWxPaneFaces> paneFaces_;  // the faces of the results and entity panes
  std::map<int, int> windowIds_;   // command to window id
  std::map<int, int> commands_;    // window id to command
  int statusWidths_[kStatusPanes] = {-1, 120, 28, 48, 48, 48};  // 0: a pane a macro hid
};

// A menu bar made from a menu resource, each command given the window id
// that `windowId` answers and the image that `imageOf` gives (invalid: none).
wxMenuBar* pvMakeMenuBar(const std::vector<PVMenuItem>& popups, const std::function<int(int)>& windowId,
                         const std::function<wxBitmap(int)>& imageOf = {});
