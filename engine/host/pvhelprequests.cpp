#include "engine/host/pvhelprequests.h"

#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/settings/pvstartupsettings.h"
#include "platform/os/pvspawn.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

PVEngineServices* services() { return dynamic_cast<PVEngineServices*>(gEngine); }

void* desktopWindow() {
  PVEngineBase* engine = gEngine;
  return engine && engine->GetHost() ? engine->GetHost()->GetMainWindow() : nullptr;
}

std::u16string settingText(const PVSettingText& value) { return value.value_or(u""); }

bool request(void* window, const std::u16string& file, unsigned command, unsigned long data) {
  PVEngineServices* engine = services();
  if (!engine) return false;
  return engine->ForEachHelpHandler(
      [&](PVHelpHandler& handler) { return handler.ShowHelp(window, file, command, data); });
}

bool isHtmlPage(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".html" || extension == ".htm";
}

// The page `context.txt` beside an HTML guide names for a topic: lines
// "TOPIC PAGE", "#" starting a comment; empty when the topic has none.
std::string contextPage(const std::filesystem::path& guide, unsigned long topic) {
  std::ifstream table(guide.parent_path() / "context.txt");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    unsigned long number = 0;
    std::string page;
    if (line.starts_with('#') || !(fields >> number >> page) || number != topic) continue;
    // Pages are the guide's own: a name that leaves its folder is not one.
    if (page.find('/') != std::string::npos || !isHtmlPage(page)) return {};
    return page;
  }
  return {};
}

class DesktopHelpHandler : public PVHelpHandler {
public:
  explicit DesktopHelpHandler(PVHelpLauncher launcher) : launcher_(launcher) {}

  bool ShowHelp(void*, std::u16string_view file, unsigned command, unsigned long data) override {
    if (command == kHelpCloseAll || file.empty()) return false;
    std::string path = pvHelpPage(pvToUtf8(std::u16string(file)), command, data);
    // A name that starts with '-' would be read as an option: it goes as a path.
    if (path.front() == '-') path = "./" + path;
    return launcher_({"xdg-open", path});
  }

private:
  PVHelpLauncher launcher_;
};

}  // namespace

std::string pvHelpPage(const std::string& file, unsigned command, unsigned long data) {
  // Help files named with backslashes as separators (the settings' defaults) are found too.
  std::string named = file;
  std::replace(named.begin(), named.end(), '\\', '/');
  std::filesystem::path page = named;
  if (command == kHelpContext && isHtmlPage(page)) {
    const std::string topicPage = contextPage(page, data);
    if (!topicPage.empty()) page.replace_filename(topicPage);
  }
  // The guide's links to files beside its folder hold where it really lies.
  std::error_code ignored;
  const std::filesystem::path real = std::filesystem::canonical(page, ignored);
  return real.empty() ? page.string() : real.string();
}

void pvShowHelpIndexOrCall(unsigned command, unsigned long data) {
  request(desktopWindow(), settingText(pvSettings().help_file), command, data);
}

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
