/*
 * Reduces a bound value to a whole percentage of its range and keeps the state that the gauge and
 * the pointer draw from. A pump reads value, minimum and maximum from their bindings,
 * LarkPercentOf turns them into 0 to 100, and a change is reported when that number differs from
 * the stored one. The direction of the bar comes from how the rectangle was drawn: RecalcBounds
 * reads it from swapped edges before putting them in order. The archive holds the base's section
 * first and then the run-time section with limits and bindings.
 */
#include "forms/kinds/charts/larkupdown.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr PVInt32 kUpDownNoVariable = 26625;
constexpr PVInt32 kUpDownDouble = 5;  // VT_R8

}  // namespace

// Tall rectangles use 2 and 3, wide and square ones 0 and 1; an orientation of the other pair is
// replaced. Swapped edges turn the direction round: a rectangle from left 50 to right 0, 10 high,
// with orientation 0 gives 1.
PVInt32 LarkOrientationFor(const LarkRect& rect, PVInt32 orientation) {
  const bool mirroredX = rect.right < rect.left;
  const bool mirroredY = rect.bottom < rect.top;
  LarkRect normal = rect;
  normal.Normalize();
  if (normal.Height() > normal.Width()) {
    if (orientation != 2 && orientation != 3) return mirroredY ? 2 : 3;
    // 5 - orientation exchanges 2 and 3, just as 1 - orientation below exchanges 0 and 1.
    return mirroredY ? 5 - orientation : orientation;
  }
  if (orientation != 0 && orientation != 1) return mirroredX ? 1 : 0;
  return mirroredX ? 1 - orientation : orientation;
}

// Rounds to the nearest whole percent: 30 in 20 to 60 gives 25. A reversed range works too, as
// both differences change sign: 75 in 100 to 0 is also 25.
PVUInt16 LarkPercentOf(double value, double minimum, double maximum) {
  // An empty range counts as 0 percent, which avoids the division by zero.
  if (maximum - minimum == 0) return 0;
  const double percent = std::floor((value - minimum) * 100 / (maximum - minimum) + 0.5);
  // Limited while still a double, since a negative or very large value would not fit the 16 bits:
  // -5 gives 0 and 150 gives 100 in a range of 0 to 100.
  return PVUInt16(percent < 1 ? 0 : percent > 99 ? 100 : percent);
}

const LarkFormClass CUpDownOb::kClass = {"CUpDownOb", 0, &QFDataBoundOb::kClass, &CUpDownOb::CreateObject};

CLarkVBPSOb* CUpDownOb::CreateObject() { return new CUpDownOb; }

// Percentage and orientation take 16 bits, the colours and the flag 32. The reader has to follow
// the same order and widths.
void CUpDownOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteString8(m_strPercent);
  archive.WriteUInt16(m_nPercent);
  archive.WriteUInt16(PVUInt16(m_nOrientation));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_bShowExtra));
  m_font.Serialize(archive);
}

void CUpDownOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  LarkReadKindTag(archive, kClass.name, kVersion);  // the same layout with or without it
  m_strPercent = archive.ReadString8();
  m_nPercent = archive.ReadUInt16();
  m_nOrientation = archive.ReadUInt16();
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_bShowExtra = PVInt32(archive.ReadUInt32());
  m_font.Serialize(archive);
}

void CUpDownOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CUpDownOb*>(&base);
  if (!other) return;
  m_strPercent = other->m_strPercent;
  m_nPercent = other->m_nPercent;
  m_nOrientation = other->m_nOrientation;
  m_bShowExtra = other->m_bShowExtra;
}

std::unique_ptr<CPropOb> CUpDownOb::CreatePropItem(PVUInt32 id, bool fill) {
  // The item works on the member through its address, so the object has to outlive it.
  if (id == kPropShowExtra) return LarkOnOffItem(id, &m_bShowExtra, 1);
  return QFDataBoundOb::CreatePropItem(id, fill);
}

void CUpDownOb::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropShowExtra, fill));
}

void CUpDownOb::ApplyDefaults() {
  SetRect({0, 0, 40, 80});
  QFDataBoundOb::ApplyDefaults();
}

// The orientation must be taken before the edges are put in order, because the swapped edges are
// what tells the direction. Once SetRect has stored the ordered rectangle, a further call finds
// nothing swapped and does not turn the bar round again.
LarkRect CUpDownOb::RecalcBounds() {
  const LarkRect rect = GetDrawRect(nullptr);
  m_nOrientation = LarkOrientationFor(rect, m_nOrientation);
  LarkRect normal = rect;
  normal.Normalize();
  if (normal != rect) SetRect(normal);
  return QFDataBoundOb::RecalcBounds();
}

void CUpDownOb::FormatPercentText(std::string& out) const {
  char text[16];
  // Padded to three digits, so 7, 50 and 100 percent all give four characters. The largest 16-bit
  // number needs six and fits the buffer as well.
  std::snprintf(text, sizeof text, "%3d%%", int(m_nPercent));
  out = text;
}

const LarkFormClass CUpDownRt::kClass = {"CUpDownRt", 0, &CUpDownOb::kClass, &CUpDownRt::CreateObject};

CLarkVBPSOb* CUpDownRt::CreateObject() { return new CUpDownRt; }

// With limits of 0 and 100 a value is its own percentage until other limits are bound.
CUpDownRt::CUpDownRt() {
  m_bindValue.SetConstant(kUpDownNoVariable, "$");
  m_bindMinimum.SetConstant(CLarkBinding::kConstant, "0.0");
  m_bindMaximum.SetConstant(CLarkBinding::kConstant, "100.0");
}

// -1 stands for no colour chosen and gives the default, so callers get a usable colour in either
// case.
bool CUpDownRt::GetForeColor(PVInt32& out) const {
  out = m_clrFore == -1 ? 0xFF0000 : m_clrFore;
  return true;
}

void CUpDownRt::Serialize(CSLArchiveWriter& archive) {
  CUpDownOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteDouble(m_dMinimum);
  archive.WriteDouble(m_dMaximum);
  for (const CLarkBinding* binding : {&m_bindValue, &m_bindMinimum, &m_bindMaximum}) binding->Serialize(archive);
}

void CUpDownRt::Serialize(CSLArchiveReader& archive) {
  CUpDownOb::Serialize(archive);
  const int version = LarkReadKindTag(archive, kClass.name, kVersion);
  // The two limits precede the bindings in all versions, so they are read before the version is
  // looked at.
  m_dMinimum = archive.ReadDouble();
  m_dMaximum = archive.ReadDouble();
  if (version >= 1) {
    for (CLarkBinding* binding : {&m_bindValue, &m_bindMinimum, &m_bindMaximum}) binding->Serialize(archive);
    return;
  }
  // The old record lists its kinds as value, minimum, maximum, but its strings as minimum,
  // maximum, value. Reading the strings in the order of the kinds would hand each binding another
  // one's text.
  const PVInt32 valueKind = PVInt32(archive.ReadUInt32());
  const PVInt32 minimumKind = PVInt32(archive.ReadUInt32());
  const PVInt32 maximumKind = PVInt32(archive.ReadUInt32());
  m_bindMinimum.SetConstant(minimumKind, archive.ReadString8().c_str());
  m_bindMaximum.SetConstant(maximumKind, archive.ReadString8().c_str());
  m_bindValue.SetConstant(valueKind, archive.ReadString8().c_str());
}

void CUpDownRt::CopyFrom(const CLarkBaseOb& base) {
  CUpDownOb::CopyFrom(base);
  // A source without bindings still passes on its base part.
  const auto* other = dynamic_cast<const CUpDownRt*>(&base);
  if (!other) return;
  m_dMinimum = other->m_dMinimum;
  m_dMaximum = other->m_dMaximum;
  m_bindValue = other->m_bindValue;
  m_bindMinimum = other->m_bindMinimum;
  m_bindMaximum = other->m_bindMaximum;
}

std::unique_ptr<CPropOb> CUpDownRt::CreatePropItem(PVUInt32 id, bool fill) {
  // An id that matches none of the three belongs to the base.
  CLarkBinding* binding = id == kIdValue ? &m_bindValue : id == kIdMinimum ? &m_bindMinimum : id == kIdMaximum ? &m_bindMaximum : nullptr;
  if (!binding) return CUpDownOb::CreatePropItem(id, fill);
  auto item = std::make_unique<CPropBasic>(id, binding, kLarkDropList, kLarkPropBinding, this);
  item->m_nScriptKind = kUpDownDouble;
  return item;
}

void CUpDownRt::BuildPropList(CPropList& list, bool fill) {
  CUpDownOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kIdValue, kIdMinimum, kIdMaximum}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CUpDownRt::GetBindings(CLarkBindingList& list) {
  CUpDownOb::GetBindings(list);
  list.push_back({&m_bindValue, kIdValue, kUpDownDouble});
  list.push_back({&m_bindMinimum, kIdMinimum, kUpDownDouble});
  list.push_back({&m_bindMaximum, kIdMaximum, kUpDownDouble});
}

void CUpDownRt::ResolveBindings() {
  CUpDownOb::ResolveBindings();
  m_bindValue.Resolve(this, kIdValue, 0);
  m_bindMinimum.Resolve(this, kIdMinimum, 0);
  m_bindMaximum.Resolve(this, kIdMaximum, 0);
}

void CUpDownRt::ReleaseBindings(bool release) {
  // Without release the bindings are left alone and the call just goes on to the base.
  if (release)
    for (CLarkBinding* binding : {&m_bindValue, &m_bindMinimum, &m_bindMaximum}) binding->Reset();
  CUpDownOb::ReleaseBindings(release);
}

// The flag is ignored, so a call with false updates the percentage as well; SetConstantValue
// depends on that. The limits are stored even when the result is false.
bool CUpDownRt::PumpData(bool /*pump*/) {
  FirePumpData();
  const double value = m_bindValue.GetDouble(0);
  m_dMinimum = m_bindMinimum.GetDouble(0);
  m_dMaximum = m_bindMaximum.GetDouble(0);
  const PVUInt16 percent = LarkPercentOf(value, m_dMinimum, m_dMaximum);
  // A move too small to alter the whole percentage reports no change: in 0 to 100, going from 50.1
  // to 50.3 stays at 50.
  if (percent == m_nPercent) return false;
  m_nPercent = percent;
  return true;
}

// Puts the number straight into the binding and leaves its kind as it is. The pump has to come
// before Update, because drawing uses the stored percentage and not the binding; its result can be
// ignored as the redraw follows anyway.
void CUpDownRt::SetConstantValue(CLarkBinding& binding, double value) {
  binding.m_dValue = value;
  PumpData(false);
  Update(true, 0);
}
