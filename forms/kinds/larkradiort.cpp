/*
 * Gives the radio group its script members and adds the kind whose value follows a data-server
 * variable. Resolving looks the variable up by number, takes its value into m_nValue and checks
 * the matching button; ResolveIfUnset goes the other way and writes m_nValue to the variable. Both
 * directions meet in m_nValue and use the pointer from the last resolution, so nothing is written
 * before ResolveBindings has found a variable.
 */
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/framework/objects/larkdispatchtable.h"
#include "forms/framework/variables/larkproprtdb.h"
#include "forms/framework/variables/larkvariables.h"
#include "forms/kinds/larkkinddispatch.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "forms/kinds/larkradio.h"
#include "forms/kinds/larkvarint.h"
#include "script/slarchive.h"

namespace radiomembers {
using Ob = CRadioOb;
// The value reaches script as a signed LONG with its bits kept: kNoValue, 0xCDCDCDCD, reads as
// -842150451 and turns back into the same value when put.
LONG value(const Ob& ob) { return LONG(ob.m_nValue); }
void setValue(Ob& ob, LONG v) { ob.SetValue(PVUInt32(v)); }
LONG index(const Ob& ob) { return ob.GetIndex(); }
void setIndex(Ob& ob, LONG v) { ob.SetIndex(int(v)); }
void setAlign(Ob& ob, LONG v) { ob.SetAlignTextLeft(PVInt32(v)); }
void runChange(Ob& ob) { ob.RunChange(); }
LONG valueId(const CRadioRt& ob) { return ob.m_nValueID; }
void setValueId(CRadioRt& ob, LONG id) { ob.SetValueID(id); }
}  // namespace radiomembers

std::span<const SLDispatchMember> CRadioOb::DispatchMap() const {
  using namespace radiomembers;
  // The returned span points into this table, so it has to outlive the call; it is joined once, at
  // the first call.
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CBmpBtnOb::DispatchMap(),
      {{u"Value", 1329, kLarkGet, &LarkKindGetLong<Ob, &radiomembers::value>},
       {u"Value", 1329, kLarkPut, &LarkKindPutLong<Ob, &radiomembers::setValue>},
       {u"Index", 1330, kLarkGet, &LarkKindGetLong<Ob, &radiomembers::index>},
       {u"Index", 1330, kLarkPut, &LarkKindPutLong<Ob, &radiomembers::setIndex>},
       {u"AlignTextLeft", 1331, kLarkGet, &LarkGetMemberLong<Ob, &Ob::m_nAlignTextLeft>},
       {u"AlignTextLeft", 1331, kLarkPut, &LarkKindPutLong<Ob, &radiomembers::setAlign>},
       {u"RunChange", 1332, kLarkMethod, &LarkKindMethod<Ob, &radiomembers::runChange>}});
  return table;
}

const LarkFormClass CRadioRt::kClass = {"CRadioRt", 0, &CRadioOb::kClass, &CRadioRt::CreateObject};

CLarkVBPSOb* CRadioRt::CreateObject() { return new CRadioRt; }

void CRadioRt::Serialize(CSLArchiveWriter& archive) {
  CRadioOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(m_nValue);
  archive.WriteUInt32(PVUInt32(m_nValueID));
}

void CRadioRt::Serialize(CSLArchiveReader& archive) {
  CRadioOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);
  m_nValue = archive.ReadUInt32();
  m_nValueID = PVInt32(archive.ReadUInt32());
}

void CRadioRt::CopyFrom(const CLarkBaseOb& base) {
  CRadioOb::CopyFrom(base);
  // A source of another kind gives just its base part. The variable pointer is not taken over; the
  // copy finds its own in ResolveBindings.
  if (const auto* other = dynamic_cast<const CRadioRt*>(&base)) {
    m_nValue = other->m_nValue;
    m_nValueID = other->m_nValueID;
  }
}

std::unique_ptr<CPropOb> CRadioRt::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CRadioOb::CreatePropItem(id, fill)) return item;
  if (id != kLarkPropVariable) return nullptr;
  auto item = std::make_unique<CPropRtDb>(&m_nValueID, id, m_pView, kIntegerTypes);
  if (fill) item->FillChoices();
  return item;
}

void CRadioRt::BuildPropList(CPropList& list, bool fill) {
  CRadioOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kLarkPropVariable, fill));
}

void CRadioRt::ResolveBindings() {
  CRadioOb::ResolveBindings();
  if (!GetChildWindow()) return;
  m_pVariable = LarkFindKindVariable(*this, m_nValueID);
  bool enabled = IsEnabled();
  if (m_pVariable) {
    m_nValue = PVUInt32(LarkReadVarInt(*m_pVariable));
    // Repaints just when a check mark really changed, so resolving an unchanged value does not
    // redraw the group.
    if (ShowValue(m_nValue)) InvalidateButtons();
    enabled = enabled && m_pVariable->CanUseGUI();
  }
  // Each item has its own window, so the state goes to all of them; a variable that refuses
  // operation disables the whole group.
  for (std::size_t i = 0; i < ButtonCount(); ++i) ButtonWindow(i)->Enable(enabled);
}

void CRadioRt::ReleaseBindings(bool release) {
  CRadioOb::ReleaseBindings(release);
  if (release) m_pVariable = nullptr;
}

int CRadioRt::ResolveIfUnset(int* save) {
  CRadioOb::ResolveIfUnset(save);
  // A write needs the caller's save flag, a variable and an enabled first button, which stands for
  // the group since ResolveBindings enables all buttons alike.
  if (!save || !*save || !m_pVariable || !GetChildWindow() || !GetChildWindow()->IsEnabled()) return 0;
  // An equal value is not written again; 0 tells the caller that no variable was touched,
  // otherwise it gets the variable's group.
  if (PVUInt32(LarkReadVarInt(*m_pVariable)) == m_nValue) return 0;
  LarkWriteVarInt(*m_pVariable, PVInt32(m_nValue));
  return m_pVariable->GetGroup();
}

void CRadioRt::SetValueID(PVInt32 id) {
  m_nValueID = id;
  const LarkUpdateLock locked(m_pView);
  ResolveBindings();
}

std::span<const SLDispatchMember> CRadioRt::DispatchMap() const {
  using namespace radiomembers;
  static const std::vector<SLDispatchMember> table = LarkJoinDispatch(
      CRadioOb::DispatchMap(),
      {{u"ValueID", 1345, kLarkGet, &LarkKindGetLong<CRadioRt, &radiomembers::valueId>},
       {u"ValueID", 1345, kLarkPut, &LarkKindPutLong<CRadioRt, &radiomembers::setValueId>}});
  return table;
}
