/*
 * Keeps the ActiveX buttons of the object palette in step with the entries, the list of kinds, the
 * profile and the current tool. An entry's place in m_entries fixes its command id, and its button
 * stands in the same order after the kind buttons, so these must change together. Loading expects
 * the kind buttons and the list of kinds to be there already. Changes from the context menu end in
 * SaveActiveXEntries, which stores the entries and posts the current tool to the owner.
 */
#include "forms/designer/palette/larkobjectbar.h"

#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larksettings.h"
#include "forms/framework/larktext.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvappprofile.h"
#include "platform/text/pvutf.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kSection = u"ActiveX";
constexpr std::u16string_view kHowMany = u"HowMany";
constexpr std::u16string_view kDockBar = u"DockBar";
constexpr std::u16string_view kColumns = u"Columns";

std::u16string entryKey(std::size_t index) { return u"Ctrl" + pvFromUtf8(std::to_string(index)); }

}  // namespace

CObjectBar::CObjectBar(ILarkObjectBarHost& host, PVAppProfile* profile) : m_host(host), m_pProfile(profile) {
  if (!m_pProfile) return;
  LarkSettings& settings = *LarkGetSettings();
  settings.m_nObjectBarDock = PVInt32(m_pProfile->GetInt(kSection, kDockBar, settings.m_nObjectBarDock));
  const std::int64_t columns = m_pProfile->GetInt(kSection, kColumns, kDefaultColumns);
  // A stored count outside 1 to 1000 leaves the default of 3 columns, which the write below then
  // puts in its place.
  if (columns >= 1 && columns <= 1000) SetColumns(int(columns));
  m_pProfile->WriteInt(kSection, kColumns, GetColumns());
}

bool CObjectBar::HasKindListPlaceholder() const { return !Buttons().empty() && Buttons().front().id == 0; }

void CObjectBar::SetKindListPlaceholder() {
  // Once this has run the first button has an id, so a second call does nothing, and
  // CreateKindList has to recognise kKindListId as well as 0.
  if (!HasKindListPlaceholder()) return;
  ButtonAt(0).id = kKindListId;
  ButtonAt(0).width = kKindListPlaceholderWidth;
}

// Must come before LoadActiveXEntries, since AddToKindList drops items while there is no list.
// Calling it again replaces the list with an empty one.
void CObjectBar::CreateKindList() {
  if (HasKindListPlaceholder() || (!Buttons().empty() && Buttons().front().id == kKindListId))
    m_kindList.emplace();
}

const std::vector<CObjectBar::KindListItem>& CObjectBar::GetKindList() const {
  static const std::vector<KindListItem> none;
  return m_kindList ? *m_kindList : none;
}

void CObjectBar::AddToKindList(std::string text, PVUInt32 id) {
  if (!m_kindList) return;
  if (const std::size_t end = text.find('\n'); end != std::string::npos && end > 0) text.resize(end);
  // A text equal to earlier ones goes after them. The order is by bytes, so capitals come before
  // small letters.
  const auto at = std::upper_bound(m_kindList->begin(), m_kindList->end(), text,
                                   [](const std::string& t, const KindListItem& item) { return t < item.text; });
  m_kindList->insert(at, {std::move(text), id});
}

bool CObjectBar::KindListHas(PVUInt32 id) const {
  const std::vector<KindListItem>& list = GetKindList();
  return std::any_of(list.begin(), list.end(), [id](const KindListItem& item) { return item.id == id; });
}

std::optional<std::string> CObjectBar::GetItemText(PVUInt32 id) const {
  if (const ActiveXPaletteEntry* entry = EntryOf(id)) return entry->shortName;
  return std::nullopt;
}

std::optional<std::string> CObjectBar::GetToolTipText(PVUInt32 id) const {
  std::optional<std::string> text = id ? GetItemText(id) : std::nullopt;
  if (!text) return std::nullopt;
  // 79 characters, never half of one.
  std::size_t characters = 0, end = 0;
  while (end < text->size() && characters < kToolTipMax) {
    // The first byte is taken, then its UTF-8 continuation bytes (10xxxxxx), so 79 two-byte
    // letters keep 158 bytes.
    ++end;
    while (end < text->size() && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  text->resize(end);
  return text;
}

const ActiveXPaletteEntry* CObjectBar::EntryOf(PVUInt32 id) const {
  // The tool test comes first because the unsigned subtraction would wrap for an id below 60496.
  // With three entries, 60498 gives index 2.
  if (!ILarkDesignFrame::IsActiveXTool(id) || id - kFirstActiveX >= m_entries.size()) return nullptr;
  return m_entries[id - kFirstActiveX].get();
}

void CObjectBar::SetCurrentTool(PVUInt32 id) {
  m_nCurrentTool = id;
  m_host.OnBarChanged();
}

void CObjectBar::LoadActiveXEntries() {
  // A negative count runs the loop zero times and a count above 32 is cut to 32, so the ids stay
  // in the ActiveX range.
  const std::int64_t howMany =
      m_pProfile ? std::min<std::int64_t>(m_pProfile->GetInt(kSection, kHowMany, 0), kMaxEntries) : 0;
  for (std::size_t i = 0; std::int64_t(i) < howMany; ++i) {
    const std::string text = pvToUtf8(m_pProfile->GetString(kSection, entryKey(i), u""));
    if (text.empty()) continue;
    std::optional<ActiveXPaletteEntry> entry = LarkParsePaletteEntry(text);
    // A skipped text leaves no gap: when Ctrl1 does not parse, Ctrl2 becomes entry 1 with id
    // 60497.
    if (!entry) continue;
    entry->image = LoadButtonImage(pvFormatGuid(entry->clsid));
    m_entries.push_back(std::make_unique<ActiveXPaletteEntry>(std::move(*entry)));
    AddActiveXButton(m_entries.size() - 1);
  }
  // Without a profile there are no entries; the rows are wrapped all the same.
  WrapButtons(-1);
  m_host.DelayRecalcLayout();
  m_host.OnBarChanged();
}

void CObjectBar::SaveActiveXEntries() {
  if (m_pProfile) {
    // Keys past the count may remain from a longer list, but loading stops at the count and does
    // not read them.
    m_pProfile->WriteInt(kSection, kHowMany, PVInt64(m_entries.size()));
    for (std::size_t i = 0; i < m_entries.size(); ++i)
      m_pProfile->WriteString(kSection, entryKey(i), pvFromUtf8(LarkFormatPaletteEntry(*m_entries[i])));
    m_pProfile->Save();
  }
  // Runs without a profile too, so callers set m_nCurrentTool before they save.
  m_host.PostOwnerCommand(m_nCurrentTool);
}

void CObjectBar::SavePlacement(const LarkBarPlacement& placement) {
  LarkSettings& settings = *LarkGetSettings();
  settings.m_ptObjectBarFloat = placement.position;
  // Floating is stored as 0; a docked bar keeps just its side bits, so 0x4020 becomes 0x4000.
  settings.m_nObjectBarDock = placement.floating ? 0 : placement.alignment & kDockMask;
  if (!m_pProfile) return;
  m_pProfile->WriteInt(kSection, kDockBar, settings.m_nObjectBarDock);
  m_pProfile->WriteInt(kSection, kColumns, GetColumns());
  m_pProfile->Save();
}

std::optional<LarkPixels> CObjectBar::LoadButtonImage(const std::u16string& classIdText) const {
  const std::optional<LarkPixels> picture = m_host.LoadToolboxPicture(classIdText);
  if (!picture || picture->Empty()) return std::nullopt;
  return LarkMakePaletteButtonImage(*picture, m_host.GetButtonFace());
}

// Appends at the end, so the entry must already be in m_entries and the buttons of the entries
// before it must be in place.
void CObjectBar::AddActiveXButton(std::size_t index) {
  const auto images = std::count_if(Buttons().begin(), Buttons().begin() + std::ptrdiff_t(GetKindButtonCount()),
                                    [](const Button& button) { return button.id != 0; });
  const PVUInt32 id = kFirstActiveX + PVUInt32(index);
  AppendButton({id, int(images + std::ptrdiff_t(index)), false, 0});
  AddToKindList(m_entries[index]->shortName, id);
}

CObjectBar::MenuState CObjectBar::GetMenuState() const {
  const bool activeX = ILarkDesignFrame::IsActiveXTool(m_nCurrentTool);
  return {m_entries.size() < kMaxEntries, activeX, activeX};
}

bool CObjectBar::OnCommand(PVUInt32 id) {
  switch (id) {
    case kCmdAdd:
      if (GetMenuState().canAdd) AddEntry();
      return true;
    case kCmdRemove:
    case kCmdRename:
      // Only a tool with an entry can lose or change it.
      if (EntryOf(m_nCurrentTool)) {
        const std::size_t index = m_nCurrentTool - kFirstActiveX;
        id == kCmdRemove ? RemoveEntry(index) : RenameEntry(index);
      }
      return true;
    default:
      return false;
  }
}

void CObjectBar::AddEntry() {
  const std::optional<LarkChosenControl> chosen = m_host.ChooseControl();
  // The limit is checked again after the chooser returns, since a 33rd entry would get an id past
  // the ActiveX range.
  if (!chosen || m_entries.size() >= kMaxEntries) return;
  auto entry = std::make_unique<ActiveXPaletteEntry>();
  entry->clsid = chosen->clsid;
  entry->displayName = chosen->displayName;
  entry->shortName = chosen->shortName;
  entry->image = LoadButtonImage(pvFormatGuid(chosen->clsid));
  m_entries.push_back(std::move(entry));
  AddActiveXButton(m_entries.size() - 1);
  WrapButtons(-1);
  m_host.DelayRecalcLayout();
  m_nCurrentTool = kFirstActiveX + PVUInt32(m_entries.size() - 1);
  ButtonsChanged();
  SaveActiveXEntries();
}

void CObjectBar::RemoveEntry(std::size_t index) {
  // The buttons and list items from the entry on go; the later ones come back with their new ids.
  for (std::size_t i = m_entries.size(); i-- > index;) {
    // Going from the back keeps the remaining positions right. With five entries and index 2,
    // entries 4, 3 and 2 lose their buttons and items, then the old 3 and 4 return as 2 and 3.
    DeleteButton(GetKindButtonCount() + i);
    const PVUInt32 id = kFirstActiveX + PVUInt32(i);
    if (m_kindList)
      std::erase_if(*m_kindList, [id](const KindListItem& item) { return item.id == id; });
  }
  m_entries.erase(m_entries.begin() + std::ptrdiff_t(index));
  for (std::size_t i = index; i < m_entries.size(); ++i) AddActiveXButton(i);
  WrapButtons(-1);
  m_host.DelayRecalcLayout();
  // The removed id now belongs to the following entry or to none, so the current tool falls back
  // to Select.
  m_nCurrentTool = kSelectTool;
  ButtonsChanged();
  SaveActiveXEntries();
}

void CObjectBar::RenameEntry(std::size_t index) {
  ActiveXPaletteEntry& entry = *m_entries[index];
  const std::optional<std::string> name = m_host.AskShortName(entry.shortName);
  if (!name) return;
  entry.shortName = *name;
  if (m_kindList) {
    // OnCommand took the index from the current tool, so this is the entry's id. The item is
    // removed and added again because the new text may sort elsewhere.
    const PVUInt32 id = m_nCurrentTool;
    std::erase_if(*m_kindList, [id](const KindListItem& item) { return item.id == id; });
    AddToKindList(entry.shortName, id);
  }
  ButtonsChanged();
  SaveActiveXEntries();
}

void CObjectBar::ButtonsChanged() { m_host.OnBarChanged(); }

CLarkOb* CObjectBar::CreateActiveXObject(PVUInt32 id) const {
  const ActiveXPaletteEntry* entry = EntryOf(id);
  if (!entry) return nullptr;
  const LarkFormClass* formClass = m_host.GetActiveXKindClass();
  // A class that is not registered, cannot create or fails the LarkIsClassOf test gives way to the
  // generic class, because the fields set below belong to CGenericOcx.
  if (!formClass || !formClass->create || !LarkIsClassOf(*formClass, CGenericOcx::kClass))
    formClass = &CGenericOcx::kClass;
  auto* object = dynamic_cast<CGenericOcx*>(formClass->create());
  if (!object) return nullptr;
  object->m_clsid = entry->clsid;
  object->m_strOcxName = LarkMakeScriptIdentifier(entry->shortName);
  object->m_strDisplayName = entry->displayName;
  return object;
}
