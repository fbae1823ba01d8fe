#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Help requests: each fills one record and goes to every help handler of
// the engine. Commands of the help call: 0 show a topic, 2 the index, 15 a
// help context, 18 close every help window, 261 a keyword search.
inline constexpr unsigned kHelpDisplayTopic = 0;
inline constexpr unsigned kHelpIndex = 2;
inline constexpr unsigned kHelpContext = 15;
inline constexpr unsigned kHelpCloseAll = 18;
inline constexpr unsigned kHelpKeyword = 261;

void pvShowHelpIndexOrCall(unsigned command, unsigned long data);
void pvCloseAllHelp();
void pvShowHelpContents();
// The last handler's answer.
bool pvShowHelpContext(unsigned long contextId);
void pvShowHelpOnHelp();

// Starts a program with its arguments, without a shell; false when it could not start.
using PVHelpLauncher = bool (*)(const std::vector<std::string>& argv);
bool pvLaunchProgram(const std::vector<std::string>& argv);

// The file a help request opens: for a context topic of an HTML guide, the
// page its topic table names (else the guide itself), with links followed.
std::string pvHelpPage(const std::string& file, unsigned command, unsigned long data);

class PVHelpHandler;
// The help handler of this platform: a help file (for a context topic of an
// HTML guide, the topic's page) opens in the desktop's viewer through `xdg-open`; closing the help windows is the viewer's own.
// The launcher is replaceable for tests.
std::unique_ptr<PVHelpHandler> pvMakeDesktopHelpHandler(PVHelpLauncher launcher = pvLaunchProgram);
