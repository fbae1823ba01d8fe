/*
 * Answers the combo-like controls' questions about application commands through the top window and
 * the loaded resources. Enable states and command runs are events that the top window's handler
 * processes before the call returns, so the answer or the effect is there at once. Without a top
 * window a command counts as disabled and running it does nothing.
 */
#include "forms/framework/wx/controls/coolwxcommandhost.h"

#include "base/commands/pvkeycombo.h"
#include "platform/wx/pvwxtext.h"
#include "resources/pvmenuresource.h"
#include "resources/pvresources.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace {
constexpr int kMainFrameAccelerators = 128;
constexpr int kMainFrameMenu = 128;
constexpr PVUInt16 kIdleMessage = 0xE001;
constexpr PVUInt16 kReadyMessage = 3522;

wxWindow* TopWindow() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

// Depth first, each item before its children, so the first match in menu order wins. The result
// points into the caller's tree and must not outlive it.
const PVMenuItem* FindCommand(const std::vector<PVMenuItem>& items, int command) {
  for (const PVMenuItem& item : items) {
    if (item.kind == PVMenuItem::kCommand && item.command == command) return &item;
    if (const PVMenuItem* found = FindCommand(item.children, command)) return found;
  }
  return nullptr;
}

// A menu item as a command string: its help text, a newline, and its text
// without the mnemonic marks and the key after the tab.
std::u16string CommandStringOf(const PVMenuItem& item) {
  std::u16string name;
  // Without a tab, find gives npos and substr keeps the whole text. "&Open\tCtrl+O" becomes
  // "Open".
  for (const char16_t c : item.text.substr(0, item.text.find(u'\t')))
    if (c != u'&') name += c;
  return item.help + u'\n' + name;
}
}  // namespace

bool CoolWxCommandHost::IsCommandEnabled(PVUInt32 command) {
  wxWindow* top = TopWindow();
  if (!top) return false;
  wxUpdateUIEvent event{int(command)};
  event.SetEventObject(top);
  const bool handled = top->GetEventHandler()->ProcessEvent(event);
  // An update that nobody handles means disabled; a handler that ran without setting a state
  // leaves the command enabled.
  return handled && (!event.GetSetEnabled() || event.GetEnabled());
}

std::optional<std::u16string> CoolWxCommandHost::CommandString(PVUInt32 command) {
  // String ids have 16 bits: without this check the cast below would turn 0x10001 into 1 and fetch
  // another command's text.
  if (command > 0xFFFF) return std::nullopt;
  if (const std::optional<std::u16string_view> text = pvResourceString(PVUInt16(command))) return std::u16string(*text);
  // The main menu's item of the command, when the catalog has no string for it.
  if (const auto menu = pvLoadMenuResource(kMainFrameMenu))
    if (const PVMenuItem* item = FindCommand(*menu, int(command))) return CommandStringOf(*item);
  return std::nullopt;
}

std::vector<PVResourceAccel> CoolWxCommandHost::Accelerators() {
  return pvLoadAcceleratorResource(kMainFrameAccelerators);
}

std::u16string CoolWxCommandHost::KeyName(PVUInt32 key) { return std::u16string(pvKeyNameOf(key)); }

void CoolWxCommandHost::SetStatusText(const std::u16string& text) {
  if (auto* frame = wxDynamicCast(TopWindow(), wxFrame); frame && frame->GetStatusBar())
    frame->SetStatusText(pvToWx(text));
}

void CoolWxCommandHost::SetIdleStatus() {
  std::optional<std::u16string_view> idle = pvResourceString(kIdleMessage);
  if (!idle) idle = pvResourceString(kReadyMessage);
  SetStatusText(std::u16string(idle.value_or(u"")));
}

void CoolWxCommandHost::RunCommand(PVUInt32 command, const void* /*owner*/) {
  wxWindow* top = TopWindow();
  if (!top) return;
  wxCommandEvent event(wxEVT_MENU, int(command));
  event.SetEventObject(top);
  top->GetEventHandler()->ProcessEvent(event);
}

void CoolWxInstallCommandHost() {
  // Static, because CoolSetCommandHost is handed a bare pointer to it that must stay valid after
  // the return.
  static CoolWxCommandHost host;
  if (!CoolCommandHost()) CoolSetCommandHost(&host);
}
