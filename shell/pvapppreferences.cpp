// The application's side of the preferences: the option records it keeps
// for the sheet.
#include "shell/pvapp.h"
#include "shell/pvappengine.h"
#include "shell/pvappoptionreactions.h"

PVOptionRegistry* PVApp::GetPreferenceList() {
  if (!engine_->Exists()) return nullptr;
  if (!preferenceList_) {
    optionReactions_ = std::make_unique<PVAppOptionReactions>(profile_.get());
    preferenceList_ = std::make_unique<PVOptionRegistry>(*optionReactions_);
  }
  return preferenceList_.get();
}
