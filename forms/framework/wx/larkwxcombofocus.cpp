#include "forms/framework/wx/larkwxcombofocus.h"

#include <gtk/gtk.h>
#include <wx/choice.h>

namespace {

void report(wxChoice& choice, wxEventType type) {
  wxFocusEvent event(type, choice.GetId());
  event.SetEventObject(&choice);
  choice.HandleWindowEvent(event);
  if (type != wxEVT_SET_FOCUS) return;
  wxChildFocusEvent child(&choice);
  choice.HandleWindowEvent(child);
}

gboolean onFocusIn(GtkWidget*, GdkEventFocus*, gpointer choice) {
  report(*static_cast<wxChoice*>(choice), wxEVT_SET_FOCUS);
  return FALSE;
}

gboolean onFocusOut(GtkWidget*, GdkEventFocus*, gpointer choice) {
  report(*static_cast<wxChoice*>(choice), wxEVT_KILL_FOCUS);
  return FALSE;
}

// The widgets that take the focus, in the boxes inside the choice. They
// die with the choice's own widget: the handlers need no disconnecting.
void connectFocusable(GtkWidget* inner, gpointer choice) {
  if (gtk_widget_get_can_focus(inner)) {
    g_signal_connect(inner, "focus-in-event", G_CALLBACK(onFocusIn), choice);
    g_signal_connect(inner, "focus-out-event", G_CALLBACK(onFocusOut), choice);
  } else if (GTK_IS_CONTAINER(inner)) {
    gtk_container_forall(GTK_CONTAINER(inner), connectFocusable, choice);
  }
}

}  // namespace

void LarkWxReportInnerFocus(wxChoice& choice) {
  GtkWidget* combo = choice.GetHandle();
  if (!combo || !GTK_IS_CONTAINER(combo) || gtk_widget_get_can_focus(combo)) return;
  // An empty list still takes the focus (the toolkit's default greys its button out).
  if (GTK_IS_COMBO_BOX(combo)) gtk_combo_box_set_button_sensitivity(GTK_COMBO_BOX(combo), GTK_SENSITIVITY_ON);
  gtk_container_forall(GTK_CONTAINER(combo), connectFocusable, &choice);
}

bool LarkWxIsListShown(const wxWindow& combo) {
  GtkWidget* widget = combo.GetHandle();
  if (!widget || !GTK_IS_COMBO_BOX(widget)) return false;
  gboolean shown = FALSE;
  g_object_get(widget, "popup-shown", &shown, nullptr);
  return shown != FALSE;
}
