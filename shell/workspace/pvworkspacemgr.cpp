#include "shell/workspace/pvworkspacemgr.h"

#include "cmdbars/pvbarsetnames.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginehost.h"
#include "shell/app/pvappdocuments.h"
#include "platform/registry/pvappprofile.h"
#include "shell/views/pvviewstates.h"
#include "shell/workspace/pvworkspacelist.h"

#include <algorithm>

namespace {

constexpr char16_t kSection[] = u"WorkspaceEx Manager";

bool isWorkspaceCommand(int id) {
  return id == 43007 || id == 43008 || id == 43009 || id == 43012 || (id >= 43031 && id <= 43039);
}

}  // namespace

PVWorkSpaceMgr::PVWorkSpaceMgr(PVAppProfile& profile, int productCode, PVWorkspaceWindows& windows,
                               std::function<PVAppDocuments&()> documents, std::function<void(int)> runCommand)
    : profile_(profile), store_(profile.GetRegistry(), profile.SectionKey(kSection)),
      version_(FormatVersion(productCode)), windows_(windows), documents_(std::move(documents)),
      runCommand_(std::move(runCommand)) {}

std::int64_t PVWorkSpaceMgr::FormatVersion(int productCode) {
  switch (productCode) {
    case PVEngineHost::kQuentaProduct: return 0x20003;
    case PVEngineHost::kHtmlEditorProduct: return 0x10020001;
    default: return 0;
  }
}

bool PVWorkSpaceMgr::IsVersionCurrent() const { return store_.GetVersion() == version_; }

// The workspaces live under the product's own key: that key is the one
// cleared, never another product's or release's.
bool PVWorkSpaceMgr::DiscardStaleWorkspace() { return store_.DiscardIfStale(version_); }

void PVWorkSpaceMgr::SaveModifiedDocuments() {
  PVAppDocuments& documents = documents_();
  for (int i = 0; i < documents.GetCount(); ++i) {
    if (documents.GetChangeCount(i) == 0 && documents.HasPath(i)) continue;
    documents.Activate(i);
    if (runCommand_) runCommand_(kFileSaveCommand);
  }
}

bool PVWorkSpaceMgr::SaveWorkspace(std::u16string_view name) {
  if (!PVWorkspaceStore::IsValidName(name)) return false;
  PVAppDocuments& documents = documents_();
  const int active = documents.GetActiveIndex();
  if (saveDocuments_) {
    SaveModifiedDocuments();
    // Each save activated its document: the author's comes back to the front.
    if (active >= 0) documents.Activate(active);
  }
  // No set is shown while the layout is taken, and the document types'
  // sets are written with it.
  if (bars_) bars_->SetWorkspaceSaving(true);
  PVWorkspaceRecord record = windows_.CaptureLayout();
  if (bars_) bars_->SetWorkspaceSaving(false);
  record.documents.clear();
  record.activeDocument = -1;
  for (int i = 0; i < documents.GetCount(); ++i) {
    const std::u16string path = documents.GetPath(i);
    if (path.empty()) continue;  // an untitled document cannot be opened again
    if (i == active) record.activeDocument = static_cast<int>(record.documents.size());
    record.documents.push_back(path);
  }
  if (!store_.Write(name, record)) return false;
  store_.SetVersion(version_);
  store_.SetLast(name);
  current_ = std::u16string(name);
  return true;
}

std::optional<int> PVWorkSpaceMgr::ReopenDocuments(const PVWorkspaceRecord& record) {
  PVAppDocuments& documents = documents_();
  // Each document opens in the view it was shown in at the last close.
  const std::u16string states = profile_.GetString(kViewStatesSection, kViewStatesEntry, u"");
  int active = -1;
  for (std::size_t i = 0; i < record.documents.size(); ++i) {
    const std::u16string& path = record.documents[i];
    int index = documents.FindByPath(path);
    if (index < 0) {
      const PVScopedViewForOpen view(pvViewForOpenOfState(states, i));
      index = documents.Open(path);
    }
    if (!OpenBarSet(index)) return index;
    if (static_cast<int>(i) == record.activeDocument) active = index;
  }
  if (active >= 0) documents.Activate(active);
  if (bars_) bars_->ChoosePendingSet(active >= 0 ? BarSetKeyOf(active) : std::nullopt);
  return std::nullopt;
}

bool PVWorkSpaceMgr::OpenBarSet(int document) {
  if (!bars_) return true;
  try {
    bars_->OpenSetForDocument(BarSetKeyOf(document));
    return true;
  } catch (const PVWorkspaceBarsFailure&) {
    return false;
  }
}

std::optional<std::u16string> PVWorkSpaceMgr::BarSetKeyOf(int document) {
  const PVDocEditor* editor = document >= 0 ? documents_().GetEditor(document) : nullptr;
  return pvDocTypeSetKeyOf(editor ? editor->GetDocument() : nullptr);
}

bool PVWorkSpaceMgr::LoadRecord(const PVWorkspaceRecord& record, bool startup) {
  windows_.ApplyLayout(record, startup);
  if (bars_) bars_->SetWorkspaceLoading(true);
  const std::optional<int> refused = ReopenDocuments(record);
  if (!bars_) return true;
  if (refused) {
    // The load ends there; the document it stopped at is shown with the
    // bars of its type.
    bars_->SetWorkspaceLoading(false);
    bars_->CloseDocTypeSets(false);
    bars_->SwitchToDocType(BarSetKeyOf(*refused));
    return false;
  }
  bars_->PrepareDocTypeSets();
  bars_->CreateWorkspaceBars();
  windows_.ApplyBarLayout(record);
  bars_->SetWorkspaceLoading(false);
  return true;
}

bool PVWorkSpaceMgr::OpenWorkspace(std::u16string_view name) {
  const std::optional<PVWorkspaceRecord> record = store_.Read(name);
  if (!record) return false;
  if (!documents_().SaveAllModified()) return false;  // the user cancelled: the layout stays
  if (!LoadRecord(*record, false)) return false;
  current_ = std::u16string(name);
  return true;
}

bool PVWorkSpaceMgr::RestoreAtStartup() {
  if (!IsVersionCurrent()) {
    DiscardStaleWorkspace();
    return false;
  }
  std::u16string name = store_.GetLast();
  if (name.empty()) name = kDefaultName;
  const std::optional<PVWorkspaceRecord> record = store_.Read(name);
  if (!record) return false;
  if (!LoadRecord(*record, true)) return false;
  PVWindowPlacement shown = record->mainPlacement.value_or(PVWindowPlacement{});
  if (shown.show == PVWindowPlacement::kHidden) shown.show = PVWindowPlacement::kNormal;
  windows_.ShowPlaced(shown);
  current_ = name;
  return true;
}

bool PVWorkSpaceMgr::AddWorkspace(std::u16string_view name) {
  const std::u16string current = current_;
  const std::u16string last = store_.GetLast();
  const bool saved = SaveWorkspace(name);
  current_ = current;
  store_.SetLast(last);
  return saved;
}

void PVWorkSpaceMgr::SaveAtExit() {
  const bool saveDocuments = saveDocuments_;
  saveDocuments_ = false;
  SaveWorkspace(current_.empty() ? std::u16string(kDefaultName) : current_);
  saveDocuments_ = saveDocuments;
  CloseWorkspace();
}

int PVWorkSpaceMgr::CheckName(std::u16string_view name) {
  return PVWorkspaceStore::IsValidName(name) ? 0 : kNameRefused;
}

bool PVWorkSpaceMgr::RenameWorkspace(std::u16string_view from, std::u16string_view to) {
  if (!store_.Rename(from, to)) return false;
  if (current_ == from) current_ = std::u16string(to);
  return true;
}

bool PVWorkSpaceMgr::DeleteWorkspace(std::u16string_view name) {
  if (!store_.Remove(name)) return false;
  if (current_ == name) CloseWorkspace();
  return true;
}

bool PVWorkSpaceMgr::UpdateCommand(int id, bool fullScreen, PVCommandState& state) {
  if (!fullScreen || !isWorkspaceCommand(id)) return false;
  state.enabled = false;
  return true;
}

bool PVWorkSpaceMgr::RunCommand(int id) {
  switch (id) {
    case kSaveCommand:
      SaveWorkspace(current_.empty() ? std::u16string(kDefaultName) : current_);
      return true;
    case kListCommand: {
      PVWorkspaceList list(GetWorkspaceNames(), current_);
      if (windows_.ShowWorkspaceList(list)) list.Apply(*this);
      return true;
    }
    case kCloseCommand:
      if (bars_) bars_->SetWorkspaceClosing(true);
      runCommand_(kCloseAllCommand);
      CloseWorkspace();
      if (bars_) bars_->SetWorkspaceClosing(false);
      return true;
    case kReopenCommand: {
      const std::u16string name = current_.empty() ? store_.GetLast() : current_;
      if (!name.empty()) OpenWorkspace(name);
      return true;
    }
    default: break;
  }
  if (id < kFirstRecentCommand || id > kLastRecentCommand) return false;
  const std::vector<std::u16string> recent = RecentWorkspaces();
  const std::size_t index = std::size_t(id - kFirstRecentCommand);
  if (index < recent.size()) OpenWorkspace(recent[index]);
  return true;
}

bool PVWorkSpaceMgr::UpdateCommandState(int id, bool fullScreen, PVCommandState& state) const {
  if (!isWorkspaceCommand(id)) return false;
  if (UpdateCommand(id, fullScreen, state)) return true;
  state.enabled = true;
  if (id == kReopenCommand) state.enabled = !current_.empty() || !store_.GetLast().empty();
  if (id >= kFirstRecentCommand) state.enabled = std::size_t(id - kFirstRecentCommand) < RecentWorkspaces().size();
  return true;
}

std::vector<std::u16string> PVWorkSpaceMgr::RecentWorkspaces() const {
  std::vector<std::u16string> names = store_.Names();
  const auto last = std::find(names.begin(), names.end(), store_.GetLast());
  if (last != names.end()) std::rotate(names.begin(), last, last + 1);
  if (names.size() > std::size_t(kLastRecentCommand - kFirstRecentCommand + 1))
    names.resize(std::size_t(kLastRecentCommand - kFirstRecentCommand + 1));
  return names;
}
