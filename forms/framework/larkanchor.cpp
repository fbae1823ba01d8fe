#include "forms/framework/larkanchor.h"

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"

#include <algorithm>

namespace {

constexpr LarkColor kMarkerBlue = LarkRGB(0, 0, 255);

PVInt32 readInt16(CSLArchiveReader& archive) { return PVInt16(archive.ReadUInt16()); }

// The offset along one side: units, or per cent of the side rounded as the markers always were.
PVInt32 offsetAlong(PVInt32 offset, bool absolute, PVInt32 side) {
  return absolute ? offset : (side * offset + 49) / 100;
}

}  // namespace

void CLarkAnchor::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag(archive, "CLarkAnchor", 2).WriteTag();
  archive.WriteUInt16(PVUInt16(position));
  archive.WriteUInt32(PVUInt32(dx));
  archive.WriteUInt32(PVUInt32(dy));
  archive.WriteUInt32(absolute ? 1 : 0);
  archive.WriteUInt16(PVUInt16(id));
  for (PVInt32 value : {starts, maxStarts, ends, maxEnds, weight}) archive.WriteUInt16(PVUInt16(value));
  archive.WriteUInt32(PVUInt32(colour));
  archive.WriteUInt32(hasColour ? 1 : 0);
  archive.WriteUInt8(name.empty() ? 0 : 1);
  if (!name.empty()) archive.WriteString8(name);
}

void CLarkAnchor::Serialize(CSLArchiveReader& archive) {
  CLarkSectionTag tag(archive, "CLarkAnchor", 2);
  const bool tagged = tag.ReadTag();
  position = readInt16(archive);
  dx = PVInt32(archive.ReadUInt32());
  dy = PVInt32(archive.ReadUInt32());
  absolute = archive.ReadUInt32() != 0;
  id = readInt16(archive);
  if (!tagged) return;
  starts = readInt16(archive);
  maxStarts = readInt16(archive);
  ends = readInt16(archive);
  maxEnds = readInt16(archive);
  weight = readInt16(archive);
  if (tag.GetVersion() >= 1) {
    colour = PVInt32(archive.ReadUInt32());
    hasColour = archive.ReadUInt32() != 0;
  }
  if (tag.GetVersion() >= 2 && archive.ReadUInt8()) name = archive.ReadString8();
}

bool CLarkAnchor::IsEqual(const CLarkAnchor& o) const {
  return position == o.position && dx == o.dx && dy == o.dy && absolute == o.absolute && starts == o.starts &&
         ends == o.ends && maxStarts == o.maxStarts && maxEnds == o.maxEnds && weight == o.weight &&
         colour == o.colour && hasColour == o.hasColour && name == o.name;
}

void CAnchorFmt::Serialize(CSLArchiveWriter& archive) const {
  CLarkSectionTag(archive, kClassName, 0).WriteTag();
  archive.WriteUInt16(PVUInt16(m_nNextID));
  archive.WriteUInt16(PVUInt16(m_nMaximum));
  CLarkSectionTag(archive, kListClassName, 0).WriteTag();
  SerializeEntries(archive);
}

void CAnchorFmt::Serialize(CSLArchiveReader& archive) {
  RemoveAll();
  CLarkSectionTag tag(archive, kClassName, 0);
  const bool tagged = tag.ReadTag();
  m_nNextID = readInt16(archive);
  if (tagged) m_nMaximum = readInt16(archive);
  CLarkSectionTag(archive, kListClassName, 0).ReadTag();
  SerializeEntries(archive);
}

std::size_t CAnchorFmt::GetCountingCount() const {
  return m_nMaximum > 0 ? std::min(m_entries.size(), std::size_t(m_nMaximum)) : m_entries.size();
}

ILarkView* CLarkAnchorRef::GetView() const { return m_pOwner ? m_pOwner->GetView() : m_pGroupView; }

bool CLarkAnchorRef::IsAnchorFull(const CLarkAnchor& anchor, int endKind) const {
  const PVInt32 limit = anchor.LimitOf(endKind);
  return limit != CLarkAnchor::kNoLimit && (endKind == 0 ? anchor.starts : anchor.ends) >= limit;
}

bool CLarkAnchorRef::CalcPoint(LarkPoint& point, PVInt32& anchor, PVInt32& colour, bool byIndex) const {
  LarkRect box = m_pOwner ? m_pOwner->GetDrawRect(nullptr) : (m_pBox ? *m_pBox : LarkRect{});
  double angle = m_pOwner && m_pOwner->IsRotated() ? m_pOwner->GetGeometry()->m_dAngle : 0.0;
  LarkPoint center;
  if (angle != 0.0) {
    if (!m_pOwner->m_points.empty() && m_pOwner->IsNotRotatedAsBox()) {
      angle = 0.0;
    } else {
      box = m_pOwner->GetGeometry()->m_rcFrame;
      center = m_pOwner->GetGeometry()->GetRotationCenter();
    }
  }
  const CLarkAnchor* entry = nullptr;
  if (byIndex) {
    if (anchor >= 0 && std::size_t(anchor) < m_anchors.m_entries.size()) entry = &m_anchors.m_entries[anchor];
  } else {
    for (const CLarkAnchor& candidate : m_anchors.m_entries)
      if (candidate.id == anchor) entry = &candidate;
  }
  if (!entry) {
    anchor = -1;
    return false;
  }
  LarkPoint at = LarkRectPoint(box, entry->position);
  at.x += offsetAlong(entry->dx, entry->absolute, box.right - box.left);
  at.y += offsetAlong(entry->dy, entry->absolute, box.bottom - box.top);
  colour = entry->hasColour ? entry->colour : -1;
  if (angle != 0.0) LarkRotatePoints(&at, &at, 1, angle, center.x, center.y);
  const bool moved = at != point;
  point = at;
  return moved;
}

CLarkAnchor* CLarkAnchorRef::FindAnchor(PVInt32 id) {
  for (CLarkAnchor& anchor : m_anchors.m_entries)
    if (anchor.id == id) return &anchor;
  return nullptr;
}

bool CLarkAnchorRef::DeleteAnchor(PVInt32 id) {
  auto& entries = m_anchors.m_entries;
  const auto found = std::find_if(entries.begin(), entries.end(), [id](const CLarkAnchor& a) { return a.id == id; });
  if (found == entries.end() || found->starts || found->ends) return false;
  entries.erase(found);
  return true;
}

bool CLarkAnchorRef::HasConnections() const {
  return std::any_of(m_anchors.m_entries.begin(), m_anchors.m_entries.end(),
                     [](const CLarkAnchor& a) { return a.starts || a.ends; });
}

void CLarkAnchorRef::SetStandardAnchors(PVUInt32 mask) {
  m_anchors.RemoveAll();
  for (int position = 0; position <= 8; ++position) {
    if (!(mask & (1u << position))) continue;
    CLarkAnchor anchor = m_anchors.NewEntry();
    anchor.position = position;
    anchor.id = m_anchors.m_nNextID++;
    m_anchors.m_entries.push_back(anchor);
  }
}

LarkSize CLarkAnchorRef::GetAnchorMargin() const {
  PVInt32 reachX = 0, reachY = 0;
  for (std::size_t i = 0; i < GetCount(); ++i) {
    const CLarkAnchor& a = m_anchors.m_entries[i];
    if (a.position == 7 && a.dx < 0) reachX = std::max(reachX, -a.dx);
    if ((a.position == 2 || a.position == 5) && a.dx > 0) reachX = std::max(reachX, a.dx);
    if (a.position == 4 && a.dy < 0) reachY = std::max(reachY, -a.dy);
    if (a.position == 6 && a.dy > 0) reachY = std::max(reachY, a.dy);
  }
  return {10 + reachX, 10 + reachY};
}

void CLarkAnchorRef::DrawAnchors(ILarkDC& dc, bool show) {
  ILarkView* view = GetView();
  if (!show || !view || !view->IsDesignMode() || dc.IsPrinting()) return;
  LarkDeviceUnits deviceUnits(dc);
  for (std::size_t i = 0; i < GetCount(); ++i) {
    LarkPoint point;
    PVInt32 index = PVInt32(i), colour = -1;
    CalcPoint(point, index, colour, true);
    DrawMarker(dc, point, colour);
  }
}

void CLarkAnchorRef::DrawMarker(ILarkDC& dc, LarkPoint point, PVInt32 colour) const {
  const LarkRect device = GetView()->LogicalToDevice({point.x - 2, point.y - 2, point.x + 3, point.y + 3});
  const LarkColor ink = colour == -1 ? kMarkerBlue : colour;
  dc.FillRect(device, dc.GetSysColor(LarkSysColor::Window));
  dc.FrameRect(device, ink);
  dc.SetPen({LarkPenStyle::Solid, 1, ink});
  const LarkPoint middle{(device.left + device.right) / 2, (device.top + device.bottom) / 2};
  dc.MoveTo({device.left, middle.y});
  dc.LineTo({device.right, middle.y});
  dc.MoveTo({middle.x, device.top});
  dc.LineTo({middle.x, device.bottom});
}

bool CLarkAnchorRef::UpdateConnectors(const std::vector<CLarkOb*>* objects) {
  if (!m_pOwner || !HasConnections()) return false;
  std::vector<CLarkOb*> all;
  if (!objects) {
    if (ILarkView* view = GetView())
      for (std::size_t i = 0; i < view->GetObjectCount(); ++i) all.push_back(view->GetObjectAt(i));
    objects = &all;
  }
  bool moved = false;
  for (CLarkOb* object : *objects)
    if (CLarkConnection* connection = object->GetConnection())
      moved = connection->OnAnchorMoved(m_pOwner->m_strName, *this) || moved;
  return moved;
}

void CLarkAnchorRef::DetachConnectors() {
  ILarkView* view = GetView();
  if (!m_pOwner || !view) return;
  for (std::size_t i = 0; i < view->GetObjectCount(); ++i) {
    CLarkOb* connector = view->GetObjectAt(i);
    CLarkConnection* connection = connector->GetConnection();
    if (!connection) continue;
    bool freed = false;
    for (int end = 0; end < 2; ++end) {
      if (connection->m_ends[end].IsFree() || !LarkEqualNoCase(connection->m_ends[end].objectName, m_pOwner->m_strName))
        continue;
      connection->m_ends[end].Free();
      view->ConnectorDetached(*connector, end, *m_pOwner);
      freed = true;
    }
    if (freed) connector->Update(true, 0);
  }
}
