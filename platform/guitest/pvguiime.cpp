/*
 * Hands self-made GDK key events straight to a window's GTK input context, past the event loop, so
 * that the caller learns at once whether the input method took the key.
 */
#include "platform/guitest/pvguiime.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace pvguitest {

bool ImeKey(wxWindow& window, unsigned keyval, unsigned state, bool release) {
  if (!window.m_imContext) return false;
  GdkEvent* event = gdk_event_new(release ? GDK_KEY_RELEASE : GDK_KEY_PRESS);
  GdkWindow* const target = gtk_widget_get_window(window.m_wxwindow);
  // The event owns this reference and gdk_event_free drops it, so the window must be referenced
  // here.
  event->key.window = GDK_WINDOW(g_object_ref(target));
  event->key.keyval = keyval;
  event->key.state = state;
  event->key.time = GDK_CURRENT_TIME;
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // The first key that yields keyval is used; with none, the hardware keycode stays 0.
  if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(target)), keyval, &keys,
                                        &count) && count > 0)
    event->key.hardware_keycode = guint16(keys[0].keycode);
  g_free(keys);
  gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(target))));
  const bool taken = gtk_im_context_filter_keypress(window.m_imContext, &event->key);
  gdk_event_free(event);
  return taken;
}

bool ImeStartHexEntry(wxWindow& window) {
  const unsigned both = GDK_CONTROL_MASK | GDK_SHIFT_MASK;
  const bool taken = ImeKey(window, GDK_KEY_U, both);
  // The releases do not change the answer, which is the press's alone.
  ImeKey(window, GDK_KEY_U, both, true);
  ImeKey(window, GDK_KEY_Shift_L, both, true);
  ImeKey(window, GDK_KEY_Control_L, GDK_CONTROL_MASK, true);
  return taken;
}

}  // namespace pvguitest
