/*
 * Passes a help request to the one installed hook, or shows a notice naming the context number
 * when none is installed.
 */
#include "forms/framework/larkhelp.h"

#include "base/core/pvformat.h"
#include "platform/ui/pvuserinterface.h"

#include <utility>

namespace {

constexpr PVUInt16 kMsgNoHelp = 63071;

LarkHelpHook& hook() {
  // Built on first use, so a hook can be installed even during static initialisation.
  static LarkHelpHook installed;
  return installed;
}

}  // namespace

void LarkSetHelpHook(LarkHelpHook installed) { hook() = std::move(installed); }

void LarkShowContextHelp(PVUInt32 context) {
  if (hook()) return hook()(context);
  std::u16string text;
  pvFormatMessageString(text, kMsgNoHelp, int(context));
  pvUserInterface().ShowNotice(u"", text, {});
}
