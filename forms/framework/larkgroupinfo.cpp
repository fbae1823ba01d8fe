/*
 * Presents the view's objects that share one group id to scripts and the designer as a single
 * object. A script call goes through kGroupMap to a small handler, which converts the argument and
 * calls a CGroupInfo method. The member operations ask the view for the current members through
 * GetMembers, so no list is kept between calls; without a view the group counts as empty. Getters
 * reduce the members to one value, while setters change every member first and update them
 * afterwards. Name, symbol, rectangle and anchors belong to the group record itself and are what
 * Serialize stores beside the id.
 */
#include "forms/framework/larkgroupinfo.h"

#include "forms/framework/larkdispargs.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "script/slarchive.h"

#include <optional>

// Named apart: the sources are compiled in batches with the objects' own dispatch members.
namespace lark_group_dispatch {

// The unchecked cast holds because these handlers are reached through the table that
// CGroupInfo::DispatchMap returns, so self is a CGroupInfo. Do not list them in another class's
// table.
CGroupInfo& group(CSLCmdTarget& self) { return static_cast<CGroupInfo&>(self); }

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kMethod = DISPATCH_METHOD;

// Taking the method as a template argument yields a plain function for each property, which is
// what a table entry can point to.
template <PVInt32 (CGroupInfo::*Get)() const>
HRESULT getLong(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, (group(self).*Get)());
}

template <void (CGroupInfo::*Set)(PVInt32)>
HRESULT putLong(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  // A value that cannot be converted leaves the members untouched, and the script gets the
  // conversion's error.
  if (SUCCEEDED(hr)) (group(self).*Set)(value);
  return hr;
}

template <std::string (CGroupInfo::*Get)() const>
HRESULT getText(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveText(result, (group(self).*Get)());
}

template <void (CGroupInfo::*Set)(const std::string&)>
HRESULT putText(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  std::string text;
  const HRESULT hr = LarkTakeText(params, text);
  if (SUCCEEDED(hr)) (group(self).*Set)(text);
  return hr;
}

HRESULT getCode(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) { return LarkGiveText(result, group(self).m_strName); }
HRESULT putCode(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  // The name is the record's own, so it is written straight into the field and no member is
  // updated.
  return LarkTakeText(params, group(self).m_strName);
}
HRESULT getSymbol(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) { return LarkGiveLong(result, group(self).m_nSymbol); }
HRESULT putSymbol(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG value = 0;
  const HRESULT hr = LarkTakeLong(params, value);
  if (SUCCEEDED(hr)) group(self).m_nSymbol = value;
  return hr;
}

HRESULT onUpdate(CSLCmdTarget& self, DISPPARAMS&, VARIANT*) {
  group(self).UpdateMembers(group(self).GetMembers(), false);
  return S_OK;
}

HRESULT move(CSLCmdTarget& self, DISPPARAMS& params, VARIANT*) {
  LONG dx = 0, dy = 0;
  HRESULT hr = LarkToLong(LarkArgument(params, 0), dx);
  if (SUCCEEDED(hr)) hr = LarkToLong(LarkArgument(params, 1), dy);
  // Both offsets must convert before anything moves; a bad second argument does not leave a
  // half-applied move.
  if (SUCCEEDED(hr)) group(self).Move(dx, dy);
  return hr;
}

HRESULT numSubObjects(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) {
  return LarkGiveLong(result, LONG(group(self).GetMembers().size()));
}

HRESULT subObject(CSLCmdTarget& self, DISPPARAMS& params, VARIANT* result) {
  LONG index = 0;
  const HRESULT hr = LarkToLong(LarkArgument(params, 0), index);
  // Leaving early without a result slot matters: GetSubObject adds a reference, and nobody would
  // be there to release it.
  if (FAILED(hr) || !result) return hr;
  VariantInit(result);
  result->vt = VT_DISPATCH;
  // The added reference passes to the caller with the variant. An index outside the members gives
  // a null object and still S_OK, so scripts have to test the object, not the call.
  result->pdispVal = group(self).GetSubObject(index);
  return S_OK;
}

HRESULT groupID(CSLCmdTarget& self, DISPPARAMS&, VARIANT* result) { return LarkGiveLong(result, group(self).m_nGroupID); }

// A readable and writable property needs two rows with the same name and id that differ in the
// flag and handler, as Text does with 1286. GroupID has just a method row, so scripts cannot
// change it.
constexpr SLDispatchMember kGroupMap[] = {
    {u"Code", -100, kGet, &getCode},
    {u"Code", -100, kPut, &putCode},
    {u"Symbol", 1281, kGet, &getSymbol},
    {u"Symbol", 1281, kPut, &putSymbol},
    {u"OnUpdate", 1282, kMethod, &onUpdate},
    {u"Move", 1283, kMethod, &move},
    {u"BackColor", -501, kGet, &getLong<&CGroupInfo::GetBackColor>},
    {u"BackColor", -501, kPut, &putLong<&CGroupInfo::SetBackColor>},
    {u"ForeColor", -513, kGet, &getLong<&CGroupInfo::GetForeColor>},
    {u"ForeColor", -513, kPut, &putLong<&CGroupInfo::SetForeColor>},
    {u"Font", -512, kGet, &getText<&CGroupInfo::GetFont>},
    {u"Font", -512, kPut, &putText<&CGroupInfo::SetFont>},
    {u"Text", 1286, kGet, &getText<&CGroupInfo::GetText>},
    {u"Text", 1286, kPut, &putText<&CGroupInfo::SetText>},
    {u"PenWidth", -505, kGet, &getLong<&CGroupInfo::GetPenWidth>},
    {u"PenWidth", -505, kPut, &putLong<&CGroupInfo::SetPenWidth>},
    {u"PenStyle", -504, kGet, &getLong<&CGroupInfo::GetPenStyle>},
    {u"PenStyle", -504, kPut, &putLong<&CGroupInfo::SetPenStyle>},
    {u"GetNumSubObjects", 1289, kMethod, &numSubObjects},
    {u"GetSubObject", 1296, kMethod, &subObject},
    {u"Enable", 1297, kGet, &getLong<&CGroupInfo::GetEnable>},
    {u"Enable", 1297, kPut, &putLong<&CGroupInfo::SetEnable>},
    {u"Visible", 1298, kGet, &getLong<&CGroupInfo::GetVisible>},
    {u"Visible", 1298, kPut, &putLong<&CGroupInfo::SetVisible>},
    {u"GroupID", 1299, kMethod, &groupID},
    {u"LayerID", 1300, kGet, &getLong<&CGroupInfo::GetLayerID>},
    {u"LayerID", 1300, kPut, &putLong<&CGroupInfo::SetLayerID>},
};

}  // namespace lark_group_dispatch

// The anchor holder points at this record's own rectangle. A holder must therefore not be copied
// whole from another record, or it would refer to that record's rectangle.
CGroupInfo::CGroupInfo() { m_anchorHolder.m_pBox = &m_rect; }

std::span<const SLDispatchMember> CGroupInfo::DispatchMap() const { return lark_group_dispatch::kGroupMap; }

// The view is held in two places, here and in the anchor holder. Setting m_pView directly would
// leave the holder on the old view.
void CGroupInfo::SetView(ILarkView* view) {
  m_pView = view;
  m_anchorHolder.m_pGroupView = view;
}

void CGroupInfo::CopyFrom(const CGroupInfo& other) {
  SetView(other.m_pView);
  m_nGroupID = other.m_nGroupID;
  m_rect = other.m_rect;
  m_strName = other.m_strName;
  m_nSymbol = other.m_nSymbol;
  m_bAnchors = other.m_bAnchors;
  // Just the anchor list is taken over; the holder keeps its pointer to this record's rectangle.
  if (m_bAnchors && other.m_bAnchors) m_anchorHolder.m_anchors = other.m_anchorHolder.m_anchors;
  for (int i = 0; i < 4; ++i) m_flags[i] = other.m_flags[i];
}

// The items receive the addresses of this record's fields, not copies of the values. The Symbol
// choices are 0 and 1, of which 1 makes IsLocked true, and they are added only when fill is set.
void CGroupInfo::BuildPropList(CPropList& list, bool fill) {
  list.push_back(std::make_unique<CPropCodeStr>(26693, &m_strName));
  auto symbol = std::make_unique<CPropCombo>(26695, &m_nSymbol);
  if (fill) {
    symbol->AddChoice(27146, 0);
    symbol->AddChoice(27147, 1);
  }
  list.push_back(std::move(symbol));
  if (m_bAnchors) {
    auto anchors = std::make_unique<CPropAnchor>(27441, &m_anchorHolder.m_anchors);
    list.push_back(std::move(anchors));
  }
}

// The pointers are borrowed from the view. Their order matters: Move, GetEnable, GetVisible and
// GetLayerID look at the first one, and GetSubObject counts by it.
std::vector<CLarkOb*> CGroupInfo::GetMembers() const {
  std::vector<CLarkOb*> members;
  if (m_pView) m_pView->GetObjectsInGroup(m_nGroupID, members);
  return members;
}

void CGroupInfo::UpdateMembers(const std::vector<CLarkOb*>& members, bool flag) {
  for (auto member = members.rbegin(); member != members.rend(); ++member) (*member)->Update(flag, 0);
}

// Members for which get answers false are skipped. Pen widths 2, none, 2 give 2, while 2, none, 3
// give -1. A shared value of -1 cannot be told from disagreement.
template <class Get>
PVInt32 CGroupInfo::Combined(Get get) const {
  // The optional keeps "no answer yet" apart from a real value of 0.
  std::optional<PVInt32> taken;
  for (CLarkOb* member : GetMembers()) {
    PVInt32 value = 0;
    if (!get(*member, value)) continue;
    if (taken && *taken != value) return -1;
    taken = value;
  }
  return taken.value_or(-1);
}

// The members are fetched once, so the same objects are changed and then updated. Updating starts
// after the last change, so no member is updated while others still hold the old value.
template <class Set>
void CGroupInfo::ForEachMember(Set set) {
  const std::vector<CLarkOb*> members = GetMembers();
  for (CLarkOb* member : members) set(*member);
  UpdateMembers(members, false);
}

// CLarkOb turns its default of -1 into the actual background colour before answering, so a member
// on the default agrees with one that has the same colour set explicitly.
PVInt32 CGroupInfo::GetBackColor() const {
  return Combined([](CLarkOb& m, PVInt32& v) { return m.GetBackColor(v); });
}
PVInt32 CGroupInfo::GetForeColor() const {
  return Combined([](CLarkOb& m, PVInt32& v) { return m.GetForeColor(v); });
}
// CLarkOb's own GetPenWidth answers false, so kinds without a pen do not spoil the agreement of
// the others.
PVInt32 CGroupInfo::GetPenWidth() const {
  return Combined([](CLarkOb& m, PVInt32& v) { return m.GetPenWidth(v); });
}
PVInt32 CGroupInfo::GetPenStyle() const {
  return Combined([](CLarkOb& m, PVInt32& v) { return m.GetPenStyle(v); });
}
// The colour is passed on unchecked; -1 puts a CLarkOb member back on the form's default.
void CGroupInfo::SetBackColor(PVInt32 color) {
  ForEachMember([color](CLarkOb& m) { m.SetBackColor(color); });
}
void CGroupInfo::SetForeColor(PVInt32 color) {
  ForEachMember([color](CLarkOb& m) { m.SetForeColor(color); });
}
void CGroupInfo::SetPenWidth(PVInt32 width) {
  ForEachMember([width](CLarkOb& m) { m.SetPenWidth(width); });
}
void CGroupInfo::SetPenStyle(PVInt32 style) {
  ForEachMember([style](CLarkOb& m) { m.SetPenStyle(style); });
}

std::string CGroupInfo::GetFont() const {
  std::string text;
  for (CLarkOb* member : GetMembers()) {
    CLarkFont font;
    // Each answering member overwrites the text of the one before.
    if (member->GetFont(font.m_logFont)) text = font.ToText();
  }
  return text;
}

void CGroupInfo::SetFont(const std::string& text) {
  CLarkFont font;
  // Text that does not parse as a font changes nothing, and the script still sees success, since
  // putText reports only the argument's conversion.
  if (!font.FromText(text)) return;
  ForEachMember([&font](CLarkOb& m) { m.SetFontRecord(font.m_logFont); });
}

std::string CGroupInfo::GetText() const {
  std::string text;
  // One string runs through all members, and each kind may replace or extend it, so the result
  // depends on member order. The base leaves it as it is.
  for (CLarkOb* member : GetMembers()) member->GetText(text);
  return text;
}

void CGroupInfo::SetText(const std::string& text) {
  ForEachMember([&text](CLarkOb& m) { m.SetText(text); });
}

void CGroupInfo::Move(PVInt32 dx, PVInt32 dy) {
  const std::vector<CLarkOb*> members = GetMembers();
  if (members.empty()) return;
  const CLarkObGeometry* first = members.front()->GetGeometry();
  // A first member without geometry counts as not selected, so the move goes ahead.
  if (first && first->IsSelected()) return;
  for (CLarkOb* member : members) {
    LarkRect rect;
    member->GetRect(rect);
    rect.Offset(dx, dy);
    member->SetRect(rect);
  }
  // Unlike the property setters, a move passes true, which asks each member to recalculate.
  UpdateMembers(members, true);
}

IDispatch* CGroupInfo::GetSubObject(PVInt32 index) const {
  const std::vector<CLarkOb*> members = GetMembers();
  // Negative indexes are rejected before the cast to an unsigned type. With three members, 0 to 2
  // are valid.
  if (index < 0 || std::size_t(index) >= members.size()) return nullptr;
  return members[index]->GetIDispatch(true);
}

// The first member speaks for the group, with no comparison as in Combined: 1 or 0 for its state,
// -1 when there are no members.
PVInt32 CGroupInfo::GetEnable() const {
  const std::vector<CLarkOb*> members = GetMembers();
  return members.empty() ? -1 : PVInt32(members.front()->IsEnabled());
}
PVInt32 CGroupInfo::GetVisible() const {
  const std::vector<CLarkOb*> members = GetMembers();
  return members.empty() ? -1 : PVInt32(members.front()->IsVisible());
}
PVInt32 CGroupInfo::GetLayerID() const {
  const std::vector<CLarkOb*> members = GetMembers();
  return members.empty() ? -1 : members.front()->m_nLayerID;
}
void CGroupInfo::SetEnable(PVInt32 value) {
  ForEachMember([value](CLarkOb& m) { m.SetEnable(value); });
}
void CGroupInfo::SetVisible(PVInt32 value) {
  ForEachMember([value](CLarkOb& m) { m.SetVisible(value); });
}
void CGroupInfo::SetLayerID(PVInt32 layer) {
  ForEachMember([layer](CLarkOb& m) { m.m_nLayerID = layer; });
}

// The order of the fields must match the reader below. m_flags is not part of the record.
void CGroupInfo::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag(archive, kClassName, kVersion).WriteTag();
  // Signed values travel as unsigned ones and are cast back on reading, so the default id -1 is
  // stored as 0xFFFFFFFF and returns as -1.
  archive.WriteUInt32(PVUInt32(m_nGroupID));
  for (PVInt32 edge : {m_rect.left, m_rect.top, m_rect.right, m_rect.bottom}) archive.WriteUInt32(PVUInt32(edge));
  archive.WriteString8(m_strName);
  archive.WriteUInt32(PVUInt32(m_nSymbol));
  // This byte tells the reader whether an anchor record follows.
  archive.WriteUInt8(m_bAnchors ? 1 : 0);
  if (m_bAnchors) m_anchorHolder.m_anchors.Serialize(archive);
}

void CGroupInfo::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kClassName, kVersion);
  const bool tagged = tag.ReadTag();
  // Records below version 1 hold no id, so the current one is kept.
  if (tag.GetVersion() >= 1) m_nGroupID = PVInt32(archive.ReadUInt32());
  for (PVInt32* edge : {&m_rect.left, &m_rect.top, &m_rect.right, &m_rect.bottom}) *edge = PVInt32(archive.ReadUInt32());
  // An untagged record ends with the rectangle. Reading on would consume bytes that belong to
  // whatever follows it; name, symbol and anchors keep their present values.
  if (!tagged) return;
  m_strName = archive.ReadString8();
  m_nSymbol = PVInt32(archive.ReadUInt32());
  m_bAnchors = archive.ReadUInt8() != 0;
  if (m_bAnchors) m_anchorHolder.m_anchors.Serialize(archive);
}

LarkGroupInfoPtr LarkNewGroupInfo() {
  auto* info = new CGroupInfo;
  // This is the reference that LarkGroupInfoRelease gives back. The destructor is protected, so
  // the record has to end through Release.
  info->AddRef();
  return LarkGroupInfoPtr(info);
}

LarkGroupInfoPtr LarkCopyGroupInfo(const CGroupInfo* other) {
  if (!other) return nullptr;
  LarkGroupInfoPtr copy = LarkNewGroupInfo();
  // The copy is also attached to the source's view.
  copy->CopyFrom(*other);
  return copy;
}
