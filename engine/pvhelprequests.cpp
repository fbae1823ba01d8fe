/*
 * Passes help requests to the engine's help handlers and supplies a handler that opens help files
 * through xdg-open. The public functions choose a command and a file from the settings, and
 * request hands both to the handlers.
 */
#include "engine/pvhelprequests.h"

#include "engine/pvenginebase.h"
#include "engine/pvenginehost.h"
#include "engine/pvengineservices.h"
#include "engine/pvstartupsettings.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <memory>

namespace {

// Null when there is no engine or it is not a PVEngineServices; request then answers false.
PVEngineServices* services() { return dynamic_cast<PVEngineServices*>(gEngine); }

void* desktopWindow() {
  PVEngineBase* engine = gEngine;
  return engine && engine->GetHost() ? engine->GetHost()->GetMainWindow() : nullptr;
}

// An unset help file becomes an empty name, which the desktop handler declines.
std::u16string settingText(const PVSettingText& value) { return value.value_or(u""); }

bool request(void* window, const std::u16string& file, unsigned command, unsigned long data) {
  PVEngineServices* engine = services();
  if (!engine) return false;
  return engine->ForEachHelpHandler(
      [&](PVHelpHandler& handler) { return handler.ShowHelp(window, file, command, data); });
}

class DesktopHelpHandler : public PVHelpHandler {
public:
  explicit DesktopHelpHandler(PVHelpLauncher launcher) : launcher_(launcher) {}

  // The window and the data are ignored, so a context request opens the file as a whole and not at
  // its topic.
  bool ShowHelp(void*, std::u16string_view file, unsigned command, unsigned long) override {
    if (command == kHelpCloseAll || file.empty()) return false;
    // A name that starts with '-' would be read as an option: it goes as a path.
    std::string path = pvToUtf8(std::u16string(file));
    // front() relies on the empty name having been turned away above. For example, "-a.html"
    // becomes "./-a.html".
    if (path.front() == '-') path = "./" + path;
    return launcher_({"xdg-open", path});
  }

private:
  PVHelpLauncher launcher_;
};

}  // namespace

void pvShowHelpIndexOrCall(unsigned command, unsigned long data) {
  request(desktopWindow(), settingText(pvSettings().help_file), command, data);
}

// Needs neither window nor file, as the command alone tells handlers what to do.
void pvCloseAllHelp() { request(nullptr, u"", kHelpCloseAll, 0); }

void pvShowHelpContents() { request(desktopWindow(), settingText(pvSettings().help_file), kHelpDisplayTopic, 0); }

bool pvShowHelpContext(unsigned long contextId) {
  return request(desktopWindow(), settingText(pvSettings().help_context_file), kHelpContext, contextId);
}

void pvShowHelpOnHelp() { request(desktopWindow(), settingText(pvSettings().help_on_help_file), kHelpDisplayTopic, 0); }

bool pvLaunchProgram(const std::vector<std::string>& argv) { return pvProgramLauncher().Launch(argv); }

std::unique_ptr<PVHelpHandler> pvMakeDesktopHelpHandler(PVHelpLauncher launcher) {
  return std::make_unique<DesktopHelpHandler>(launcher);
}
