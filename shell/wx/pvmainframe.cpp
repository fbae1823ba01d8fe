/*
 * Builds the main window around the application object: menu bar, status bar, docked views and the
 * central workbook. Menu events reach TryBefore, which turns window ids back into command numbers
 * and offers them to the application before wx handles them. ToWindowId and ToCommand are the two
 * directions of that translation and share the maps windowIds_ and commands_. Create must succeed
 * before the frame is used, and the destructor gives back what the dock manager and the id maps
 * hold.
 */
#include "shell/wx/pvmainframe.h"

#include "base/pvmessages.h"
#include "resources/pvmenuresource.h"
#include "shell/pvapp.h"
#include "shell/pvcommandids.h"
#include "shell/pvcommandstate.h"
#include "shell/wx/pvframedroptarget.h"
#include "shell/wx/pvwxkeys.h"
#include "shell/wx/pvwxtext.h"

#include <algorithm>

#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

namespace {

// A docking view: a panel in a pane of the frame's dock manager. The views'
// contents come with the inspector, the element list and the asset chooser.
class PVWxDockingView : public PVDockingView {
public:
  PVWxDockingView(wxAuiManager& dock, wxPanel* panel) : dock_(dock), panel_(panel) {}
  void ShowView(bool show) override {
    // Show only sets a flag in the pane info; the Update below makes the dock manager apply it.
    dock_.GetPane(panel_).Show(show);
    dock_.Update();
  }
  bool IsVisible() const override { return dock_.GetPane(panel_).IsShown(); }
  void Focus() override { panel_->SetFocus(); }

private:
  wxAuiManager& dock_;
  wxPanel* panel_;  // owned by the frame
};

using WindowIdOf = std::function<int(int)>;

// Fills a menu from resource items, calling itself for popups. Commands go through windowId, so
// the menu holds window ids and not command numbers.
void appendItems(wxMenu& menu, const std::vector<PVMenuItem>& items, const WindowIdOf& windowId) {
  for (const PVMenuItem& item : items) {
    switch (item.kind) {
      case PVMenuItem::kSeparator: menu.AppendSeparator(); break;
      case PVMenuItem::kCommand: menu.Append(windowId(item.command), pvToWx(item.text), pvToWx(item.help)); break;
      case PVMenuItem::kPopup: {
        auto* sub = new wxMenu;
        appendItems(*sub, item.children, windowId);
        menu.AppendSubMenu(sub, pvToWx(item.text));
        break;
      }
    }
  }
}

// Tells menu items from other controls that send update events. A true result also means that the
// bar exists and FindItem will find the id.
bool isMenuItem(const wxMenuBar* bar, int id) { return bar && id != wxID_ANY && bar->FindItem(id); }

// wx keeps window ids within the range of a short, so a command above 32766 needs a substitute id.
constexpr int kLargestWindowId = 0x7FFE;

}  // namespace

// Only the text and children of the top-level entries are used. The bar comes back unattached;
// SetMenuBar gives it to the frame.
wxMenuBar* pvMakeMenuBar(const std::vector<PVMenuItem>& popups, const WindowIdOf& windowId) {
  auto* bar = new wxMenuBar;
  for (const PVMenuItem& popup : popups) {
    auto* menu = new wxMenu;
    appendItems(*menu, popup.children, windowId);
    bar->Append(menu, pvToWx(popup.text));
  }
  return bar;
}

PVMainFrame::PVMainFrame(PVApp& app, const wxString& title)
    : wxAuiMDIParentFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1000, 700)), app_(app) {
  Bind(wxEVT_CLOSE_WINDOW, &PVMainFrame::OnClose, this);
  Bind(wxEVT_CHAR_HOOK, &PVMainFrame::OnCharHook, this);
  Bind(wxEVT_MENU_HIGHLIGHT, &PVMainFrame::OnMenuHighlight, this);
}

PVMainFrame::~PVMainFrame() {
  // The manager hooks itself into the frame's event handling and must be unhooked while the frame
  // still exists.
  dock_.UnInit();
  // NewControlId reserved these ids; commands_ holds just the substitutes, so no directly used
  // command number is released.
  for (const auto& [windowId, command] : commands_) wxWindow::UnreserveControlId(windowId);
}

bool PVMainFrame::Create() {
  app_.RecordMainFrame(this);
  if (!BuildMenuBar()) return false;
  wxStatusBar* status = CreateStatusBar(kStatusPanes, wxSTB_DEFAULT_STYLE);
  // The -1 pane takes the width left by the fixed ones, which add up to 292 pixels.
  const int widths[kStatusPanes] = {-1, 120, 28, 48, 48, 48};
  status->SetStatusWidths(kStatusPanes, widths);
  // The manager needs its window before panes are added, and CreateModulePanes can add more
  // through CreateDockingView. One Update afterwards lays them all out together.
  dock_.SetManagedWindow(this);
  dock_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("workbook").CenterPane().PaneBorder(false));
  if (!app_.CreateModulePanes(*this)) return false;
  dock_.Update();
  SetDropTarget(new PVFrameDropTarget(app_, *this));
  return true;
}

bool PVMainFrame::BuildMenuBar() {
  const auto menu = pvLoadMenuResource(pvcmd::kMainMenu);
  if (!menu) return false;
  SetMenuBar(pvMakeMenuBar(*menu, [this](int command) { return ToWindowId(command); }));
  return true;
}

PVDockingView* PVMainFrame::CreateDockingView(const ViewOptions& row) {
  auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(240, row.height));
  const wxString title = pvToWx(pvLoadMessage(static_cast<PVUInt16>(row.titleMessage)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(panel, wxID_ANY, title), 0, wxALL, 6);
  panel->SetSizer(sizer);
  wxAuiPaneInfo info;
  info.Name(wxString::FromUTF8(std::string(row.name.begin(), row.name.end()))).Caption(title)
      .BestSize(240, row.height).MinSize(160, 80);
  if (row.side == kLeft) info.Left();
  else info.Right();
  dock_.AddPane(panel, info);
  // The frame's list owns the view object, so the returned pointer is borrowed. The panel itself
  // belongs to the frame as its child window.
  views_.push_back(std::make_unique<PVWxDockingView>(dock_, panel));
  return views_.back().get();
}

// Commands 1 to 32766 serve as their own window ids. Another one, such as 40001, gets a reserved
// id on first use and the same id on later calls.
int PVMainFrame::ToWindowId(int command) {
  if (command > 0 && command <= kLargestWindowId) return command;
  const auto found = windowIds_.find(command);
  if (found != windowIds_.end()) return found->second;
  const int id = wxWindow::NewControlId();
  windowIds_[command] = id;
  commands_[id] = command;
  return id;
}

int PVMainFrame::ToCommand(int windowId) const {
  const auto found = commands_.find(windowId);
  if (found != commands_.end()) return found->second;
  // A substitute id was found above; an id outside the direct range now gives 0, which TryBefore
  // takes as "no command".
  return windowId > 0 && windowId <= kLargestWindowId ? windowId : 0;
}

// Removes the given commands from the first menu that holds one of them at its top level, together
// with a separator just before the first match. With items A, separator, 7, 8 and commands 7 and
// 8, first is 2, the separator at position 1 goes, then 7 and 8, and A remains.
void PVMainFrame::RemoveMenuCommands(const std::vector<int>& logical) {
  std::vector<int> commands;
  // Menu items carry window ids, so the commands are translated before they are compared.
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
    if (first > 0) {
      wxMenuItem* before = menu->FindItemByPosition(static_cast<std::size_t>(first - 1));
      if (before->IsSeparator()) menu->Destroy(before);
    }
    for (int command : commands)
      if (menu->FindItem(command)) menu->Destroy(command);
    return;
  }
}

void PVMainFrame::ShowStatusText(const wxString& text) {
  if (GetStatusBar()) SetStatusText(text, 0);
}

// Runs before the normal handler search. A command the application doesn't take goes on to wx,
// while an update for a menu item ends here even if unhandled.
bool PVMainFrame::TryBefore(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  const int command = ToCommand(event.GetId());
  if (type == wxEVT_MENU && command > 0) {
    if (app_.RouteCommand(command)) return true;
  } else if (type == wxEVT_UPDATE_UI && command > 0 && isMenuItem(GetMenuBar(), event.GetId())) {
    auto& update = static_cast<wxUpdateUIEvent&>(event);
    PVCommandState state;
    const bool handled = app_.RouteUpdate(command, state);
    // An item whose command nobody handles is greyed.
    update.Enable(handled && state.enabled);
    if (handled && GetMenuBar()->FindItem(event.GetId())->IsCheckable()) update.Check(state.checked);
    if (handled && state.text) update.SetText(pvToWx(*state.text));
    return true;
  }
  return wxAuiMDIParentFrame::TryBefore(event);
}

void PVMainFrame::OnMenuHighlight(wxMenuEvent& event) {
  std::u16string text;
  if (!app_.GetMessageString(ToCommand(event.GetMenuId()), text)) {
    // Without a message for the command, wx shows its own help text.
    event.Skip();
    return;
  }
  DoGiveHelp(pvToWx(text), true);
}

void PVMainFrame::OnCharHook(wxKeyEvent& event) {
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  // The editing view comes with the document windows; until then the focus
  // counts as being in it.
  if (stroke.key != 0 && app_.PreTranslateKey(stroke, true)) return;
  event.Skip();
}

void PVMainFrame::OnClose(wxCloseEvent& event) {
  if (!app_.CloseMainFrame()) {
    // Veto is legal only when the event allows it; a forced close can't be refused.
    if (event.CanVeto()) event.Veto();
  }
}
