// qnforms: a test tool that opens a form file in a design frame for
// design, or in a run frame for running, so that the designer's windows can be driven under a
// display. Usage: qnforms design|run FILE. Exit codes: 0 closed, 2 the
// form cannot be opened or there is no display, 64 wrong usage.
// With QNFORMS_SHARED_PROPERTIES=1 the property window is the shared bar docked in the frame.
#include "forms/designer/view/larkdesignframe.h"
#include "forms/framework/boundkinds/qfboundkindclasses.h"
#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/larksettings.h"
#include "forms/kinds/larkkindclasses.h"
#include "forms/runtime/hosted/frames/wx/larkwxdesignframe.h"
#include "forms/runtime/hosted/frames/wx/larkwxrunframe.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/forms2/wx/pvfmwxwindows.h"
#include "platform/os/pvformfilefolders.h"
#include "platform/ui/pvheadlessui.h"
#include "tools/qnforms/qnformsregistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <wx/app.h>
#include <wx/init.h>

namespace {

constexpr int kUsage = 64, kUnusable = 2;

// The environment variable is "1".
bool flagSet(const char* name) {
  const char* value = std::getenv(name);
  return value && std::strcmp(value, "1") == 0;
}

class QnFormsApp : public wxApp {
public:
  QnFormsApp(bool run, std::filesystem::path path) : m_run(run), m_path(std::move(path)) {}
  bool OnInit() override {
    LarkRegisterFrameworkClasses();
    LarkRegisterKindClasses();
    QFRegisterBoundKindClasses();
    // The forms controls can be hosted on the form, in their own windows.
    pvRegisterFormsClassObjects();
    pvFmInstallWxWindowMaker();
    // The form's own folder is the forms folder: forms are opened from there only.
    const std::filesystem::path folder = m_path.parent_path();
    pvSetFormFileFolders({folder});
    LarkGetSettings()->m_strFormDir = folder.string();
    pvSetUserInterface(&m_ui);
    if (m_run) return ShowOpened(new LarkWxRunFrame(nullptr), &LarkWxRunFrame::Open);
    if (flagSet("QNFORMS_SHARED_PROPERTIES")) LarkGetSettings()->m_bDockingBar = 1;
    if (flagSet("QNFORMS_DESIGNER_BARS")) LarkGetSettings()->m_bFrameBars = 1;
    return ShowOpened(new LarkWxDesignFrame(nullptr), &LarkWxDesignFrame::OpenForDesign);
  }
  int OnExit() override {
    pvSetUserInterface(nullptr);
    return m_exitCode;
  }
  int ExitCode() const { return m_exitCode; }

private:
  // The new frame opens the form and shows; one that cannot open it goes.
  template <class Frame>
  bool ShowOpened(Frame* frame, bool (Frame::*open)(const std::string&)) {
    if (!(frame->*open)(m_path.string())) {
      frame->Destroy();
      m_exitCode = kUnusable;
      return false;
    }
    frame->Show();
    return true;
  }

  bool m_run;
  std::filesystem::path m_path;
  // Boxes go to standard error and questions answer "go on": closing a changed form saves it.
  PVHeadlessUserInterface m_ui;
  QnFormsRegistry m_registry;
  int m_exitCode = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "design") != 0 && std::strcmp(argv[1], "run") != 0)) {
    std::fprintf(stderr, "usage: qnforms design|run FILE\n");
    return kUsage;
  }
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(argv[2], error);
  auto* app = new QnFormsApp(std::strcmp(argv[1], "run") == 0, path);
  wxApp::SetInstance(app);
  int wxArgc = 1;
  if (!wxEntryStart(wxArgc, argv)) {
    std::fprintf(stderr, "qnforms: no display\n");
    return kUnusable;
  }
  int code = kUnusable;
  if (app->CallOnInit()) {
    app->OnRun();
    code = app->ExitCode();
  } else {
    code = app->ExitCode() ? app->ExitCode() : kUnusable;
  }
  app->OnExit();
  wxEntryCleanup();
  return code;
}
