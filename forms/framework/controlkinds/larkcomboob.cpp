/*
 * Keeps a combo box's entries and value text, archives them and fills the child window from them.
 * CreateChildWindow passes to the virtual CreateControl, which makes the window and adds the
 * entries. From then on notifications bring the user's choice back into m_strValue, the text that
 * the writer stores and a new window starts with. The two Serialize methods must keep the same
 * field order.
 */
#include "forms/framework/controlkinds/larkcomboob.h"

#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "script/slarchive.h"

#include <cstdint>

const LarkFormClass CComboOb::kClass = {"CComboOb", 0, &CLarkCtrl::kClass, &CComboOb::CreateObject};

CLarkVBPSOb* CComboOb::CreateObject() { return new CComboOb; }

void CComboOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nEntryHeight));
  archive.WriteUInt32(PVUInt32(m_nDropLines));
  archive.WriteString8(m_strValue);
  archive.WriteUInt32(PVUInt32(m_choices.size()));
  for (const auto& [text, value] : m_choices) {
    archive.WriteString8(text);
    archive.WriteUInt32(PVUInt32(value));
  }
}

void CComboOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  m_nEntryHeight = PVInt32(archive.ReadUInt32());
  m_nDropLines = PVInt32(archive.ReadUInt32());
  m_strValue = archive.ReadString8();
  // The argument is the fewest bytes an entry takes: the shortest string and 4 bytes for its
  // value.
  const PVUInt32 count = archive.ReadCount(CSLArchiveReader::kMinStringBytes + 4);
  m_choices.clear();
  for (PVUInt32 i = 0; i < count; ++i) {
    // Read in its own statement, since C++ does not fix the order in which a call's arguments are
    // evaluated and the text comes first in the record.
    std::string text = archive.ReadString8();
    m_choices.emplace_back(std::move(text), PVInt32(archive.ReadUInt32()));
  }
}

void CComboOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CComboOb*>(&base)) {
    m_nEntryHeight = other->m_nEntryHeight;
    m_nDropLines = other->m_nDropLines;
    m_choices = other->m_choices;
    m_strValue = other->m_strValue;
  }
}

bool CComboOb::CreateChildWindow(PVUInt32, PVUInt32) { return CreateControl(); }

bool CComboOb::CreateControl() {
  if (!MakeChildWindow(LarkChildKind::ComboBox, IsHidden() ? 0 : kLarkWsVisible, m_strValue)) return false;
  ILarkListWindow* list = GetList();
  if (!list) return true;
  // The value travels in the pointer-sized item data as a number, not an address, and goes to the
  // index AddString returns.
  for (const auto& [text, value] : m_choices)
    list->SetItemData(list->AddString(text), reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
  if (IsDataBound() && !m_strValue.empty()) SetDataValue(m_strValue);
  return true;
}

ILarkListWindow* CComboOb::GetList() const { return GetChildWindow() ? GetChildWindow()->GetList() : nullptr; }

void CComboOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  ILarkChildWindow* window = GetChildWindow();
  ILarkListWindow* list = GetList();
  // The entry is read from the list because a combo box sends this notification before its edit
  // text changes.
  if (window && list && code == kNotifySelChange) m_strValue = list->GetString(list->GetCurSel());
  if (window && code == kNotifyEditChange) m_strValue = window->GetText();
  CLarkCtrl::OnChildNotify(id, code);
}

LarkRect CComboOb::GetDropRect() const {
  LarkRect rect;
  GetRect(rect);
  // With the defaults 16 and 8 the bottom moves down by 8 + 128 = 136.
  rect.bottom += m_nEntryHeight / 2 + m_nEntryHeight * m_nDropLines;
  return rect;
}

PVUInt32 CComboOb::UpdateControlWindow() {
  const PVUInt32 style = GetWindowStyle();
  if (GetChildWindow()) {
    const LarkRect drop = GetDropRect();
    ApplyWindowStyle(style, m_pView && m_pView->IsScaled() ? m_pView->LogicalToDevice(drop) : drop);
  }
  return style;
}
