#pragma once

#include "forms/framework/larkgeometry.h"

#include <cstdint>
#include <span>
#include <vector>

// A back buffer of 0x00RRGGBB pixels that rubber bands are inverted on: a
// band is a region two pixels wide along a polyline, inverted through the
// halftone pattern, so inverting the same band twice restores the pixels.
class CLarkBandBuffer {
public:
  CLarkBandBuffer() = default;
  CLarkBandBuffer(PVInt32 width, PVInt32 height, std::uint32_t fill = 0xFFFFFF);

  PVInt32 Width() const { return m_width; }
  PVInt32 Height() const { return m_height; }
  std::uint32_t At(PVInt32 x, PVInt32 y) const { return m_pixels[Index(x, y)]; }
  void Set(PVInt32 x, PVInt32 y, std::uint32_t pixel) { m_pixels[Index(x, y)] = pixel; }
  const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }
  bool operator==(const CLarkBandBuffer&) const = default;

  // Inverts the region along the polyline within the buffer.
  void InvertPolyline(std::span<const LarkPoint> points);

private:
  std::size_t Index(PVInt32 x, PVInt32 y) const { return std::size_t(y) * std::size_t(m_width) + std::size_t(x); }

  PVInt32 m_width = 0;
  PVInt32 m_height = 0;
  std::vector<std::uint32_t> m_pixels;
};
