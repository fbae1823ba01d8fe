// A bitmap's file image made from pixels: 24-bit rows, or table indexes of
// 1, 4 or 8 bits, the 4- and 8-bit ones run-length encoded on request.
#include "forms/framework/bitmaps/larkdib.h"

#include "base/images/pvimageheader.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The colours a picture with more colours than the bits can index is
// matched to: black and white; the 16 standard colours; a 6 x 6 x 6 cube,
// the 16 standard colours and 24 greys.
std::vector<LarkColor> standardTable(int bits) {
  if (bits == 1) return {0x000000, 0xFFFFFF};
  std::vector<LarkColor> table(kLarkStandardColors.begin(), kLarkStandardColors.begin() + kLarkPictureColorCount);
  if (bits == 4) return table;
  // 16 standard colours, 216 of the cube and 24 greys make 256, which fills an 8-bit index
  // exactly.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) table.push_back(LarkRGB(51 * r, 51 * g, 51 * b));
  for (int k = 1; k <= 24; ++k) table.push_back(LarkRGB(10 * k, 10 * k, 10 * k));
  return table;
}

// The sum of the squared channel differences, at most 3 * 255 * 255 = 195075. It only ranks
// colours, so no root is taken.
int distance(LarkColor a, LarkColor b) {
  auto d = [&](int shift) { return ((a >> shift) & 0xFF) - ((b >> shift) & 0xFF); };
  return d(0) * d(0) + d(8) * d(8) + d(16) * d(16);
}

// The table of the picture and each pixel's index into it.
struct Indexed {
  std::vector<LarkColor> table;
  std::vector<PVUInt8> indexes;
};

// The first pass gathers the distinct colours in order of appearance. If they outnumber the
// capacity, the exact table is given up for the whole picture and the second pass matches each
// colour to the standard table; with 4 bits the 17th colour causes this.
Indexed indexPixels(const LarkPixels& pixels, int bits) {
  const std::size_t capacity = std::size_t(1) << bits;
  Indexed out;
  std::unordered_map<LarkColor, PVUInt8> index;
  for (LarkColor c : pixels.colors) {
    if (index.contains(c)) continue;
    if (out.table.size() == capacity) {
      // The emptied table is the signal, tested below, that the colours did not fit.
      out.table.clear();
      break;
    }
    index.emplace(c, PVUInt8(out.table.size()));
    out.table.push_back(c);
  }
  if (out.table.empty()) {
    out.table = standardTable(bits);
    // The positions gathered so far refer to the dropped table, so they must not survive it.
    index.clear();
  }
  out.indexes.reserve(pixels.colors.size());
  for (LarkColor c : pixels.colors) {
    auto found = index.find(c);
    if (found == index.end()) {
      // The match is remembered in the map, so the table is searched once per distinct colour.
      // Among equally near entries the first wins.
      const auto nearest = std::min_element(out.table.begin(), out.table.end(),
                                             [&](LarkColor a, LarkColor b) { return distance(a, c) < distance(b, c); });
      found = index.emplace(c, PVUInt8(nearest - out.table.begin())).first;
    }
    out.indexes.push_back(found->second);
  }
  // The header written later leaves its colour count at 0, which means a full table, so unused
  // entries are filled with black.
  out.table.resize(capacity, 0);
  return out;
}

// One row of indexes run-length encoded: runs of one index, absolute runs
// of three or more that differ, padded to 16 bits.
void encodeRow(std::span<const PVUInt8> row, bool fourBits, std::vector<PVUInt8>& out) {
  std::size_t i = 0;
  while (i < row.size()) {
    std::size_t run = 1;
    while (i + run < row.size() && run < 255 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out.push_back(PVUInt8(run));
      out.push_back(fourBits ? PVUInt8(row[i] << 4 | row[i]) : row[i]);
      i += run;
      continue;
    }
    // The literal stretch stops before two equal neighbours, leaving them to the next run. With 8
    // bits, 1 2 3 4 4 becomes 00 03 01 02 03 00 and then 02 04.
    std::size_t literal = 1;
    while (i + literal < row.size() && literal < 255 &&
           (i + literal + 1 >= row.size() || row[i + literal] != row[i + literal + 1]))
      ++literal;
    // After a zero byte the counts 0, 1 and 2 are escape codes, so one or two differing indexes
    // are written as runs of length 1.
    if (literal < 3) {
      out.push_back(1);
      out.push_back(fourBits ? PVUInt8(row[i] << 4 | row[i]) : row[i]);
      ++i;
      continue;
    }
    out.push_back(0);
    out.push_back(PVUInt8(literal));
    const std::size_t start = out.size();
    // With 4 bits two indexes share a byte, the left one in the high half: 1 2 3 gives the bytes
    // 12 30.
    for (std::size_t k = 0; k < literal; ++k) {
      if (!fourBits) out.push_back(row[i + k]);
      else if (k % 2 == 0) out.push_back(PVUInt8(row[i + k] << 4));
      else out.back() |= row[i + k];
    }
    if ((out.size() - start) % 2) out.push_back(0);
    i += literal;
  }
}

}  // namespace

bool CDib::CreateFromPixels(const LarkPixels& pixels, int bitCount, bool compress) {
  // The old image goes before the checks, so a failed call does not keep the previous picture.
  FreeImage();
  if (pixels.Empty() || pixels.colors.size() != std::size_t(pixels.width) * std::size_t(pixels.height) ||
      !pvIsSaneImageSize(PVUInt32(pixels.width), PVUInt32(pixels.height)))
    return false;
  const int bits = bitCount == 1 || bitCount == 4 || bitCount == 8 ? bitCount : 24;
  const bool runLength = compress && (bits == 4 || bits == 8);
  const std::size_t width = std::size_t(pixels.width), height = std::size_t(pixels.height);
  const std::size_t row = LarkDibRowSize(pixels.width, bits);

  Indexed indexed;
  if (bits <= 8) indexed = indexPixels(pixels, bits);
  std::vector<PVUInt8> rows;
  if (runLength) {
    for (std::size_t y = height; y-- > 0;) {  // rows from the bottom
      encodeRow(std::span<const PVUInt8>(indexed.indexes).subspan(y * width, width), bits == 4, rows);
      // 0 0 ends a row and 0 1 ends the bitmap; the top row, y == 0, is written last.
      rows.push_back(0);
      rows.push_back(y == 0 ? 1 : 0);
    }
  } else {
    // The zeros matter: 1- and 4-bit pixels are ORed in, and the padding at the row ends is never
    // written.
    rows.assign(row * height, 0);
    for (std::size_t y = 0; y < height; ++y) {
      PVUInt8* out = rows.data() + row * (height - 1 - y);
      for (std::size_t x = 0; x < width; ++x) {
        const std::size_t i = y * width + x;
        switch (bits) {
          case 1: out[x / 8] |= PVUInt8(indexed.indexes[i] << (7 - x % 8)); break;
          case 4: out[x / 2] |= PVUInt8(x % 2 ? indexed.indexes[i] : indexed.indexes[i] << 4); break;
          case 8: out[x] = indexed.indexes[i]; break;
          default: {
            const LarkColor c = pixels.colors[i];
            // LarkColor holds red in its lowest byte, while the file stores blue first.
            out[3 * x] = PVUInt8(c >> 16);
            out[3 * x + 1] = PVUInt8(c >> 8);
            out[3 * x + 2] = PVUInt8(c);
          }
        }
      }
    }
  }

  // With 24 bits the table is empty and the rows start directly after the headers.
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * indexed.table.size();
  std::vector<PVUInt8> image(offset + rows.size(), 0);
  LarkDibWriteFileHeader(image, offset);
  LarkDibWrite32(image, 14, PVUInt32(kInfoHeaderSize));
  LarkDibWrite32(image, 18, PVUInt32(pixels.width));
  LarkDibWrite32(image, 22, PVUInt32(pixels.height));
  LarkDibWrite16(image, 26, 1);
  LarkDibWrite16(image, 28, PVUInt32(bits));
  LarkDibWrite32(image, 30, runLength ? (bits == 4 ? kRle4 : kRle8) : 0);
  LarkDibWrite32(image, 34, PVUInt32(rows.size()));
  for (std::size_t i = 0; i < indexed.table.size(); ++i) {
    const LarkColor c = indexed.table[i];
    PVUInt8* entry = image.data() + kFileHeaderSize + kInfoHeaderSize + 4 * i;
    entry[0] = PVUInt8(c >> 16);
    entry[1] = PVUInt8(c >> 8);
    entry[2] = PVUInt8(c);
  }
  std::copy(rows.begin(), rows.end(), image.begin() + std::ptrdiff_t(offset));
  return SetFileImage(std::move(image));
}
