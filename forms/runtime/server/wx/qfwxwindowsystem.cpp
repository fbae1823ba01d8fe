/*
 * Gives the form control its windows through the toolkit: it finds a window by X11 id, makes and
 * destroys the control's own windows, measures the dialog font, keeps the focus and creates form
 * windows. m_controlWindows holds the control windows that still exist, so one already destroyed
 * with its parent is not destroyed again. A single static object does this for the whole process.
 */
#include "forms/runtime/server/wx/qfwxwindowsystem.h"

#include "forms/runtime/server/qfwindowsystem.h"
#include "forms/runtime/server/wx/qfwxformwindow.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <set>
#include <type_traits>  // wx/weakref.h uses it without including it

namespace {

// 0 means no id: the window is not realized yet, or the display is not X11. WindowOfHandle turns
// away handle 0 first, or it would match such a window.
long windowIdOf(wxWindow& topLevel) {
  GdkWindow* surface = gtk_widget_get_window(topLevel.GetHandle());
  if (!surface || !GDK_IS_X11_WINDOW(surface)) return 0;
  return static_cast<long>(gdk_x11_window_get_xid(surface));
}

class WxWindowSystem final : public QFWindowSystem {
public:
  void* WindowOfHandle(long handle) override {
    if (handle == 0) return nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (windowIdOf(*window) == handle) return window;
    return nullptr;
  }

  void* CreateControlWindow(void* parent, PVInt32 width, PVInt32 height) override {
    auto* owner = static_cast<wxWindow*>(parent);
    // A panel needs a parent, so without one it is lodged, hidden, in the first top-level window.
    if (!owner && !wxTopLevelWindows.empty()) owner = wxTopLevelWindows.GetFirst()->GetData();
    if (!owner) return nullptr;
    auto* panel = new wxPanel(owner, wxID_ANY, wxDefaultPosition, wxSize(width, height));
    panel->Hide();
    // The window may go with a parent it was moved into (an in-document form's page).
    m_controlWindows.insert(panel);
    panel->Bind(wxEVT_DESTROY, [this, panel](wxWindowDestroyEvent& event) {
      event.Skip();
      // Children's destroy events reach the panel as well; only its own takes it off the set.
      if (event.GetEventObject() == panel) m_controlWindows.erase(panel);
    });
    return panel;
  }

  void DestroyControlWindow(void* window) override {
    auto* control = static_cast<wxWindow*>(window);
    // The set is asked before the pointer is used, since the window may be gone.
    if (m_controlWindows.erase(control)) control->Destroy();
  }

  // The average width of the letters and the height of a line of the default GUI font.
  void DialogBaseUnits(PVInt32& x, PVInt32& y) override {
    if (!wxTheApp) return;
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const wxSize extent = dc.GetTextExtent(letters);
    if (extent.x <= 0 || extent.y <= 0) return;
    // The 52 letters' width divided by 26 is twice the average, and adding 1 before halving rounds
    // it: 390 pixels give 15, then 16 / 2 = 8. On the early returns x and y keep the caller's
    // values.
    x = (extent.x / 26 + 1) / 2;
    y = extent.y;
  }

  std::function<void()> RememberFocus() override {
    // The weak reference turns null if the window is destroyed before the returned function is
    // called.
    return [focus = wxWeakRef<wxWindow>(wxWindow::FindFocus())] {
      if (wxWindow* window = focus.get(); window && window->IsShownOnScreen()) window->SetFocus();
    };
  }

  std::unique_ptr<QFFormWindow> CreateFormWindow(const QFFormWindowSpec& spec, CLarkRunView& view,
                                                 QFFormCloseRequest onClose) override {
    return qfCreateWxFormWindow(spec, view, std::move(onClose));
  }

private:
  std::set<wxWindow*> m_controlWindows;  // the control windows made and not gone
};

}  // namespace

void qfInstallWxWindowSystem() {
  static WxWindowSystem windows;
  // A window system that is already set stays in place.
  if (!qfWindowSystem()) qfSetWindowSystem(&windows);
}
