#include "platform/ui/pvsystemcolors.h"

#include <utility>

namespace {

constexpr std::uint32_t kDefaultButtonFace = 0x00F0F0F0;

std::function<std::uint32_t()>& buttonFaceSource() {
  static std::function<std::uint32_t()> source;
  return source;
}

}  // namespace

std::uint32_t pvButtonFaceColor() { return buttonFaceSource() ? buttonFaceSource()() : kDefaultButtonFace; }

void pvSetButtonFaceColorSource(std::function<std::uint32_t()> source) { buttonFaceSource() = std::move(source); }
