/*
 * Starts, idles and ends the application object inside the wx event loop. OnInit creates app_ and
 * OnExit releases it, so the handlers in between test it first.
 */
#include "shell/wx/pvwxapp.h"

#include "shell/pvapp.h"
#include "shell/pvappengine.h"
#include "shell/wx/pvmainframe.h"

#include <csignal>

#include <wx/image.h>

wxIMPLEMENT_APP_NO_MAIN(PVWxApp);

PVWxApp::PVWxApp() = default;
PVWxApp::~PVWxApp() = default;

bool PVWxApp::OnInit() {
  wxInitAllImageHandlers();
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(argv[i].ToStdString(wxConvUTF8));
  app_ = std::make_unique<PVApp>(frontEnd_, pvMakeEngineAdapter(), PVApp::Options{});
  if (!app_->InitApplication(std::move(words)) || !app_->InitInstance()) return false;
  if (app_->IsRegistrationRun()) {
    startupExitCode_ = 0;
    // False ends the program before the event loop starts; here the exit code 0 is recorded first.
    return false;
  }
  Bind(wxEVT_IDLE, &PVWxApp::OnIdle, this);
  // wx calls this handler from its event loop and not inside the signal, so it may close windows.
  SetSignalHandler(SIGTERM, &PVWxApp::OnTerminate);
  return true;
}

int PVWxApp::OnExit() {
  if (app_) app_->ExitInstance();
  app_.reset();
  return wxApp::OnExit();
}

void PVWxApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  // RequestMore keeps idle events coming without new input for as long as the application reports
  // more work.
  if (app_ && app_->OnIdle(idleCount_++)) event.RequestMore();
}

void PVWxApp::OnTerminate(int) {
  PVWxApp& self = wxGetApp();
  if (!self.app_) return;
  // The session ends: nothing is asked, everything closes in order.
  self.app_->SetPrompting(false);
  if (PVMainFrame* frame = self.frontEnd_.GetFrame()) frame->Close(true);
}
