/*
 * Finds a live top-level window to own a dialog: the active window's first, then the application's
 * top window, both put through the same check.
 */
#include "platform/wx/pvwxdialogowner.h"

#include <wx/app.h>
#include <wx/toplevel.h>

namespace {

wxWindow* usableOwner(wxWindow* window) {
  if (!window) return nullptr;
  window = wxGetTopLevelParent(window);
  if (!window || window->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(window))) return nullptr;
  return window;
}

}  // namespace

wxWindow* pvWxDialogOwner() {
  if (wxWindow* active = usableOwner(wxGetActiveWindow())) return active;
  return wxTheApp ? usableOwner(wxTheApp->GetTopWindow()) : nullptr;
}
