/*
 * Marks the pixels of a two-pixel-wide band in a region of its own, then inverts every second one
 * of them in the buffer.
 */
#include "forms/framework/tracking/larkbandbuffer.h"

#include <cstdlib>

// m_pixels is declared last, so its size uses the widths already limited to zero or more.
CLarkBandBuffer::CLarkBandBuffer(PVInt32 width, PVInt32 height, std::uint32_t fill)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), fill) {}

void CLarkBandBuffer::InvertPolyline(std::span<const LarkPoint> points) {
  // The region first, so that where segments meet a pixel is inverted once.
  std::vector<bool> region(m_pixels.size(), false);
  const auto stamp = [&](PVInt32 x, PVInt32 y) {
    for (PVInt32 dy = 0; dy < 2; ++dy)
      for (PVInt32 dx = 0; dx < 2; ++dx)
        if (x + dx >= 0 && x + dx < m_width && y + dy >= 0 && y + dy < m_height) region[Index(x + dx, y + dy)] = true;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const LarkPoint from = points[i];
    // The last point is joined to itself, so a single point still stamps its 2 x 2 block.
    const LarkPoint to = i + 1 < points.size() ? points[i + 1] : from;
    PVInt32 x = from.x, y = from.y;
    const PVInt32 dx = std::abs(to.x - x), sx = x < to.x ? 1 : -1;
    const PVInt32 dy = -std::abs(to.y - y), sy = y < to.y ? 1 : -1;
    PVInt32 error = dx + dy;
    for (;;) {
      stamp(x, y);
      if (x == to.x && y == to.y) break;
      const PVInt32 twice = 2 * error;
      if (twice >= dy) error += dy, x += sx;
      if (twice <= dx) error += dx, y += sy;
    }
  }
  // The pattern depends on the buffer's coordinates and not on the band, so a second pass hits the
  // same pixels.
  for (PVInt32 y = 0; y < m_height; ++y)
    for (PVInt32 x = 0; x < m_width; ++x)
      if (region[Index(x, y)] && ((x + y) & 1) == 0) m_pixels[Index(x, y)] ^= 0xFFFFFF;
}
