#pragma once

#include <cstdint>

// One colour of the chooser: red, green and blue (0 to 255) with the hue
// (0 to 239), luminance and saturation (0 to 240) computed from them, each
// truncated toward zero. Two entries are equal when their RGB parts are.
struct PVColorEntry {
  int red = 0;
  int green = 0;
  int blue = 0;
  int hue = 0;
  int luminance = 0;
  int saturation = 0;

  PVColorEntry() = default;
  PVColorEntry(int r, int g, int b);
  static PVColorEntry FromHls(int hue, int luminance, int saturation);
  static PVColorEntry FromColorRef(std::uint32_t color) {
    return PVColorEntry(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  }
  std::uint32_t ColorRef() const {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
  }
  bool operator==(const PVColorEntry& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
};

inline constexpr int kPVColorMaxRgb = 255;
inline constexpr int kPVColorMaxHue = 239;
inline constexpr int kPVColorMaxLumSat = 240;
