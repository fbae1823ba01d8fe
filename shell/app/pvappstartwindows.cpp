// The application's start-up windows: the splash screen, the tips dialog and
// the connection to a companion server.
#include <unistd.h>

#include "engine/settings/pvcustomizationfiles.h"
#include "engine/host/pvenginealerts.h"
#include "engine/host/pvenginebase.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappfrontend.h"
#include "shell/bars/pvcommandids.h"
#include "shell/startup/pvsplash.h"
#include "shell/startup/pvtips.h"

namespace {
constexpr int kProductBaseName = 207;
}

void PVApp::ShowSplashUnlessQuiet() {
  if (commandLine_.showSplash && pvIsSplashWanted() && !pvIsQuietMode())
    front_.ShowSplash(pvToUtf8(GetInstallDir()) + "/Images/intro_splash.png");
}

std::string PVApp::TipsFilePath() const {
  return pvToUtf8(pvTipsFileName(GetInstallDir(), GetProductText(kProductBaseName)));
}

void PVApp::ShowTips(bool atStartup) {
  // The start-up tips follow the splash's rule for the command line as given.
  if (atStartup && (!commandLine_.showSplash || !options_.tipsAtStartup || !PVTipsFile::ShowsAtStartup(*profile_)))
    return;
  PVTipsFile tips(*profile_, TipsFilePath());
  PVSplashNotify(kSplashCloseRequested);
  front_.RunTipsDialog(tips);
}

void PVApp::ConnectCompanionServer() {
  PVCompanionFinder none;
  companion_.Connect(options_.companionFinder ? *options_.companionFinder : none, static_cast<long>(getpid()));
}

int PVApp::QueryCompanionServer(void** server) {
  std::shared_ptr<PVCompanionObject> object;
  const int status = companion_.Query(server ? &object : nullptr);
  if (server) {
    companionObject_ = object;
    *server = object.get();
  }
  return status;
}

void PVApp::SendToCompanion(int command) {
  if (!gActiveEditor) return;
  const PVDocEditor& editor = *gActiveEditor;
  companion_.Send(command == pvcmd::kCompanionCheck ? pvCompanionRulesText(editor) : pvCompanionStyleSheetText(editor),
                  pvCompanionElementText(editor));
}
