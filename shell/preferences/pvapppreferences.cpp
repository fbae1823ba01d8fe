// The application's side of the preferences: the option records it keeps
// for the sheet.
#include "shell/app/pvapp.h"
#include "shell/app/pvappengine.h"
#include "shell/app/pvappoptionreactions.h"

PVOptionRegistry* PVApp::GetPreferenceList() {
  if (!engine_->Exists()) return nullptr;
  if (!preferenceList_) {
    optionReactions_ =
        std::make_unique<PVAppOptionReactions>(&front_, profile_.get(), [this] { return &GetDocuments(); });
    preferenceList_ = std::make_unique<PVOptionRegistry>(*optionReactions_);
  }
  return preferenceList_.get();
}
