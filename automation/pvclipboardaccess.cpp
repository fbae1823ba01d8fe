/*
 * Keeps the one installed clipboard access, a borrowed pointer that its installer must keep alive.
 */
#include "automation/pvclipboardaccess.h"

#include "automation/pvclipboardformats.h"

namespace {

PVClipboardAccess* gAccess = nullptr;

}  // namespace

PVClipboardAccess* pvSetClipboardAccess(PVClipboardAccess* access) {
  PVClipboardAccess* old = gAccess;
  gAccess = access;
  return old;
}

PVClipboardAccess* pvClipboardAccess() { return gAccess; }

std::optional<std::u16string> pvGetClipboardUnicodeText() {
  PVOpenClipboard clipboard;
  // The test order matters: an unopened clipboard may have no access to ask.
  if (!clipboard || !clipboard->Offers(kClipboardUnicodeText)) return std::nullopt;
  return clipboard->GetUnicodeText();
}
