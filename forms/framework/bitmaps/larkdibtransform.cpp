// A bitmap mapped onto a parallelogram (turned, slanted or mirrored), with
// the mask of the pixels the mapping reached.
#include "forms/framework/bitmaps/larkdib.h"

#include "base/images/pvimageheader.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The mask's file image: header, black and white, zero rows.
std::vector<PVUInt8> emptyMask(PVInt32 width, PVInt32 height) {
  // The 8 bytes are the two table entries. The first stays zero, black for pixels not reached; the
  // second is set to white below.
  constexpr std::size_t kOffset = CDib::kFileHeaderSize + CDib::kInfoHeaderSize + 8;
  const std::size_t rows = LarkDibRowSize(width, 1) * std::size_t(height);
  std::vector<PVUInt8> image(kOffset + rows, 0);
  LarkDibWriteFileHeader(image, kOffset);
  LarkDibWrite32(image, 14, PVUInt32(CDib::kInfoHeaderSize));
  LarkDibWrite32(image, 18, PVUInt32(width));
  LarkDibWrite32(image, 22, PVUInt32(height));
  LarkDibWrite16(image, 26, 1);
  LarkDibWrite16(image, 28, 1);
  LarkDibWrite32(image, 34, PVUInt32(rows));
  LarkDibWrite32(image, 58, 0xFFFFFF);
  return image;
}

// One pixel of a row moved to another row: bits, nibbles or whole bytes.
void copyPixel(const PVUInt8* from, std::size_t fromX, PVUInt8* to, std::size_t toX, int bits) {
  switch (bits) {
    case 1: {
      const bool set = (from[fromX / 8] >> (7 - fromX % 8)) & 1;
      const PVUInt8 bit = PVUInt8(0x80 >> (toX % 8));
      // Only the one bit changes, since the neighbouring pixels in the same byte may already be in
      // place.
      to[toX / 8] = set ? PVUInt8(to[toX / 8] | bit) : PVUInt8(to[toX / 8] & ~bit);
      break;
    }
    case 4: {
      const PVUInt8 nibble = PVUInt8(fromX % 2 ? from[fromX / 2] & 0x0F : from[fromX / 2] >> 4);
      PVUInt8& target = to[toX / 2];
      target = toX % 2 ? PVUInt8((target & 0xF0) | nibble) : PVUInt8((target & 0x0F) | nibble << 4);
      break;
    }
    default: {
      const std::size_t bytes = std::size_t(bits / 8);
      std::memcpy(to + toX * bytes, from + fromX * bytes, bytes);
    }
  }
}

}  // namespace

// Walks the pixels of the target box and computes for each the source pixel it shows, so the
// turned picture gets no holes. p0 receives the top left source pixel, p1 the top right and p2 the
// bottom left; p3 only widens the box. The source is left unchanged.
bool CDib::TransformCopy(LarkPoint p0, LarkPoint p1, LarkPoint p2, LarkPoint p3, CDib& destination, CDib& mask,
                         LarkPoint& origin) const {
  LarkDibFileLayout layout;
  // A negative height means rows stored from the top, but the row arithmetic below counts from the
  // bottom.
  if (!LarkReadDibFileLayout(m_image, layout) || layout.height < 0) return false;
  // Pixels are fetched by position, which run-length encoded rows do not allow.
  if (layout.compression != 0 && layout.compression != kBitFields) return false;
  const std::int64_t d = std::int64_t(p2.x - p0.x) * (p1.y - p0.y) - std::int64_t(p2.y - p0.y) * (p1.x - p0.x);
  if (d == 0) return false;  // three corners on a line map the picture onto nothing

  const std::array<LarkPoint, 4> corners{p0, p1, p2, p3};
  auto [minX, maxX] = std::minmax_element(corners.begin(), corners.end(), [](auto a, auto b) { return a.x < b.x; });
  auto [minY, maxY] = std::minmax_element(corners.begin(), corners.end(), [](auto a, auto b) { return a.y < b.y; });
  const PVInt32 left = minX->x, top = minY->y;
  // Corners are pixels that belong to the picture, hence the + 1: x from -1 to 0 is 2 wide. The
  // 64-bit type keeps far apart corners from overflowing before the limit check.
  const std::int64_t boxWidth = std::int64_t(maxX->x) - left + 1, boxHeight = std::int64_t(maxY->y) - top + 1;
  if (boxWidth > kMaxImageSide || boxHeight > kMaxImageSide || !pvIsSaneImageSize(PVUInt32(boxWidth), PVUInt32(boxHeight)))
    return false;
  const PVInt32 width = PVInt32(boxWidth), height = PVInt32(boxHeight);
  origin = {left, top};

  const int bits = layout.bitCount;
  const std::size_t row = LarkDibRowSize(width, bits);
  // Everything before the pixel rows is taken over, including a colour table or channel masks, so
  // copied pixel values keep their meaning. Only the sizes are rewritten.
  std::vector<PVUInt8> image(m_image.begin(), m_image.begin() + std::ptrdiff_t(layout.bitsOffset));
  image.resize(layout.bitsOffset + row * std::size_t(height), 0);
  LarkDibWriteFileHeader(image, layout.bitsOffset);
  LarkDibWrite32(image, 18, PVUInt32(width));
  LarkDibWrite32(image, 22, PVUInt32(height));
  LarkDibWrite32(image, 34, PVUInt32(row * std::size_t(height)));
  std::vector<PVUInt8> maskImage = emptyMask(width, height);
  const std::size_t maskRow = LarkDibRowSize(width, 1);
  const std::size_t maskOffset = maskImage.size() - maskRow * std::size_t(height);

  const std::int64_t w = layout.width, h = layout.height;
  const PVUInt8* source = m_image.data() + layout.bitsOffset;
  for (std::int64_t i = 0; i < height; ++i) {
    PVUInt8* target = image.data() + layout.bitsOffset + row * std::size_t(height - 1 - i);
    PVUInt8* maskBits = maskImage.data() + maskOffset + maskRow * std::size_t(height - 1 - i);
    const std::int64_t n = top + i - p0.y;
    for (std::int64_t j = 0; j < width; ++j) {
      const std::int64_t m = left + j - p0.x;
      // Solves the mapping for column and row. A 3 x 2 picture turned a quarter clockwise has p0
      // (0,0), p1 (0,2), p2 (-1,0) and d = -2; the target point (-1,2) gives column -4 / -2 = 2
      // and row -2 / -2 = 1, the bottom right source pixel.
      const std::int64_t column = (m * (1 - w) * (p2.y - p0.y) + n * (w - 1) * (p2.x - p0.x)) / d;
      const std::int64_t sourceRow = (m * (h - 1) * (p1.y - p0.y) + n * (1 - h) * (p1.x - p0.x)) / d;
      // A box pixel outside the parallelogram stays zero in both images, so the mask tells it from
      // a copied pixel of value zero.
      if (column < 0 || column >= w || sourceRow < 0 || sourceRow >= h) continue;
      maskBits[j / 8] |= PVUInt8(0x80 >> (j % 8));
      copyPixel(source + layout.rowSize * std::size_t(h - 1 - sourceRow), std::size_t(column), target, std::size_t(j), bits);
    }
  }
  return destination.SetFileImage(std::move(image)) && mask.SetFileImage(std::move(maskImage));
}
