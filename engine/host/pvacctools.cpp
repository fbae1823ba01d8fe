/*
 * Answers a request for the tool by switching the keyboard setting off and showing an error box,
 * provided activate_acctools is on.
 */
#include "engine/host/pvacctools.h"

#include "base/pvrc/pvrc.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/ui/pvmessageboxes.h"
#include "resources/pvresources.h"

#include <string>

namespace {

constexpr std::uint16_t kMsgToolsUnavailable = 3744;

void KeyboardOff() {
  // Changed in the running settings and through setrc, so the two agree.
  pvSettings().on_screen_keyboard = false;
  setrc(u"on_screen_keyboard", u"false");
}

}  // namespace

void* pvStartAccTools(void*) {
  if (!pvSettings().activate_acctools) return nullptr;
  KeyboardOff();
  const auto text = pvResourceString(kMsgToolsUnavailable);
  // Without the resource text the box still appears, with an empty message.
  const std::u16string message = text ? std::u16string(*text) : std::u16string();
  pvErrorBox(message.c_str());
  return nullptr;
}

void pvShowAccTools() { pvStartAccTools(nullptr); }

void pvAccToolsReady() { KeyboardOff(); }

bool pvAccToolsNotify(int, bool) { return false; }

void pvDestroyAccToolsPin() {}
