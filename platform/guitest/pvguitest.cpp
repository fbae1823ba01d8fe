#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/guitest/pvguitest.h"

#include <cstdlib>
#include <filesystem>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace pvguitest {
namespace {

// The X server's own picture of the window, where the image tools are
// installed: the toolkit's screen copy can keep showing a window's first
// drawing, or what lay there before the window. The picture is taken of
// the window's top-level window rather than of the screen, so that the
// windows of tests running beside this one, lying over it, are not in it
// (the test run's compositing manager keeps every top-level window's
// picture whole, scripts/with-xvfb.sh).
bool haveImport() {
  static const bool have = std::system("command -v import >/dev/null 2>&1") == 0;
  return have;
}

// The X window's picture, cropped when a crop ("WxH+X+Y") is given.
bool importWindow(GdkWindow* surface, const std::string& crop, const std::string& path) {
  if (!haveImport() || !surface || !GDK_IS_X11_WINDOW(surface)) return false;
  const std::string id = std::to_string(gdk_x11_window_get_xid(surface));
  const std::string cropping = crop.empty() ? std::string() : " -crop " + crop;
  return std::system(("import -window " + id + cropping + " '" + path + "'").c_str()) == 0;
}

bool copyFromServer(wxWindow& window, const wxRect& area, const std::string& path) {
  wxWindow* topLevel = wxGetTopLevelParent(&window);
  GdkWindow* surface = topLevel ? gtk_widget_get_window(topLevel->GetHandle()) : nullptr;
  if (!surface) return false;
  int originX = 0, originY = 0;
  gdk_window_get_origin(surface, &originX, &originY);
  const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                           std::to_string(area.x - originX) + "+" + std::to_string(area.y - originY);
  return importWindow(surface, crop, path);
}

std::string screenshotPath(const std::string& name) {
  const std::filesystem::path folder = QN_SCREENSHOT_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return (folder / (name + ".png")).string();
}

}  // namespace

void PumpEvents() {
  wxEventLoopBase* active = wxEventLoopBase::GetActive();
  wxEventLoop temporary;
  if (!active) wxEventLoopBase::SetActive(&temporary);
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  for (int round = 0; round < 1000; ++round) {
    while (loop->Pending()) loop->Dispatch();
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
    if (!loop->Pending()) break;
  }
  if (wxTheApp) wxTheApp->ProcessIdle();
  if (!active) wxEventLoopBase::SetActive(nullptr);
}

std::string SaveScreenshot(wxWindow& window, const std::string& name) {
  window.Refresh();
  window.Update();
  // The toolkit's frame clock draws what was asked on a timer of its own:
  // pending events alone do not bring it round.
  WaitUntilPainted(window);
  // Copied from the screen, so that a frame's menu bar and status bar are in
  // the picture too (a window's own drawing context covers its client area only).
  const wxRect area = window.GetScreenRect();
  if (area.width <= 0 || area.height <= 0) return {};
  const std::string path = screenshotPath(name);
  if (copyFromServer(window, area, path)) return path;
  wxBitmap bitmap(area.width, area.height, 24);
  {
    wxScreenDC source;
    wxMemoryDC target(bitmap);
    if (!target.Blit(0, 0, area.width, area.height, &source, area.x, area.y)) return {};
  }
  return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

std::string SaveToolkitScreenshot(void* gtkWindow, const std::string& name) {
  auto* widget = static_cast<GtkWidget*>(gtkWindow);
  if (!widget) return {};
  WaitUntilShownWindowsPainted();
  const std::string path = screenshotPath(name);
  return importWindow(gtk_widget_get_window(widget), "", path) ? path : std::string();
}

}  // namespace pvguitest
