/*
 * Answers colour queries from a callback when one is set and from built-in values otherwise. The
 * button face has a callback of its own, independent of the one for indexed colours, so setting
 * one does not affect the other.
 */
#include "platform/ui/pvsystemcolors.h"

#include <array>
#include <utility>

namespace {

constexpr std::uint32_t kDefaultButtonFace = 0x00F0F0F0;

std::function<std::uint32_t()>& buttonFaceSource() {
  static std::function<std::uint32_t()> source;
  return source;
}

// The classic light theme by index.
constexpr std::array<std::uint32_t, 31> kClassicColors = {
    0x00C8C8C8, 0x00000000, 0x00D1B499, 0x00DBCDBF, 0x00F0F0F0, 0x00FFFFFF, 0x00646464, 0x00000000,
    0x00000000, 0x00000000, 0x00B4B4B4, 0x00FCF7F4, 0x00ABABAB, 0x00D77800, 0x00FFFFFF, 0x00F0F0F0,
    0x00A0A0A0, 0x006D6D6D, 0x00000000, 0x00000000, 0x00FFFFFF, 0x00696969, 0x00E3E3E3, 0x00000000,
    0x00E1FFFF, 0x00000000, 0x00CC6600, 0x00EAD1B9, 0x00F2E4D7, 0x00D77800, 0x00F0F0F0};

std::function<std::uint32_t(int)>& systemColorSource() {
  static std::function<std::uint32_t(int)> source;
  return source;
}

}  // namespace

std::uint32_t pvSystemColor(int index) {
  // Checked before the callback, which therefore sees only indexes 0 to 30.
  if (index < 0 || index >= int(kClassicColors.size())) return kClassicColors[5];
  // Clearing the top byte keeps the result a plain colour that pvOleColorToRgb would not take for
  // an index.
  return systemColorSource() ? systemColorSource()(index) & 0x00FFFFFF : kClassicColors[std::size_t(index)];
}

// An empty function brings back the built-in colours.
void pvSetSystemColorSource(std::function<std::uint32_t(int)> source) { systemColorSource() = std::move(source); }

std::uint32_t pvOleColorToRgb(std::uint32_t color) {
  // The top bit marks an index in the low byte: 0x8000000F asks for colour 15.
  return (color & 0x80000000u) ? pvSystemColor(int(color & 0xFFu)) : color & 0x00FFFFFFu;
}

std::uint32_t pvButtonFaceColor() { return buttonFaceSource() ? buttonFaceSource()() : kDefaultButtonFace; }

void pvSetButtonFaceColorSource(std::function<std::uint32_t()> source) { buttonFaceSource() = std::move(source); }
