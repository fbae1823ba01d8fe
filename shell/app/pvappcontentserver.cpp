// The application's side of the content server: the client's start after
// the single-instance check, the import of the settings the agent keeps for
// the user, the resource sets it offers the engine's customization,
// and at the close the export back into that folder.
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "shell/app/pvapp.h"
#include "shell/servers/pvcorvaneclient.h"
#include "shell/servers/pvcorvaneresource.h"
#include "shell/startup/pvsettingsexport.h"
#include "shell/startup/pvuserfolder.h"

#include <algorithm>

namespace {

bool asksForRegistration(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(), [](const std::string& word) {
    return pvEqualNoCase(pvFromUtf8(word), u"-RegServer") || pvEqualNoCase(pvFromUtf8(word), u"/RegServer");
  });
}

}  // namespace

PVSettingsFolder PVApp::ContentServerSettings() const {
  return {*registry_, profile_->GetRoot(), pvUserAppDataFolder(*this), pvToUtf8(appName_)};
}

bool PVApp::StartContentServer() {
  if (asksForRegistration(words_)) return true;
  if (!noAgent_) noAgent_ = std::make_unique<PVAgentFinder>();
  contentServer_ = std::make_unique<PVCorvaneClient>(
      options_.contentAgentFinder ? *options_.contentAgentFinder : *noAgent_, nullptr);
  contentServer_->Initialize();
  if (contentServer_->StopsStartup()) return false;
  if (!PVAgentCaller::IsAgentGone() && contentServer_->IsActive(false))
    pvImportSettingsFolder(ContentServerSettings(), pvToUtf8(contentServer_->GetProfileFolder()));
  return true;
}

PVResourceServer* PVApp::GetResourceServer() {
  if (!contentResources_ && contentServer_) contentResources_ = std::make_unique<PVCorvaneResources>(*contentServer_);
  return contentResources_.get();
}

void PVApp::StopContentServer() {
  if (!contentServer_ || PVAgentCaller::IsAgentGone()) return;
  if (!contentServer_->IsActive(false)) {
    contentServer_->Shutdown(true);
    return;
  }
  if (pvExportSettingsFolder(ContentServerSettings(), pvToUtf8(contentServer_->GetProfileFolder())))
    contentServer_->Shutdown(true);
}
