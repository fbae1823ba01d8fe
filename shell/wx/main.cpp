// quenta4: the editor's program.
#include "parser/input/pvprocessstart.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/wx/pvwxentry.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/wx/frame/pvwxapp.h"

#include <cstdio>
#include <cstdlib>

#include <wx/init.h>

#ifdef QN_UBSAN_SUPPRESSIONS
// A sanitizer build's checks leave alone what scripts/ubsan.supp names in the
// libraries that are not ours; options the environment gives come on top.
extern "C" const char* __ubsan_default_options() { return "suppressions=" QN_UBSAN_SUPPRESSIONS; }
#endif

namespace {

bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// A registration run needs no window system.
bool isRegistrationRun(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::u16string word = pvFromUtf8(argv[i]);
    if (word.size() < 2 || (word[0] != u'-' && word[0] != u'/')) continue;
    const std::u16string_view name = std::u16string_view(word).substr(1);
    if (pvEqualNoCase(name, u"RegServer") || pvEqualNoCase(name, u"UnregServer")) return true;
  }
  return false;
}

int runRegistration(int argc, char** argv) {
  PVHeadlessUserInterface interface;
  PVWxFrontEnd frontEnd(&interface);
  std::vector<std::string> words(argv, argv + argc);
  PVApp app(frontEnd, pvMakeEngineAdapter(), PVApp::Options{});
  const bool started = app.InitApplication(std::move(words)) && app.InitInstance();
  app.ExitInstance();
  return started && app.IsRegistrationRun() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The process-wide objects exist before the application initialises: among
  // them the compiled-rules reader and writer, so that a DTD is compiled once
  // and later opens read its rules file.
  pvStartProcess();
  if (isRegistrationRun(argc, argv)) return runRegistration(argc, argv);
  if (!hasDisplay()) {
    std::fprintf(stderr, "quenta4: no display: the editor needs a window system (DISPLAY is not set).\n");
    return 2;
  }
  auto* application = new PVWxApp;
  wxApp::SetInstance(application);
  if (!pvWxEntryStart(argc, argv)) {
    std::fprintf(stderr, "quenta4: the display cannot be opened.\n");
    return 2;
  }
  int code = 0;
  if (wxTheApp->CallOnInit()) {
    code = wxTheApp->OnRun();
  } else {
    code = application->GetStartupExitCode();
  }
  wxTheApp->OnExit();
  wxEntryCleanup();
  return code;
}
