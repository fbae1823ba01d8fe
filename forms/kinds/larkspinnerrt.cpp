/*
 * Ties an up-down control to an integer variable, with its range in two bindings. ResolveBindings
 * carries data to the control: it looks up the variable, evaluates the bindings, then sets range,
 * position and enabled state. ResolveIfUnset carries the user's position back to the variable.
 * Both need the control's window and move nothing without it. The archive holds the variable's id
 * and the bindings; range and position are worked out again from them.
 */
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/larkspinner.h"
#include "forms/kinds/larkvarint.h"
#include "script/slarchive.h"

const LarkFormClass CSpinnerRt::kClass = {"CSpinnerRt", 0, &CSpinnerOb::kClass, &CSpinnerRt::CreateObject};

CLarkVBPSOb* CSpinnerRt::CreateObject() { return new CSpinnerRt; }

CSpinnerRt::CSpinnerRt() {
  // Text constants: a new spinner runs from 0 to 100 until the bindings are replaced, as
  // ResolveBindings reads them as whole numbers.
  m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "0.0");
  m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "100.0");
}

void CSpinnerRt::Serialize(CSLArchiveWriter& archive) {
  CSpinnerOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nHotSpot));
  archive.WriteUInt32(PVUInt32(m_nValueID));
  m_bindMinimumEq.Serialize(archive);
  m_bindMaximumEq.Serialize(archive);
}

void CSpinnerRt::Serialize(CSLArchiveReader& archive) {
  CSpinnerOb::Serialize(archive);
  // The version is not kept, so one layout is read: hot spot, variable id, minimum, maximum, in
  // the writer's order.
  LarkReadKindTag(archive, kClass.name, kVersion);
  m_nHotSpot = PVInt32(archive.ReadUInt32());
  m_nValueID = PVInt32(archive.ReadUInt32());
  m_bindMinimumEq.Serialize(archive);
  m_bindMaximumEq.Serialize(archive);
}

void CSpinnerRt::CopyFrom(const CLarkBaseOb& base) {
  CSpinnerOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CSpinnerRt*>(&base);
  if (!other) return;
  // m_pVariable is not taken over here: ResolveBindings looks it up from m_nValueID.
  m_nMinimum = other->m_nMinimum;
  m_nMaximum = other->m_nMaximum;
  m_nPosition = other->m_nPosition;
  m_nHotSpot = other->m_nHotSpot;
  m_nValueID = other->m_nValueID;
  m_bindMinimumEq = other->m_bindMinimumEq;
  m_bindMaximumEq = other->m_bindMaximumEq;
}

std::unique_ptr<CPropOb> CSpinnerRt::CreatePropItem(PVUInt32 id, bool fill) {
  // The base is asked first; this class itself makes no item for the two equation ids.
  if (std::unique_ptr<CPropOb> item = CSpinnerOb::CreatePropItem(id, fill)) return item;
  if (id != kLarkPropVariable) return nullptr;
  auto item = std::make_unique<CPropRtDb>(&m_nValueID, id, m_pView, kIntegerTypes);
  if (fill) item->FillChoices();
  return item;
}

void CSpinnerRt::BuildPropList(CPropList& list, bool fill) {
  CSpinnerOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropVariable, kPropMinimumEq, kPropMaximumEq}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CSpinnerRt::GetBindings(CLarkBindingList& list) {
  CSpinnerOb::GetBindings(list);
  list.push_back({&m_bindMinimumEq, kPropMinimumEq, kLarkBindingValue});
  list.push_back({&m_bindMaximumEq, kPropMaximumEq, kLarkBindingValue});
}

void CSpinnerRt::ResolveBindings() {
  CSpinnerOb::ResolveBindings();
  ILarkUpDownWindow* upDown = GetUpDown();
  if (!upDown) return;
  m_pVariable = LarkFindKindVariable(*this, m_nValueID);
  m_bindMinimumEq.Resolve(this, kPropMinimumEq, 0);
  m_bindMaximumEq.Resolve(this, kPropMaximumEq, 0);
  m_nMinimum = m_bindMinimumEq.GetLong(0);
  m_nMaximum = m_bindMaximumEq.GetLong(0);
  LarkUpDownState& state = upDown->State();
  // The range goes before the position, so that the position meets the limits that now hold; equal
  // values are not set again.
  if (state.GetMinimum() != m_nMinimum || state.GetMaximum() != m_nMaximum) state.SetRange(m_nMinimum, m_nMaximum);
  bool enabled = IsEnabled();
  if (m_nValueID != 0 && m_pVariable) {
    m_nPosition = LarkReadVarInt(*m_pVariable);
    if (LarkReadUpDownPos(*upDown) != m_nPosition) state.SetPos(m_nPosition);
    // The variable can take the enabling away but not grant it.
    enabled = enabled && m_pVariable->CanUseGUI();
  }
  // The form's windows are all made now: the buddy before the spinner shows the position.
  upDown->ShowPos();
  GetChildWindow()->Enable(enabled);
}

void CSpinnerRt::ReleaseBindings(bool release) {
  CSpinnerOb::ReleaseBindings(release);
  if (!release) return;
  m_pVariable = nullptr;
  m_bindMinimumEq.Reset();
  m_bindMaximumEq.Reset();
}

int CSpinnerRt::ResolveIfUnset(int* save) {
  CSpinnerOb::ResolveIfUnset(save);
  ILarkUpDownWindow* upDown = GetUpDown();
  // Zero means nothing was written: no request in save, no variable, no window, a disabled
  // control, or a position the variable already has. With the variable at 5 and the control at 7,
  // 7 is written and the variable's group returned.
  if (!save || !*save || !m_pVariable || !upDown || !GetChildWindow()->IsEnabled()) return 0;
  const PVInt32 position = LarkReadUpDownPos(*upDown);
  if (position == LarkReadVarInt(*m_pVariable)) return 0;
  LarkWriteVarInt(*m_pVariable, position);
  return m_pVariable->GetGroup();
}

void CSpinnerRt::BuildHotSpots() {
  // Emptied first, so that a rebuild does not add the help spot twice.
  m_hotSpots.DeleteAll();
  if (m_nHotSpot == 1) LarkAddHelpSpot(*this);
  CSpinnerOb::BuildHotSpots();
}

int CSpinnerRt::OnHotSpotClick(PVInt32 id, CHotSpotOb&, int, int, int message) {
  return LarkOnHelpSpotClick(id, message, m_nValueID) ? 1 : 0;
}

void CSpinnerRt::SetValueID(PVInt32 id) {
  m_nValueID = id;
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}
