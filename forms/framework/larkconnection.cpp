/*
 * Keeps the two ends of a connector tied to anchors on other objects, and the line's direction in
 * step with its owner's rectangle. End coordinates are not stored: GetEndPoints derives them from
 * that rectangle, m_nOrientation and m_bReversed, and SetFromEndPoints turns moved points back
 * into a rectangle. Reconnect makes that round trip with AttachEnd in between, OnAnchorMoved with
 * points taken from the moved anchors. Links are held by object name and anchor id, so the object
 * is looked up through the view when needed, and AttachEnd and DetachEnd adjust the anchors'
 * counts.
 */
#include "forms/framework/larkconnection.h"

#include "base/core/pviofailure.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkob.h"
#include "forms/framework/larktext.h"
#include "forms/framework/larkview.h"
#include "script/slarchive.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void CLarkConnection::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt32(PVUInt32(m_nOrientation));
  archive.WriteUInt8(m_bReversed ? 1 : 0);
  const bool attached = HasStart() || HasEnd();
  archive.WriteUInt16(attached ? 2 : 0);
  if (!attached) return;
  for (const CLarkConnectionEnd& end : m_ends) {
    // A free end's id of -1 is written as 0xFFFF and becomes -1 again through the PVInt16 cast on
    // reading, so one free end beside an attached one survives.
    archive.WriteUInt16(PVUInt16(end.anchorID));
    archive.WriteString8(end.objectName);
  }
}

void CLarkConnection::Serialize(CSLArchiveReader& archive) {
  m_nOrientation = PVInt32(archive.ReadUInt32());
  m_bReversed = archive.ReadUInt8() != 0;
  const PVUInt16 count = archive.ReadUInt16();
  // The record holds both ends or none.
  if (count != 0 && count != 2) archive.Throw(PVIOFailure::kDamagedData);
  // Both ends are freed first, because a count of 0 skips the loop below and would leave the old
  // links in place.
  for (CLarkConnectionEnd& end : m_ends) end.Free();
  for (PVUInt16 i = 0; i < count; ++i) {
    m_ends[i].anchorID = PVInt16(archive.ReadUInt16());
    m_ends[i].objectName = archive.ReadString8();
  }
}

void CLarkConnection::Copy(const CLarkConnection& other) {
  m_ends[0] = other.m_ends[0];
  m_ends[1] = other.m_ends[1];
  m_nOrientation = other.m_nOrientation;
  m_bReversed = other.m_bReversed;
}

LarkRect CLarkConnection::OwnerBox() const {
  return m_pOwner && m_pOwner->GetGeometry() ? m_pOwner->GetGeometry()->m_rect : LarkRect{};
}

// Reads the signs of width and height before Normalize removes them. For example, a reversed
// kDiagonalDown with w = 100 and h = -50 starts at (right, bottom). The toggle clears m_bReversed
// and one flip gives kDiagonalUp, whose start is (right, top): the same point once the box is
// normalised.
void CLarkConnection::UpdateOrientation(bool apply) {
  if (!m_pOwner) return;
  m_pOwner->EnsureGeometry();
  CLarkObGeometry& geometry = *m_pOwner->GetGeometry();
  geometry.m_nMinWidth = geometry.m_nMinHeight = 1;
  LarkRect box = geometry.m_rect;
  const PVInt32 w = box.right - box.left;
  const PVInt32 h = box.bottom - box.top;
  const bool flatH = std::abs(h) <= 1;
  const bool flatW = std::abs(w) <= 1;
  // A negative route, such as the -1 set by OnAnchorMoved, counts as even.
  const bool odd = geometry.m_nRoute >= 0 && geometry.m_nRoute % 2 == 1;
  const PVInt32 o = m_nOrientation;
  const bool toggle = (!flatH && o != kHorizontal && h < 0) ||
                      (!flatH && o == kHorizontal && ((odd && h > 0) || (!odd && h < 0))) ||
                      (flatH && ((o == kHorizontal && w < 0) || (o == kDiagonalDown && w < 0) ||
                                 (o == kDiagonalUp && w > 0)));
  if (toggle) m_bReversed = !m_bReversed;
  if (flatH || flatW) {
    box.Normalize();
    // Tested before flatW, so a box flat in both directions becomes horizontal.
    if (flatH) {
      m_nOrientation = kHorizontal;
      box.bottom = box.top + 1;
    } else {
      m_nOrientation = kVertical;
      box.right = box.left + 1;
    }
  } else {
    if (o == kHorizontal || o == kVertical) {
      // Together with the flips below, the outcome depends on the route alone: odd ends as
      // kDiagonalDown, otherwise kDiagonalUp. With w = 100, h = -40 and an even route the area is
      // negative, which picks kDiagonalDown, and the single flip makes it kDiagonalUp. The product
      // is formed in long long because two 32-bit sides could overflow.
      const long long area = (long long)w * h;
      m_nOrientation = (area > 0 && !odd) || (area <= 0 && odd) ? kDiagonalUp : kDiagonalDown;
    }
    // Normalising the box swaps the line's ends across each negative side.
    if (m_nOrientation == kDiagonalDown || m_nOrientation == kDiagonalUp) {
      const auto flip = [this] { m_nOrientation = m_nOrientation == kDiagonalDown ? kDiagonalUp : kDiagonalDown; };
      if (w < 0) flip();
      if (h < 0) flip();
    }
    box.Normalize();
  }
  if (apply) m_pOwner->SetRect(box);
}

// Positions 0 to 3 are the corners clockwise from top-left; 4 to 7 are the middles of the top,
// right, bottom and left sides. An unlisted orientation leaves the outputs as passed in, so
// callers preset the positions to -1.
void CLarkConnection::GetEndPoints(LarkPoint& start, LarkPoint& end, bool reversed, int& startPos, int& endPos) const {
  const LarkRect r = OwnerBox();
  const PVInt32 cx = (r.left + r.right) / 2;
  const PVInt32 cy = (r.top + r.bottom) / 2;
  switch (m_nOrientation) {
    case kDiagonalDown: start = {r.left, r.top}, startPos = 0, end = {r.right, r.bottom}, endPos = 2; break;
    case kDiagonalUp: start = {r.right, r.top}, startPos = 1, end = {r.left, r.bottom}, endPos = 3; break;
    case kHorizontal: start = {r.left, cy}, startPos = 7, end = {r.right, cy}, endPos = 5; break;
    case kVertical: start = {cx, r.top}, startPos = 4, end = {cx, r.bottom}, endPos = 6; break;
    default: break;
  }
  if (reversed) {
    std::swap(start, end);
    std::swap(startPos, endPos);
  }
}

LarkPoint CLarkConnection::GetStartPoint() const {
  LarkPoint start, end;
  int startPos = -1, endPos = -1;
  GetEndPoints(start, end, m_bReversed, startPos, endPos);
  return start;
}

LarkPoint CLarkConnection::GetEndPoint() const {
  LarkPoint start, end;
  int startPos = -1, endPos = -1;
  GetEndPoints(start, end, m_bReversed, startPos, endPos);
  return end;
}

// Each point writes one horizontal and one vertical edge, so two opposite positions fill the whole
// box. The result may have a negative width or height, which records that the ends have crossed.
bool CLarkConnection::SetFromEndPoints(const LarkPoint points[2], const int positions[2]) {
  const LarkRect before = OwnerBox();
  LarkRect box = before;
  bool swapX = false, swapY = false;
  for (int i = 0; i < 2; ++i) {
    const LarkPoint p = points[i];
    switch (positions[i]) {
      case 0: box.left = p.x, box.top = p.y; break;
      case 1: box.right = p.x, box.top = p.y; break;
      case 2: box.right = p.x, box.bottom = p.y; break;
      case 3:
      case 7: box.left = p.x, box.bottom = p.y; break;
      case 4: box.right = p.x, box.top = p.y, swapX = true; break;
      case 5: box.right = p.x, box.top = p.y, swapY = true; break;
      case 6: box.left = p.x, box.bottom = p.y, swapX = true; break;
      default: break;
    }
  }
  if (swapX) std::swap(box.left, box.right);
  // Side middles are stored crosswise and put right here. A left end at (10, 20) sets left 10 and
  // bottom 20, a right end at (90, 35) sets right 90 and top 35; after the swap the box runs from
  // (10, 20) to (90, 35).
  if (swapY) std::swap(box.top, box.bottom);
  if (box == before || !m_pOwner) return false;
  m_pOwner->SetRect(box);
  return true;
}

// With keep false the old link is dropped first and a new one recorded and counted. With keep true
// only the point is snapped; the link and the counts stay as they are. The index must be 0 or 1,
// as it is used directly on m_ends.
bool CLarkConnection::AttachEnd(int which, LarkPoint& point, int& positionOut, const std::vector<CLarkOb*>& objects,
                                PVInt32 size, LarkRect* updateRect, bool keep) {
  positionOut = -1;
  if (!keep) DetachEnd(which);
  CLarkConnectionEnd& end = m_ends[which];
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  const PVInt32 zoomFactor = std::max<PVInt32>(2, view ? view->GetDesignSettings().zoom / 100 : 1);
  const PVInt32 half = size / 2 + 1;
  for (CLarkOb* object : objects) {
    CLarkAnchorRef* anchors = object == m_pOwner ? nullptr : object->GetAnchorSet();
    if (!anchors) continue;
    for (std::size_t i = 0; i < anchors->GetCount(); ++i) {
      CLarkAnchor& anchor = anchors->m_anchors.m_entries[i];
      LarkPoint at;
      PVInt32 index = PVInt32(i), colour = -1;
      // Called with true and the loop index here, but with false and an anchor id in
      // OnAnchorMoved.
      anchors->CalcPoint(at, index, colour, true);
      const LarkRect square{at.x - half, at.y - half, at.x + half, at.y + half};
      if (!square.Contains(point)) continue;
      // An end being kept is already in its anchor's count, so a full anchor must still accept it.
      const bool alreadyHere =
          keep && LarkEqualNoCase(end.objectName, object->m_strName) && end.anchorID == anchor.id;
      if ((!anchors->IsAnchorFull(anchor, which) && !VetoAttach(which, *object, anchor.id)) || alreadyHere) {
        if (!keep) {
          end.anchorID = anchor.id;
          end.objectName = object->m_strName;
          ++anchor.CountOf(which);
        } else if (updateRect) {
          LarkMoveRectEdge(*updateRect, point.x, point.y, at.x, at.y);
        }
        point = at;
        positionOut = anchor.position;
        return true;
      }
      // Out of the square of an anchor it may not take, to the nearest corner.
      const LarkPoint pushed{point.x - square.left < square.right - point.x ? square.left - 1 : square.right,
                             point.y - square.top < square.bottom - point.y ? square.top - 1 : square.bottom};
      if (!keep && updateRect && (size * zoomFactor < updateRect->Width() || size * zoomFactor < updateRect->Height()))
        LarkMoveRectEdge(*updateRect, point.x, point.y, pushed.x, pushed.y);
      // The search goes on from the pushed point, so the caller's point can change even when false
      // is returned. With a square from 91 to 109, an x of 95 is nearer the left edge and becomes
      // 90.
      point = pushed;
    }
  }
  return false;
}

bool CLarkConnection::DetachEnd(int which) {
  const int index = which & 1;
  CLarkConnectionEnd& end = m_ends[index];
  if (end.IsFree()) return false;
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  CLarkOb* object = view ? view->FindObject(end.objectName) : nullptr;
  if (CLarkAnchorRef* anchors = object ? object->GetAnchorSet() : nullptr)
    if (CLarkAnchor* anchor = anchors->FindAnchor(end.anchorID)) {
      PVInt32& count = anchor->CountOf(index);
      if (count > 0) --count;
    }
  // Freed even when the object or anchor can't be found, and before the notice, so the view sees
  // the end as already free.
  end.Free();
  if ((which & kNotify) && object) view->ConnectorDetached(*m_pOwner, index, *object);
  return true;
}

bool CLarkConnection::Reconnect(bool keep) {
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  if (!view || view->GetDesignSettings().batch) return false;
  if (keep && m_pOwner->IsGrouped()) return false;
  if (!keep && !m_pOwner->CanReconnect()) return false;
  LarkPoint points[2];
  int positions[2] = {-1, -1};
  GetEndPoints(points[0], points[1], m_bReversed, positions[0], positions[1]);
  // AttachEnd sends no notices itself, so the old links are saved and compared afterwards. An end
  // that returns to the same anchor causes none.
  const CLarkConnectionEnd before[2] = {m_ends[0], m_ends[1]};
  std::vector<CLarkOb*> objects;
  for (std::size_t i = 0; i < view->GetObjectCount(); ++i) objects.push_back(view->GetObjectAt(i));
  int snapped[2] = {-1, -1};
  // The end goes before the start and so has first claim on an anchor with room for one more.
  const bool endAttached = AttachEnd(1, points[1], snapped[1], objects, kCatchSize, nullptr, keep);
  const bool startAttached = AttachEnd(0, points[0], snapped[0], objects, kCatchSize, nullptr, keep);
  if (endAttached || startAttached) SetFromEndPoints(points, positions);
  for (int end = 0; end < 2; ++end) {
    if (before[end] == m_ends[end]) continue;
    if (!before[end].IsFree())
      if (CLarkOb* old = view->FindObject(before[end].objectName)) view->ConnectorDetached(*m_pOwner, end, *old);
    if (!m_ends[end].IsFree())
      if (CLarkOb* now = view->FindObject(m_ends[end].objectName)) view->ConnectorAttached(*m_pOwner, end, *now);
  }
  return endAttached || startAttached;
}

bool CLarkConnection::OnAnchorMoved(std::string_view name, const CLarkAnchorRef& anchors) {
  LarkPoint points[2];
  int positions[2] = {-1, -1};
  GetEndPoints(points[0], points[1], m_bReversed, positions[0], positions[1]);
  bool moved = false;
  for (int end = 0; end < 2; ++end) {
    const CLarkConnectionEnd& link = m_ends[end];
    if (link.anchorID == -1 || !LarkEqualNoCase(link.objectName, name)) continue;
    PVInt32 id = link.anchorID, colour = -1;
    // CalcPoint stands left of the || so that it also runs for the second end when both are
    // attached to the same object.
    moved = anchors.CalcPoint(points[end], id, colour, false) || moved;
  }
  if (!moved || !m_pOwner) return moved;
  SetFromEndPoints(points, positions);
  m_pOwner->GetGeometry()->m_nRoute = -1;
  m_pOwner->Update(true, 0);
  return true;
}

// Unlike DetachEnd, this sends the view no notice.
void CLarkConnection::DetachObject(const std::string* name) {
  for (CLarkConnectionEnd& end : m_ends)
    if (!name || LarkEqualNoCase(end.objectName, *name)) end.Free();
}

// anchorID is filled in even when the result is null.
CLarkOb* CLarkConnection::GetEndObjectOf(int end, PVInt32& anchorID) const {
  anchorID = m_ends[end].anchorID;
  ILarkView* view = m_pOwner ? m_pOwner->GetView() : nullptr;
  return m_ends[end].IsFree() || !view ? nullptr : view->FindObject(m_ends[end].objectName);
}

// Gives -1 when the end is free, or its object or anchor can't be found.
int CLarkConnection::AnchorPositionOf(int end) const {
  PVInt32 anchorID = -1;
  CLarkOb* object = GetEndObjectOf(end, anchorID);
  CLarkAnchorRef* anchors = object ? object->GetAnchorSet() : nullptr;
  const CLarkAnchor* anchor = anchors ? anchors->FindAnchor(anchorID) : nullptr;
  return anchor ? anchor->position : -1;
}
