/*
 * Supplies what line-like objects share: arrowheads, the colour taken from a link, and the
 * feedback while an end is dragged. BeginLinkTracking gathers the objects an end can catch,
 * AdjustSizingRect finds the dragged ends and tries to attach them, DrawTrackFeedback shows the
 * band and the markers, and EndLinkTracking drops the state. The feedback is painted by inverting
 * pixels, so what was drawn is kept in members and inverted again to make it vanish.
 */
#include "forms/kinds/shapes/larkonedimob.h"

#include "forms/framework/larkconnection.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkview.h"

#include <algorithm>
#include <cmath>

// No creator: only derived kinds can be made from their class records.
const LarkFormClass C1DOb::kClass = {"C1DOb", 0, &CLarkDrawOb::kClass, nullptr};

namespace {

PVInt32 truncToUnit(double value) { return PVInt32(std::trunc(value)); }

}  // namespace

// Covers a thick segment with rectangles one unit high that do not overlap, so inverting them in
// turn touches no pixel twice. From (0, 0) to (10, 5) with width 2, half is 1 and the step is 2.
// Row 0 then spans x from -1 to 3, and the rows run from -1 to 5.
std::vector<LarkRect> LarkSegmentBand(LarkPoint a, LarkPoint b, PVInt32 width) {
  const PVInt32 half = std::max<PVInt32>(1, width / 2);
  std::vector<LarkRect> band;
  if (a.y > b.y) std::swap(a, b);
  const PVInt32 rows = b.y - a.y;
  // A level segment becomes a single rectangle; the step below would divide by zero.
  if (rows == 0) {
    band.push_back({std::min(a.x, b.x) - half, a.y - half, std::max(a.x, b.x) + half, a.y + half});
    return band;
  }
  // Each row holds the pixels the segment crosses between its top and bottom edge.
  const double step = double(b.x - a.x) / rows;
  for (PVInt32 row = -half; row < rows + half; ++row) {
    const double from = a.x + step * std::clamp<double>(row, 0, rows);
    const double to = a.x + step * std::clamp<double>(row + 1, 0, rows);
    const PVInt32 left = PVInt32(std::floor(std::min(from, to))) - half;
    const PVInt32 right = PVInt32(std::ceil(std::max(from, to))) + half;
    band.push_back({left, a.y + row, std::max(right, left + 2 * half), a.y + row + 1});
  }
  return band;
}

std::unique_ptr<CPropOb> C1DOb::CreatePropItem(PVUInt32 id, bool fill) {
  if (std::unique_ptr<CPropOb> item = CLarkDrawOb::CreatePropItem(id, fill)) return item;
  if (id == kPropArrowhead) {
    auto item = std::make_unique<CPropCombo>(id, &m_nArrowhead);
    // The choices 0 to 3 are a bit mask, one bit for each end, with 3 for both.
    for (PVInt32 choice = 0; choice < 4; ++choice) item->AddChoice(PVUInt32(27180 + choice), choice);
    return item;
  }
  if (id != kPropArrowheadHeight) return nullptr;
  auto item = std::make_unique<CPropInt>(id, &m_nArrowheadHeight);
  item->m_min = 2;
  item->m_max = 32;
  return item;
}

void C1DOb::BuildPropList(CPropList& list, bool fill) {
  CLarkDrawOb::BuildPropList(list, fill);
  // CreatePropItem is virtual, so a derived kind can supply its own item for these ids.
  for (PVUInt32 id : {kPropArrowhead, kPropArrowheadHeight}) LarkListAppendIfAny(list, CreatePropItem(id, fill));
}

void C1DOb::CopyFrom(const CLarkBaseOb& base) {
  CLarkDrawOb::CopyFrom(base);
  if (const auto* other = dynamic_cast<const C1DOb*>(&base); other && other != this) {
    m_nArrowhead = other->m_nArrowhead;
    m_nArrowheadHeight = other->m_nArrowheadHeight;
    m_clrLink = other->m_clrLink;
  }
}

void C1DOb::ApplyDefaults() {
  if (m_pView && m_pView->GetDesignSettings().useDrawDefaults) m_nArrowhead = m_pView->GetDesignSettings().defaultArrowhead;
  CLarkDrawOb::ApplyDefaults();
  CLarkObGeometry& geometry = EnsureGeometry();
  // Set after the base defaults so that this minimum is the one that stays; 1 lets a line lie
  // almost flat.
  geometry.m_nMinWidth = geometry.m_nMinHeight = 1;
}

LarkRect C1DOb::GetInvalidRect(const ILarkDC* dc) const {
  LarkRect rect = CLarkDrawOb::GetInvalidRect(dc);
  if (m_nArrowhead == 0) return rect;
  // Arrowheads can reach beyond the line's rectangle, so the area grows by their height. A
  // selected object adds 8 less: height 12 gives 4 instead of 12, and height 6 would give -2 and
  // is raised to 1.
  const PVInt32 reach = std::max<PVInt32>(1, m_nArrowheadHeight - (IsMarkedSelected() ? 8 : 0));
  rect.Inflate(reach, reach);
  return rect;
}

bool C1DOb::GetForeColor(PVInt32& out) const {
  CLarkDrawOb::GetForeColor(out);
  // The link's colour shows only while the object has no colour of its own, which -1 stands for.
  if (m_clrFore == -1 && m_clrLink != -1) out = m_clrLink;
  return true;
}

void C1DOb::DrawArrowhead(ILarkDC& dc, LarkPoint from, LarkPoint tip, PVInt32 height) {
  if (from == tip) return;  // collapsed onto the tip: nothing to see
  const double distance = std::hypot(double(tip.x) - from.x, double(tip.y) - from.y);
  // Height -1 means a fifth of the line's length. From (0, 0) to (100, 0) a height of 10 gives the
  // share 0.1, so each wing ends 10 from the tip; with -1 it is 20. The early return above also
  // keeps the distance from being 0 here.
  const double share = height == -1 ? 0.2 : height / distance;
  const double vx = tip.x - ((1 - share) * tip.x + share * from.x);
  const double vy = tip.y - ((1 - share) * tip.y + share * from.y);
  const double angle = vx == 0 && vy == 0 ? 0 : std::atan2(vy, vx);
  const double length = std::hypot(vx, vy);
  const LarkPoint wing1{truncToUnit(tip.x + length * std::cos(angle - kWingAngle)),
                        truncToUnit(tip.y + length * std::sin(angle - kWingAngle))};
  const LarkPoint wing2{truncToUnit(tip.x + length * std::cos(angle + kWingAngle)),
                        truncToUnit(tip.y + length * std::sin(angle + kWingAngle))};
  const LarkPoint outline[] = {tip, wing1, wing2, tip};
  dc.MoveTo({(wing1.x + wing2.x) / 2, (wing1.y + wing2.y) / 2});
  // Solid, so that a dashed line still gets whole arrowheads.
  const LarkPen pen = dc.GetPen();
  dc.SetPen({pen.style == LarkPenStyle::Null ? LarkPenStyle::Null : LarkPenStyle::Solid, pen.width, pen.color});
  dc.Polygon(outline);
  dc.SetPen(pen);
}

void C1DOb::BeginLinkTracking() {
  m_linkTargets.clear();
  if (GetConnection() && m_pView)
    for (std::size_t i = m_pView->GetObjectCount(); i-- > 0;) {
      CLarkOb* object = m_pView->GetObjectAt(i);
      if (object != this && object->GetAnchorSet()) m_linkTargets.push_back(object);
    }
  m_rcStartMarker = m_rcEndMarker = {};
}

bool C1DOb::IsTrackFlipped(const LarkRect& rect) const {
  // A rectangle turned inside out in one direction only runs the other diagonal.
  return (rect.right < rect.left) != (rect.bottom < rect.top);
}

// Works out which corners of the dragged rectangle are the start and the end. For left 0, top 0,
// right 20, bottom 10 and a connection with m_bReversed set, the start is (20, 10) and the end (0,
// 0).
void C1DOb::SetTrackPoints(const LarkRect& rect) {
  CLarkConnection* connection = GetConnection();
  bool flipped = IsTrackFlipped(rect);
  if (connection && connection->m_nOrientation == CLarkConnection::kHorizontal &&
      (m_nTrackHandle == 1 || m_nTrackHandle == 3))
    flipped = !flipped;
  bool upsideDown = rect.bottom < rect.top;
  if (connection && connection->m_bReversed) upsideDown = !upsideDown;
  LarkRect box = rect;
  // Sorting the sides loses how they were swapped, so both flags are taken from the rectangle
  // beforehand.
  box.Normalize();
  if (flipped && upsideDown)
    m_ptTrackStart = {box.left, box.bottom}, m_ptTrackEnd = {box.right, box.top};
  else if (flipped)
    m_ptTrackStart = {box.right, box.top}, m_ptTrackEnd = {box.left, box.bottom};
  else if (upsideDown)
    m_ptTrackStart = {box.right, box.bottom}, m_ptTrackEnd = {box.left, box.top};
  else
    m_ptTrackStart = {box.left, box.top}, m_ptTrackEnd = {box.right, box.bottom};
}

bool C1DOb::AdjustSizingRect(int handle, LarkRect& rect) {
  m_bStartLinkHit = m_bEndLinkHit = false;
  // Stored before SetTrackPoints, which reads it.
  m_nTrackHandle = handle;
  CLarkConnection* connection = GetConnection();
  if (!connection || !CanReconnect()) return true;
  SetTrackPoints(rect);
  int position = -1;
  // End 1 is tried before end 0, and both may work on the same rectangle. The two results decide
  // which markers are drawn; the answer is true only if neither end caught anything.
  m_bEndLinkHit = connection->AttachEnd(1, m_ptTrackEnd, position, m_linkTargets, CLarkConnection::kCatchSize,
                                        &rect, true);
  m_bStartLinkHit = connection->AttachEnd(0, m_ptTrackStart, position, m_linkTargets,
                                          CLarkConnection::kCatchSize, &rect, true);
  return !m_bStartLinkHit && !m_bEndLinkHit;
}

bool C1DOb::DrawTrackFeedback(const LarkRect& rect, ILarkDC& dc, bool erase) {
  if (!IsLineLike()) return false;
  if (!erase) {
    LarkRect device = m_pView ? m_pView->LogicalToDevice(rect) : rect;
    // Read from the logical rectangle, before the device one is normalised and no longer shows the
    // swap.
    const bool flipped = IsTrackFlipped(rect);
    if (m_pView) {
      const LarkPoint scroll = m_pView->GetScrollPosition();
      device.Offset(-scroll.x, -scroll.y);
    }
    device.Normalize();
    const LarkPoint from = flipped ? LarkPoint{device.right, device.top} : LarkPoint{device.left, device.top};
    const LarkPoint to = flipped ? LarkPoint{device.left, device.bottom} : LarkPoint{device.right, device.bottom};
    m_trackBand = LarkSegmentBand(from, to, 2);
  }
  {
    LarkDeviceUnits deviceUnits(dc);
    // Serves drawing and erasing alike. Erasing uses the stored band and ignores the rectangle
    // passed in, so the same pixels are restored even if that has changed.
    for (const LarkRect& row : m_trackBand) dc.InvertRect(row);
  }
  if (erase) m_trackBand.clear();
  DrawLinkMarkers(dc, erase);
  return true;
}

LarkRect C1DOb::MarkerAt(LarkPoint point) const {
  constexpr PVInt32 half = kMarkerSize / 2;
  return {point.x - half, point.y - half, point.x + half, point.y + half};
}

void C1DOb::InvertMarker(ILarkDC& dc, const LarkRect& marker) const {
  // The centre at the view's zoom, the size in device pixels, moved by the scroll position.
  LarkPoint centre = marker.Center();
  if (m_pView) centre = LarkLogicalToWindow(*m_pView, centre);
  LarkRect square = MarkerAt(centre);
  LarkRect inner = square;
  inner.Inflate(-kMarkerFrame, -kMarkerFrame);
  // The side strips run only between the top and bottom ones. If they overlapped, the corners
  // would be inverted twice and disappear.
  const LarkRect frame[] = {{square.left, square.top, square.right, inner.top},
                            {square.left, inner.bottom, square.right, square.bottom},
                            {square.left, inner.top, inner.left, inner.bottom},
                            {inner.right, inner.top, square.right, inner.bottom}};
  LarkDeviceUnits deviceUnits(dc);
  for (const LarkRect& side : frame) dc.InvertRect(side);
}

void C1DOb::DrawLinkMarkers(ILarkDC& dc, bool erase) {
  if (erase) {
    // The markers are stored in logical units and converted on each call, so the zoom and scroll
    // position have to be the same as when they were drawn.
    for (const LarkRect* marker : {&m_rcStartMarker, &m_rcEndMarker})
      if (!marker->IsEmpty()) InvertMarker(dc, *marker);
    return;
  }
  m_rcStartMarker = m_bStartLinkHit ? MarkerAt(m_ptTrackStart) : LarkRect{};
  m_rcEndMarker = m_bEndLinkHit ? MarkerAt(m_ptTrackEnd) : LarkRect{};
  for (const LarkRect* marker : {&m_rcStartMarker, &m_rcEndMarker})
    if (!marker->IsEmpty()) InvertMarker(dc, *marker);
}

void C1DOb::EndLinkTracking(ILarkDC* dc) {
  // Comes before the rectangles are cleared, as they say what to erase. Pass a dc only while
  // markers are on the screen, since inverting them after an erase would show them again.
  if (dc) DrawLinkMarkers(*dc, true);
  m_rcStartMarker = m_rcEndMarker = {};
  m_linkTargets.clear();
  m_nTrackHandle = -1;
}

void C1DOb::MarkLinkedHandles() {
  CLarkObGeometry& geometry = EnsureGeometry();
  // The low 8 bits are kept and the marks above them are built anew: a linked end at handle 3 sets
  // bit 11, 0x800.
  geometry.m_nStyle &= 0xFF;
  CLarkConnection* connection = GetConnection();
  if (!connection || geometry.m_nStyle == 0) return;
  const PVUInt32 shown = geometry.HandleMask(geometry.m_rect);
  for (int end : {1, 0}) {
    if (connection->m_ends[end].IsFree()) continue;
    const LarkPoint point = end == 1 ? connection->GetEndPoint() : connection->GetStartPoint();
    for (int handle = 0; handle < 8; ++handle) {
      if (!(shown & (1u << handle))) continue;
      LarkRect area = geometry.HandleRect(handle, geometry.m_rect);
      // Two units of slack on each side, so an end slightly off the handle still marks it. The
      // loop does not stop at the first match, so on a small object one end can mark several
      // handles.
      area.Inflate(2, 2);
      if (area.Contains(point)) geometry.m_nStyle |= 1u << (handle + 8);
    }
  }
}
