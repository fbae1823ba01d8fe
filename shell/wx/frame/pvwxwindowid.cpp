// On its own, outside the batches: the X11 headers define names (None,
// Status, Bool) that other sources use.
#include "shell/wx/frame/pvwxwindowid.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

long pvX11WindowId(wxWindow* window) {
  wxWindow* topLevel = window ? wxGetTopLevelParent(window) : nullptr;
  GdkWindow* surface = topLevel ? gtk_widget_get_window(topLevel->GetHandle()) : nullptr;
  if (!surface || !GDK_IS_X11_WINDOW(surface)) return 0;
  return static_cast<long>(gdk_x11_window_get_xid(surface));
}
