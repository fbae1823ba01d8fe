/*
 * Saves the picture held in the picture slot to a file. Metafile bytes are written as they are,
 * under a name with the metafile's extension; other media types go through the installed decoder
 * and are written out again as an uncompressed bitmap. The decoder is one process-wide function
 * pointer, so it has to be installed before the first bitmap is saved, while metafiles do not need
 * it.
 */
#include "wordimport/script/pvclipboardpicture.h"

#include "platform/text/pvutf.h"
#include "wordimport/model/pvwordpictureslot.h"
#include "wordimport/script/pvimporttext.h"

#include <fstream>

namespace {

PVPictureDecoder gDecoder = nullptr;

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 24;

// Low byte first, as the bitmap format requires on every host; putLong builds on it, so 54 is
// written as 36 00 00 00 in hexadecimal.
void putWord(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void putLong(std::string& out, std::uint32_t value) {
  putWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
  putWord(out, static_cast<std::uint16_t>(value >> 16));
}

// The extension of a metafile's media type; none for a bitmap.
std::optional<std::u16string> metafileExtension(const std::string& mediaType) {
  if (mediaType == "image/x-wmf" || mediaType == "image/wmf") return u"wmf";
  if (mediaType == "image/x-emf" || mediaType == "image/emf") return u"emf";
  return std::nullopt;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The stream buffers its output, so a full disk may show only at the flush; the state is
  // therefore tested after it.
  return static_cast<bool>(out.flush());
}

}  // namespace

void pvSetPictureDecoder(PVPictureDecoder decoder) { gDecoder = decoder; }

// Indexes rgb without checking it: the caller must make sure that it holds width * height * 3
// bytes.
std::string pvBitmapFile(const PVRgbPicture& picture) {
  const auto width = static_cast<std::uint32_t>(picture.width);
  const auto height = static_cast<std::uint32_t>(picture.height);
  // Rounds a row up to a multiple of four bytes. A width of 5 gives (120 + 31) / 32 = 4, times 4 =
  // 16 bytes: 15 of colour and 1 of padding. With a height of 2 the image takes 32 bytes and the
  // file 54 + 32 = 86.
  const std::uint32_t rowSize = ((kBitsPerPixel * width + 31) / 32) * 4;
  const std::uint32_t imageSize = rowSize * height;
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::string out;
  out.reserve(offset + imageSize);
  out += "BM";
  putLong(out, offset + imageSize);
  putWord(out, 0);
  putWord(out, 0);
  putLong(out, offset);
  putLong(out, kInfoHeaderSize);
  putLong(out, width);
  // A positive height declares the rows to be stored bottom first, which the loop below must
  // match.
  putLong(out, height);
  putWord(out, 1);  // planes
  putWord(out, kBitsPerPixel);
  putLong(out, 0);  // no compression
  putLong(out, imageSize);
  putLong(out, 0);  // pixels per metre, both ways
  putLong(out, 0);
  putLong(out, 0);  // colours used: none, 24 bits have no table
  putLong(out, 0);
  // Rows from the bottom, blue green red, each padded to four bytes.
  for (std::uint32_t row = height; row-- > 0;) {
    const std::size_t start = static_cast<std::size_t>(row) * width * 3;
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t pixel = start + static_cast<std::size_t>(x) * 3;
      out += static_cast<char>(picture.rgb[pixel + 2]);
      out += static_cast<char>(picture.rgb[pixel + 1]);
      out += static_cast<char>(picture.rgb[pixel]);
    }
    out.append(rowSize - width * 3, '\0');
  }
  return out;
}

std::optional<std::string> pvSavePictureSlot(const std::string& name) {
  PVWordPictureSlot slot = std::move(pvWordPictureSlot());
  // A moved-from string or vector has no guaranteed content, so the slot is reset explicitly,
  // before any of the returns below.
  pvWordPictureSlot() = {};
  if (slot.mediaType.empty()) return std::nullopt;
  if (const std::optional<std::u16string> extension = metafileExtension(slot.mediaType)) {
    const std::string path = pvToUtf8(pvMetafileName(pvFromUtf8(name), *extension));
    return writeFile(path, slot.bytes) ? std::optional<std::string>(path) : std::nullopt;
  }
  if (!gDecoder) return std::nullopt;
  const std::optional<PVRgbPicture> picture = gDecoder(slot.mediaType, slot.bytes);
  // Guards pvBitmapFile's indexing; the product is formed in size_t, since the cast applies to its
  // first factor.
  if (!picture || picture->width <= 0 || picture->height <= 0 ||
      picture->rgb.size() != static_cast<std::size_t>(picture->width) * picture->height * 3)
    return std::nullopt;
  return writeFile(name, pvBitmapFile(*picture)) ? std::optional<std::string>(name) : std::nullopt;
}
