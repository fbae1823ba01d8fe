#pragma once

#include "script/editctrl/srsyntaxeditctrl.h"
#include "script/wx/srtextblockctrlbase.h"
#include "script/wx/srwxclipboard.h"
#include "resources/pvmenuresource.h"

#include <vector>

class wxMenu;

// The script edit control as a window: the desktop's clipboard, the keys and
// accelerators it turns into commands, its context menu, and the settings
// dialog on command 60705.
class CSRSyntaxEditWnd : public CSRTextBlockCtrlBase {
public:
  CSRSyntaxEditWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

  CSRSyntaxEditCtrl& Syntax() { return static_cast<CSRSyntaxEditCtrl&>(Logic()); }
  // The context menu of the menu id, its items enabled as the control says.
  wxMenu* MakeContextMenu();
  // The item id of a command in the menu made last; wxID_NONE when absent.
  int MenuItemId(int command) const;

protected:
  // For controls whose logic derives from the script edit control's.
  CSRSyntaxEditWnd(wxWindow* parent, wxWindowID id, const LogicFactory& makeLogic, const wxPoint& pos,
                   const wxSize& size);
  bool PreTranslateKey(const wxKeyEvent& event) override;

private:
  void OnRightDown(wxMouseEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);

  void AddItems(wxMenu& menu, const std::vector<PVMenuItem>& items);

  CSRWxClipboard m_clipboard;
  std::vector<int> m_menuCommands;  // by item, of the menu made last
};
