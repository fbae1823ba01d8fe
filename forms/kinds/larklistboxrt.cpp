#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/larklistbox.h"
#include "script/slarchive.h"

namespace {

constexpr PVInt32 kNoVariable = 26625;

bool isVariableId(PVInt32 id) { return id != 0 && id != kNoVariable; }

}  // namespace

const LarkFormClass CListBoxRt::kClass = {"CListBoxRt", 0, &CListBoxOb::kClass, &CListBoxRt::CreateObject};

CLarkVBPSOb* CListBoxRt::CreateObject() { return new CListBoxRt; }

void CListBoxRt::Serialize(CSLArchiveWriter& archive) {
  CListBoxOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  for (PVInt32 field : {m_nListID, m_nValueID, m_nReservedRt, m_nRemoveSelection, m_nReportChanges})
    archive.WriteUInt32(PVUInt32(field));
}

void CListBoxRt::Serialize(CSLArchiveReader& archive) {
  CListBoxOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);
  for (PVInt32* field : {&m_nListID, &m_nValueID, &m_nReservedRt, &m_nRemoveSelection, &m_nReportChanges})
    *field = PVInt32(archive.ReadUInt32());
}

void CListBoxRt::CopyFrom(const CLarkBaseOb& base) {
  CListBoxOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CListBoxRt*>(&base)) {
    m_strValue = other->m_strValue;
    m_strItems = other->m_strItems;
    m_nListID = other->m_nListID;
    m_nValueID = other->m_nValueID;
    m_nReservedRt = other->m_nReservedRt;
    m_nRemoveSelection = other->m_nRemoveSelection;
    m_nReportChanges = other->m_nReportChanges;
  }
}

std::unique_ptr<CPropOb> CListBoxRt::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CListBoxOb::CreatePropItem(id, fill)) return item;
  if (id == kPropRemoveSelection) return LarkOnOffItem(id, &m_nRemoveSelection, 1);
  if (id != kPropListVariable && id != kLarkPropVariable) return nullptr;
  auto item = std::make_unique<CPropRtDb>(id == kPropListVariable ? &m_nListID : &m_nValueID, id, m_pView, kStringVariables);
  if (fill) item->FillChoices();
  return item;
}

void CListBoxRt::BuildPropList(CPropList& list, bool fill) {
  CListBoxOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropRemoveSelection, kPropListVariable, kLarkPropVariable})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

bool CListBoxRt::BothIdsSet() const { return isVariableId(m_nListID) && isVariableId(m_nValueID); }

void CListBoxRt::ReleaseBindings(bool release) {
  if (release) {
    m_pList = nullptr;
    m_pValue = nullptr;
    return CLarkCtrl::ReleaseBindings(release);
  }
  RecreateControl();
  if (!BothIdsSet()) FillList();
  CLarkCtrl::ReleaseBindings(release);
}

void CListBoxRt::ResolveBindings() {
  CListBoxOb::ResolveBindings();
  ILarkChildWindow* window = GetChildWindow();
  if (!window) return;
  m_pList = isVariableId(m_nListID) ? LarkFindKindVariable(*this, m_nListID) : nullptr;
  m_pValue = isVariableId(m_nValueID) ? LarkFindKindVariable(*this, m_nValueID) : nullptr;
  if (!m_pList || !m_pValue) return window->Enable(true);
  m_strItems = LarkVariableText(*m_pList);
  m_strValue = LarkVariableText(*m_pValue);
  FillList();
  window->Enable(IsEnabled() && m_pValue->CanUseGUI());
}

int CListBoxRt::ResolveIfUnset(int* save) {
  CListBoxOb::ResolveIfUnset(save);
  ILarkChildWindow* window = GetChildWindow();
  if (!save || !*save || !m_pList || !m_pValue || !window || !window->IsEnabled()) return 0;
  int groups = 0;
  ReadSelection(true);
  if (auto* value = dynamic_cast<CVarSet*>(m_pValue); value && LarkVariableText(*value) != m_strValue) {
    value->SetFromText(m_strValue);
    groups |= value->GetGroup();
  }
  auto* list = dynamic_cast<CVarSet*>(m_pList);
  if (m_nRemoveSelection && !m_strValue.empty() && list && LarkRemoveItemLine(m_strItems, m_strValue)) {
    list->SetFromText(m_strItems);
    groups |= list->GetGroup();
  }
  return groups;
}

void CListBoxRt::ResolveSuspended() {
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}

void CListBoxRt::SetListID(PVInt32 id) {
  m_nListID = id;
  ResolveSuspended();
}

void CListBoxRt::SetValueID(PVInt32 id) {
  m_nValueID = id;
  ResolveSuspended();
}
