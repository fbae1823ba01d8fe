/*
 * Ties a combo box's selected value to a variable found by number. ResolveBindings looks the
 * variable up and moves its value into the selection; ResolveIfUnset carries the selection back
 * when the view saves. Both need the live window, and the variable pointer is borrowed, so it is
 * dropped on release. The help button only narrows the drawing rectangle and adds a hot spot.
 */
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkcombo.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cstdint>

const LarkFormClass CComboRt::kClass = {"CComboRt", 0, &CComboOb::kClass, &CComboRt::CreateObject};

CLarkVBPSOb* CComboRt::CreateObject() { return new CComboRt; }

void CComboRt::Serialize(CSLArchiveWriter& archive) {
  CComboOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(m_nSelValue);
  archive.WriteString8(m_strText);
  archive.WriteUInt32(PVUInt32(m_nValueID));
  archive.WriteUInt32(PVUInt32(m_nButtonMode));
}

void CComboRt::Serialize(CSLArchiveReader& archive) {
  CComboOb::Serialize(archive);
  // The reads below must follow the writer's order field by field; the text is present from
  // version 1 on.
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_nSelValue = archive.ReadUInt32();
  if (version >= 1) m_strText = archive.ReadString8();
  m_nValueID = PVInt32(archive.ReadUInt32());
  m_nButtonMode = PVInt32(archive.ReadUInt32());
}

void CComboRt::CopyFrom(const CLarkBaseOb& base) {
  CComboOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CComboRt*>(&base)) {
    m_nSelValue = other->m_nSelValue;
    m_nButtonMode = other->m_nButtonMode;
    m_nValueID = other->m_nValueID;
  }
}

std::unique_ptr<CPropOb> CComboRt::CreatePropItem(PVUInt32 id, bool fill) {
  // The base gets the first chance at the id; only the variable property is added here.
  if (std::unique_ptr<CPropOb> item = CComboOb::CreatePropItem(id, fill)) return item;
  if (id != kLarkPropVariable) return nullptr;
  auto item = std::make_unique<CPropRtDb>(&m_nValueID, id, m_pView, 0);
  if (fill) item->FillChoices();
  return item;
}

void CComboRt::BuildPropList(CPropList& list, bool fill) {
  CComboOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kLarkPropVariable, fill));
}

void CComboRt::ResolveBindings() {
  CComboOb::ResolveBindings();
  ILarkListWindow* list = GetList();
  if (!list) return;
  m_pVariable = LarkFindKindVariable(*this, m_nValueID);
  if (m_pVariable) {
    PVUInt32 value = 0;
    LarkScanUnsigned(LarkVariableText(*m_pVariable), value);
    // Stored even when no row carries it. The selection is then cleared, but a later save still
    // compares equal to the variable and leaves it alone.
    m_nSelValue = value;
    if (GetValue() != value) {
      int found = -1;
      // The first matching row wins; with none, found stays -1, which clears the selection and the
      // text.
      for (int row = 0; row < list->GetCount() && found < 0; ++row)
        if (PVUInt32(reinterpret_cast<std::uintptr_t>(list->GetItemData(row))) == value) found = row;
      list->SetCurSel(found);
      m_nSelIndex = found;
      m_strText = found >= 0 ? list->GetString(found) : std::string();
    }
  }
  GetChildWindow()->Enable(IsEnabled() && (!m_pVariable || m_pVariable->CanUseGUI()));
}

void CComboRt::ReleaseBindings(bool release) {
  CComboOb::ReleaseBindings(release);
  if (release) m_pVariable = nullptr;
}

int CComboRt::ResolveIfUnset(int* save) {
  CComboOb::ResolveIfUnset(save);
  auto* variable = dynamic_cast<CVarSet*>(m_pVariable);
  // Only the saving direction writes, and only from an enabled window to a variable that can be
  // set.
  if (!save || !*save || !variable || !GetChildWindow() || !GetChildWindow()->IsEnabled()) return 0;
  PVUInt32 stored = 0;
  // With 7 selected and "7" stored nothing is written, and the 0 answer reports no changed group.
  if (LarkScanUnsigned(LarkVariableText(*variable), stored) && stored == m_nSelValue) return 0;
  variable->SetFromText(std::to_string(m_nSelValue));
  return variable->GetGroup();
}

void CComboRt::Update(bool recalc, int hint) {
  CComboOb::Update(recalc, hint);
  if (m_pView && m_pView->IsDesignMode() && GetChildWindow()) GetChildWindow()->Move(GetWindowRect(), false);
}

LarkRect CComboRt::GetDrawRect(const ILarkDC* dc) const {
  LarkRect rect = CComboOb::GetDrawRect(dc);
  // A rectangle from 0 to 100 is drawn from 0 to 75, leaving the button its 25 units.
  if (m_nButtonMode == 1) rect.right -= kHelpWidth;
  return rect;
}

void CComboRt::BuildHotSpots() {
  m_hotSpots.DeleteAll();
  if (m_nButtonMode == 1) LarkAddHelpSpot(*this);
  CComboOb::BuildHotSpots();
}

int CComboRt::OnHotSpotClick(PVInt32 id, CHotSpotOb&, int, int, int message) {
  return LarkOnHelpSpotClick(id, message, m_nValueID) ? 1 : 0;
}

void CComboRt::SetValueID(PVInt32 id) {
  m_nValueID = id;
  // Held until the function returns, so it spans the whole resolution.
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}
