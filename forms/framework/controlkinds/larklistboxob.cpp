#include "forms/framework/controlkinds/larklistboxob.h"

#include "forms/framework/larksectiontag.h"
#include "script/slarchive.h"

const LarkFormClass CListBoxOb::kClass = {"CListBoxOb", 0, &CLarkCtrl::kClass, &CListBoxOb::CreateObject};

CLarkVBPSOb* CListBoxOb::CreateObject() { return new CListBoxOb; }

std::vector<std::string> LarkSplitItems(std::string_view items) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < items.size()) {
    const std::size_t cr = items.find('\r', start);
    if (cr == std::string_view::npos) {
      lines.emplace_back(items.substr(start));
      break;
    }
    lines.emplace_back(items.substr(start, cr - start));
    start = cr + 1;
    if (start < items.size() && items[start] == '\n') ++start;
  }
  return lines;
}

void CListBoxOb::Serialize(CSLArchiveWriter& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).WriteTag();
  archive.WriteString8(m_strItems);
  archive.WriteString8(m_strValue);
}

void CListBoxOb::Serialize(CSLArchiveReader& archive) {
  CLarkCtrl::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, 0).ReadTag();
  m_strItems = archive.ReadString8();
  m_strValue = archive.ReadString8();
}

void CListBoxOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkCtrl::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CListBoxOb*>(&base)) {
    m_strItems = other->m_strItems;
    m_strValue = other->m_strValue;
  }
}

bool CListBoxOb::CreateChildWindow(PVUInt32, PVUInt32) { return CreateControl(); }

bool CListBoxOb::CreateControl() {
  if (!MakeChildWindow(LarkChildKind::ListBox, IsHidden() ? 0 : kLarkWsVisible, {})) return false;
  FillList();
  if (IsDataBound() && !m_strValue.empty()) SetDataValue(m_strValue);
  return true;
}

ILarkListWindow* CListBoxOb::GetList() const { return GetChildWindow() ? GetChildWindow()->GetList() : nullptr; }

void CListBoxOb::FillList() {
  ILarkListWindow* list = GetList();
  if (!list) return;
  list->ResetContent();
  for (const std::string& line : LarkSplitItems(m_strItems)) list->AddString(line);
  SelectValue(*list);
}

void CListBoxOb::SelectValue(ILarkListWindow& list) const {
  if (m_strValue.empty()) return;
  const int found = list.FindString(0, m_strValue);
  if (found >= 0) list.SetCurSel(found);
}

void CListBoxOb::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  if (ILarkListWindow* list = GetList(); list && code == kNotifySelChange) m_strValue = list->GetString(list->GetCurSel());
  CLarkCtrl::OnChildNotify(id, code);
}
