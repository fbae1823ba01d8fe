/*
 * Keeps an arc, wedge or chord as a centre, two radii and two angles in degrees, and derives the
 * object's rectangle from them. ArcRect works out the box the curve needs and records it in
 * m_rcArc. RecalcBounds compares that box with the present frame to see whether the object was
 * moved, stretched or flipped, adapts the centre, radii and angles, and calls ArcRect again.
 * Outline gives the points for measuring and hit testing, while an upright arc is drawn straight
 * from the stored values.
 */
#include "forms/kinds/shapes/larkarc.h"

#include "base/core/pviofailure.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/larkview.h"
#include "forms/kinds/larkkindrecord.h"
#include "forms/kinds/shapes/larkcircle.h"
#include "forms/kinds/shapes/larkshapegeometry.h"
#include "script/slarchive.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace {

LarkRect normalisedBox(LarkRect rect) {
  rect.Normalize();
  return rect;
}

// The whole degrees of an angle, counted counter-clockwise on the screen from 0 to 360.
int counterClockwiseDegrees(double angle) {
  // The stored angles run clockwise on the screen, so the top, -90, gives 90 and the bottom, 90,
  // gives 270.
  const int whole = int(std::floor(angle + 0.5));
  return whole > 0 ? 360 - whole : -whole;
}

// The mirror image left to right, kept between -180 and 180: 30 gives 150, -30 gives -150 and 0
// gives 180.
double mirroredAcross(double angle) { return angle >= 0 ? 180 - angle : -180 - angle; }

PVInt32 squaredDistance(LarkPoint a, LarkPoint b) {
  const PVInt64 dx = PVInt64(a.x) - b.x;
  const PVInt64 dy = PVInt64(a.y) - b.y;
  // Capped instead of cut to 32 bits, since a wrapped distance could turn negative and pass for
  // the nearest.
  return PVInt32(std::min<PVInt64>(dx * dx + dy * dy, std::numeric_limits<PVInt32>::max()));
}

std::size_t nearestIndex(const std::vector<LarkPoint>& table, LarkPoint point) {
  // The first of several equally near points wins. An empty table also gives 0, so the caller must
  // bring a filled one.
  std::size_t best = 0;
  for (std::size_t i = 1; i < table.size(); ++i)
    if (squaredDistance(table[i], point) < squaredDistance(table[best], point)) best = i;
  return best;
}

// A radius or the centre's offset from the arc's corner. A form's coordinates
// are 16-bit; a value far past them is a damaged record, refused before the
// ellipse's arithmetic could leave 32 bits.
PVInt32 readReach(CSLArchiveReader& archive) {
  constexpr PVInt32 kMaxReach = 1 << 24;
  // The value is signed but stored unsigned, so it is cast back before both limits are tested.
  const PVInt32 value = PVInt32(archive.ReadUInt32());
  if (value > kMaxReach || value < -kMaxReach) archive.Throw(PVIOFailure::kDamagedData);
  return value;
}

}  // namespace

const LarkFormClass CArcOb::kClass = {"CArcOb", 0, &CLarkDrawOb::kClass, &CArcOb::CreateObject};

CLarkVBPSOb* CArcOb::CreateObject() { return new CArcOb; }

void CArcOb::Serialize(CSLArchiveWriter& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag(archive, kClass.name, kVersion).WriteTag();
  archive.WriteUInt32(PVUInt32(m_clrBack));
  archive.WriteUInt32(PVUInt32(m_clrFore));
  archive.WriteUInt32(PVUInt32(m_nPenWidth));
  archive.WriteUInt32(PVUInt32(m_nPenStyle));
  archive.WriteUInt8(PVUInt8(m_nWedge));
  archive.WriteDouble(m_dStartAngle);
  archive.WriteDouble(m_dEndAngle);
  archive.WriteUInt32(PVUInt32(m_nRx));
  archive.WriteUInt32(PVUInt32(m_nRy));
  // The centre is stored relative to the arc's box, and the reader adds it to the corner of the
  // box it has found.
  archive.WriteUInt32(PVUInt32(m_ptCentre.x - m_rcArc.left));
  archive.WriteUInt32(PVUInt32(m_ptCentre.y - m_rcArc.top));
}

void CArcOb::Serialize(CSLArchiveReader& archive) {
  CLarkDrawOb::Serialize(archive);
  CLarkSectionTag tag(archive, kClass.name, kVersion);
  tag.ReadTag();
  const int version = tag.GetVersion();
  if (version > kVersion) throw new LarkKindRecordFailure(kClass.name, version, kVersion);
  CLarkObGeometry& geometry = EnsureGeometry();
  // Set before the rest is read, because the centre comes as an offset from this box. A turned
  // object takes its frame instead of its rectangle.
  m_rcArc = geometry.m_dAngle != 0.0 ? geometry.m_rcFrame : geometry.m_rect;
  m_clrBack = PVInt32(archive.ReadUInt32());
  m_clrFore = PVInt32(archive.ReadUInt32());
  m_nPenWidth = PVInt32(archive.ReadUInt32());
  m_nPenStyle = PVInt32(archive.ReadUInt32());
  // Records before version 1 hold a quarter code in place of angles, radii and centre, and
  // ApplyQuarter derives these from the frame.
  if (version < 1) {
    ApplyQuarter(archive.ReadUInt16());
  } else {
    m_nWedge = archive.ReadUInt8();
    m_dStartAngle = archive.ReadDouble();
    m_dEndAngle = archive.ReadDouble();
    // Converting NaN or infinity to whole degrees is undefined in C++, so the angles of quarter 0
    // step in.
    if (!std::isfinite(m_dStartAngle)) m_dStartAngle = 0;
    if (!std::isfinite(m_dEndAngle)) m_dEndAngle = -90;
    m_nRx = readReach(archive);
    m_nRy = readReach(archive);
    m_ptCentre.x = m_rcArc.left + readReach(archive);
    m_ptCentre.y = m_rcArc.top + readReach(archive);
    TakeRect(ArcRect());
  }
  // Taken after ArcRect has normalised the angles; otherwise the next RecalcBounds would see a
  // change where there was none.
  m_dPrevStart = m_dStartAngle;
  m_dPrevEnd = m_dEndAngle;
  m_nPrevWedge = m_nWedge;
  m_bInitialised = true;
}

void CArcOb::TakeRect(const LarkRect& rect) {
  SetRect(rect);
  SetFrameRect(rect);
  // The points are relative to the frame's centre and go stale with it; HitTest builds them again
  // when it finds none.
  m_points.clear();
}

void CArcOb::ApplyQuarter(int code) {
  const LarkRect frame = normalisedBox(EnsureGeometry().m_rcFrame);
  m_nWedge = 0;
  // The centre sits in one corner of the frame and the radii span it. In a frame of 0 to 40 both
  // ways, code 0 puts the centre at (0, 40) and the curve runs from (40, 40) up to (0, 0). An
  // unknown code keeps the angles and centre but still takes the radii.
  switch (code) {
    case 0: m_dStartAngle = 0, m_dEndAngle = -90, m_ptCentre = {frame.left, frame.bottom}; break;
    case 1: m_dStartAngle = -90, m_dEndAngle = 180, m_ptCentre = {frame.right, frame.bottom}; break;
    case 2: m_dStartAngle = 90, m_dEndAngle = 0, m_ptCentre = {frame.left, frame.top}; break;
    case 3: m_dStartAngle = 180, m_dEndAngle = 90, m_ptCentre = {frame.right, frame.top}; break;
    default: break;
  }
  m_nRx = frame.Width();
  m_nRy = frame.Height();
  TakeRect(ArcRect());
}

LarkRect CArcOb::EllipseRect() const {
  // A radius may be negative after Scale has mirrored the arc, so sizes are taken without the
  // sign.
  const PVInt32 a = std::abs(m_nRx);
  const PVInt32 b = std::abs(m_nRy);
  return {m_ptCentre.x - a, m_ptCentre.y - b, m_ptCentre.x + a, m_ptCentre.y + b};
}

std::vector<LarkPoint> CArcOb::Outline() const {
  const PVInt32 a = std::abs(m_nRx);
  const PVInt32 b = std::abs(m_nRy);
  const int from = counterClockwiseDegrees(m_dStartAngle);
  int to = counterClockwiseDegrees(m_dEndAngle);
  // Ends on the same whole degree mean the full ellipse, not an empty arc. An end below the start
  // passes through zero: 270 to 0 becomes 270 to 360.
  const bool whole = from == to;
  if (to < from) to += 360;
  std::vector<LarkPoint> points;
  if (a == 0 || b == 0) {
    points = LarkEllipseOutline(a, b);
  } else if (a == b) {
    constexpr double kRadians = std::numbers::pi / 180.0;
    const int count = whole ? 360 : to - from + 1;
    for (int i = 0; i < count; ++i) {
      const double angle = (whole ? from + i : from + double(i) * count / (count - 1)) * kRadians;
      // The screen's y grows downwards, hence the minus for a counter-clockwise angle.
      points.push_back({PVInt32(std::trunc(a * std::cos(angle))), -PVInt32(std::trunc(a * std::sin(angle)))});
    }
  } else {
    const std::vector<LarkPoint> table = LarkEllipseTable(a, b);
    if (whole) {
      points = table;
    } else {
      const std::size_t first = nearestIndex(table, LarkEllipsePointAt(a, b, m_dStartAngle));
      const std::size_t last = nearestIndex(table, LarkEllipsePointAt(a, b, m_dEndAngle));
      // Counts both ends and wraps past the table's end: from 350 to 10 gives 21 points. When both
      // ends fall on the same entry, it goes all the way round and back, 361 points.
      const std::size_t count = (last + 360 - first) % 360 + 1 + (first == last ? 360 : 0);
      for (std::size_t i = 0; i < count; ++i) points.push_back(table[(first + i) % 360]);
    }
  }
  if (m_nWedge != 0 && !points.empty()) {
    // Copied, because a reference to the first point would not survive the growth of the vector.
    // The centre and this point close the wedge.
    const LarkPoint start = points.front();
    points.push_back({0, 0});
    points.push_back(start);
  }
  return points;
}

void CArcOb::MakeRectPoints() {
  const CLarkObGeometry& geometry = EnsureGeometry();
  const LarkPoint frameCentre = geometry.m_rcFrame.Center();
  // Outline counts from the arc's centre but the hit test from the middle of the rectangle. For a
  // quarter centred at (0, 40) in a frame of 0 to 40, the shift is (-20, 20).
  const PVInt32 ox = m_ptCentre.x - frameCentre.x;
  const PVInt32 oy = m_ptCentre.y - frameCentre.y;
  m_points = Outline();
  for (LarkPoint& point : m_points) point = {point.x + ox, point.y + oy};
}

LarkRect CArcOb::ArcRect() {
  const PVInt32 a = std::abs(m_nRx);
  const PVInt32 b = std::abs(m_nRy);
  m_dStartAngle = LarkNormalizeAngle(m_dStartAngle);
  m_dEndAngle = LarkNormalizeAngle(m_dEndAngle);
  LarkRect box;
  // An end exactly on an axis touches the ellipse's edge there, so that side gets the full radius
  // without relying on rounded points.
  for (double angle : {m_dStartAngle, m_dEndAngle}) {
    if (angle == 0) box.right = a;
    if (angle == -90) box.top = -b;
    if (angle == 180) box.left = -a;
    if (angle == 90) box.bottom = b;
  }
  const std::vector<LarkPoint> outline = Outline();
  // With more than 20 points, five at each end are passed over, so a curve that crosses an axis by
  // a few points does not claim the whole side beyond it.
  const std::size_t skip = outline.size() > 20 ? 5 : 0;
  if (outline.size() > 2 * skip) {
    LarkRect shape{outline[skip].x, outline[skip].y, outline[skip].x, outline[skip].y};
    for (std::size_t i = skip; i < outline.size() - skip; ++i) {
      shape.left = std::min(shape.left, outline[i].x);
      shape.right = std::max(shape.right, outline[i].x);
      shape.top = std::min(shape.top, outline[i].y);
      shape.bottom = std::max(shape.bottom, outline[i].y);
    }
    // A side is either 0 or a full radius, so the box consists of whole quarters: with radii of
    // 40, an arc from 0 to -45 still gets 0 to 40 across and -40 to 0 down.
    box.left = std::min(box.left, shape.left < 0 ? -a : 0);
    box.right = std::max(box.right, shape.right > 0 ? a : 0);
    box.top = std::min(box.top, shape.top < 0 ? -b : 0);
    box.bottom = std::max(box.bottom, shape.bottom >= 2 ? b : 0);
  }
  // Keeps a box of 2 by 2 for an arc without extent, so that later scaling has a size to divide
  // by.
  if (box == LarkRect{}) box = {-1, -1, 1, 1};
  box.Offset(m_ptCentre.x, m_ptCentre.y);
  if (m_nWedge != 0) {
    box.left = std::min(box.left, m_ptCentre.x);
    box.right = std::max(box.right, m_ptCentre.x);
    box.top = std::min(box.top, m_ptCentre.y);
    box.bottom = std::max(box.bottom, m_ptCentre.y);
  }
  // This is the reference against which the next RecalcBounds measures a move or stretch.
  m_rcArc = box;
  return box;
}

void CArcOb::MirrorHorizontally() {
  m_dStartAngle = mirroredAcross(m_dStartAngle);
  m_dEndAngle = mirroredAcross(m_dEndAngle);
  // A mirror image runs the other way round, so the ends change places: 0 to -90 becomes -90 to
  // 180, the quarter on the other side.
  std::swap(m_dStartAngle, m_dEndAngle);
}

void CArcOb::MirrorVertically() {
  m_dStartAngle = -m_dStartAngle;
  m_dEndAngle = -m_dEndAngle;
  std::swap(m_dStartAngle, m_dEndAngle);
}

void CArcOb::Scale(double sx, double sy, const LarkRect& to) {
  const PVInt32 rx = PVInt32(std::floor(m_nRx * sx + 0.5));
  const PVInt32 ry = PVInt32(std::floor(m_nRy * sy + 0.5));
  // m_rcArc is still the old box here. A centre on one of its edges follows that edge when it
  // moves: if the left edge goes from 0 to -40, a centre at 0 goes to -40. If only the right edge
  // moves, the centre stays.
  const bool onLeft = m_ptCentre.x == m_rcArc.left;
  const bool fixedX = (onLeft && to.left != m_rcArc.left) || (m_ptCentre.x == m_rcArc.right && to.right != m_rcArc.right);
  if (sx < 0) {
    MirrorHorizontally();
    if (fixedX) m_ptCentre.x += (onLeft ? 1 : -1) * (std::abs(rx) + std::abs(m_nRx));
  } else if (fixedX) {
    m_ptCentre.x = onLeft ? to.left : to.right;
  }
  const bool onTop = m_ptCentre.y == m_rcArc.top;
  const bool fixedY = (onTop && to.top != m_rcArc.top) || (m_ptCentre.y == m_rcArc.bottom && to.bottom != m_rcArc.bottom);
  if (sy < 0) {
    MirrorVertically();
    if (fixedY) m_ptCentre.y += (onTop ? 1 : -1) * (std::abs(ry) + std::abs(m_nRy));
  } else if (fixedY) {
    m_ptCentre.y = onTop ? to.top : to.bottom;
  }
  // Assigned last, as the mirrored cases above need the old radius beside the new one. A radius
  // that rounds to 0 is dropped, so there is still something to scale next time.
  if (rx != 0) m_nRx = rx;
  if (ry != 0) m_nRy = ry;
}

void CArcOb::Refit(const LarkRect& to) {
  const LarkRect box = normalisedBox(to);
  if (box.Width() == 0 || box.Height() == 0) return;
  const bool flippedX = to.left > to.right;
  const bool flippedY = to.top > to.bottom;
  if (flippedX) MirrorHorizontally();
  if (flippedY) MirrorVertically();
  const PVInt32 w = box.Width();
  const PVInt32 h = box.Height();
  // A centre on a side edge means half an ellipse: the box's width is one radius and half its
  // height the other. A right half fitted to 0 to 60 by 0 to 100 gets radii of 60 and 50 and its
  // centre at (0, 50). A flip puts the centre on the opposite edge.
  if (m_ptCentre.x == m_rcArc.left || m_ptCentre.x == m_rcArc.right) {
    const bool left = m_ptCentre.x == m_rcArc.left;
    m_nRx = w, m_nRy = h / 2;
    m_ptCentre = {left != flippedX ? box.left : box.right, box.top + h / 2};
  } else if (m_ptCentre.y == m_rcArc.top || m_ptCentre.y == m_rcArc.bottom) {
    const bool top = m_ptCentre.y == m_rcArc.top;
    m_nRy = h, m_nRx = w / 2;
    m_ptCentre = {box.left + w / 2, top != flippedY ? box.top : box.bottom};
  } else {
    m_nRx = w / 2, m_nRy = h / 2;
    m_ptCentre = {box.left + w / 2, box.top + h / 2};
  }
}

LarkRect CArcOb::RecalcBounds() {
  CLarkObGeometry& geometry = EnsureGeometry();
  LarkRect drawn = geometry.m_rect;
  LarkRect& frame = geometry.m_rcFrame;
  // The frame follows the rectangle's middle, but not while m_rcSaved holds a rectangle.
  if (drawn != frame && m_rcSaved.IsEmpty()) {
    const LarkPoint from = frame.Center();
    const LarkPoint to = drawn.Center();
    frame.Offset(to.x - from.x, to.y - from.y);
  }
  const bool flippedX = drawn.left > drawn.right;
  const bool flippedY = drawn.top > drawn.bottom;
  drawn.Normalize();
  bool recompute = false;
  // The direction in which the first rectangle was drawn picks the quarter: drawn leftwards and
  // upwards, it gets the centre at its upper right corner and the angles 180 to 90.
  if (!m_bInitialised) {
    m_nRx = drawn.Width();
    m_nRy = drawn.Height();
    if (flippedX && flippedY)
      m_dStartAngle = 180, m_dEndAngle = 90, m_ptCentre = {drawn.right, drawn.top};
    else if (flippedX)
      m_dStartAngle = -90, m_dEndAngle = 180, m_ptCentre = {drawn.right, drawn.bottom};
    else if (flippedY)
      m_dStartAngle = 90, m_dEndAngle = 0, m_ptCentre = {drawn.left, drawn.top};
    else
      m_dStartAngle = 0, m_dEndAngle = -90, m_ptCentre = {drawn.left, drawn.bottom};
    m_dPrevStart = m_dStartAngle, m_dPrevEnd = m_dEndAngle;
    m_bInitialised = recompute = true;
  } else {
    // A box without width counts as unscaled, which avoids a division by zero. A frame turned
    // inside out gives a negative factor, which Scale takes as a mirroring.
    double sx = m_rcArc.Width() ? double(float(frame.Width()) / float(m_rcArc.Width())) : 1.0;
    double sy = m_rcArc.Height() ? double(float(frame.Height()) / float(m_rcArc.Height())) : 1.0;
    if (m_nWedge != m_nPrevWedge) {
      m_nPrevWedge = m_nWedge;
      // Switching the wedge must not pass for a stretch, so the size is left alone and only the
      // box is worked out anew.
      sx = sy = 1;
      recompute = true;
    }
    if (sx == 1 && sy == 1) {
      m_ptCentre.x += frame.left - m_rcArc.left;
      m_ptCentre.y += frame.top - m_rcArc.top;
    } else {
      // A box two radii wide may have the centre in its middle, where Scale would leave it behind;
      // Refit places it anew from the frame.
      const bool wholeWidth = m_rcArc.Width() == 2 * std::abs(m_nRx) && sx != 1;
      const bool wholeHeight = m_rcArc.Height() == 2 * std::abs(m_nRy) && sy != 1;
      if (wholeWidth || wholeHeight)
        Refit(frame);
      else
        Scale(sx, sy, frame);
      recompute = true;
    }
  }
  frame.Normalize();
  if (flippedX || flippedY) m_points.clear();
  const LarkRect arc = ArcRect();
  // Angles changed since the last call, by a property item for instance, show up here and call for
  // a new rectangle.
  if (m_dStartAngle != m_dPrevStart || m_dEndAngle != m_dPrevEnd) {
    m_dPrevStart = m_dStartAngle, m_dPrevEnd = m_dEndAngle;
    recompute = true;
  }
  if (recompute) TakeRect(arc);
  return CLarkDrawOb::RecalcBounds();
}

void CArcOb::Update(bool recalc, int hint) {
  m_dStartAngle = LarkNormalizeAngle(m_dStartAngle);
  m_dEndAngle = LarkNormalizeAngle(m_dEndAngle);
  CLarkDrawOb::Update(recalc, hint);
}

std::unique_ptr<CPropOb> CArcOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CLarkDrawOb::CreatePropItem(id, fill)) return item;
  switch (id) {
    case kPropWedge: {
      auto item = std::make_unique<CPropCombo>(id, &m_nWedge);
      item->AddChoice(27146, 0);
      item->AddChoice(27147, 1);
      return item;
    }
    case kPropStartAngle: return std::make_unique<CPropDbl>(id, &m_dStartAngle);
    case kPropEndAngle: return std::make_unique<CPropDbl>(id, &m_dEndAngle);
    case kPropBackColor: return std::make_unique<CPropColor>(&m_clrBack, id);
    default: return nullptr;
  }
}

void CArcOb::BuildPropList(CPropList& list, bool fill) {
  CLarkDrawOb::BuildPropList(list, fill);
  for (PVUInt32 id : {kPropWedge, kPropStartAngle, kPropEndAngle}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void CArcOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkDrawOb::CopyFrom(base);
  const auto* other = dynamic_cast<const CArcOb*>(&base);
  if (!other || other == this) return;
  m_nWedge = other->m_nWedge;
  m_dStartAngle = other->m_dStartAngle;
  m_dEndAngle = other->m_dEndAngle;
  // The remembered values go along with the current ones, so the copy's next RecalcBounds sees no
  // change of its own and does not choose a quarter again.
  m_nPrevWedge = other->m_nPrevWedge;
  m_dPrevStart = other->m_dPrevStart;
  m_dPrevEnd = other->m_dPrevEnd;
  m_bInitialised = other->m_bInitialised;
  m_rcArc = other->m_rcArc;
  m_nRx = other->m_nRx;
  m_nRy = other->m_nRy;
  m_ptCentre = other->m_ptCentre;
  m_rcSaved = other->m_rcSaved;
  m_rcSavedOuter = other->m_rcSavedOuter;
}

int CArcOb::HitTest(LarkPoint point) {
  const int hit = CLarkDrawOb::HitTest(point);
  // Only an upright, filled arc is tested against its outline; a clear or turned one keeps the
  // base class's answer.
  if (hit != kLarkHitMiddle || IsClear() || IsRotated()) return hit;
  if (m_points.empty()) MakeRectPoints();
  const LarkPoint centre = GetDrawRect(nullptr).Center();
  return LarkPointInPolygon(m_points, {point.x - centre.x, point.y - centre.y}) ? hit : kLarkHitNothing;
}

void CArcOb::DrawObject(ILarkDC& dc) {
  if (IsRotated()) {
    DrawRotated(dc);
    return;
  }
  PVInt32 back = 0, fore = 0;
  GetBackColor(back);
  GetForeColor(fore);
  dc.SetPen(LarkShapePen(dc, m_nPenStyle, m_nPenWidth, fore));
  if (IsClear()) {
    dc.SetBrush({LarkBrush::Null, 0});
    dc.SetBackground(false, back);
  } else {
    dc.SetBrush({LarkBrush::Solid, back});
    dc.SetBackground(true, back);
  }
  // The view's scaling is for the screen only; a printing surface gets the logical coordinates.
  const bool scaled = !dc.IsPrinting() && m_pView && m_pView->IsScaled();
  const auto device = [&](const LarkRect& rect) { return scaled ? m_pView->LogicalToDevice(rect) : rect; };
  const auto devicePoint = [&](LarkPoint offset) {
    const LarkPoint at{m_ptCentre.x + offset.x, m_ptCentre.y + offset.y};
    // A point goes through the conversion as a rectangle without size, so it is scaled just as the
    // ellipse's box is.
    const LarkRect rect = device({at.x, at.y, at.x, at.y});
    return LarkPoint{rect.left, rect.top};
  };
  const LarkPoint start = devicePoint(LarkEllipsePointAt(m_nRx, m_nRy, m_dStartAngle));
  const LarkPoint end = devicePoint(LarkEllipsePointAt(m_nRx, m_nRy, m_dEndAngle));
  // A filled arc without wedge is closed by a straight line between its ends, while a clear one is
  // the bare curve.
  const LarkArcShape shape = m_nWedge != 0 ? LarkArcShape::Pie : IsClear() ? LarkArcShape::Arc : LarkArcShape::Chord;
  dc.DrawArc(shape, device(EllipseRect()), start, end);
}

void CArcOb::ApplyDefaults() {
  SetRect({0, 0, 40, 40});
  ApplyQuarter(0);
  m_dPrevStart = m_dStartAngle, m_dPrevEnd = m_dEndAngle;
  // Marks the quarter as chosen; otherwise RecalcBounds would pick one from the rectangle's
  // direction.
  m_bInitialised = true;
  CLarkDrawOb::ApplyDefaults();
}
