/*
 * Reads one image of an icon file into pixels with an alpha value each. chooseEntry picks the
 * directory entry, and LarkReadIcon rebuilds that entry as a bitmap file so that CDib can decode
 * the colours. Transparency is then read from the same bytes: from the alpha channel if it is
 * used, otherwise from the mask.
 */
#include "forms/framework/bitmaps/larkicon.h"

#include "forms/framework/bitmaps/larkdib.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr int kWantedSide = 32;

struct IconEntry {
  int side = 0;  // the larger of width and height
  int bitCount = 0;
  std::size_t size = 0;
  std::size_t offset = 0;
};

bool isPng(std::span<const PVUInt8> data) { return data.size() >= 4 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G'; }

// The entry nearest 32 pixels, of the most bits among those; entries that
// lie outside the file or hold PNG data are passed over.
std::optional<IconEntry> chooseEntry(std::span<const PVUInt8> bytes) {
  const std::size_t count = LarkDibRead16(bytes, 4);
  if (kDirectorySize + count * kEntrySize > bytes.size()) return std::nullopt;
  std::optional<IconEntry> best;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirectorySize + i * kEntrySize;
    IconEntry entry;
    // A side byte of 0 stands for 256.
    entry.side = std::max(bytes[at] ? bytes[at] : 256, bytes[at + 1] ? bytes[at + 1] : 256);
    entry.bitCount = LarkDibRead16(bytes, at + 6);
    entry.size = LarkDibRead32(bytes, at + 8);
    entry.offset = LarkDibRead32(bytes, at + 12);
    // Comparing the size with what remains after the offset avoids a sum that could overflow.
    if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset) continue;
    if (isPng(bytes.subspan(entry.offset, entry.size))) continue;
    // Pairs compare the distance first and the negated bits second: 32 pixels at 8 bits gives (0,
    // -8), ahead of 32 at 4 bits (0, -4) and 48 at 32 bits (16, -32). On a tie the earlier entry
    // stays.
    auto key = [](const IconEntry& e) { return std::pair(std::abs(e.side - kWantedSide), -e.bitCount); };
    if (!best || key(entry) < key(*best)) best = entry;
  }
  return best;
}

}  // namespace

bool LarkIsIconFile(std::span<const PVUInt8> bytes) {
  return bytes.size() >= kDirectorySize && LarkDibRead16(bytes, 0) == 0 && LarkDibRead16(bytes, 2) == 1 &&
         LarkDibRead16(bytes, 4) > 0;
}

bool LarkReadIcon(std::span<const PVUInt8> bytes, LarkPixels& out) {
  if (!LarkIsIconFile(bytes)) return false;
  const std::optional<IconEntry> entry = chooseEntry(bytes);
  if (!entry) return false;
  const std::span<const PVUInt8> data = bytes.subspan(entry->offset, entry->size);
  // The entry is an information header whose height counts both the image
  // and the mask, then the table, the image rows and the mask rows.
  const std::size_t infoSize = LarkDibRead32(data, 0);
  // Passing this check also guarantees that the fixed header fields read below lie inside the
  // entry.
  if (infoSize < CDib::kInfoHeaderSize || infoSize > data.size()) return false;
  const PVInt32 width = PVInt32(LarkDibRead32(data, 4));
  const PVInt32 height = PVInt32(LarkDibRead32(data, 8)) / 2;
  std::vector<PVUInt8> image(CDib::kFileHeaderSize + data.size());
  std::copy(data.begin(), data.end(), image.begin() + CDib::kFileHeaderSize);
  // With the halved height the layout covers the image rows alone, which puts the mask directly
  // behind them.
  LarkDibWrite32(image, CDib::kFileHeaderSize + 8, PVUInt32(height));
  LarkDibWrite32(image, CDib::kFileHeaderSize + 20, 0);  // the image size counts the mask too
  const int bits = LarkDibRead16(data, 14);
  const std::size_t used = LarkDibRead32(data, 32);
  // A count of 0 means a full table for up to 8 bits, 16 entries at 4 bits; at higher depths it
  // means no table.
  const std::size_t colours = bits <= 8 ? (used != 0 ? used : std::size_t(1) << std::max(bits, 0)) : used;
  const std::size_t bitsOffset = CDib::kFileHeaderSize + infoSize + 4 * std::min<std::size_t>(colours, 256);
  LarkDibWriteFileHeader(image, bitsOffset);
  CDib dib;
  LarkDibFileLayout layout;
  // The image is not moved into the bitmap because the alpha and mask bytes are still read from it
  // below.
  if (!LarkReadDibFileLayout(image, layout) || layout.height <= 0 || layout.compression != 0 || !dib.SetFileImage(image))
    return false;
  out = dib.GetPixels();
  const std::size_t count = out.colors.size();
  out.alpha.assign(count, 255);

  const std::size_t maskAt = layout.bitsOffset + layout.bitsSize;
  const std::size_t maskRow = LarkDibRowSize(width, 1);
  // The mask is used only if all its rows are present; a file cut short there still yields an
  // opaque icon.
  const bool hasMask = maskAt <= image.size() && maskRow * std::size_t(height) <= image.size() - maskAt;
  bool anyAlpha = false;
  if (bits == 32) {
    for (PVInt32 y = 0; y < height; ++y)
      for (PVInt32 x = 0; x < width; ++x) {
        // The fourth byte of each pixel is its alpha, and the rows are stored from the bottom.
        const PVUInt8 a = image[layout.bitsOffset + layout.rowSize * std::size_t(height - 1 - y) + 4 * std::size_t(x) + 3];
        out.alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)] = a;
        anyAlpha = anyAlpha || a != 0;
      }
  }
  // An alpha channel of nothing but zeros counts as unused, as it would hide the whole icon; the
  // mask decides instead.
  if (anyAlpha) return true;
  // The loop above may have written those zeros, so every pixel is made opaque again.
  std::fill(out.alpha.begin(), out.alpha.end(), PVUInt8(255));
  if (!hasMask) return true;
  for (PVInt32 y = 0; y < height; ++y) {
    const PVUInt8* row = image.data() + maskAt + maskRow * std::size_t(height - 1 - y);
    // A set mask bit makes the pixel transparent; the leftmost pixel is the highest bit of its
    // byte.
    for (PVInt32 x = 0; x < width; ++x)
      if ((row[x / 8] >> (7 - x % 8)) & 1) out.alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 0;
  }
  return true;
}
