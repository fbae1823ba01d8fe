/*
 * Ties a check button's state to a variable found by number. ResolveBindings looks the variable up
 * and copies its value into the state and the window; ResolveIfUnset carries a changed state back
 * to the variable. The variable pointer is borrowed, so it is dropped when the bindings are
 * released. A button mode of 1 also gives up a strip on the right for a help spot.
 */
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkcheck.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/larkvarint.h"
#include "script/slarchive.h"

const LarkFormClass CCheckRt::kClass = {"CCheckRt", 0, &CCheckOb::kClass, &CCheckRt::CreateObject};

CLarkVBPSOb* CCheckRt::CreateObject() { return new CCheckRt; }

void CCheckRt::Serialize(CSLArchiveWriter& archive) {
  CCheckOb::Serialize(archive);
  archive.WriteUInt32(m_nState);
  archive.WriteUInt32(PVUInt32(m_nValueID));
  archive.WriteUInt32(PVUInt32(m_nButtonMode));
}

void CCheckRt::Serialize(CSLArchiveReader& archive) {
  CCheckOb::Serialize(archive);
  m_nState = archive.ReadUInt32();
  m_nValueID = PVInt32(archive.ReadUInt32());
  m_nButtonMode = PVInt32(archive.ReadUInt32());
}

void CCheckRt::CopyFrom(const CLarkBaseOb& base) {
  CCheckOb::CopyFrom(base);
  // The variable pointer is left out of the copy; the new object finds its own from m_nValueID
  // when its bindings are resolved.
  if (const auto* other = dynamic_cast<const CCheckRt*>(&base)) {
    m_nState = other->m_nState;
    m_nButtonMode = other->m_nButtonMode;
    m_nValueID = other->m_nValueID;
  }
}

std::unique_ptr<CPropOb> CCheckRt::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CCheckOb::CreatePropItem(id, fill)) return item;
  if (id != kLarkPropVariable) return nullptr;
  auto item = std::make_unique<CPropRtDb>(&m_nValueID, id, m_pView, kIntegerTypes);
  if (fill) item->FillChoices();
  return item;
}

void CCheckRt::BuildPropList(CPropList& list, bool fill) {
  CCheckOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kLarkPropVariable, fill));
}

void CCheckRt::ResolveBindings() {
  CCheckOb::ResolveBindings();
  ILarkChildWindow* window = GetChildWindow();
  // Without a window there is nothing to fill or enable, so no lookup is done.
  if (!window) return;
  m_pVariable = LarkFindKindVariable(*this, m_nValueID);
  bool enabled = IsEnabled();
  if (m_pVariable) {
    // The state is stored directly rather than through SetValue, so a value coming from the
    // variable is not announced to the view as a change. The window is touched only when its check
    // differs.
    m_nState = PVUInt32(LarkReadVarInt(*m_pVariable));
    if (window->GetCheck() != int(m_nState)) window->SetCheck(int(m_nState));
    // Both must agree: the button's own state and the variable's permission for use from the
    // interface.
    enabled = enabled && m_pVariable->CanUseGUI();
  }
  window->Enable(enabled);
}

void CCheckRt::ReleaseBindings(bool release) {
  CCheckOb::ReleaseBindings(release);
  if (release) m_pVariable = nullptr;
}

int CCheckRt::ResolveIfUnset(int* save) {
  CCheckOb::ResolveIfUnset(save);
  // Nothing is written unless saving is asked for, a variable was found and the window is enabled,
  // so a disabled button cannot alter the variable.
  if (!save || !*save || !m_pVariable || !GetChildWindow() || !GetChildWindow()->IsEnabled()) return 0;
  // An unchanged value is not written and gives 0. With the variable at 0 and the state at 1, 1 is
  // written and the variable's group is returned.
  if (PVUInt32(LarkReadVarInt(*m_pVariable)) == m_nState) return 0;
  LarkWriteVarInt(*m_pVariable, PVInt32(m_nState));
  return m_pVariable->GetGroup();
}

LarkRect CCheckRt::GetDrawRect(const ILarkDC* dc) const {
  LarkRect rect = CCheckOb::GetDrawRect(dc);
  // Narrows the button to make room for the help spot: a right edge of 100 becomes 80, or 70 when
  // the caption stands on the left.
  if (m_nButtonMode == 1) rect.right -= (m_nAlignTextLeft & kTextLeft) ? kHelpWidthTextLeft : kHelpWidth;
  return rect;
}

void CCheckRt::BuildHotSpots() {
  // The list is emptied first, so building again does not pile up help spots.
  m_hotSpots.DeleteAll();
  if (m_nButtonMode == 1) LarkAddHelpSpot(*this);
  CCheckOb::BuildHotSpots();
}

int CCheckRt::OnHotSpotClick(PVInt32 id, CHotSpotOb&, int, int, int message) {
  return LarkOnHelpSpotClick(id, message, m_nValueID) ? 1 : 0;
}

void CCheckRt::SetValueID(PVInt32 id) {
  m_nValueID = id;
  // Holds the update lock on the view to the end of the method, so it covers the whole of the new
  // resolution.
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}

namespace checkmembers {
LONG valueId(const CCheckRt& ob) { return ob.m_nValueID; }
void setValueId(CCheckRt& ob, LONG id) { ob.SetValueID(id); }
}  // namespace checkmembers

std::span<const SLDispatchMember> CCheckRt::DispatchMap() const {
  using namespace checkmembers;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CCheckOb::DispatchMap(),
      {{u"ValueID", 1361, kLarkGet, &LarkKindGetLong<CCheckRt, &checkmembers::valueId>},
       {u"ValueID", 1361, kLarkPut, &LarkKindPutLong<CCheckRt, &checkmembers::setValueId>}});
  return table;
}
