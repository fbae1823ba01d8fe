/*
 * Builds the main window and connects the toolkit's events to the application. Create sets up
 * toolbars, menu, status bar, dock, panes and workspace in that order, and the destructor
 * withdraws what was registered elsewhere. Commands pass through TryBefore, which asks the
 * toolbars first, then the application, then the base class. Menus use window ids, so ToWindowId
 * and ToCommand translate between these and the application's command numbers wherever the two
 * meet. Idle time keeps the titles and the validity pane current.
 */
#include "shell/wx/frame/pvmainframe.h"

#include "assets/wx/chooser/tabs/fxtaboccwnd.h"
#include "base/core/pvmessages.h"
#include "engine/html/pvhtmldocbuilder.h"
#include "panes/wx/pvwxdynsystem.h"
#include "panes/wx/pvwxhtmldialogs.h"
#include "resources/pvmenuresource.h"
#include "shell/app/pvapp.h"
#include "shell/bars/pvcommandids.h"
#include "shell/bars/pvcommandstate.h"
#include "shell/panes/pvvaliditypane.h"
#include "shell/views/pvhtmlproblem.h"
#include "shell/wx/frame/pvframedroptarget.h"
#include "shell/workspace/pvworkspacemgr.h"
#include "shell/wx/frame/pvwxdockingview.h"
#include "shell/wx/panes/pvwxpanefaces.h"
#include "shell/wx/bars/pvwxtoolbars.h"
#include "platform/os/pvbenchtrace.h"
#include "platform/wx/pvwxkeys.h"
#include "platform/wx/pvwxtext.h"
#include "resources/wx/pvwxmenuitems.h"
#include "shell/wx/formhosts/pvwxdocformwindow.h"
#include "shell/wx/frame/pvwxwindowhook.h"
#include "shell/wx/frame/pvwxworkspace.h"
#include "panes/wx/pvwximagemapwindow.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/docwindow/pvwximagemaphost.h"
#include "shell/wx/panes/pvwxassetpane.h"
#include "shell/workspace/pvdockingmodule.h"

#include <algorithm>

#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

using WindowIdOf = std::function<int(int)>;
using ImageOf = std::function<wxBitmap(int)>;

void appendCommand(wxMenu& menu, const PVMenuItem& item, const WindowIdOf& windowId, const ImageOf& imageOf) {
  auto* entry = new wxMenuItem(&menu, windowId(item.command), pvToWx(item.text), pvToWx(item.help));
  // The image goes on before the entry is appended: the toolkit makes the entry's widget then.
  if (imageOf)
    if (const wxBitmap image = imageOf(item.command); image.IsOk()) entry->SetBitmap(image);
  menu.Append(entry);
}

// Both functions are captured by value, so the appender stays valid after the caller's arguments
// are gone.
PVWxMenuCommandAppender commandsWith(const WindowIdOf& windowId, const ImageOf& imageOf) {
  return [windowId, imageOf](wxMenu& menu, const PVMenuItem& item) { appendCommand(menu, item, windowId, imageOf); };
}

bool isMenuItem(const wxMenuBar* bar, int id) { return bar && id != wxID_ANY && bar->FindItem(id); }

// Searches depth first and looks into submenus. The result points into the given list and is valid
// only as long as that list is unchanged.
const PVMenuItem* findCommand(const std::vector<PVMenuItem>& items, int command) {
  for (const PVMenuItem& item : items) {
    if (item.kind == PVMenuItem::kCommand && item.command == command) return &item;
    if (const PVMenuItem* found = findCommand(item.children, command)) return found;
  }
  return nullptr;
}

constexpr int kLargestWindowId = 0x7FFE;

}  // namespace

wxMenuBar* pvMakeMenuBar(const std::vector<PVMenuItem>& popups, const WindowIdOf& windowId, const ImageOf& imageOf) {
  return pvMakeResourceMenuBar(popups, commandsWith(windowId, imageOf));
}

PVMainFrame::PVMainFrame(PVApp& app, const wxString& title)
    : wxAuiMDIParentFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1000, 700)), app_(app),
      productTitle_(title) {
  Bind(wxEVT_CLOSE_WINDOW, &PVMainFrame::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &PVMainFrame::OnCharHook, this);
  // The chooser's control tabs offer their keys to the accelerators first.
  FXTabOccWnd::SetFrameKeys([this](wxKeyEvent& key) {
    const PVKeyStroke stroke = pvKeyStrokeFromWx(key);
    return stroke.key != 0 && app_.PreTranslateKey(stroke, true);
  });
  pvInstallImageMapHost();
  Bind(wxEVT_MENU_HIGHLIGHT, &PVMainFrame::OnMenuHighlight, this);
  Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
    event.Skip();
    if (workspace_ && GetMenuBar()) pvFillRecentWorkspaces(*GetMenuBar(), workspace_->RecentWorkspaces(),
                                                               [this](int command) { return ToWindowId(command); });
  });
  Bind(wxEVT_AUI_PANE_ACTIVATED, &PVMainFrame::OnPaneActivated, this);
  Bind(wxEVT_IDLE, &PVMainFrame::OnIdle, this);
  // These installations are global and replace what the toolkit-free code calls for windows, forms
  // and dialogs. They are in place before Create makes any pane.
  pvInstallWxWindowHooks();
  pvInstallWxDocFormWindows();
  pvInstallWxDialogKit();
  pvInstallWxHtmlDialogs(this);
  pvSetTagProblemAsker(pvAskHtmlProblem);
}

PVMainFrame::~PVMainFrame() {
  FXTabOccWnd::SetFrameKeys(nullptr);
  pvSetTagProblemAsker(nullptr);
  // The pane-face maker and the workspace manager are cleared only if they are still this frame's,
  // because the objects behind them die with the members right after this body. The dock manager
  // must let go of the frame before the frame is destroyed.
  if (pvPaneFaceMaker() == paneFaces_.get()) pvSetPaneFaceMaker(nullptr);
  if (app_.GetWorkspaceManager() == workspace_.get()) app_.SetWorkspaceManager(nullptr);
  dock_.UnInit();
  for (const auto& [windowId, command] : commands_) wxWindow::UnreserveControlId(windowId);
}

// The order matters. Toolbar images are loaded before the menu bar, whose entries may show them,
// and the pane-face maker is set before the modules create their panes. False means the menu
// resource, the module panes or the bars could not be made, and the steps after that have not run.
bool PVMainFrame::Create() {
  app_.RecordMainFrame(this);
  toolbars_ = std::make_unique<PVWxToolbars>(*this, app_);
  toolbars_->LoadImages();
  if (!BuildMenuBar()) return false;
  wxStatusBar* status = CreateStatusBar(kStatusPanes, wxSTB_DEFAULT_STYLE);
  status->SetStatusWidths(kStatusPanes, statusWidths_);
  dock_.SetManagedWindow(this);
  dock_.SetFlags(dock_.GetFlags() | wxAUI_MGR_ALLOW_ACTIVE_PANE);
  dock_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("workbook").CenterPane().PaneBorder(false));
  paneFaces_ = std::make_unique<PVWxPaneFaces>(*this, dock_, app_);
  pvSetPaneFaceMaker(paneFaces_.get());
  if (!app_.CreateModulePanes(*this)) return false;
  paneFaces_->MakeElementListFace();
  InstallAssetPane();
  if (!toolbars_->CreateBars()) return false;
  // Panes added to the dock take their places only with this update, so one call lays them all out
  // together.
  dock_.Update();
  // The window owns its drop target and deletes it.
  SetDropTarget(new PVFrameDropTarget(app_, *this));
  workspaceWindows_ = std::make_unique<PVWxWorkspaceWindows>(*this);
  // The documents are fetched through a function each time they are needed, not held by the
  // manager from the start.
  workspace_ = std::make_unique<PVWorkSpaceMgr>(
      *app_.GetProfile(), app_.GetProductCode(), *workspaceWindows_,
      [this]() -> PVAppDocuments& { return app_.GetDocuments(); }, [this](int command) { app_.RouteCommand(command); });
  workspace_->SetCommandBars(&app_.GetCommandBars());
  app_.SetWorkspaceManager(workspace_.get());
  return true;
}

// Views shown as worksheets are hidden while the workbook still exists; the base class then takes
// the frame down.
bool PVMainFrame::Destroy() {
  for (const auto& view : views_)
    if (view->GetWorksheet()) view->ShowView(false);
  return wxAuiMDIParentFrame::Destroy();
}

bool PVMainFrame::BuildMenuBar() {
  const auto menu = pvLoadMenuResource(pvcmd::kMainMenu);
  if (!menu) return false;
  // Left empty when menus carry no images; appendCommand then sets none.
  ImageOf imageOf;
  if (toolbars_->MenusCarryImages()) imageOf = [this](int command) { return toolbars_->MenuImage(command); };
  SetMenuBar(pvMakeMenuBar(*menu, [this](int command) { return ToWindowId(command); }, imageOf));
  BuildWindowMenu(*menu);
  return true;
}

void PVMainFrame::BuildWindowMenu(const std::vector<PVMenuItem>& mainMenu) {
  // Close and Close All as the File menu words them; the window cycling
  // with the toolkit's own words.
  std::vector<PVMenuItem> items;
  for (int command : {pvcmd::kFileClose, pvcmd::kCloseAll})
    if (const PVMenuItem* item = findCommand(mainMenu, command)) items.push_back(*item);
  items.push_back(PVMenuItem{PVMenuItem::kSeparator, 0, {}, {}, {}});
  items.push_back(PVMenuItem{PVMenuItem::kCommand, PVWxDocFrame::kCmdNextWindow, pvFromWx(_("&Next")), {}, {}});
  items.push_back(PVMenuItem{PVMenuItem::kCommand, PVWxDocFrame::kCmdPreviousWindow, pvFromWx(_("&Previous")), {}, {}});
  auto* window = new wxMenu;
  pvAppendMenuItems(*window, items, commandsWith([this](int command) { return ToWindowId(command); }, {}));
  SetWindowMenu(window);
}

void PVMainFrame::InstallAssetPane() {
  for (const auto& module : app_.GetModules())
    if (auto* chooser = dynamic_cast<PVInfoManagerModule*>(module.get()))
      if (auto* view = dynamic_cast<PVWxDockingView*>(chooser->GetChooserView()))
        pvInstallAssetChooser(*view, app_.GetProfile());
}

// The frame owns the view; the pointer returned is good for as long as the frame keeps it in
// views_.
PVDockingView* PVMainFrame::CreateDockingView(const ViewOptions& row) {
  // A view made while the Ctrl key is held hooks no windows made inside it later.
  const bool hookChildren = !wxGetKeyState(WXK_CONTROL);
  views_.push_back(std::make_unique<PVWxDockingView>(*this, dock_, row, hookChildren));
  return views_.back().get();
}

PVWxDockingView* PVMainFrame::FindDockingView(const wxWindow* window) const {
  for (const auto& view : views_)
    if (view->GetWindow() == window) return view.get();
  return nullptr;
}

// A pane that is not a docking view, such as the workbook in the centre, finds no view here and is
// left alone.
void PVMainFrame::OnPaneActivated(wxAuiManagerEvent& event) {
  event.Skip();
  PVWxDockingView* view = event.GetPane() ? FindDockingView(event.GetPane()->window) : nullptr;
  if (view && view->IsVisible()) view->Focus();
}

// Commands from 1 to 32766 serve as window ids unchanged. Others get a new id on first use and
// keep it: 40000 is entered in both maps, so later calls give the same id and ToCommand finds the
// way back.
int PVMainFrame::ToWindowId(int command) {
  if (command > 0 && command <= kLargestWindowId) return command;
  const auto found = windowIds_.find(command);
  if (found != windowIds_.end()) return found->second;
  const int id = wxWindow::NewControlId();
  windowIds_[command] = id;
  commands_[id] = command;
  return id;
}

// The map is asked first. An id that is neither mapped nor in the direct range gives 0, which
// callers take as no command.
int PVMainFrame::ToCommand(int windowId) const {
  const auto found = commands_.find(windowId);
  if (found != commands_.end()) return found->second;
  return windowId > 0 && windowId <= kLargestWindowId ? windowId : 0;
}

// Removes the commands from the first menu that has one of them directly among its entries, then
// stops; later menus stay as they are. The ids are translated first because the menu was built
// with window ids.
void PVMainFrame::RemoveMenuCommands(const std::vector<int>& logical) {
  std::vector<int> commands;
  for (int command : logical) commands.push_back(ToWindowId(command));
  wxMenuBar* bar = GetMenuBar();
  if (!bar) return;
  for (std::size_t m = 0; m < bar->GetMenuCount(); ++m) {
    wxMenu* menu = bar->GetMenu(m);
    const wxMenuItemList& items = menu->GetMenuItems();
    int first = -1;
    int index = 0;
    for (const wxMenuItem* item : items) {
      if (std::find(commands.begin(), commands.end(), item->GetId()) != commands.end()) {
        first = index;
        break;
      }
      ++index;
    }
    if (first < 0) continue;
    // The separator in front of the first match goes too, so no empty group remains: with the
    // match at position 5, the entry at 4 is destroyed if it is a separator. This happens before
    // the commands go, while the position still holds.
    if (first > 0) {
      wxMenuItem* before = menu->FindItemByPosition(static_cast<std::size_t>(first - 1));
      if (before->IsSeparator()) menu->Destroy(before);
    }
    for (int command : commands)
      if (menu->FindItem(command)) menu->Destroy(command);
    return;
  }
}

void PVMainFrame::HideStatusPane(int pane) {
  wxStatusBar* status = GetStatusBar();
  // Pane 0 cannot be hidden, as it shows the status text. A width of 0 marks a pane already
  // hidden, so a repeated call changes nothing.
  if (!status || pane < 1 || pane >= kStatusPanes || statusWidths_[pane] == 0) return;
  statusWidths_[pane] = 0;
  status->SetStatusWidths(kStatusPanes, statusWidths_);
  SendSizeEvent();
}

void PVMainFrame::ShowStatusText(const wxString& text) {
  if (GetStatusBar()) SetStatusText(text, 0);
}

void PVMainFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  UpdateValidityPane();
  UpdateTitles();
}

void PVMainFrame::UpdateTitles() {
  wxAuiMDIClientWindow* workbook = GetClientWindow();
  // The documents renew their own titles first, since the frame's title is then read from the
  // active one. With no active document the program's title stands alone.
  for (std::size_t page = 0; workbook && page < workbook->GetPageCount(); ++page)
    if (auto* document = dynamic_cast<PVWxDocFrame*>(workbook->GetPage(page))) document->UpdateTitle();
  const wxAuiMDIChildFrame* active = GetActiveChild();
  // As GNOME programs name their windows: the document, then the program.
  const wxString document = active ? active->GetTitle() : wxString();
  const wxString title = document.empty() ? productTitle_ : document + wxString::FromUTF8(" \u2013 ") + productTitle_;
  // Runs at every idle, so the title is set only when it differs; the same holds for the validity
  // text.
  if (GetTitle() != title) SetTitle(title);
}

void PVMainFrame::UpdateValidityPane() {
  wxStatusBar* status = GetStatusBar();
  if (!status) return;
  // The active document's view says what its pane shows; nothing without one.
  PVCommandState state;
  const bool handled = app_.RouteUpdate(kCmdValidityPane, state);
  const wxString text = handled && state.text ? pvToWx(*state.text) : wxString();
  if (status->GetStatusText(kValidityPane) != text) status->SetStatusText(text, kValidityPane);
}

// Runs before the normal event handlers, so a command the bars or the application take goes no
// further. A menu command that nobody takes falls through to the base class, while an update for
// an entry of the menu bar ends here.
bool PVMainFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  const int command = ToCommand(event.GetId());
  if (toolbars_ && command > 0 && TryBarCommand(event, command)) return true;
  if (type == wxEVT_MENU && command > 0) {
    if (app_.RouteCommand(command)) return true;
  } else if (type == wxEVT_UPDATE_UI && command > 0 && isMenuItem(GetMenuBar(), event.GetId())) {
    auto& update = static_cast<wxUpdateUIEvent&>(event);
    PVCommandState state;
    const bool handled = app_.RouteUpdate(command, state);
    // A command nobody answers for is shown disabled.
    update.Enable(handled && state.enabled);
    if (handled && GetMenuBar()->FindItem(event.GetId())->IsCheckable()) update.Check(state.checked);
    if (handled && state.text) update.SetText(pvToWx(*state.text));
    return true;
  }
  return wxAuiMDIParentFrame::TryBefore(event);
}

// False means the toolbars do not know the command, and TryBefore goes on to the application.
bool PVMainFrame::TryBarCommand(wxEvent& event, int command) {
  if (event.GetEventType() == wxEVT_MENU) return toolbars_->HandleCommand(command);
  if (event.GetEventType() != wxEVT_UPDATE_UI) return false;
  PVCommandState state;
  if (!toolbars_->UpdateCommand(command, state)) return false;
  auto& update = static_cast<wxUpdateUIEvent&>(event);
  update.Enable(state.enabled);
  // Menu entries take a check mark only when they are checkable.
  const auto* menu = dynamic_cast<const wxMenu*>(event.GetEventObject());
  // An update from a menu is looked up in that menu, one from elsewhere in the menu bar. When
  // there is no entry for the id, as for a plain bar button, the check state is passed on as it
  // is.
  const wxMenuItem* item = menu ? menu->FindItem(event.GetId()) : GetMenuBar() ? GetMenuBar()->FindItem(event.GetId()) : nullptr;
  if (!item || item->IsCheckable()) update.Check(state.checked);
  return true;
}

void PVMainFrame::OnMenuHighlight(wxMenuEvent& event) {
  std::u16string text;
  // An entry without a message of its own is left to the toolkit's help text.
  if (!app_.GetMessageString(ToCommand(event.GetMenuId()), text)) {
    event.Skip();
    return;
  }
  DoGiveHelp(pvToWx(text), true);
}

// Returning without Skip uses the key up, so the focused window does not see it. That happens only
// when the application takes the stroke; a stroke with key 0 is never offered to it.
void PVMainFrame::OnCharHook(wxKeyEvent& event) {
  pvBenchTrace("input", GetId());
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  // An image-map editor takes its keys before the accelerators see them.
  if (PVWxImageMapWindow::TakesKey(event)) {
    event.Skip();
    return;
  }
  if (stroke.key != 0 && app_.PreTranslateKey(stroke, FocusInEditingView())) return;
  event.Skip();
}

// Without an open document the answer is true; with one, the focus has to lie inside its window.
bool PVMainFrame::FocusInEditingView() const {
  const wxWindow* document = GetActiveChild();
  return !document || document->IsDescendant(wxWindow::FindFocus());
}

void PVMainFrame::OnClose(wxCloseEvent& event) {
  // The flag is up only while the application closes, so that the worksheets close for good. It
  // has to come down again afterwards, because a refused closing leaves the frame open and its
  // tabs must then go back to hiding their panes.
  PVControlBarWorksheet::MainFrameClosing() = true;
  const bool closed = app_.CloseMainFrame();
  PVControlBarWorksheet::MainFrameClosing() = false;
  if (!closed && event.CanVeto()) event.Veto();
}
