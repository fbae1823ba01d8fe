/*
 * Passes command questions and status texts to a single installed host and builds menu-style item
 * texts from command strings and accelerators. The forwarding functions share one host pointer and
 * cope without it: a command then counts as disabled and status calls do nothing. The two text
 * functions work from their arguments alone.
 */
#include "forms/framework/controls/coolcommands.h"

#include "resources/pvmenuresource.h"

namespace {
// Not owned: a host has to be uninstalled with null before it is destroyed.
ICoolCommandHost* gCommandHost = nullptr;

constexpr PVUInt16 kAccelVirtualKey = 1;
constexpr PVUInt16 kAccelShift = 4;
constexpr PVUInt16 kAccelCtrl = 8;
constexpr PVUInt16 kAccelAlt = 0x10;
constexpr std::size_t kMaxKeyName = 64;
}  // namespace

void CoolSetCommandHost(ICoolCommandHost* host) { gCommandHost = host; }
ICoolCommandHost* CoolCommandHost() { return gCommandHost; }

bool CoolIsCommandEnabled(PVUInt32 command) { return gCommandHost && gCommandHost->IsCommandEnabled(command); }

void CoolSetStatusText(const std::u16string& text) {
  if (gCommandHost) gCommandHost->SetStatusText(text);
}

void CoolSetIdleStatusText() {
  if (gCommandHost) gCommandHost->SetIdleStatus();
}

CoolCommandTexts CoolSplitCommandString(const std::u16string& text) {
  const std::size_t newline = text.find(u'\n');
  if (newline == std::u16string::npos) return {text, {}};
  // Only the first newline splits: "Opens a file\nOpen" gives the item text "Open" and the prompt
  // "Opens a file"; later newlines stay in the item text.
  return {text.substr(newline + 1), text.substr(0, newline)};
}

std::u16string CoolAppendAccelerators(std::u16string text, PVUInt32 command,
                                      const std::vector<PVResourceAccel>& accels, ICoolCommandHost& host) {
  for (const PVResourceAccel& accel : accels) {
    // No break after a match, so a command with two accelerators gets two tab-led texts. Flags 9
    // (1 + 8) with a key named "F5" append a tab and "Ctrl+F5".
    if (accel.command != command) continue;
    text += u'\t';
    if (accel.flags & kAccelAlt) text += u"Alt+";
    if (accel.flags & kAccelCtrl) text += u"Ctrl+";
    if (accel.flags & kAccelShift) text += u"Shift+";
    if (accel.flags & kAccelVirtualKey)
      text += host.KeyName(accel.key).substr(0, kMaxKeyName);
    else
      text += char16_t(accel.key);
  }
  return text;
}
