// The pixels of a bitmap's file image: colour-table, run-length, 16-bit and
// bit-field rows decoded into colours, rows from the top.
#include "forms/framework/bitmaps/larkdib.h"

#include <bit>

namespace {

// One colour channel of a bit-field pixel, its bits widened to 8 by repeating them.
struct Channel {
  // For the mask 0x03E0 the shift is 5 and the width 5 bits. A mask of 0 gets shift 0, as its 32
  // trailing zeros would be an invalid shift.
  explicit Channel(PVUInt32 mask) : mask(mask), shift(mask ? std::countr_zero(mask) : 0), bits(std::popcount(mask)) {}
  int operator()(PVUInt32 pixel) const {
    if (bits == 0) return 0;
    const PVUInt32 value = (pixel & mask) >> shift;
    // Wider channels keep their top 8 bits; 10 bits lose the lowest 2.
    if (bits >= 8) return int(value >> (bits - 8));
    PVUInt32 wide = 0;
    // Repeating the bits makes the largest value 255, which a plain shift would not. The 5-bit
    // value 22 becomes 22 * 32 + 22 = 726 in 10 bits, and dropping 2 gives 181.
    for (int filled = 0; filled < 8; filled += bits) wide = wide << bits | value;
    const int total = ((8 + bits - 1) / bits) * bits;
    return int(wide >> (total - 8));
  }
  PVUInt32 mask;
  int shift;
  int bits;
};

// The members stand in the order in which the masks are stored, which the braced lists in
// channelsOf rely on.
struct Channels {
  Channel red, green, blue;
  LarkColor operator()(PVUInt32 pixel) const { return LarkRGB(red(pixel), green(pixel), blue(pixel)); }
};

Channels channelsOf(std::span<const PVUInt8> image, const LarkDibFileLayout& layout) {
  if (layout.compression == CDib::kBitFields) {
    // The masks lie at byte 54 either way: right after a 40-byte header, or inside a larger one.
    const std::size_t at = CDib::kFileHeaderSize + CDib::kInfoHeaderSize;
    return {Channel(LarkDibRead32(image, at)), Channel(LarkDibRead32(image, at + 4)), Channel(LarkDibRead32(image, at + 8))};
  }
  // Without masks, 16-bit pixels have 5 bits a channel and the top bit is ignored; in 32-bit
  // pixels the top byte is.
  if (layout.bitCount == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
  return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

// Table indexes of a run-length image, rows from the bottom; pixels the
// data skips or never reaches keep index 0.
std::vector<PVUInt8> expandRunLength(std::span<const PVUInt8> data, PVInt32 width, PVInt32 height, bool fourBits) {
  // Holds one byte a pixel even for 4-bit data, so both forms share the code below.
  std::vector<PVUInt8> indexes(std::size_t(width) * std::size_t(height), 0);
  std::int64_t x = 0, y = 0;
  auto put = [&](PVUInt8 index) {
    // Pixels past the right edge are dropped but still advance x, so an overlong run cannot spill
    // into the next row.
    if (x < width && y < height) indexes[std::size_t(y) * std::size_t(width) + std::size_t(x)] = index;
    ++x;
  };
  // In 4-bit data the even pixels take the high half: count 5 with byte 0x12 gives 1, 2, 1, 2, 1.
  auto nibble = [&](PVUInt8 byte, std::size_t k) { return fourBits ? PVUInt8(k % 2 ? byte & 0xF : byte >> 4) : byte; };
  std::size_t at = 0;
  while (at + 1 < data.size() && y < height) {
    const PVUInt8 count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (std::size_t k = 0; k < count; ++k) put(nibble(value, k));
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // move right and up
      // The two bytes are added to the position: 3 and 1 move three pixels right and one row up.
      if (at + 2 > data.size()) break;
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {  // absolute run, padded to 16 bits
      // Five 4-bit pixels take 3 bytes plus 1 of padding, so the next pair begins 4 bytes on.
      const std::size_t bytes = fourBits ? (value + 1u) / 2 : value;
      // A run cut short ends the decoding, and the pixels set so far are kept.
      if (at + bytes > data.size()) break;
      for (std::size_t k = 0; k < value; ++k) put(nibble(data[at + (fourBits ? k / 2 : k)], k));
      at += bytes + bytes % 2;
    }
  }
  return indexes;
}

}  // namespace

LarkPixels CDib::GetPixels() const {
  LarkPixels pixels;
  LarkDibFileLayout layout;
  // The checked layout is what keeps the unchecked row reads below inside the image.
  if (!LarkReadDibFileLayout(m_image, layout)) return pixels;
  const std::span<const PVUInt8> image(m_image);
  const PVInt32 width = layout.width;
  const PVInt32 height = layout.height < 0 ? -layout.height : layout.height;
  const int bits = layout.bitCount;

  std::vector<LarkColor> table;
  if (bits <= 8)
    for (std::size_t i = 0; i < layout.tableCount; ++i) {
      const std::size_t at = layout.tableAt + 4 * i;
      // Entries are stored blue, green, red, so the bytes are taken in reverse.
      table.push_back(LarkRGB(image[at + 2], image[at + 1], image[at]));
    }
  // A table may be shorter than the bits can index; an index past its end gives black.
  auto fromTable = [&](std::size_t index) { return index < table.size() ? table[index] : 0; };

  pixels.width = width;
  pixels.height = height;
  pixels.colors.resize(std::size_t(width) * std::size_t(height));
  const std::span<const PVUInt8> rows = image.subspan(layout.bitsOffset, layout.bitsSize);
  if (layout.compression == kRle8 || layout.compression == kRle4) {
    const std::vector<PVUInt8> indexes = expandRunLength(rows, width, height, layout.compression == kRle4);
    // Row 0 of the indexes is the bottom one, so in a picture 3 rows high it goes to row 2.
    for (PVInt32 y = 0; y < height; ++y)
      for (PVInt32 x = 0; x < width; ++x)
        pixels.colors[std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)] =
            fromTable(indexes[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
    return pixels;
  }
  const Channels channels = channelsOf(image, layout);
  for (PVInt32 y = 0; y < height; ++y) {
    // Bottom-up files store the last row first: with height 3, output row 0 is read from stored
    // row 2.
    const PVInt32 stored = layout.height < 0 ? y : height - 1 - y;
    const PVUInt8* in = rows.data() + layout.rowSize * std::size_t(stored);
    LarkColor* out = pixels.colors.data() + std::size_t(y) * std::size_t(width);
    for (PVInt32 x = 0; x < width; ++x) {
      switch (bits) {
        // The leftmost pixel is the highest bit, so pixel 0 is shifted down by 7 and pixel 7 by 0.
        case 1: out[x] = fromTable((in[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: out[x] = fromTable((in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
        case 8: out[x] = fromTable(in[x]); break;
        case 16: out[x] = channels(PVUInt32(in[2 * x]) | PVUInt32(in[2 * x + 1]) << 8); break;
        case 24: out[x] = LarkRGB(in[3 * x + 2], in[3 * x + 1], in[3 * x]); break;
        default: {
          const PVUInt8* p = in + 4 * x;
          out[x] = channels(PVUInt32(p[0]) | PVUInt32(p[1]) << 8 | PVUInt32(p[2]) << 16 | PVUInt32(p[3]) << 24);
        }
      }
    }
  }
  return pixels;
}
