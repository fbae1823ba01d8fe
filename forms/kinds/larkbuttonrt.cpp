/*
 * Turns a press of a form's push button into recording, running a click binding and closing the
 * view, according to the button type. A press comes in through OnChildNotify, which passes it to
 * Click when the view is running and the button's window is not disabled. The view's record mode
 * governs OK-like buttons: ReleaseBindings and ResolveIfUnset set the window from it, and
 * OnFormChanged enables the window after an edit. Loading accepts several record versions and
 * turns a stored command number into the kind of the click binding.
 */
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkbutton.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// The recording mode in which OK-like buttons stay enabled, and the one in which a change enables them.
constexpr PVInt32 kRecordOnRequest = 2;
constexpr PVInt32 kMarkModified = 0;

}  // namespace

const LarkFormClass CBtnRteOb::kClass = {"CBtnRteOb", 0, &CBtnCtrlOb::kClass, &CBtnRteOb::CreateObject};

CLarkVBPSOb* CBtnRteOb::CreateObject() { return new CBtnRteOb; }

CBtnRteOb::CBtnRteOb() { m_bindOnClick.SetCode(nullptr); }

void CBtnRteOb::Serialize(CSLArchiveWriter& archive) {
  CBtnCtrlOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nButtonType));
  archive.WriteString8(m_strFilePath);
  m_bindOnClick.Serialize(archive);
}

void CBtnRteOb::Serialize(CSLArchiveReader& archive) {
  CBtnCtrlOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_nButtonType = PVInt32(archive.ReadUInt32());
  m_strFilePath = archive.ReadString8();
  PVUInt32 command = 0;
  // The values follow one another in the archive, so these reads must keep their order. Version 2
  // holds the binding, the command and the help context; version 1 only the last two; version 0
  // only the command; version 3 and later only the binding.
  if (version >= 2) m_bindOnClick.Serialize(archive);
  if (version >= 0 && version <= 2) command = archive.ReadUInt32();
  if (version >= 1 && version <= 2) m_nHelpContext = PVInt32(archive.ReadUInt32());
  // A negative version is a record without a version number. The marker is tested only then, and
  // the command follows only when it matches.
  if (version < 0 && CLarkArchiveMarker(archive).ReadMatch()) command = archive.ReadUInt32();
  // A stored type other than these three becomes kPlain, so an unknown number from an archive
  // cannot steer Click.
  if (m_nButtonType != kPlain && m_nButtonType != kOK && m_nButtonType != kCancel) m_nButtonType = kPlain;
  // Older files name a data-server command to run on a click.
  if (command != 0) m_bindOnClick.m_nKind = PVInt32(CLarkBinding::kCommandBase | (command & 0xFFFF));
}

void CBtnRteOb::CopyFrom(const CLarkBaseOb& base) {
  CBtnCtrlOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CBtnRteOb*>(&base);
  if (!other) return;
  m_nButtonType = other->m_nButtonType;
  m_strFilePath = other->m_strFilePath;
  m_bindOnClick = other->m_bindOnClick;
}

std::unique_ptr<CPropOb> CBtnRteOb::CreatePropItem(PVUInt32 id, bool fill) {
  // Answered before the base class is asked, so this kind offers no on-change property whatever
  // the base would return.
  if (id == kPropOnChange) return nullptr;
  if (id == kPropOnClick) {
    auto item = std::make_unique<CPropBasic>(id, &m_bindOnClick, kLarkEditButton, kLarkPropEvent, this);
    item->m_nScriptKind = kLarkBindingEvent;
    return item;
  }
  if (std::unique_ptr<CPropOb> item = CBtnCtrlOb::CreatePropItem(id, fill)) return item;
  if (id == kPropButtonType) return LarkChoiceItem(id, &m_nButtonType, {{27250, kPlain}, {27254, kOK}, {27249, kCancel}});
  return nullptr;
}

void CBtnRteOb::BuildPropList(CPropList& list, bool fill) {
  CBtnCtrlOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropButtonType, kPropOnClick}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CBtnRteOb::GetBindings(CLarkBindingList& list) {
  CBtnCtrlOb::GetBindings(list);
  list.push_back({&m_bindOnClick, kPropOnClick, kLarkBindingEvent});
}

void CBtnRteOb::ResolveBindings() {
  CBtnCtrlOb::ResolveBindings();
  m_bindOnClick.Resolve(this, kPropOnClick, 0);
}

void CBtnRteOb::EnableWindow(bool enable) {
  if (GetChildWindow()) GetChildWindow()->Enable(enable);
}

// Tries three places in turn: the bare name in the toolkit folder, the bare name in the current
// directory, and the path as stored. For a path of "Docs/Guide.TXT" the first two look for
// "guide.txt"; only the last keeps the case and the folder.
bool CBtnRteOb::FileButtonFindsFile() const {
  if (m_strFilePath.empty()) return false;
  const std::size_t cut = m_strFilePath.find_last_of("/\\");
  std::string name = cut == std::string::npos ? m_strFilePath : m_strFilePath.substr(cut + 1);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // With an error code passed in, a path that cannot be examined counts as not found instead of
  // throwing.
  std::error_code failed;
  for (const std::filesystem::path& candidate :
       {std::filesystem::path(LarkGetSettings()->m_strToolkitPath) / name, std::filesystem::path(name),
        std::filesystem::path(m_strFilePath)})
    if (std::filesystem::is_regular_file(candidate, failed)) return true;
  return false;
}

void CBtnRteOb::ReleaseBindings(bool release) {
  CBtnCtrlOb::ReleaseBindings(release);
  if (release) {
    m_bindOnClick.Reset();
    return;
  }
  // When the bindings are taken up rather than released, the window gets its starting state. An
  // OK-like button starts enabled only in mode kRecordOnRequest; in mode kMarkModified it stays
  // disabled until OnFormChanged.
  if (!m_pView) return;
  if (IsOKLike()) EnableWindow(m_pView->GetAutoRecord() == kRecordOnRequest);
  if (m_nButtonType == kFile) EnableWindow(FileButtonFindsFile());
}

bool CBtnRteOb::IsEnabled() {
  const bool enabled = CBtnCtrlOb::IsEnabled();
  // Only mode kMarkModified narrows the base answer, to whether the view has been modified.
  if (!enabled || !m_pView || !IsOKLike() || m_pView->GetAutoRecord() != kMarkModified) return enabled;
  return m_pView->IsModified();
}

void CBtnRteOb::OnFormChanged() {
  if (m_pView && IsOKLike() && m_pView->GetAutoRecord() == kMarkModified) EnableWindow(true);
}

int CBtnRteOb::ResolveIfUnset(int* save) {
  CBtnCtrlOb::ResolveIfUnset(save);
  // The flag is read after the base call, so what counts is the value the base class leaves in it.
  // When it is set, the button returns to its starting state and waits for the next edit.
  if (save && *save && m_pView && IsOKLike()) EnableWindow(m_pView->GetAutoRecord() == kRecordOnRequest);
  return 0;
}

void CBtnRteOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CBtnCtrlOb::OnChildNotify(id, code);
  // Enter reaches the default button through the view even while its window is disabled.
  const bool disabled = GetChildWindow() && !GetChildWindow()->IsEnabled();
  if (m_pView && !m_pView->IsDesignMode() && !disabled) Click();
}

// Needs m_pView, which OnChildNotify checks first. A failed recording, binding or save ends the
// click at once, leaving the form open.
void CBtnRteOb::Click() {
  bool close = false;
  switch (m_nButtonType) {
    case kOK:
      close = true;
      [[fallthrough]];
    case kRecord:
      if (!m_pView->RecordValues(true)) return;
      break;
    case kCancel: close = true; break;
    default: break;
  }
  if (!m_bindOnClick.IsEmpty() && !m_pView->RunBinding(m_bindOnClick, nullptr)) return;
  // These types are finished once the binding has run. A plain button goes on to CloseForm with
  // close still false.
  if (m_nButtonType == kRecord || m_nButtonType == kFile || m_nButtonType == kHelp) return;
  if (close) {
    if (!m_pView->SaveModified()) return;
    // OK closes only when recording left nothing unrecorded.
    if (m_nButtonType == kOK) close = !m_pView->IsFormModified();
  }
  // The second argument tells the view how the form ended: 2 for Cancel, 1 for the other types
  // that get here.
  m_pView->CloseForm(close, m_nButtonType == kCancel ? 2 : 1);
}

// Runs the binding alone, without the recording and closing that Click adds.
void CBtnRteOb::RunClick() {
  if (m_pView) m_pView->RunBinding(m_bindOnClick, nullptr);
}
