#include "forms/framework/draw/larkpixelshrink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

int distance(LarkColor a, LarkColor b) {
  int sum = 0;
  for (int shift : {0, 8, 16}) sum += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
  return sum;
}

// The source cells [first, last) that target cell `at` of `count` stands for: at least one.
std::pair<PVInt32, PVInt32> cellsOf(PVInt32 at, PVInt32 count, PVInt32 sourceCount) {
  const PVInt32 first = PVInt32(std::int64_t(at) * sourceCount / count);
  const PVInt32 last = PVInt32(std::int64_t(at + 1) * sourceCount / count);
  return {first, std::max(last, first + 1)};
}

}  // namespace

LarkPixels LarkShrinkKeepingInk(const LarkPixels& source, LarkSize size, LarkColor ground) {
  if (source.Empty() || size.cx <= 0 || size.cy <= 0) return {};
  LarkPixels shrunk{size.cx, size.cy, {}, {}};
  shrunk.colors.reserve(std::size_t(size.cx) * std::size_t(size.cy));
  for (PVInt32 y = 0; y < size.cy; ++y) {
    const auto [top, bottom] = cellsOf(y, size.cy, source.height);
    for (PVInt32 x = 0; x < size.cx; ++x) {
      const auto [left, right] = cellsOf(x, size.cx, source.width);
      LarkColor inkiest = ground;
      int most = 0;
      for (PVInt32 sy = top; sy < bottom && sy < source.height; ++sy)
        for (PVInt32 sx = left; sx < right && sx < source.width; ++sx) {
          const LarkColor color = source.At(sx, sy);
          if (const int away = distance(color, ground); away > most) {
            most = away;
            inkiest = color;
          }
        }
      shrunk.colors.push_back(inkiest);
    }
  }
  return shrunk;
}
