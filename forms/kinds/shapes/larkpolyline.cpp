/*
 * Gives the polyline object its record, its property items, its anchors and its turned state; the
 * outline arithmetic is left to the LarkPoly functions. Reading decides by the section tag: a
 * current record goes straight to the base, an older one is handed back to the base with the
 * anchor list hidden. Points are kept relative to the rotation centre, so whatever changes the
 * rectangle or the angle has to rescale or rebase them, and a new point list has to be followed by
 * a recalculation of the rectangle.
 */
#include "forms/kinds/shapes/larkpolyline.h"

#include "forms/framework/larkconnection.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/shapes/larkpolypoints.h"
#include "script/slarchive.h"

#include <utility>

const LarkFormClass CPolyLineOb::kClass = {"CPolyLineOb", 0, &CBasePolyOb::kClass, &CPolyLineOb::CreateObject};

CLarkVBPSOb* CPolyLineOb::CreateObject() { return new CPolyLineOb; }

void CPolyLineOb::Serialize(CSLArchiveWriter& archive) {
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  CBasePolyOb::Serialize(archive);
}

void CPolyLineOb::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  if (!tag.ReadTag() || tag.GetVersion() == kVersion) {
    CBasePolyOb::Serialize(archive);
    return;
  }
  if (tag.GetVersion() > kVersion) throw new LarkKindRecordFailure(kClass.name, tag.GetVersion(), kVersion);
  // Old files start with the base record, whose own tag this was.
  tag.UnreadTag();
  // Set only while the base record is read, so that GetAnchorSet answers null during that time.
  // The destructor clears the flag even when the read throws, and the object does not lose its
  // anchors for good.
  struct OldRecord {
    bool& flag;
    explicit OldRecord(bool& f) : flag(f) { flag = true; }
    ~OldRecord() { flag = false; }
  } oldRecord(m_bReadingOldRecord);
  CBasePolyOb::Serialize(archive);
}

void CPolyLineOb::SerializeLegacyAnchors(CSLArchiveWriter& archive) { archive.WriteUInt32(kPointsMarker); }

void CPolyLineOb::SerializeLegacyAnchors(CSLArchiveReader& archive) {
  // Any other value was the first four bytes of the old record. The rest has to be read, though it
  // is dropped, because the archive would otherwise stand in the middle of it for the next reader.
  if (archive.ReadUInt32() == kPointsMarker) return;
  // The rest of an old connection record, which nothing uses any more.
  archive.ReadUInt8();
  const PVUInt16 entries = archive.ReadUInt16();
  for (PVUInt16 i = 0; i < entries; ++i) {
    archive.ReadUInt16();
    archive.ReadString8();
  }
}

void CPolyLineOb::Update(bool recalc, int hint) {
  // Turned points still waiting in m_rotPoints keep the outline from being stretched here.
  if (IsNotRotated() && m_rotPoints.empty()) ScalePointsToRect();
  CBasePolyOb::Update(recalc, hint);
}

void CPolyLineOb::Refresh(bool recalc) {
  ScalePointsToRect();
  Update(recalc, 0);
}

std::unique_ptr<CPropOb> CPolyLineOb::CreatePropItem(PVUInt32 id, bool fill) {
  // A closed outline has no ends for an arrowhead to sit on, so these two items are withheld.
  if ((id == kPropArrowhead || id == kPropArrowheadHeight) && IsClosed()) return nullptr;
  if (id == kPropAnchors) return std::make_unique<CPropAnchor>(id, &m_anchors.m_anchors);
  return CBasePolyOb::CreatePropItem(id, fill);
}

void CPolyLineOb::BuildPropList(CPropList& list, bool fill) {
  CBasePolyOb::BuildPropList(list, fill);
  LarkListAppendIfAny(list, CreatePropItem(kPropAnchors, fill));
}

void CPolyLineOb::CopyFrom(const CLarkBaseOb& base) {
  CBasePolyOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const CPolyLineOb*>(&base); other && other != this) m_anchors = other->m_anchors;
}

int CPolyLineOb::HitTest(LarkPoint point) {
  const int hit = CBasePolyOb::HitTest(point);
  if (hit != kLarkHitMiddle || IsRotated()) return hit;
  return HitTestShape(point, kLarkHitMiddle);
}

void CPolyLineOb::ApplyDefaults() {
  if (m_points.empty()) {
    SetRect({50, 50, 100, 100});
    // The last point repeats the first, which is what makes the outline count as closed.
    m_points = {{-24, -24}, {25, -24}, {-24, 25}, {-24, -24}};
  }
  m_anchors.m_anchors = {};
  CLarkDrawOb::ApplyDefaults();
}

bool CPolyLineOb::SetPointList(const std::vector<CLarkOb*>& lines) {
  std::vector<LarkJoinLine> ends;
  for (CLarkOb* line : lines) {
    const CLarkConnection* connection = line ? line->GetConnection() : nullptr;
    if (!connection) return false;
    // The line's own direction inverted: (X1, Y1) comes first.
    LarkJoinLine end;
    int startPos = -1, endPos = -1;
    connection->GetEndPoints(end.start, end.end, !connection->m_bReversed, startPos, endPos);
    ends.push_back(end);
  }
  std::vector<LarkPoint> points;
  // Joined into a separate list first, so a chain that breaks leaves the present points as they
  // were.
  if (!LarkPolyJoinLines(ends, points)) return false;
  m_points = std::move(points);
  RecalcRectFromPoints(false);
  return true;
}

LarkPoint CPolyLineOb::GetRotatedPoint(std::size_t index) const {
  return IsRotated() && index < m_rotPoints.size() ? m_rotPoints[index] : LarkPoint{};
}

double CPolyLineOb::BakeRotation(const LarkRect& rect) {
  CLarkObGeometry& geometry = EnsureGeometry();
  // A different count means the turned points belong to an earlier outline, so they are worked out
  // afresh before they are baked in.
  if (IsRotated() && m_rotPoints.size() != m_points.size()) UpdateRotatedPoints();
  std::vector<LarkPoint> turned = IsRotated() ? std::exchange(m_rotPoints, {}) : std::vector<LarkPoint>{};
  geometry.m_dAngle = 0.0;
  m_rotPoints.clear();
  geometry.m_rcFrame = rect;
  // An object that was not turned brings an empty list here and keeps its points.
  if (turned.size() == m_points.size()) {
    // Relative to the centre the points are read back from, so that none moves.
    const LarkPoint centre = geometry.GetRotationCenter();
    for (std::size_t i = 0; i < turned.size(); ++i) m_points[i] = {turned[i].x - centre.x, turned[i].y - centre.y};
  }
  return 0.0;
}
