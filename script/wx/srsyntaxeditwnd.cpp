/*
 * Puts the script edit control's logic in a window: key presses become commands, and a right click
 * or context menu event opens a popup built from the menu resource, whose choice runs as a
 * command. Item ids are not command numbers but positions in m_menuCommands, which MakeContextMenu
 * refills, so an id holds only for the menu made last.
 */
#include "script/wx/srsyntaxeditwnd.h"

#include "platform/wx/pvwxkeys.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvmenuresource.h"
#include "resources/wx/pvwxmenuitems.h"
#include "script/wx/srwxeditctrl.h"

#include <wx/gdicmn.h>
#include <wx/menu.h>

#include <algorithm>
#include <optional>


void CSRSyntaxEditWnd::AddItems(wxMenu& menu, const std::vector<PVMenuItem>& items) {
  pvAppendMenuItems(menu, items, [this](wxMenu& into, const PVMenuItem& item) {
    // Command numbers lie beyond the toolkit's item ids: items are numbered in order.
    m_menuCommands.push_back(item.command);
    // The command must already be in the list for this lookup: the first one gets wxID_HIGHEST +
    // 1, the second wxID_HIGHEST + 2.
    const int id = MenuItemId(item.command);
    into.Append(id, pvToWx(item.text), pvToWx(item.help));
    into.Enable(id, Syntax().IsCommandEnabled(item.command));
  });
}

int CSRSyntaxEditWnd::MenuItemId(int command) const {
  const auto it = std::find(m_menuCommands.begin(), m_menuCommands.end(), command);
  return it == m_menuCommands.end() ? wxID_NONE : wxID_HIGHEST + 1 + static_cast<int>(it - m_menuCommands.begin());
}

CSRSyntaxEditWnd::CSRSyntaxEditWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSRSyntaxEditWnd(
          parent, id,
          [this, id](ISRTextBlockView& view) { return std::make_unique<CSRWxEditCtrl<CSRSyntaxEditCtrl>>(view, *this, id); }, pos,
          size) {}

// makeLogic must return a CSRSyntaxEditCtrl or a class derived from it, because Syntax() casts
// down without a check.
CSRSyntaxEditWnd::CSRSyntaxEditWnd(wxWindow* parent, wxWindowID id, const LogicFactory& makeLogic, const wxPoint& pos,
                                   const wxSize& size)
    : CSRTextBlockCtrlBase(parent, id, makeLogic, pos, size, wxHSCROLL | wxVSCROLL) {
  Syntax().SetClipboard(&m_clipboard);
  Syntax().m_onSetRedraw = [this](bool on) {
    if (!on) {
      Freeze();
    } else if (IsFrozen()) {
      Thaw();
    }
  };
  Bind(wxEVT_RIGHT_DOWN, &CSRSyntaxEditWnd::OnRightDown, this);
  Bind(wxEVT_CONTEXT_MENU, &CSRSyntaxEditWnd::OnContextMenu, this);
}

bool CSRSyntaxEditWnd::PreTranslateKey(const wxKeyEvent& event) {
  const PVKeyStroke stroke = pvKeyStrokeFromWx(event);
  const int command = Syntax().TranslateKey(stroke.key, stroke.shift, stroke.ctrl, stroke.alt);
  if (command == 0) return false;
  // Runs from the event loop once the key event is finished, not inside the key handler.
  CallAfter([this, command] { Syntax().OnCommand(command); });
  return true;
}

wxMenu* CSRSyntaxEditWnd::MakeContextMenu() {
  const auto menus = pvLoadMenuResource(Syntax().MenuId());
  // Only the children of the first top-level entry are used, and it must be a popup; otherwise
  // there is no menu. The caller owns the one returned.
  if (!menus || menus->empty() || menus->front().kind != PVMenuItem::kPopup) return nullptr;
  m_menuCommands.clear();
  auto* menu = new wxMenu;
  AddItems(*menu, menus->front().children);
  return menu;
}

void CSRSyntaxEditWnd::OnRightDown(wxMouseEvent& event) {
  // Outside a selection the caret first moves to the click.
  if (!Syntax().TextBlock().HasSelection()) Logic().OnLButtonDown({event.GetX(), event.GetY()}, false);
  // No left button release will follow this click, so a capture taken by the logic is given up
  // before the menu opens.
  if (HasCapture()) ReleaseMouse();
  wxContextMenuEvent menuEvent(wxEVT_CONTEXT_MENU, GetId(), ClientToScreen(event.GetPosition()));
  OnContextMenu(menuEvent);
}

void CSRSyntaxEditWnd::OnContextMenu(wxContextMenuEvent& event) {
  // A menu asked for from the keyboard carries no position and opens near the window's corner.
  wxPoint at = event.GetPosition() == wxDefaultPosition ? wxPoint(5, 5) : ScreenToClient(event.GetPosition());
  if (at.x < 0 || at.y < 0) at = wxPoint(5, 5);
  std::unique_ptr<wxMenu> menu(MakeContextMenu());
  if (!menu) return;
  // Reverses MenuItemId: wxID_HIGHEST + 3 gives index 2. A dismissed menu returns wxID_NONE, which
  // gives a negative index and runs nothing.
  const int index = GetPopupMenuSelectionFromUser(*menu, at) - wxID_HIGHEST - 1;
  if (index >= 0 && index < static_cast<int>(m_menuCommands.size())) Syntax().OnCommand(m_menuCommands[static_cast<std::size_t>(index)]);
}
