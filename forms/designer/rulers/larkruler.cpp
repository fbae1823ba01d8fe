/*
 * Computes a ruler's ticks, labels and marker as plain geometry and paints nothing. DrawScale
 * takes the pixel step from MajorStep, walks the labelled positions from the one at or before the
 * visible start, and collects the ticks and labels that fit. ScaleRect gives the area for the
 * scale, and ShowMarker stores the marker's rectangle until it is replaced or hidden.
 */
#include "forms/designer/rulers/larkruler.h"

#include <cmath>
#include <cstdio>

double CLarkRuler::MajorStep() const {
  // The stored percentage counts only while the custom scale is on. At zoom 100 without it, inches
  // give 100 pixels and centimetres about 39.4.
  const double scale = m_bCustomScale ? m_dScale : 100.0;
  return double(m_nZoom) * 100.0 / double(m_nUnits) * scale / 100.0;
}

namespace {

// The label of the major position i; empty for none.
std::string rulerLabelText(long i, bool crowded) {
  // Position 0 has no label. With room, position 12 shows its last digit "2"; when crowded, only
  // multiples of 5 show, at most two digits, so 105 reads "5".
  if (i == 0 || (crowded && i % 5 != 0)) return {};
  if (!crowded) return std::string(1, char('0' + i % 10));
  char text[8];
  std::snprintf(text, sizeof text, "%ld", i % 100);
  return text;
}

}  // namespace

LarkRulerScale CLarkRuler::DrawScale(const LarkRect& rect, const MeasureText& measure) const {
  LarkRulerScale scale;
  scale.frame = rect;
  scale.inner = rect;
  scale.inner.Inflate(-kEdge, -kEdge);
  const LarkRect& inner = scale.inner;
  const PVInt32 n = Subdivisions();
  const double major = MajorStep();
  // A step of 0 would keep the loop below from advancing, so only the rectangles are returned.
  if (major <= 0) return scale;
  const double minor = major / n;
  const double z = m_nZoom * 0.1;
  const double length = m_bHorizontal ? inner.Width() : inner.Height();
  const double across = m_bHorizontal ? inner.Height() : inner.Width();
  const double offset = m_nOffset;
  const double end = length + 2 * z + major;
  const double zRest = z > 0 ? std::fmod(offset, z) : 0.0;
  // Cancels the start value of p, so the first base is 0.5 minus the offset's remainder. Offset
  // 250 with step 100 puts position 2 at -49.5 and position 3 at 50.5.
  const double shift = -std::fmod(offset, major) - (n - zRest);
  long i = long(offset / major);

  auto addTick = [&](double q, bool isLong) {
    if (q < 0) return;
    const PVInt32 size = PVInt32(isLong ? across / 2 : across / 4);
    const PVInt32 at = PVInt32(std::floor(q + (m_bHorizontal ? inner.left : inner.top)));
    const PVInt32 from = PVInt32((m_bHorizontal ? inner.top : inner.left) + (across - size) / 2);
    LarkRulerScale::Tick tick;
    tick.start = m_bHorizontal ? LarkPoint{at, from} : LarkPoint{from, at};
    tick.length = size;
    tick.isLong = isLong;
    // Only a tick whose both ends lie inside the rectangle is drawn.
    const LarkPoint last = m_bHorizontal ? LarkPoint{at, from + size - 1} : LarkPoint{from + size - 1, at};
    if (inner.Contains(tick.start) && inner.Contains(last)) scale.ticks.push_back(tick);
  };

  PVInt32 labelEnd = 0;
  for (double p = n - zRest; p < end; p += major, ++i) {
    const double base = p + shift + 0.5;
    if (minor > 7) {
      // No tick at the labelled position itself; the long one is the fifth of nine for inches, the
      // second of three for centimetres.
      for (PVInt32 j = 1; j < n; ++j) addTick(base + j * minor, j == n / 2);
    } else if (major >= 14) {
      // Too narrow for all subdivisions: a single long tick halfway.
      addTick(base + n * minor / 2, true);
    }
    const std::string text = rulerLabelText(i, major < 14);
    if (text.empty()) continue;
    const LarkSize size = measure(text);
    const PVInt32 c = size.cy / 2;
    if (m_bHorizontal) {
      const PVInt32 x = PVInt32(std::floor(inner.left + base - size.cx / 2.0));
      // A label that would start at or before the end of the last one is dropped; the loop still
      // advances i.
      if (x <= labelEnd) continue;
      scale.labels.push_back({text, {x, inner.top - (inner.Height() - c) / 2}});
      labelEnd = x + size.cx;
    } else {
      // The text runs upward, so it starts half its width below the position.
      const PVInt32 y = PVInt32(std::floor(inner.top + base + size.cx / 2.0));
      if (y <= labelEnd) continue;
      scale.labels.push_back({text, {inner.left - (inner.Width() - c) / 2 + 1, y}});
      labelEnd = y + c;
    }
  }
  return scale;
}

LarkRect CLarkRuler::ScaleRect(LarkSize client) const {
  LarkRect rect{0, 0, client.cx, client.cy};
  if (m_bHorizontal) {
    rect.left += m_nOrigin + kCorner;
    rect.top += 3;
  } else {
    rect.top += m_nOrigin;
  }
  return rect;
}

void CLarkRuler::ShowMarker(PVInt32 start, PVInt32 length, LarkSize client) {
  const PVInt32 farEdge = m_bHorizontal ? client.cx : client.cy;
  if (start < 0 || start >= farEdge) {
    HideMarker();
    return;
  }
  LarkRect marker{0, 0, client.cx, client.cy};
  if (m_bHorizontal) {
    marker.top += 3 + kEdge;
    marker.bottom -= kEdge;
    marker.left = start + kCorner + kEdge;
    marker.right = marker.left + length;
  } else {
    marker.left += kEdge;
    marker.right -= kEdge;
    marker.top = start + kEdge;
    marker.bottom = marker.top + length;
  }
  // A negative length puts the far edge before the near one.
  marker.Normalize();
  m_marker = marker;
}
