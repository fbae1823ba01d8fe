// The content-server agent's About item in the built-in Help menu.
#include "cmdbars/pvcmdbarmgr.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kAgentAboutCommand = 30049;
constexpr std::u16string_view kAgentName = u"QNCorvane";
constexpr std::u16string_view kHelpCaption = u"&Help";

bool isVersionOneZero(std::u16string_view version) {
  std::string narrow;
  // Characters beyond ASCII become "?", which can't be read as part of a number.
  for (char16_t c : version) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  int major = 0, minor = 0;
  // Text after the second number is ignored: "1.0.5" passes, while "1", "1.1" and "2.0" do not.
  return std::sscanf(narrow.c_str(), "%d.%d", &major, &minor) == 2 && major == 1 && minor == 0;
}

PVCBControl* firstPopupCaptioned(PVCBControls& controls, std::u16string_view caption) {
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl* control = controls.Item(i);
    // The caption must match whole, "&" included, and submenus aren't searched.
    if (control->GetType() == PVCBControl::kPopup && control->GetCaption().Text() == caption) return control;
  }
  return nullptr;
}

}  // namespace

bool PVCmdBarMgr::AddAgentItem(std::u16string_view agentVersion) {
  // Any other version needs no item, which counts as success.
  if (!isVersionOneZero(agentVersion)) return true;
  // The built-in set is the one in force while the item takes its PVUID.
  active_ = &builtInSet_;
  PVCmdBar* menuBar = builtInSet_.FindBar(PVCmdBar::kMenuBarName);
  const bool hasMenus = menuBar && menuBar->Controls().Count() > 0;
  if (hasMenus) {
    if (PVCBControl* help = firstPopupCaptioned(menuBar->Controls(), kHelpCaption)) {
      PVCBControl& item = *help->GetChildren().AddPopup(PVCBControl::kMenuItem, kAgentAboutCommand);
      item.SetBeginGroup(true);
      // The uid is allocated while the built-in set is active, so this must come before `active_`
      // is reset below.
      item.SetUid(AllocateUid(kAgentAboutCommand, true));
      item.SetBuiltIn(true);
      std::u16string caption = u"About ";
      caption += kAgentName;
      caption += u" A&gent...";
      item.SetCaption(PVCBText::Of(caption));
    }
  }
  // No set is active after this, whatever was active on entry; the early return above leaves the
  // active set alone.
  active_ = nullptr;
  // Tells whether the menu bar had controls, not whether the item was added: a menu bar without a
  // "&Help" pop-up still gives true.
  return hasMenus;
}
