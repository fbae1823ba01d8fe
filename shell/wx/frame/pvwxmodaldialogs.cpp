#include "shell/wx/frame/pvwxmodaldialogs.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// Message boxes and other dialogs the toolkit runs itself are not modal
// dialogs of ours: they are answered with Cancel.
bool endToolkitDialogs() {
  bool ended = false;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    auto* window = static_cast<GtkWidget*>(item->data);
    if (!GTK_IS_DIALOG(window) || !gtk_window_get_modal(GTK_WINDOW(window)) || !gtk_widget_get_mapped(window))
      continue;
    gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_CANCEL);
    ended = true;
  }
  g_list_free(windows);
  return ended;
}

}  // namespace

bool pvEndModalDialogs() {
  bool ended = false;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (!dialog || !dialog->IsModal()) continue;
    dialog->EndModal(wxID_CANCEL);
    ended = true;
  }
  return endToolkitDialogs() || ended;
}
