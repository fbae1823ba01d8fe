#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <string>

#include "shell/startup/pvsplash.h"

// The splash window: the product picture in a borderless dialog centred on
// the desktop. A key or a click asks it to close shortly; its timer tells
// the splash state that a delay has elapsed.
class PVWxSplash : public wxDialog, public PVSplashWindow {
public:
  static constexpr int kPictureId = 423;

  // Null when the picture cannot be loaded: then there is no splash.
  static PVWxSplash* Create(wxWindow* owner, const std::string& bitmapPath);
  ~PVWxSplash() override;

  void RestartTimer(int milliseconds) override;
  // Hidden at once; the toolkit deletes the window at its next idle time.
  void DestroyWindow() override {
    Hide();
    Destroy();
  }

private:
  PVWxSplash(wxWindow* owner, const wxBitmap& picture);
  void AskToClose(wxEvent& event);
  void OnTimer(wxTimerEvent& event);

  wxTimer timer_;
};
