/*
 * Connects a press handler to each GTK widget in a control's tree, so the handler is asked before
 * the widgets' own press handling. The tree is walked once, so widgets added to the control later
 * are not covered.
 */
#include "cmdbars/wx/pvcontrolpress.h"

#include <gtk/gtk.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include <memory>

namespace {

using Handler = std::function<bool(const wxPoint&)>;

gboolean onPress(GtkWidget*, GdkEventButton* event, gpointer data) {
  // GTK reports a double click as an extra event of another type; that one, like other mouse
  // buttons, goes on to the control.
  if (event->type != GDK_BUTTON_PRESS || event->button != 1) return FALSE;
  const auto& handler = *static_cast<Handler*>(data);
  return handler(wxPoint(static_cast<int>(event->x_root), static_cast<int>(event->y_root))) ? TRUE : FALSE;
}

void deleteHandler(gpointer data, GClosure*) { delete static_cast<Handler*>(data); }

// Every widget of the control, the control's own included: the field and
// the arrow button each take presses in their own windows.
void connectTree(GtkWidget* widget, const Handler& handler) {
  gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK);
  // Each widget owns its own copy of the handler, freed by deleteHandler when the signal
  // connection is destroyed.
  g_signal_connect_data(widget, "button-press-event", G_CALLBACK(onPress), new Handler(handler), deleteHandler,
                        GConnectFlags(0));
  // forall also reaches a container's internal children, which gtk_container_foreach would leave
  // out.
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) { connectTree(child, *static_cast<const Handler*>(data)); },
        const_cast<Handler*>(&handler));
}

}  // namespace

void pvInterceptControlPress(wxWindow& control, std::function<bool(const wxPoint& screen)> handler) {
  if (GtkWidget* widget = control.GetHandle()) connectTree(widget, handler);
}
