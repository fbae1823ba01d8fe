#include "platform/wx/pvwxdisabledowner.h"

#include <gtk/gtk.h>

namespace {

// The window of the tree whose own or client widget is the widget.
wxWindow* windowOfWidget(wxWindow& window, GtkWidget* widget) {
  if (widget == window.m_widget || widget == window.m_wxwindow) return &window;
  for (wxWindow* child : window.GetChildren())
    if (!child->IsTopLevel())
      if (wxWindow* found = windowOfWidget(*child, widget)) return found;
  return nullptr;
}

}  // namespace

wxWindow* pvWxFocusInTopLevel(wxWindow& topLevel) {
  if (!topLevel.m_widget || !GTK_IS_WINDOW(topLevel.m_widget)) return nullptr;
  // The focus may be on a part of a control (the entry of a combo box): its nearest window.
  for (GtkWidget* widget = gtk_window_get_focus(GTK_WINDOW(topLevel.m_widget)); widget;
       widget = gtk_widget_get_parent(widget))
    if (wxWindow* window = windowOfWidget(topLevel, widget)) return window == &topLevel ? nullptr : window;
  return nullptr;
}

void PVWxDisabledOwner::Disable(wxWindow* window, const wxWindow* modal) {
  wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
  if (!top || top == modal || !top->IsEnabled()) return;
  owner_ = top;
  focus_ = pvWxFocusInTopLevel(*top);
  top->Disable();
}

void PVWxDisabledOwner::Enable(bool raise) {
  wxWindow* owner = owner_.get();
  wxWindow* focus = focus_.get();
  owner_ = nullptr;
  focus_ = nullptr;
  if (!owner) return;
  owner->Enable();
  if (focus && wxGetTopLevelParent(focus) == owner && focus->IsEnabled() && focus->IsShownOnScreen()) focus->SetFocus();
  if (raise) owner->Raise();
}
