// The command-bar manager's side of loading, saving and closing workspaces.
#include "cmdbars/pvcmdbarmgr.h"

#include "cmdbars/pvbarsetnames.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

constexpr std::u16string_view kSaveFailedText = u"Save Workspace operation encountered error(s) writing TBR data!";

std::u16string unreadableFileText(std::u16string_view path) {
  std::u16string text = u"The toolbar file \"";
  text += path;
  text += u"\" is either corrupt or missing!  Unable to open workspace";
  return text;
}

}  // namespace

// Matches by address, not by content; a set that is neither the application set nor in
// docTypeSets_ gives an empty key.
std::u16string PVCmdBarMgr::SetKeyOf(const PVCmdBars& set) const {
  if (&set == &applicationSet_) return std::u16string(kApplicationSetKey);
  for (const auto& [key, own] : docTypeSets_)
    if (own.get() == &set) return key;
  return {};
}

// Brackets a load: on clears the pending choice and deactivates the shown set, off hands over to
// FinishStartup. Off without a preceding on does nothing.
void PVCmdBarMgr::SetWorkspaceLoading(bool on) {
  if (on) {
    pending_ = nullptr;
    ActivateSet(nullptr);
    workspaceLoading_ = true;
    return;
  }
  if (!workspaceLoading_) return;
  // Both flags change before FinishStartup, which thus runs with the load marked as over.
  pendingApply_ = true;
  workspaceLoading_ = false;
  FinishStartup();
}

PVCmdBars* PVCmdBarMgr::OpenSetForDocument(std::optional<std::u16string_view> key) {
  if (!workspaceLoading_ || !key) return nullptr;
  if (PVCmdBars* found = FindDocTypeSet(*key)) return found;
  // A type whose file was never written gets a new set; one whose file
  // exists but cannot be read ends the load, as its bars would be lost.
  const std::u16string path = TbrReadPath(*key);
  std::unique_ptr<PVCmdBars> set = ReadDocTypeSet(*key);
  // A null set with an empty path is the normal new type; with a path it is the unreadable file.
  // The throw comes before the map is touched, so the failed key leaves no entry.
  if (!set && !path.empty()) {
    pvErrorBox(unreadableFileText(path).c_str());
    throw PVWorkspaceBarsFailure{path};
  }
  if (!set) {
    set = std::make_unique<PVCmdBars>(&applicationSet_);
    set->SetIdSource(this);
    set->SetNew(true);
  }
  PVCmdBars& opened = *docTypeSets_.emplace(std::u16string(*key), std::move(set)).first->second;
  return &opened;
}

void PVCmdBarMgr::ChoosePendingSet(std::optional<std::u16string_view> key) {
  if (!key) {
    pending_ = &applicationSet_;
    return;
  }
  // A key without a set leaves the earlier choice standing.
  if (PVCmdBars* found = FindDocTypeSet(*key)) pending_ = found;
}

void PVCmdBarMgr::PrepareDocTypeSets() {
  for (const auto& [key, set] : docTypeSets_)
    if (!windowsCreated_.count(set.get())) PrepareSet(*set);
}

void PVCmdBarMgr::CreateWorkspaceBars() {
  CreateSetWindows(applicationSet_);
  for (const auto& [key, set] : docTypeSets_)
    if (!windowsCreated_.count(set.get())) CreateSetWindows(*set);
}

bool PVCmdBarMgr::SaveDocTypeSets(bool stopAtFailure) {
  bool saved = true;
  for (auto& [key, set] : docTypeSets_) {
    if (!set->IsNew() && !set->IsModified()) continue;
    // SaveSet stands first so that it runs even after an earlier failure, while one failure keeps
    // the result false. With three changed sets of which the second fails, stopAtFailure ends the
    // loop there; otherwise the third is still tried and the result stays false.
    saved = SaveSet(*set, key, productCode_) && saved;
    if (!saved && stopAtFailure) break;
  }
  return saved;
}

bool PVCmdBarMgr::SetWorkspaceSaving(bool on) {
  if (on == workspaceSaving_) return true;
  workspaceSaving_ = on;
  if (on) {
    shownBeforeSave_ = ActivateSet(nullptr);
    return true;
  }
  const bool saved = SaveDocTypeSets(true);
  // Restores the set remembered when saving was turned on, after a failed save too, and before the
  // error box comes up.
  ActivateSet(shownBeforeSave_);
  shownBeforeSave_ = nullptr;
  if (!saved) pvErrorBox(std::u16string(kSaveFailedText).c_str());
  return saved;
}

void PVCmdBarMgr::SetWorkspaceClosing(bool on) {
  if (on == workspaceClosing_) return;
  workspaceClosing_ = on;
  if (!on) return;
  ActivateSet(nullptr);
  // During a load no set is activated here; otherwise the application set takes over before the
  // document-type sets are closed.
  if (!workspaceLoading_) ActivateSet(&applicationSet_);
  CloseDocTypeSets(false);
}

void PVCmdBarMgr::DropDocTypeSets() {
  for (const auto& [key, set] : docTypeSets_) {
    // Listeners are told first, while the set still exists. windowsCreated_ and pending_ hold
    // plain pointers, which would dangle once the map is cleared.
    for (PVCmdBarSetListener* listener : listeners_) listener->DropBarWindows(*set);
    windowsCreated_.erase(set.get());
    if (pending_ == set.get()) pending_ = nullptr;
  }
  docTypeSets_.clear();
}

void PVCmdBarMgr::CloseDocTypeSets(bool activateApplicationSet) {
  // The shown set must not be one of those about to go.
  const bool shownGoes = active_ && active_ != &applicationSet_ && active_ != &builtInSet_;
  if (shownGoes) ActivateSet(&applicationSet_);
  // Saving has to precede the drop, which destroys the sets; false makes it try each new or
  // modified set even after a failure.
  SaveDocTypeSets(false);
  DropDocTypeSets();
  ResetIdRanges(false);
  if (activateApplicationSet) ActivateSet(&applicationSet_);
}
