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

#include <algorithm>
#include <ctime>
#include <filesystem>

std::u16string PVCmdBarMgr::ApplicationReadPath() const {
  std::u16string path = pvChooseToolbarFile(std::nullopt, false, nullptr);
  return pvIsRegularFile(path.c_str()) ? path : std::u16string();
}

std::u16string PVCmdBarMgr::ApplicationUserPath() const { return pvPerUserCopy(pvToolbarFile(std::nullopt, false)); }

bool PVCmdBarMgr::ReadApplicationFile(PVCmdBars& set, int productCode) const {
  const std::u16string path = ApplicationReadPath();
  if (!path.empty() && pvtbr::ReadFile(path, set, productCode).ok) return true;
  // The user's own copy that cannot be read is kept aside, so that the set
  // written in its place at close does not lose the toolbars it held.
  if (!path.empty() && path == ApplicationUserPath()) pvSetFileAside(pvNativePath(path));
  // A damaged copy of the user's gives way to the program's own file, so
  // that the next write does not lose the bars only that file brings.
  const std::u16string shared = pvSharedToolbarFile(std::nullopt);
  if (shared == path || !pvIsRegularFile(shared.c_str())) return false;
  set.Clear();
  return pvtbr::ReadFile(shared, set, productCode).ok;
}

void PVCmdBarMgr::FinishLoading() {
  PVCmdBars* previous = ActivateSet(&applicationSet_);
  for (const auto& [name, bar] : applicationSet_.Bars()) BuildBarMenus(bar->Controls());
  ActivateSet(previous);
  applicationSet_.ClearModified();
}

bool PVCmdBarMgr::Shutdown(int productCode) {
  ready_ = false;
  active_ = nullptr;
  docTypeSets_.clear();
  if (!applicationSet_.IsNew() && !applicationSet_.IsModified()) return true;
  return SaveApplicationBars(productCode);
}

bool PVCmdBarMgr::SaveApplicationBars(int productCode) {
  if (applicationSet_.Count() == 0) return true;
  const std::u16string path = ApplicationUserPath();
  if (path.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(pvNativePath(path)).parent_path(), ignored);
  if (pvtbr::WriteFile(applicationSet_, u"", productCode, path)) {
    applicationSet_.ClearModified();
    applicationSet_.SetNew(false);
    return true;
  }
  if (!pvGetIniBool(u"do_not_warn_user_if_tbr_is_readonly", false)) {
    std::u16string text;
    pvFormatMessageString(text, static_cast<PVUInt16>(pvtbr::kFileErrorMessage), path.c_str());
    pvErrorBox(text.c_str());
  }
  return false;
}

namespace {

std::optional<std::u16string> commandTextPart(int id, std::optional<std::u16string> (*part)(std::u16string_view)) {
  if (id < 1 || id > 0xFFFF) return std::nullopt;
  return part(pvLoadMessage(static_cast<PVUInt16>(id)));
}

}  // namespace

bool PVCmdBarMgr::FinishStartup() {
  ActivateSet(&applicationSet_);
  ready_ = true;
  return true;
}

PVCmdBars* PVCmdBarMgr::ActivateSet(PVCmdBars* set) {
  PVCmdBars* previous = active_;
  active_ = set;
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
  auto set = std::make_unique<PVCmdBars>(&applicationSet_);
  set->SetIdSource(this);
  ActivateSet(set.get());
  if (!readDocTypeSet_ || !readDocTypeSet_(*key, *set)) {
    set = std::make_unique<PVCmdBars>(&applicationSet_);
    set->SetIdSource(this);
    set->SetNew(true);
    ActivateSet(set.get());
  }
  set->MergeFromParent();
  for (const auto& [name, bar] : set->Bars()) BuildBarMenus(bar->Controls());
  docTypeSets_.emplace(std::u16string(*key), std::move(set));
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
