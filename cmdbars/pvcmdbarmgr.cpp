#include "cmdbars/pvcmdbarmgr.h"

#include "base/streams/pvfilesys.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "base/urls/pvpath.h"
#include "base/pvrc/pvinigetters.h"
#include "cmdbars/pvcmdbarcommandui.h"
#include "cmdbars/pvtbrfile.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "engine/host/pvenginehost.h"
#include "engine/macros/pvenginemacros.h"
#include "platform/os/pvsetaside.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace {

constexpr std::u16string_view kSkipWorkspaceText = u"Do you want to skip opening the last session's workspace?";

}  // namespace

std::u16string PVCmdBarMgr::TbrReadPath(std::optional<std::u16string_view> key) const {
  std::u16string path = pvChooseToolbarFile(key, false, nullptr);
  return pvIsRegularFile(path.c_str()) ? path : std::u16string();
}

std::u16string PVCmdBarMgr::TbrUserPath(std::optional<std::u16string_view> key) const {
  if (!key) return pvPerUserCopy(pvToolbarFile(std::nullopt, false));
  return pvPerUserCopy(pvReplaceExtension(*key, u".tbr"));
}

bool PVCmdBarMgr::ReadSetFile(std::optional<std::u16string_view> key, PVCmdBars& set, int productCode) const {
  const std::u16string path = TbrReadPath(key);
  if (!path.empty()) {
    const pvtbr::ReadResult read = pvtbr::ReadFile(path, set, productCode, &menuRules_);
    if (read.ok) {
      // An upgraded set is written in this version at the next save.
      if (read.olderVersion) set.MarkModified();
      else set.ClearModified();
      return true;
    }
  }
  // The user's own copy that cannot be read is kept aside, so that the set
  // written in its place does not lose the toolbars it held.
  if (!path.empty() && path == TbrUserPath(key)) pvSetFileAside(pvNativePath(path));
  if (key) return false;
  // A damaged copy of the user's gives way to the program's own file, so
  // that the next write does not lose the bars only that file brings.
  const std::u16string shared = pvSharedToolbarFile(std::nullopt);
  if (shared == path || !pvIsRegularFile(shared.c_str())) return false;
  set.Clear();
  if (!pvtbr::ReadFile(shared, set, productCode, &menuRules_).ok) return false;
  // Read from the program's file in place of the user's: written at close.
  set.MarkModified();
  return true;
}

bool PVCmdBarMgr::AskToSkipWorkspace() const {
  if (skipWorkspace_) return true;
  if (!controlKeyDown_ || !controlKeyDown_()) return false;
  const std::u16string text(kSkipWorkspaceText);
  return pvMessageBox(text.c_str(), pvmb::kYesNo | pvmb::kIconQuestion, nullptr) == pvid::kYes;
}

bool PVCmdBarMgr::LoadApplicationBars(int productCode) {
  productCode_ = productCode;
  skipWorkspace_ = AskToSkipWorkspace();
  applicationSet_.Clear();
  const bool hasFile = !TbrReadPath(std::nullopt).empty();
  if (skipWorkspace_ || !ReadSetFile(std::nullopt, applicationSet_, productCode)) {
    // A file that cannot be read takes the workspace that relied on it
    // along; without any file there is only nothing to read yet.
    if (hasFile) skipWorkspace_ = true;
    applicationSet_.Clear();
    applicationSet_.SetNew(true);
  }
  PrepareSet(applicationSet_);
  CreateSetWindows(applicationSet_);
  if (applicationSet_.IsNew()) applicationSet_.MarkModified();
  PVCmdBars* previous = active_;
  active_ = &applicationSet_;
  if (host_) host_->FireEventMacro(u"On_Default_CommandBars_Complete", true);
  active_ = previous;
  return true;
}

void PVCmdBarMgr::PrepareSet(PVCmdBars& set) {
  PVCmdBars* previous = active_;
  active_ = &set;
  const bool wasModified = set.IsModified();
  set.MergeFromParent();
  for (const auto& [name, bar] : set.Bars()) BuildBarMenus(bar->Controls());
  if (!wasModified) set.ClearModified();
  active_ = previous;
}

bool PVCmdBarMgr::Shutdown(int productCode) {
  if (ready_ && active_ != &applicationSet_) ActivateSet(&applicationSet_);
  ready_ = false;
  productCode_ = productCode;
  bool saved = SaveDocTypeSets(false);
  DropDocTypeSets();
  active_ = nullptr;
  if (applicationSet_.IsNew() || applicationSet_.IsModified()) saved = SaveApplicationBars(productCode) && saved;
  return saved;
}

bool PVCmdBarMgr::SaveApplicationBars(int productCode) { return SaveSet(applicationSet_, std::nullopt, productCode); }

bool PVCmdBarMgr::SaveSet(PVCmdBars& set, std::optional<std::u16string_view> key, int productCode) {
  const std::u16string path = TbrUserPath(key);
  if (path.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(pvNativePath(path)).parent_path(), ignored);
  PVCmdBars* previous = active_;
  active_ = &set;
  const bool written = pvtbr::WriteFile(set, key.value_or(u""), productCode, path, &menuRules_);
  active_ = previous;
  if (written) {
    set.ClearModified();
    set.SetNew(false);
    return true;
  }
  if (!pvGetIniBool(u"do_not_warn_user_if_tbr_is_readonly", false)) {
    std::u16string text;
    pvFormatMessageString(text, static_cast<PVUInt16>(pvtbr::kFileErrorMessage), path.c_str());
    pvErrorBox(text.c_str());
  }
  return false;
}

void PVCmdBarMgr::AddListener(PVCmdBarSetListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void PVCmdBarMgr::RemoveListener(PVCmdBarSetListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

namespace {

std::optional<std::u16string> commandTextPart(int id, std::optional<std::u16string> (*part)(std::u16string_view)) {
  if (id < 1 || id > 0xFFFF) return std::nullopt;
  return part(pvLoadMessage(static_cast<PVUInt16>(id)));
}

}  // namespace

bool PVCmdBarMgr::FinishStartup() {
  // A workspace load ends with its active document's set shown.
  ActivateSet(pendingApply_ && pending_ ? pending_ : &applicationSet_);
  pendingApply_ = false;
  pending_ = nullptr;
  ready_ = true;
  return true;
}

PVCmdBars* PVCmdBarMgr::ActivateSet(PVCmdBars* set) {
  PVCmdBars* previous = active_;
  if (set == previous) return previous;
  if (previous) previous->Deactivate();
  active_ = set;
  if (!set) return previous;
  set->Activate();
  for (PVCmdBarSetListener* listener : listeners_) listener->OnBarSetShown(*set);
  return previous;
}

void PVCmdBarMgr::SwitchToDocType(std::optional<std::u16string_view> key) {
  if (!ready_ || workspaceLoading_ || workspaceClosing_) return;
  if (!key) {
    ActivateSet(&applicationSet_);
    return;
  }
  if (PVCmdBars* found = FindDocTypeSet(*key)) {
    ActivateSet(found);
    return;
  }
  ActivateSet(nullptr);
  std::unique_ptr<PVCmdBars> set = ReadDocTypeSet(*key);
  if (!set) {
    set = std::make_unique<PVCmdBars>(&applicationSet_);
    set->SetIdSource(this);
    set->SetNew(true);
  }
  PVCmdBars& opened = EnterDocTypeSet(*key, std::move(set));
  CreateSetWindows(opened);
  ActivateSet(&opened);
}

std::unique_ptr<PVCmdBars> PVCmdBarMgr::ReadDocTypeSet(std::u16string_view key) {
  auto set = std::make_unique<PVCmdBars>(&applicationSet_);
  set->SetIdSource(this);
  PVCmdBars* previous = active_;
  active_ = set.get();
  const bool read = readDocTypeSet_ ? readDocTypeSet_(key, *set) : ReadSetFile(key, *set, productCode_);
  active_ = previous;
  return read ? std::move(set) : nullptr;
}

PVCmdBars& PVCmdBarMgr::EnterDocTypeSet(std::u16string_view key, std::unique_ptr<PVCmdBars> set) {
  PVCmdBars& entered = *docTypeSets_.emplace(std::u16string(key), std::move(set)).first->second;
  PrepareSet(entered);
  return entered;
}

void PVCmdBarMgr::CreateSetWindows(PVCmdBars& set) {
  PVCmdBars* previous = active_;
  active_ = nullptr;
  for (PVCmdBarSetListener* listener : listeners_) listener->CreateBarWindows(set);
  active_ = previous;
  windowsCreated_.insert(&set);
}

PVCmdBars* PVCmdBarMgr::FindDocTypeSet(std::u16string_view key) const {
  const auto found = docTypeSets_.find(key);
  return found == docTypeSets_.end() ? nullptr : found->second.get();
}

bool PVCmdBarMgr::OnCmdMsg(int id, PVCmdBarCommandUI* update) {
  const PVCmdId command = static_cast<PVCmdId>(id);
  if (pvInCmdIdRange(command, kFirstAppButtonId, kLastAppButtonId)) {
    if (update)
      OnUpdateAppCommand(id, *update);
    else
      OnAppCommand(id);
    return true;
  }
  if (pvInCmdIdRange(command, kFirstDocTypeButtonId, kLastDocTypeButtonId)) {
    if (update)
      OnUpdateDocTypeCommand(id, *update);
    else
      OnDocTypeCommand(id);
    return true;
  }
  return false;
}

const std::u16string* PVCmdBarMgr::MacroOf(const PVCmdBars* set, int id) {
  return set ? set->GetIndex().FindMacro(static_cast<PVCmdId>(id)) : nullptr;
}

void PVCmdBarMgr::OnAppCommand(int id) { RunMacro(MacroOf(&applicationSet_, id)); }

void PVCmdBarMgr::OnDocTypeCommand(int id) { RunMacro(MacroOf(active_, id)); }

void PVCmdBarMgr::RunMacro(const std::u16string* macro) {
  if (!macro) return;
  if (runMacro_)
    runMacro_(*macro);
  else
    pvRunMacroCommand(*macro);
}

void PVCmdBarMgr::OnUpdateAppCommand(int id, PVCmdBarCommandUI& update) {
  UpdateUserCommand(id, &applicationSet_, update);
}

void PVCmdBarMgr::OnUpdateDocTypeCommand(int id, PVCmdBarCommandUI& update) { UpdateUserCommand(id, active_, update); }

void PVCmdBarMgr::UpdateUserCommand(int id, const PVCmdBars* enableSet, PVCmdBarCommandUI& update) {
  const PVCommandRecord* record = records_.Find(id);
  if (!record) {
    update.Enable(false);
    return;
  }
  if (record->enable == -1) {
    const std::u16string* macro = MacroOf(enableSet, id);
    update.Enable(host_ && macro && host_->IsMacroEnabled(*macro));
  } else {
    update.Enable(record->enable != 0);
  }
  if (record->check == -1) {
    const std::u16string* macro = MacroOf(active_, id);
    update.SetCheck(host_ && macro && host_->IsMacroPushedIn(*macro));
  } else if (record->check == 1 || record->check == 2) {
    update.SetCheck(record->check == 2);
  }
}

int PVCmdBarMgr::Allocate(PVCmdIdRange PVCmdIdRanges::*kind, bool application) {
  const PVCmdBars* set = SetOfRanges(application);
  if (!set) return -1;
  const bool popup = kind == &PVCmdIdRanges::popup;
  const std::optional<PVCmdId> id = (RangesOf(application).*kind).Allocate([set, popup](PVCmdId candidate) {
    // Pop-up menus have no menu table yet: their scan finds every id free.
    return !popup && set->GetIndex().HasMacro(candidate);
  });
  return id ? static_cast<int>(*id) : -1;
}

int PVCmdBarMgr::AllocateButtonId(bool application) {
  const int id = Allocate(&PVCmdIdRanges::button, application);
  if (id != -1) records_.Create(nullptr, id, true);
  return id;
}

int PVCmdBarMgr::AllocateComboBoxId(bool application) { return Allocate(&PVCmdIdRanges::comboBox, application); }

int PVCmdBarMgr::AllocateEditId(bool application) { return Allocate(&PVCmdIdRanges::edit, application); }

int PVCmdBarMgr::AllocatePopupId(bool application) { return Allocate(&PVCmdIdRanges::popup, application); }

void PVCmdBarMgr::KeepRemovedControl(std::unique_ptr<PVCBControl> control) {
  if (!control) return;
  const PVUid uid = control->GetUid();
  removedControls_.try_emplace(uid, std::move(control));
}

PVCBControl* PVCmdBarMgr::FindRemovedControl(PVUid uid) const {
  const auto found = removedControls_.find(uid);
  return found == removedControls_.end() ? nullptr : found->second.get();
}

int PVCmdBarMgr::AllocateControlId(int type) {
  const bool application = active_ == &applicationSet_;
  if (type == PVCBControl::kButton) return AllocateButtonId(application);
  if (type == PVCBControl::kPopup) return AllocatePopupId(application);
  return -1;
}

void PVCmdBarMgr::ResetIdRanges(bool application) { RangesOf(application).Reset(); }

void PVCmdBarMgr::SaveIdCounters() {
  savedAppButtonId_ = appIds_.button.GetCursor();
  savedDocTypeButtonId_ = docTypeIds_.button.GetCursor();
}

void PVCmdBarMgr::RestoreIdCounters() {
  appIds_.button.SetCursor(savedAppButtonId_);
  docTypeIds_.button.SetCursor(savedDocTypeButtonId_);
}

PVUid PVCmdBarMgr::AllocateUid(PVCmdId id, bool builtIn) const {
  return pvAllocateUid(id, builtIn, static_cast<std::uint32_t>(std::time(nullptr)),
                       [this](PVUid uid) { return pvLookupControlByUid(active_, uid) != nullptr; });
}

PVUid PVCmdBarMgr::AllocateUidFromCaption(std::u16string_view caption, bool builtIn) const {
  return pvAllocateUidFromCaption(caption, builtIn, static_cast<std::uint32_t>(std::time(nullptr)),
                                  [this](PVUid uid) { return pvLookupControlByUid(active_, uid) != nullptr; });
}

void PVCmdBarMgr::RegisterMacro(PVCmdId id, std::u16string_view name) {
  if (active_) active_->GetIndex().RegisterMacro(id, name);
}

PVCBControl* PVCmdBarMgr::RegisterControl(PVUid uid, PVCBControl* control) {
  if (!active_) return nullptr;
  if (!control) return active_->GetIndex().TakeControl(uid);
  active_->GetIndex().EnterControl(uid, control);
  return control;
}

std::optional<std::u16string> PVCmdBarMgr::DefaultPromptText(int id) { return commandTextPart(id, pvPromptPart); }

std::optional<std::u16string> PVCmdBarMgr::DefaultToolTipText(int id) { return commandTextPart(id, pvToolTipPart); }

namespace {

// Which range a user control's new id comes from: the document types' when
// its old id lies in theirs.
bool fromDocTypeRange(const PVCBControl& control) {
  const PVCmdId id = static_cast<PVCmdId>(control.GetId());
  switch (control.GetType()) {
    case PVCBControl::kButton:
      return pvInCmdIdRange(id, 4000, 4699);
    case PVCBControl::kEdit:
      return pvInCmdIdRange(id, 4800, 4899);
    case PVCBControl::kComboBox:
      return pvInCmdIdRange(id, 4700, 4799);
    case PVCBControl::kPopup:
      break;
  }
  if (control.GetPopupKind() == PVCBControl::kPopupMenu) return pvInCmdIdRange(id, 0x48000001, 0x48000080);
  return pvInCmdIdRange(id, 4000, 4999);
}

}  // namespace

void PVCmdBarMgr::BuildBarMenus(PVCBControls& controls) {
  for (int i = 1; i <= controls.Count(); ++i) {
    PVCBControl& control = *controls.Item(i);
    if (!control.IsBuiltIn() && pvIsDynamicCommandId(static_cast<PVCmdId>(control.GetId()))) {
      const bool application = !fromDocTypeRange(control);
      switch (control.GetType()) {
        case PVCBControl::kEdit:
          control.SetId(AllocateEditId(application));
          break;
        case PVCBControl::kComboBox:
          control.SetId(AllocateComboBoxId(application));
          break;
        case PVCBControl::kPopup:
          if (control.GetPopupKind() == PVCBControl::kPopupMenu) {
            control.SetId(AllocatePopupId(application));
            break;
          }
          [[fallthrough]];
        case PVCBControl::kButton:
          control.SetId(AllocateButtonId(application));
          break;
      }
    }
    if (control.GetType() == PVCBControl::kPopup && control.IsVisible())
      if (control.FindChildren()) BuildBarMenus(control.GetChildren());
    RegisterCommandRecord(control);
    const PVCBText& macro = control.GetOnAction();
    if (!macro.IsUnset() && !macro.IsNull()) RegisterMacro(static_cast<PVCmdId>(control.GetId()), macro.Text());
  }
}

void PVCmdBarMgr::RegisterCommandRecord(const PVCBControl& control) {
  const int id = control.GetId();
  if (control.IsBuiltIn() || !pvIsDynamicCommandId(static_cast<PVCmdId>(id))) return;
  PVCommandRecord record;
  if (!control.GetBuiltInFace()) {
    const PVCommandRecord* face = records_.Find(control.GetFaceId());
    if (!face) return;
    std::copy(std::begin(face->image), std::end(face->image), std::begin(record.image));
  } else if (const PVCommandRecord* own = records_.Find(id)) {
    std::copy(std::begin(own->image), std::end(own->image), std::begin(record.image));
  } else {
    record.hasImage = false;
  }
  records_.Create(&record, id, record.hasImage);
}
