#pragma once

#include "shell/wx/frame/pvwxfrontend.h"

#include <functional>
#include <memory>

#include <wx/app.h>
#include <wx/timer.h>

class PVApp;
class PVCommandLineInfo;
class PVSingleInstance;
class PVWxAutomationCalls;
class PVWxDocuments;

// The program's toolkit application: it starts the application object in
// OnInit, gives it the idle time and ends it in OnExit. SIGTERM closes the
// main frame without asking to save.
class PVWxApp : public wxApp {
public:
  PVWxApp();
  ~PVWxApp() override;

  bool OnInit() override;
  int OnExit() override;
  // The toolkit's answer, without its table of every language for the
  // "C" locale that the program keeps.
  wxLayoutDirection GetLayoutDirection() const override;
  // Every dialog comes to the top once shown: one asked at start-up, while
  // the main window is still being put on screen, would lie under it.
  int FilterEvent(wxEvent& event) override;

  // The exit code when start-up ended the program (a registration run and a
  // start that handed its command line over end with 0).
  int GetStartupExitCode() const { return startupExitCode_; }
  PVApp* GetApp() const { return app_.get(); }

  // SIGTERM arrived (called from the main loop): the main frame closes
  // without asking, once no dialog runs.
  void RequestTermination();

private:
  void OnIdle(wxIdleEvent& event);
  // Closes the frame, or checks again shortly while a dialog still ends.
  void CheckTermination();
  void OnTerminateCheck(wxTimerEvent& event);

  unsigned int terminateSource_ = 0;  // the main context's SIGTERM watch
  bool terminateRequested_ = false;
  wxTimer terminateCheck_;

  PVWxFrontEnd frontEnd_;
  std::unique_ptr<PVSingleInstance> singleInstance_;
  std::unique_ptr<PVWxAutomationCalls> automationCalls_;  // outlives the application's server
  std::unique_ptr<PVApp> app_;
  std::unique_ptr<PVWxDocuments> documents_;  // goes before the application
  long idleCount_ = 0;
  int startupExitCode_ = 1;
};

wxDECLARE_APP(PVWxApp);

// Hands each command line that a later start delivers (on the listener's
// thread) to the receiver's application on the toolkit's thread; nothing
// happens when the receiver has no application by then.
std::function<void(const PVCommandLineInfo&)> pvDeliverOnUiThread(std::function<PVApp*()> receiver);
