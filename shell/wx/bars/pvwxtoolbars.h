#pragma once

#include "cmdbars/automation/pvcmdbarscripthost.h"
#include "cmdbars/pvbardrag.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "cmdbars/pvcmdbarmodel.h"
#include "cmdbars/pvtoolbarmanager.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/app/pvfullscreen.h"
#include "cmdbars/wx/pvwximagestore.h"
#include "shell/bars/pvbrowserbuttons.h"
#include "resources/pvmenuresource.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVApp;
class PVMainFrame;
class PVWxBarWindow;
class PVWxFullScreenFrame;
class PVWxMenuBarWindow;
class wxAuiToolBar;
class wxBitmap;
class wxMenu;
class wxMouseEvent;
class wxPoint;
class wxString;

// The main frame's bars: the images of the toolbar bitmaps and icon sets,
// the default toolbars as toolbar panes of the dock manager with the
// command-bar model behind them (each window shows the bar of the shown set
// that it is bound to), the View menu's docking views, the bar menus and
// full-screen and workbook modes. Its toolbar manager keeps customize mode
// and the buttons the author drags between the bars. Scripts' command-bar
// objects make their toolbars and send their commands here.
class PVWxToolbars : public PVCmdBarSetListener, public PVToolBarHost, public PVCmdBarScriptHost {
public:
  PVWxToolbars(PVMainFrame& frame, PVApp& app);
  ~PVWxToolbars();
  PVWxToolbars(const PVWxToolbars&) = delete;
  PVWxToolbars& operator=(const PVWxToolbars&) = delete;

  // The toolbar bitmaps, the built-in icon rows and the icon sets.
  void LoadImages();
  // The image of a menu entry's command; invalid when it has none.
  wxBitmap MenuImage(int command) const;
  // Whether menu entries carry their commands' images: icons_in_menus as
  // the program started with it (a change waits for the next start).
  bool MenusCarryImages() const { return menusCarryImages_; }
  // The built-in set: the menu bar and the default toolbars, docked in
  // their rows.
  bool CreateBars();
  // Windows for the set's bars that have none: floated down the screen,
  // then docked in the top rows when shown, else hidden at the top.
  void CreateBarWindows(PVCmdBars& set) override;
  // A set is shown: the frame lays its bars out once.
  void OnBarSetShown(PVCmdBars& set) override;
  // The windows of the set's own bars go; shared ones return to the
  // application set's bars.
  void DropBarWindows(PVCmdBars& set) override;
  // One tool as a bar's visible control gives it.
  struct Tool {
    enum Kind { kSeparator, kButton, kMenu, kControl };
    Kind kind = kSeparator;
    int command = 0;
    wxBitmap face;                       // a button's; held, so that no other image takes its identity
    std::u16string text;                 // a button's tip, a menu button's label
    const PVCBControl* menu = nullptr;   // a menu button's control, which opening it reads
    bool operator==(const Tool& other) const;
  };
  using Tools = std::vector<Tool>;
  // The toolbar's tools made anew from the bar's visible controls, unless
  // they are the tools it shows already (a bar set that takes its turn
  // with the same buttons).
  void FillToolbar(wxAuiToolBar& toolbar, const PVCmdBar& bar, std::optional<Tools>& shown);
  // One layout of the dock manager at the next idle, however many bars
  // changed before it.
  void ScheduleLayout();
  // The dock manager's layout at once; a scheduled one is then left out.
  void LayOutNow();
  int GetLayoutCount() const { return layouts_; }
  // The View menu's list of docking views, made anew; the toolbar manager
  // takes the views of its commands and every module's views anew.
  void RebuildViewMenu();
  // The buttons' tips shown on hover, or none (show_tooltips).
  void ShowToolTips(bool show);

  // The commands of the bars and modes; false for others.
  bool HandleCommand(int command);
  bool UpdateCommand(int command, PVCommandState& state);
  void ShowContextMenu(const wxPoint& at);

  // The set shown, else the application set.
  PVCmdBars& GetCommandBars() const;
  // The shown set's toolbars in the frame's order (the menu bar is not
  // among them).
  std::vector<PVCmdBar*> FrameOrder() const;
  // The bar's toolbar window by name, its tools made if it waited for its
  // first show.
  wxAuiToolBar* FindToolbar(std::u16string_view name) const;
  // A bar hidden since the start waits for its first show to make its tools:
  // these make them at once, as a docking layout saved or loaded reads and
  // sets every bar's size.
  void FillWaitingBars();
  int CountWaitingBars() const;
  PVFullScreenMode& GetFullScreen() { return *fullScreen_; }
  PVWxFullScreenFrame& GetFullScreenFrame() { return *fullScreenFrame_; }
  const PVWxImageStore& GetImages() const { return images_; }
  bool IsCustomizing() const { return customizing_ || toolBarManager_->IsCustomizing(); }
  PVToolBarManager& GetToolBarManager() const { return *toolBarManager_; }
  // The images of the commands from the command on, one cell of the strip
  // each (cells as wide as the strip is high, made the store's size);
  // false when the command has no image.
  bool CopyImageStrip(int commandId, const PVImageStrip& images) override;
  // The author's bars the toolbar manager makes and drops.
  PVCustomToolBar* CreateUserBar(int barId) override;
  void DestroyUserBar(PVCustomToolBar& bar) override;

  PVCmdBarMgr& Manager() override { return manager_; }
  // A toolbar of the author's under the name in the shown set, docked at
  // the left, in a top row with room, at the right, at the bottom, floating
  // or at the top as the position says; null when no window can be made.
  PVCmdBar* CreateToolbar(std::u16string_view name, int position) override;
  void SendCommand(int id) override;

private:
  // The browser buttons show the browsers of the list, and follow it as it
  // changes.
  void FollowBrowserList();
  // Makes the bar's toolbar and docks it where a first start puts it.
  void DockBar(PVCmdBar& bar, const wxString& paneName, int barId);
  // The program's own bars its command-bar file brings, docked hidden in
  // their rows.
  void CreateShippedBars();
  // A toolbar window that takes no focus, with the bars' context menu and
  // the button drag.
  wxAuiToolBar* NewToolbarWindow();
  // The bar's toolbar window, still empty: binding the bar to it fills it,
  // once the window is the dock manager's pane.
  wxAuiToolBar* MakeToolbar(const PVCmdBar& bar);
  void BindWindow(PVCmdBar& bar, wxAuiToolBar& toolbar, int barId);
  // A press on a tool in customize mode or with Alt held drags the button;
  // the release drops it where the pointer is.
  void BindButtonDrag(wxAuiToolBar& toolbar);
  // The same for a combo box or edit field hosted on the bar.
  void BindControlDrag(wxAuiToolBar& toolbar, wxWindow& control);
  void OnButtonPress(wxAuiToolBar& toolbar, wxMouseEvent& event);
  void OnButtonRelease(wxAuiToolBar& toolbar, wxMouseEvent& event);
  PVBarDrop DropAt(const wxPoint& screen) const;
  PVWxBarWindow* WindowOf(const wxAuiToolBar* toolbar) const;
  // The widths of the shown bars in each row of the top dock.
  std::vector<std::vector<int>> TopRowWidths() const;
  void AddCustomControl(wxAuiToolBar& toolbar, int id);
  // A pop-up menu of a bar: a button whose menu lists its submenus and items.
  void AddMenuButton(wxAuiToolBar& toolbar, const Tool& tool);
  void AppendMenuItems(wxMenu& menu, const PVCBControls* items);
  // A command's tip as a label; "?" when it has none.
  std::u16string LabelOf(int command) const;
  // A pop-up's caption, else its command's label.
  std::u16string CaptionOf(const PVCBControl& control) const;
  std::u16string ToolTipOf(int command) const;
  Tools ToolsOf(const PVCmdBar& bar);
  void AddTools(wxAuiToolBar& toolbar, const Tools& tools);
  // The face of every button without an image, drawn at its first use.
  const wxBitmap& BlankImage();
  // The whole string ("prompt\ntip") of a tool's command, by the tool's
  // window id, as the tool's accessible button reads it; its tip alone
  // when the command has no prompt.
  std::u16string CommandStringOf(int windowId) const;
  void BindViewPanes();
  void ToggleView(int command);
  bool UpdateView(int command, PVCommandState& state);
  void ShowNamedBar(int nameMessage);
  void OpenCustomizeSheet();
  // A bar the author made on the Customize sheet floats at the offset from
  // the frame's client origin.
  void FloatNewBar(PVCustomToolBar& bar, int offset);

  PVMainFrame& frame_;
  PVApp& app_;
  // The main menu's resource, read once: the tips of commands without a
  // prompt are its entries' texts.
  const std::optional<std::vector<PVMenuItem>> mainMenu_;
  PVWxImageStore images_;
  const bool menusCarryImages_;
  wxBitmap blankImage_;
  PVBrowserButtonCells browserCells_;
  PVCmdBarMgr& manager_;
  PVCmdBars& builtIn_;  // the command-bar manager's built-in set
  // Before the windows, which it lists, and gone after them.
  std::unique_ptr<PVToolBarManager> toolBarManager_;
  std::unique_ptr<PVBarDrag> drag_;
  std::unique_ptr<PVWxMenuBarWindow> menuBarWindow_;
  std::vector<std::unique_ptr<PVWxBarWindow>> barWindows_;  // in the frame's order
  std::unique_ptr<PVWxFullScreenFrame> fullScreenFrame_;
  std::unique_ptr<PVFullScreenMode> fullScreen_;
  std::vector<std::u16string> viewItems_;  // the View menu's view names from 30001
  std::vector<std::unique_ptr<PVBarPane>> viewPanes_;  // every module's docking views
  bool customizing_ = false;
  bool layoutScheduled_ = false;
  int layouts_ = 0;  // the dock manager's layouts so far
  int userBars_ = 0;  // windows made for the author's bars
  PVBarFloatCursor floatCursor_;
};
