#include "platform/guitest/pvguitest.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/window.h>

namespace pvguitest {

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
  window.Update();
  PumpEvents();
  // Copied from the screen, so that a frame's menu bar and status bar are in
  // the picture too (a window's own drawing context covers its client area only).
  const wxRect area = window.GetScreenRect();
  if (area.width <= 0 || area.height <= 0) return {};
  wxBitmap bitmap(area.width, area.height, 24);
  {
    wxScreenDC source;
    wxMemoryDC target(bitmap);
    if (!target.Blit(0, 0, area.width, area.height, &source, area.x, area.y)) return {};
  }
  const std::filesystem::path folder = QN_SCREENSHOT_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string path = (folder / (name + ".png")).string();
  return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

}  // namespace pvguitest
