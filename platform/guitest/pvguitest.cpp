#include "platform/guitest/pvguitest.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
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
  const wxSize size = window.GetSize();
  if (size.x <= 0 || size.y <= 0) return {};
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxWindowDC source(&window);
    wxMemoryDC target(bitmap);
    if (!target.Blit(0, 0, size.x, size.y, &source, 0, 0)) return {};
  }
  const std::filesystem::path folder = QN_SCREENSHOT_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string path = (folder / (name + ".png")).string();
  return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

}  // namespace pvguitest
