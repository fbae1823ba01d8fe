#include "platform/guitest/pvguitest.h"

#include <cstdlib>
#include <filesystem>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace pvguitest {
namespace {

// Lets the toolkit's frame clock draw what was asked: it runs on a timer,
// so pending events alone do not bring it round.
void settle() {
  for (int round = 0; round < 10; ++round) {
    wxMilliSleep(30);
    PumpEvents();
  }
}

// The X server's own picture of the area, where the image tools are
// installed: the toolkit's screen copy can keep showing a window's first
// drawing, or what lay there before the window.
bool copyFromServer(const wxRect& area, const std::string& path) {
  static const bool haveImport = std::system("command -v import >/dev/null 2>&1") == 0;
  if (!haveImport) return false;
  const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                           std::to_string(area.x) + "+" + std::to_string(area.y);
  return std::system(("import -window root -crop " + crop + " '" + path + "'").c_str()) == 0;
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
  settle();
  // Copied from the screen, so that a frame's menu bar and status bar are in
  // the picture too (a window's own drawing context covers its client area only).
  const wxRect area = window.GetScreenRect();
  if (area.width <= 0 || area.height <= 0) return {};
  const std::filesystem::path folder = QN_SCREENSHOT_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string path = (folder / (name + ".png")).string();
  if (copyFromServer(area, path)) return path;
  wxBitmap bitmap(area.width, area.height, 24);
  {
    wxScreenDC source;
    wxMemoryDC target(bitmap);
    if (!target.Blit(0, 0, area.width, area.height, &source, area.x, area.y)) return {};
  }
  return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

}  // namespace pvguitest
