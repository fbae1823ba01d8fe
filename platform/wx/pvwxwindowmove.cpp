#include "platform/wx/pvwxwindowmove.h"

#include <wx/toplevel.h>

#include <gdk/gdk.h>

bool pvWxBeginWindowMove(wxTopLevelWindow& window, int button, const wxPoint& screen) {
  if (!window.IsShown()) return false;
  GdkWindow* client = window.GTKGetDrawingWindow();
  GdkWindow* top = client ? gdk_window_get_toplevel(client) : nullptr;
  if (!top) return false;
  // Without a window manager that moves windows the system moves it itself.
  gdk_window_begin_move_drag(top, button, screen.x, screen.y, GDK_CURRENT_TIME);
  return true;
}
