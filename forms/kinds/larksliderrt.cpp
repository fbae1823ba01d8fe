/*
 * Ties a trackbar's whole-number position to a variable holding a double, scaled between two
 * equations. ResolveBindings looks up the variables, evaluates the equations and moves the thumb
 * to the variable's value; the pointers it sets stay in use until ReleaseBindings(true) clears
 * them. In the other direction, OnChildNotify copies a moved thumb to the display variable only,
 * and the bound variable is written later by ResolveIfUnset. PositionToValue and ValueToPosition
 * do the scaling for both directions and for the script's Value.
 */
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/larkslider.h"
#include "forms/kinds/larkvarint.h"
#include "script/slarchive.h"

#include <climits>
#include <cmath>

const LarkFormClass CSliderRt::kClass = {"CSliderRt", 0, &CSliderOb::kClass, &CSliderRt::CreateObject};

CLarkVBPSOb* CSliderRt::CreateObject() { return new CSliderRt; }

// A new slider runs from 0 to 100 until its equations are replaced; the limits are constants in
// text form, like those a script sets.
CSliderRt::CSliderRt() {
  m_bindMinimumEq.SetConstant(CLarkBinding::kConstant, "0.0");
  m_bindMaximumEq.SetConstant(CLarkBinding::kConstant, "100.0");
}

// The order of these writes is the record format and must match the reader below. DisplayID stays
// last because older records end before it.
void CSliderRt::Serialize(CSLArchiveWriter& archive) {
  CSliderOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_nHotSpot));
  archive.WriteUInt32(PVUInt32(m_nValueID));
  m_bindMinimumEq.Serialize(archive);
  m_bindMaximumEq.Serialize(archive);
  archive.WriteUInt32(PVUInt32(m_nDisplayID));
}

void CSliderRt::Serialize(CSLArchiveReader& archive) {
  CSliderOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  m_nHotSpot = PVInt32(archive.ReadUInt32());
  m_nValueID = PVInt32(archive.ReadUInt32());
  m_bindMinimumEq.Serialize(archive);
  m_bindMaximumEq.Serialize(archive);
  // A version 0 record has no DisplayID. Reading one anyway would take four bytes from whatever
  // follows, so the field keeps the value it had.
  if (version >= 1) m_nDisplayID = PVInt32(archive.ReadUInt32());
}

// An object of another kind gives only what the base class can take from it. The looked-up
// variable pointers are left out, since ResolveBindings finds them for each object itself.
void CSliderRt::CopyFrom(const CLarkBaseOb& base) {
  CSliderOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CSliderRt*>(&base);
  if (!other) return;
  m_nMinimum = other->m_nMinimum;
  m_nMaximum = other->m_nMaximum;
  m_nPosition = other->m_nPosition;
  m_nHotSpot = other->m_nHotSpot;
  m_nValueID = other->m_nValueID;
  m_bindMinimumEq = other->m_bindMinimumEq;
  m_bindMaximumEq = other->m_bindMaximumEq;
  m_nDisplayID = other->m_nDisplayID;
}

// The base class answers first, and this class adds the two variable pickers, which differ only in
// the field whose address they are given. Other ids yield null.
std::unique_ptr<CPropOb> CSliderRt::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CSliderOb::CreatePropItem(id, fill)) return item;
  if (id != kLarkPropVariable && id != kPropDisplay) return nullptr;
  auto item = std::make_unique<CPropRtDb>(id == kPropDisplay ? &m_nDisplayID : &m_nValueID, id, m_pView, kNumberTypes);
  if (fill) item->FillChoices();
  return item;
}

void CSliderRt::BuildPropList(CPropList& list, bool fill) {
  CSliderOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kLarkPropVariable, kPropMinimumEq, kPropMaximumEq, kPropDisplay})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CSliderRt::GetBindings(CLarkBindingList& list) {
  CSliderOb::GetBindings(list);
  list.push_back({&m_bindMinimumEq, kPropMinimumEq, kLarkBindingValue});
  list.push_back({&m_bindMaximumEq, kPropMaximumEq, kLarkBindingValue});
}

// With positions 0 to 100 and equations giving 0 and 50, position 25 becomes 0 + 25 * 50 / 100 =
// 12.5. An empty position range would divide by zero, so it yields the low limit.
double CSliderRt::PositionToValue(PVInt32 position) {
  const double low = m_bindMinimumEq.GetDouble(0), high = m_bindMaximumEq.GetDouble(0);
  if (m_nMaximum == m_nMinimum) return low;
  return low + double(position - m_nMinimum) * (high - low) / double(m_nMaximum - m_nMinimum);
}

// The inverse of PositionToValue, rounded to the nearest position: with the same ranges 12.3 gives
// floor(24.6 + 0.5) = 25, which reads back as 12.5. The result is not held to the position range,
// so 60 gives 120.
PVInt32 CSliderRt::ValueToPosition(double value) {
  const double low = m_bindMinimumEq.GetDouble(0), high = m_bindMaximumEq.GetDouble(0);
  if (high == low) return m_nMinimum;
  const double position = double(m_nMinimum) + std::floor((value - low) * double(m_nMaximum - m_nMinimum) / (high - low) + 0.5);
  // This test must precede the clamp: fmax drops a NaN and would turn it into INT_MIN. The clamp
  // itself is needed because converting a double outside the int range is undefined.
  if (std::isnan(position)) return m_nMinimum;
  return PVInt32(std::fmin(std::fmax(position, double(INT_MIN)), double(INT_MAX)));
}

void CSliderRt::ShowPosition() {
  ILarkTrackbarWindow* trackbar = GetTrackbar();
  if (trackbar && trackbar->GetPos() != Mirrored(m_nPosition)) trackbar->SetPos(Mirrored(m_nPosition), true);
}

void CSliderRt::ResolveBindings() {
  CSliderOb::ResolveBindings();
  if (!GetTrackbar()) return;
  m_pVariable = LarkFindKindVariable(*this, m_nValueID);
  // Both equations must be resolved before ValueToPosition runs below, as it scales by their
  // values.
  m_bindMinimumEq.Resolve(this, kPropMinimumEq, 0);
  m_bindMaximumEq.Resolve(this, kPropMaximumEq, 0);
  m_pDisplay = LarkFindKindVariable(*this, m_nDisplayID);
  bool enabled = IsEnabled();
  if (m_nValueID != 0 && m_pVariable) {
    const double value = LarkReadVarDouble(*m_pVariable);
    if (m_pDisplay) LarkWriteVarDouble(*m_pDisplay, value);
    m_nPosition = ValueToPosition(value);
    ShowPosition();
    enabled = enabled && m_pVariable->CanUseGUI();
  }
  GetChildWindow()->Enable(enabled);
}

void CSliderRt::ReleaseBindings(bool release) {
  CSliderOb::ReleaseBindings(release);
  if (!release) return;
  m_pVariable = m_pDisplay = nullptr;
  m_bindMinimumEq.Reset();
  m_bindMaximumEq.Reset();
}

// TakeControlPosition stands first in the test so that it runs even when no display variable is
// set.
void CSliderRt::OnChildNotify(PVUInt32 id, PVUInt32 code) {
  CLarkCtrl::OnChildNotify(id, code);
  if (!TakeControlPosition() || !m_pDisplay) return;
  LarkWriteVarDouble(*m_pDisplay, PositionToValue(m_nPosition));
  if (m_pView) m_pView->RefreshObjects(false);
}

// Writes only when saving is asked for, the control is enabled and the value differs. It returns
// the written variable's group, or 0 when nothing was written.
int CSliderRt::ResolveIfUnset(int* save) {
  CSliderOb::ResolveIfUnset(save);
  if (!save || !*save || !m_pVariable || !GetTrackbar() || !GetChildWindow()->IsEnabled()) return 0;
  const double value = PositionToValue(ControlPosition());
  if (LarkReadVarDouble(*m_pVariable) == value) return 0;
  LarkWriteVarDouble(*m_pVariable, value);
  if (m_pDisplay) LarkWriteVarDouble(*m_pDisplay, value);
  return m_pVariable->GetGroup();
}

LarkRect CSliderRt::GetDrawRect(const ILarkDC* dc) const {
  LarkRect rect = CSliderOb::GetDrawRect(dc);
  if (m_nHotSpot == 1) rect.right -= kHelpWidth;
  return rect;
}

// Clears the list first so that building again adds no duplicates. The flag tested here must match
// GetDrawRect, which frees the strip on the right for the help spot.
void CSliderRt::BuildHotSpots() {
  m_hotSpots.DeleteAll();
  if (m_nHotSpot == 1) LarkAddHelpSpot(*this);
  CSliderOb::BuildHotSpots();
}

int CSliderRt::OnHotSpotClick(PVInt32 id, CHotSpotOb&, int, int, int message) {
  return LarkOnHelpSpotClick(id, message, m_nValueID) ? 1 : 0;
}

double CSliderRt::GetValue() { return GetTrackbar() ? PositionToValue(ControlPosition()) : 0.0; }

// Moves the thumb but does not write the bound variable itself. Without a trackbar the call is
// ignored and m_nPosition stays as it was.
void CSliderRt::SetValue(double value) {
  if (!GetTrackbar()) return;
  m_nPosition = ValueToPosition(value);
  GetTrackbar()->SetPos(Mirrored(m_nPosition), true);
  if (m_pView) m_pView->NotifyObjectChanged(*this);
}

void CSliderRt::SetValueID(PVInt32 id) {
  m_nValueID = id;
  // The lock lives to the end of the function, so it covers the whole resolution.
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}

void CSliderRt::SetDisplayID(PVInt32 id) {
  m_nDisplayID = id;
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
  FirePumpData();
}
