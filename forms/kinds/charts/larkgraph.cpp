/*
 * Saves, loads, copies and edits the settings of a graph, and turns axis values into text. Saving
 * writes one tagged layout. Loading looks for that tag first and otherwise reads an untagged
 * layout whose optional sections are announced by markers, so the order of the reads is bound to
 * the data. Axis ranges come only from the untagged layout. The points are a bounded queue that is
 * neither saved nor copied here.
 */
#include "forms/kinds/charts/larkgraph.h"

#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larksettings.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/larkkindsupport.h"
#include "script/slarchive.h"

#include <cstdio>

namespace {

constexpr PVUInt32 kMarkerDivisions = 0x33333333;
constexpr PVUInt32 kMarkerClockwise = 0x55555555;
constexpr PVUInt32 kMarkerNoRanges = 0x44444444;

}  // namespace

std::string LarkGraphPrinted(double value) {
  // The largest double prints 309 digits before the point; with sign, point, six decimals and the
  // final zero it still fits.
  char text[400];
  std::snprintf(text, sizeof text, "%lf", value);
  return text;
}

std::string LarkGraphLabel(double value) {
  std::string text = LarkGraphPrinted(value);
  // Without a point, as in "inf", there are no decimals to strip.
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  // The stripping stops at the point at the latest, so zeros of the whole part survive:
  // "100.000000" becomes "100." and then "100", while "2.500000" becomes "2.5".
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string LarkGraphRangeText(double value) {
  std::string text = LarkGraphPrinted(value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  // Zeros turn into spaces, so the length stays the same. The first decimal is always kept:
  // "3.000000" becomes "3.0" and five spaces.
  for (std::size_t i = text.size(); i-- > point + 2 && text[i] == '0';) text[i] = ' ';
  return text;
}

const LarkFormClass CGraphOb::kClass = {"CGraphOb", 0, &QFDataBoundOb::kClass, &CGraphOb::CreateObject};

CLarkVBPSOb* CGraphOb::CreateObject() { return new CGraphOb; }

CGraphOb::CGraphOb() {
  m_clrBack = 0xFFFFFF;
  m_clrFore = kDefaultFore;
}

bool CGraphOb::GetForeColor(PVInt32& out) const {
  // A stored -1 means that no colour was chosen; the caller gets the default, and the member keeps
  // its -1.
  out = m_clrFore == -1 ? kDefaultFore : m_clrFore;
  return true;
}

void CGraphOb::Serialize(CSLArchiveWriter& archive) {
  QFDataBoundOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  // Divisions and point width are stored in 16 bits, so only 0 to 65535 comes back unchanged. The
  // tagged branch of the reader must mirror this order.
  archive.WriteUInt16(PVUInt16(m_nXDivisions));
  archive.WriteUInt16(PVUInt16(m_nYDivisions));
  archive.WriteUInt32(PVUInt32(m_bClockwise));
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_clrPoint));
  archive.WriteUInt16(PVUInt16(m_nPointWidth));
  archive.WriteUInt32(PVUInt32(m_bConnectPoints));
  m_font.Serialize(archive);
}

void CGraphOb::Serialize(CSLArchiveReader& archive) {
  QFDataBoundOb::Serialize(archive);
  if (LarkReadKindTag(archive, kClass.name, kVersion) >= 0) {
    m_nXDivisions = archive.ReadUInt16();
    m_nYDivisions = archive.ReadUInt16();
    m_bClockwise = PVInt32(archive.ReadUInt32());
    m_clrBack = PVInt32(archive.ReadUInt32());
    m_clrFore = PVInt32(archive.ReadUInt32());
    m_clrPoint = PVInt32(archive.ReadUInt32());
    m_nPointWidth = archive.ReadUInt16();
    m_bConnectPoints = PVInt32(archive.ReadUInt32());
    m_font.Serialize(archive);
    return;
  }
  // The untagged layout: optional sections behind their markers.
  if (LarkReadMarker(archive, kMarkerDivisions)) {
    m_nXDivisions = archive.ReadUInt16();
    m_nYDivisions = archive.ReadUInt16();
  } else {
    // Without the marker two doubles stand in this place. They are read and dropped so that the
    // next field is found.
    archive.ReadDouble();
    archive.ReadDouble();
  }
  if (LarkReadMarker(archive, kMarkerClockwise)) m_bClockwise = PVInt32(archive.ReadUInt32());
  // This marker works the other way round: when it is present the ranges are missing, and when it
  // is absent four doubles follow.
  if (!LarkReadMarker(archive, kMarkerNoRanges)) {
    m_dXMin = archive.ReadDouble();
    m_dYMin = archive.ReadDouble();
    m_dXMax = archive.ReadDouble();
    m_dYMax = archive.ReadDouble();
  }
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_clrPoint = PVInt32(archive.ReadUInt32());
  if (LarkReadMarker(archive, kLarkArchiveMarker)) {
    m_nPointWidth = archive.ReadUInt16();
    m_bConnectPoints = PVInt32(archive.ReadUInt32());
  }
  m_font.Serialize(archive);
}

void CGraphOb::CopyFrom(const CLarkBaseOb& base) {
  QFDataBoundOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CGraphOb*>(&base);
  // For an object of another kind the base part has already been copied, and the graph's own
  // settings stay as they were.
  if (!other) return;
  m_dXMin = other->m_dXMin;
  m_dYMin = other->m_dYMin;
  m_dXMax = other->m_dXMax;
  m_dYMax = other->m_dYMax;
  m_clrPoint = other->m_clrPoint;
  m_nPointWidth = other->m_nPointWidth;
  m_bConnectPoints = other->m_bConnectPoints;
  m_nXDivisions = other->m_nXDivisions;
  m_nYDivisions = other->m_nYDivisions;
  m_bClockwise = other->m_bClockwise;
}

std::unique_ptr<CPropOb> CGraphOb::CreatePropItem(PVUInt32 id, bool fill) {
  switch (id) {
    // The items get the addresses of members, so the object has to outlive them.
    case kPropPointColor: return std::make_unique<CPropCustColor>(id, &m_clrPoint);
    case kPropPointWidth: return std::make_unique<CPropInt>(id, &m_nPointWidth);
    case kPropConnectPoints: return LarkOnOffItem(id, &m_bConnectPoints, 1);
    case kPropClockwise: return LarkOnOffItem(id, &m_bClockwise, 1);
    default: return QFDataBoundOb::CreatePropItem(id, fill);
  }
}

void CGraphOb::BuildPropList(CPropList& list, bool fill) {
  QFDataBoundOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropPointColor, kPropPointWidth, kPropConnectPoints, kPropClockwise})
    LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CGraphOb::ApplyDefaults() {
  SetRect({0, 0, 100, 100});
  // Without settings the font stays as it is.
  if (LarkSettings* settings = LarkGetSettings()) m_font = settings->m_defaultFont;
  QFDataBoundOb::ApplyDefaults();
}

bool CGraphOb::ClearPoints() {
  // Noted before clearing, so the result tells whether there was anything to remove.
  const bool any = !m_points.empty();
  m_points.clear();
  return any;
}

void CGraphOb::AddPoint(LarkGraphPoint point) {
  // The new point goes in at the back and the oldest leave from the front once kMaxPoints is
  // exceeded.
  m_points.push_back(point);
  while (m_points.size() > kMaxPoints) m_points.pop_front();
}
