/*
 * Shows a start-up picture and turns keys, clicks and time into notifications. Create loads the
 * picture, registers the window with pvSetSplashWindow and paints it; the handlers then only call
 * PVSplashNotify and leave the closing to whoever receives that. The destructor takes the
 * registration back.
 */
#include "shell/wx/dialogs/pvwxsplash.h"

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/statbmp.h>

PVWxSplash* PVWxSplash::Create(wxWindow* owner, const std::string& bitmapPath) {
  wxImage image;
  if (!wxFileExists(bitmapPath) || !image.LoadFile(bitmapPath, wxBITMAP_TYPE_PNG)) return nullptr;
  auto* splash = new PVWxSplash(owner, wxBitmap(image));
  pvSetSplashWindow(splash);
  splash->Show();
  splash->Raise();
  // Paints at once instead of waiting for the event loop, which does not run while the caller goes
  // on working.
  splash->Update();
  return splash;
}

PVWxSplash::PVWxSplash(wxWindow* owner, const wxBitmap& picture)
    : wxDialog(owner, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR),
      timer_(this) {
  auto* control = new wxStaticBitmap(this, kPictureId, picture, wxPoint(0, 0));
  SetClientSize(picture.GetWidth(), picture.GetHeight());
  CentreOnScreen();
  // The picture covers the whole client area and mouse events do not travel up to a parent, so
  // both windows need the handlers.
  for (wxWindow* window : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(control)}) {
    window->Bind(wxEVT_KEY_DOWN, &PVWxSplash::AskToClose, this);
    window->Bind(wxEVT_CHAR, &PVWxSplash::AskToClose, this);
    window->Bind(wxEVT_LEFT_DOWN, &PVWxSplash::AskToClose, this);
    window->Bind(wxEVT_RIGHT_DOWN, &PVWxSplash::AskToClose, this);
    window->Bind(wxEVT_MIDDLE_DOWN, &PVWxSplash::AskToClose, this);
  }
  Bind(wxEVT_TIMER, &PVWxSplash::OnTimer, this);
}

PVWxSplash::~PVWxSplash() {
  // Clears the registration only if it is still this window, so another splash registered since
  // then stays known.
  if (pvGetSplashWindow() == this) pvSetSplashWindow(nullptr);
}

void PVWxSplash::RestartTimer(int milliseconds) { timer_.StartOnce(milliseconds); }

void PVWxSplash::AskToClose(wxEvent&) { PVSplashNotify(kSplashCloseAfterShortDelay); }

void PVWxSplash::OnTimer(wxTimerEvent&) {
  timer_.Stop();
  PVSplashNotify(kSplashDelayElapsed);
}
