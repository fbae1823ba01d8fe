/*
 * Keeps a bitmap as the bytes of a whole BMP file and loads, checks, saves and draws it from
 * there. File bytes, clipboard blocks and archive records end in SetFileImage, which accepts an
 * image only if LarkReadDibFileLayout finds its headers, table and rows inside it. Icons and files
 * of other formats arrive as pixels with opacity; they are first flattened over a chosen mask
 * colour, then encoded by CreateFromPixels. Accessors that need the table or rows work out the
 * layout again from the bytes instead of storing it. The picture file reader is shared by the
 * whole program, while the load and compression hooks belong to one bitmap.
 */
#include "forms/framework/bitmaps/larkdib.h"

#include "base/images/pvimageheader.h"
#include "forms/framework/bitmaps/larkicon.h"
#include "script/slarchive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

// The static is built at the first call, so a reader can be installed even while other static
// objects are still being initialised.
LarkPictureFileReader& pictureReader() {
  static LarkPictureFileReader reader;
  return reader;
}

// No picture file this program reads is larger: the largest picture's rows
// in 32 bits with room for its headers.
constexpr std::uint64_t kMaxFileBytes = kMaxImagePixels * 4 + 65536;

// BMP, DIB and icon files are read by the bitmap itself; any other
// extension, or none, goes to a hook or reader first.
bool isOwnFileName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  // The search starts at the second character, so a name such as ".bmp" has no extension. The
  // extension runs from the first dot found: "a.b.bmp" gives "b.bmp" and goes to the hook first.
  const std::size_t dot = name.find('.', 1);
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot + 1);
  // The cast matters because tolower is undefined for negative values, which a plain char above
  // 127 may have.
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == "bmp" || extension == "dib" || extension == "ico";
}

// The length is checked before the buffer is sized, so an oversized file costs no memory. An empty
// file succeeds with no bytes and is refused later by the layout check.
bool readWholeFile(const std::string& path, std::vector<PVUInt8>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (length < 0 || std::uint64_t(length) > kMaxFileBytes) return false;
  in.seekg(0);
  out.resize(std::size_t(length));
  in.read(reinterpret_cast<char*>(out.data()), length);
  // A read that stops early counts as failure, so a partly filled buffer is never taken for the
  // file.
  return in.gcount() == length;
}

// Transparent pixels take the colour, half-transparent ones are blended over it.
void flattenOver(LarkPixels& pixels, LarkColor background) {
  // An alpha array of another size than the colours means the pixels carry no opacity, so there is
  // nothing to blend.
  if (pixels.alpha.size() != pixels.colors.size()) return;
  const LarkColor k = background < 0 ? 0xFFFFFF : background;
  for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
    const unsigned a = pixels.alpha[i];
    if (a == 255) continue;
    const LarkColor c = pixels.colors[i];
    // Each channel is weighted by opacity: 200 at alpha 128 over 255 gives (200 * 128 + 255 * 127)
    // / 255 = 227.
    auto blend = [&](int shift) { return int((((c >> shift) & 0xFF) * a + ((k >> shift) & 0xFF) * (255 - a)) / 255); };
    pixels.colors[i] = LarkRGB(blend(0), blend(8), blend(16));
  }
  // The colours now hold the result; leaving the alpha would let a later step blend them a second
  // time.
  pixels.alpha.clear();
}

// Run lengths are tied to their own index width and bit fields to 16 or 32 bits; a mismatch would
// make the decoder read the rows wrongly.
bool compressionFits(PVUInt32 compression, int bits) {
  switch (compression) {
    case 0: return true;
    case CDib::kRle8: return bits == 8;
    case CDib::kRle4: return bits == 4;
    case CDib::kBitFields: return bits == 16 || bits == 32;
    default: return false;
  }
}

// Bounds both the search and the use counts to the first 16 colours; a match further on would
// index past the counters.
const LarkColor* pictureColorsEnd() { return kLarkStandardColors.data() + kLarkPictureColorCount; }

}  // namespace

void LarkSetPictureFileReader(LarkPictureFileReader reader) { pictureReader() = std::move(reader); }
const LarkPictureFileReader& LarkGetPictureFileReader() { return pictureReader(); }

bool LarkIsStandardColor(LarkColor color) {
  return std::find(kLarkStandardColors.data(), pictureColorsEnd(), color) != pictureColorsEnd();
}

LarkColor LarkChooseMaskColor(const LarkPixels& pixels) {
  if (pixels.alpha.size() != pixels.colors.size()) return kLarkNoColor;
  if (std::none_of(pixels.alpha.begin(), pixels.alpha.end(), [](PVUInt8 a) { return a == 0; })) return kLarkNoColor;
  std::array<std::size_t, kLarkPictureColorCount> uses{};
  for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
    // Only fully transparent pixels are left out. A half-transparent one counts as a use of its
    // unblended colour.
    if (pixels.alpha[i] == 0) continue;
    const LarkColor* found = std::find(kLarkStandardColors.data(), pictureColorsEnd(), pixels.colors[i]);
    if (found != pictureColorsEnd()) ++uses[std::size_t(found - kLarkStandardColors.data())];
  }
  // Starts at 1 so that black is taken only by the fallback below, when the other 15 colours are
  // all in use.
  for (std::size_t i = 1; i < uses.size(); ++i)
    if (uses[i] == 0) return kLarkStandardColors[i];
  // min_element returns the first of equal counts, so a tie goes to the colour earlier in the
  // table.
  return kLarkStandardColors[std::size_t(std::min_element(uses.begin(), uses.end()) - uses.begin())];
}

// A field that does not fit reads as 0 instead of failing, so callers must check the size wherever
// 0 would be a valid value.
PVUInt16 LarkDibRead16(std::span<const PVUInt8> bytes, std::size_t at) {
  return at + 2 > bytes.size() ? 0 : PVUInt16(bytes[at] | bytes[at + 1] << 8);
}

PVUInt32 LarkDibRead32(std::span<const PVUInt8> bytes, std::size_t at) {
  return at + 4 > bytes.size() ? 0 : PVUInt32(LarkDibRead16(bytes, at)) | PVUInt32(LarkDibRead16(bytes, at + 2)) << 16;
}

// Unlike the readers, the writers do not check the range; the caller must provide the room.
void LarkDibWrite16(std::span<PVUInt8> bytes, std::size_t at, PVUInt32 value) {
  bytes[at] = PVUInt8(value);
  bytes[at + 1] = PVUInt8(value >> 8);
}

void LarkDibWrite32(std::span<PVUInt8> bytes, std::size_t at, PVUInt32 value) {
  LarkDibWrite16(bytes, at, value);
  LarkDibWrite16(bytes, at + 2, value >> 16);
}

// Three pixels of 24 bits are 72 bits: (72 + 31) / 32 = 3 words, or 12 bytes. The 64-bit width
// keeps the product from overflowing.
std::size_t LarkDibRowSize(std::int64_t width, int bitCount) { return std::size_t((width * bitCount + 31) / 32 * 4); }

// The image must already have its final size, since that size is written into the header and
// compared again by LarkReadDibFileLayout.
void LarkDibWriteFileHeader(std::span<PVUInt8> image, std::size_t bitsOffset) {
  image[0] = 'B';
  image[1] = 'M';
  LarkDibWrite32(image, 2, PVUInt32(image.size()));
  LarkDibWrite32(image, 6, 0);
  LarkDibWrite32(image, 10, PVUInt32(bitsOffset));
}

// Works on a local layout and copies it out only at the end, so out is untouched on failure.
bool LarkReadDibFileLayout(std::span<const PVUInt8> image, LarkDibFileLayout& out) {
  constexpr std::size_t kHeaders = CDib::kFileHeaderSize + CDib::kInfoHeaderSize;
  // With 54 bytes present, the fixed fields below are really read and the subtraction in the
  // header size check cannot wrap.
  if (image.size() < kHeaders || image[0] != 'B' || image[1] != 'M') return false;
  if (LarkDibRead32(image, 2) > image.size()) return false;  // cut short
  LarkDibFileLayout layout;
  layout.infoSize = LarkDibRead32(image, 14);
  if (layout.infoSize < CDib::kInfoHeaderSize || layout.infoSize > image.size() - CDib::kFileHeaderSize) return false;
  layout.width = PVInt32(LarkDibRead32(image, 18));
  layout.height = PVInt32(LarkDibRead32(image, 22));
  layout.bitCount = LarkDibRead16(image, 28);
  layout.compression = LarkDibRead32(image, 30);
  const int bits = layout.bitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (!compressionFits(layout.compression, bits)) return false;
  // The smallest 32-bit number is refused because negating it for a top-down height would
  // overflow.
  if (layout.width <= 0 || layout.height == 0 || layout.height == std::numeric_limits<PVInt32>::min()) return false;
  const PVInt32 height = layout.height < 0 ? -layout.height : layout.height;
  const bool runLength = layout.compression == CDib::kRle8 || layout.compression == CDib::kRle4;
  // Run-length rows are decoded from the bottom up, so a negative height is not accepted with
  // them.
  if (!pvIsSaneImageSize(PVUInt32(layout.width), PVUInt32(height)) || (runLength && layout.height < 0)) return false;

  const std::size_t used = LarkDibRead32(image, 46);
  if (bits <= 8) {
    if (used > (std::size_t(1) << bits)) return false;
    // A count of 0 stands for the full table: 16 entries at 4 bits, 256 at 8.
    layout.tableCount = used != 0 ? used : std::size_t(1) << bits;
  } else {
    if (used > 256) return false;
    layout.tableCount = used;
  }
  // Bit-field masks follow a 40-byte header; larger headers hold them.
  const std::size_t masks = layout.compression == CDib::kBitFields && layout.infoSize == CDib::kInfoHeaderSize ? 12 : 0;
  // For an 8-bit image with a 40-byte header the table begins at 54, and 256 entries of 4 bytes
  // end at 1078.
  layout.tableAt = CDib::kFileHeaderSize + layout.infoSize + masks;
  if (layout.tableAt + 4 * layout.tableCount > image.size()) return false;

  layout.bitsOffset = LarkDibRead32(image, 10);
  if (layout.bitsOffset < kHeaders || layout.bitsOffset > image.size()) return false;
  const std::size_t left = image.size() - layout.bitsOffset;
  layout.rowSize = LarkDibRowSize(layout.width, bits);
  // Run-length data has no fixed row size, so its length comes from the header, or is the rest of
  // the image when that says 0.
  if (runLength) {
    const std::size_t declared = LarkDibRead32(image, 34);
    if (declared > left) return false;
    layout.bitsSize = declared != 0 ? declared : left;
  } else {
    layout.bitsSize = layout.rowSize * std::size_t(height);
    if (layout.bitsSize > left) return false;
  }
  out = layout;
  return true;
}

// Clearing alone would keep the memory; the shrink asks for its release. The hooks stay installed.
void CDib::FreeImage() {
  m_image.clear();
  m_image.shrink_to_fit();
  m_nBitCount = 0;
}

// A refused image also drops the previous one, so a failed load does not leave the old picture
// showing.
bool CDib::SetFileImage(std::vector<PVUInt8> image) {
  LarkDibFileLayout layout;
  if (!LarkReadDibFileLayout(image, layout)) {
    FreeImage();
    return false;
  }
  m_image = std::move(image);
  m_nBitCount = layout.bitCount;
  return true;
}

// Offsets count from the information header, so 16 here is byte 30 of the file image. An empty
// bitmap reads as 0.
PVUInt32 CDib::GetCompression() const { return LarkDibRead32(m_image, kFileHeaderSize + 16); }
PVInt32 CDib::GetHeight() const { return PVInt32(LarkDibRead32(m_image, kFileHeaderSize + 8)); }

LarkSize CDib::GetDimensions() const {
  return {PVInt32(LarkDibRead32(m_image, kFileHeaderSize + 4)), GetHeight()};
}

// The span points into this bitmap's own storage and is invalid once the image is replaced or
// freed.
std::span<const PVUInt8> CDib::GetBits() const {
  LarkDibFileLayout layout;
  if (!LarkReadDibFileLayout(m_image, layout)) return {};
  return std::span<const PVUInt8>(m_image).subspan(layout.bitsOffset, layout.bitsSize);
}

bool CDib::CopyBitmapInfo(std::span<PVUInt8, 44> out) const {
  if (m_image.size() < kFileHeaderSize + out.size()) return false;
  std::memcpy(out.data(), m_image.data() + kFileHeaderSize, out.size());
  return true;
}

bool CDib::CopyInfoHeader(std::span<PVUInt8, 40> out) const {
  if (m_image.size() < kFileHeaderSize + out.size()) return false;
  std::memcpy(out.data(), m_image.data() + kFileHeaderSize, out.size());
  return true;
}

// Table entries are 4 bytes and only the first 3 are copied. The layout check limits an 8-bit
// table to 256 entries, so they fit in 768 bytes; unused ones stay black.
bool CDib::GetPaletteRGB(std::span<PVUInt8, 768> out) const {
  LarkDibFileLayout layout;
  if (m_nBitCount != 8 || !LarkReadDibFileLayout(m_image, layout)) return false;
  std::fill(out.begin(), out.end(), PVUInt8(0));
  for (std::size_t i = 0; i < layout.tableCount; ++i)
    std::memcpy(out.data() + 3 * i, m_image.data() + layout.tableAt + 4 * i, 3);
  return true;
}

bool CDib::GetMonoColors(PVUInt32& first, PVUInt32& second) const {
  LarkDibFileLayout layout;
  if (m_nBitCount != 1 || !LarkReadDibFileLayout(m_image, layout) || layout.tableCount < 2) return false;
  first = LarkDibRead32(m_image, layout.tableAt);
  second = LarkDibRead32(m_image, layout.tableAt + 4);
  return true;
}

// Changes the table inside the stored image; the pixel bits stay as they are and merely take other
// colours.
void CDib::SetMonoColors(PVUInt32 first, PVUInt32 second) {
  LarkDibFileLayout layout;
  if (m_nBitCount != 1 || !LarkReadDibFileLayout(m_image, layout) || layout.tableCount < 2) return;
  LarkDibWrite32(m_image, layout.tableAt, first);
  LarkDibWrite32(m_image, layout.tableAt + 4, second);
}

bool CDib::ReadFile(const std::string& path, LarkColor& colour) {
  colour = kLarkNoColor;
  FreeImage();
  LarkPixels pixels;
  const bool own = isOwnFileName(path);
  // A hook that reports success but delivers no pixels counts as failed, and the file is then read
  // from disk as usual.
  bool read = !own && m_loadHook && m_loadHook(path, pixels) && !pixels.Empty();
  std::vector<PVUInt8> bytes;
  if (!read && !readWholeFile(path, bytes)) return false;
  // Icons are recognised by their bytes, so an icon named ".bmp" is still read as one.
  if (!read && LarkIsIconFile(bytes)) read = LarkReadIcon(bytes, pixels);
  // Icons of PNG entries and files of other formats go to the installed
  // reader; BMP files are the bitmap's own.
  const bool bitmapFile = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
  if (!read && !bitmapFile && pictureReader() && pictureReader()(path, pixels) && !pixels.Empty()) read = true;
  // Anything not turned into pixels must pass as a BMP image; otherwise the bitmap ends up empty
  // and the call fails.
  if (!read) return SetFileImage(std::move(bytes));
  // The colour must be chosen before flattening, which clears the alpha it is chosen from.
  colour = LarkChooseMaskColor(pixels);
  flattenOver(pixels, colour);
  return CreateFromPixels(pixels);
}

bool CDib::WriteFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(m_image.data()), std::streamsize(m_image.size()));
  // The flush pushes buffered bytes out, so a late write error is still reported. A failed open
  // also ends here as false.
  return bool(out.flush());
}

bool CDib::CreateFromDC(ILarkDC& dc, int bitCount, bool compress) {
  FreeImage();
  const LarkPixels pixels = dc.ReadPixels();
  return !pixels.Empty() && CreateFromPixels(pixels, bitCount, compress);
}

bool CDib::CreateFromPackedDib(std::span<const PVUInt8> packed) {
  FreeImage();
  const std::size_t infoSize = LarkDibRead32(packed, 0);
  if (packed.size() < kInfoHeaderSize || packed.size() > kMaxFileBytes || infoSize > packed.size()) return false;
  const int bits = LarkDibRead16(packed, 12) * LarkDibRead16(packed, 14);
  const std::size_t used = LarkDibRead32(packed, 32);
  // The table size is needed to find the rows: a 4-bit block with a count of 0 has 16 colours, so
  // its rows begin at 14 + 40 + 64 = 118.
  const std::size_t colours = bits < 16 && used == 0 ? std::size_t(1) << std::clamp(bits, 0, 8) : used;
  const bool masks = LarkDibRead32(packed, 16) == kBitFields && infoSize == kInfoHeaderSize;
  std::vector<PVUInt8> image(kFileHeaderSize + packed.size());
  std::copy(packed.begin(), packed.end(), image.begin() + kFileHeaderSize);
  LarkDibWriteFileHeader(image, kFileHeaderSize + infoSize + (masks ? 12 : 0) + 4 * std::min<std::size_t>(colours, 256));
  return SetFileImage(std::move(image));
}

// Drops the file header that CreateFromPackedDib puts back.
std::vector<PVUInt8> CDib::CopyToPackedDib() const {
  if (m_image.size() <= kFileHeaderSize) return {};
  return std::vector<PVUInt8>(m_image.begin() + kFileHeaderSize, m_image.end());
}

std::unique_ptr<ILarkDC> CDib::SelectInto(ILarkDC& dc, LarkSize& size) const {
  // A 1-bit picture becomes a black and white one, whatever its two colours.
  CDib blackAndWhite;
  if (m_nBitCount == 1) {
    // The recolouring is done on a copy, so the stored picture keeps its own two colours.
    blackAndWhite = *this;
    blackAndWhite.SetMonoColors(0x000000, 0xFFFFFF);
  }
  const LarkPixels pixels = (m_nBitCount == 1 ? blackAndWhite : *this).GetPixels();
  size = {pixels.width, pixels.height};
  if (pixels.Empty()) return nullptr;
  std::unique_ptr<ILarkDC> memory = dc.CreateMemoryDC(size);
  memory->DrawPixels({0, 0}, pixels);
  return memory;
}

// Draws the decoded pixels directly, so a 1-bit picture keeps its stored colours here, unlike in
// the two stretching methods, which go through SelectInto.
bool CDib::DrawAt(ILarkDC& dc, LarkPoint at) const {
  const LarkPixels pixels = GetPixels();
  if (pixels.Empty()) return false;
  dc.DrawPixels(at, pixels);
  return true;
}

bool CDib::StretchDraw(ILarkDC& dc, const LarkRect& to) const {
  LarkSize size;
  // SelectInto is virtual, so a derived class that overrides it changes what is drawn here too.
  std::unique_ptr<ILarkDC> memory = SelectInto(dc, size);
  if (!memory) return false;
  dc.StretchBlit(to, *memory, {0, 0, size.cx, size.cy});
  return true;
}

// The colour is matched against the surface from SelectInto, so for a 1-bit picture it has to be
// black or white.
bool CDib::DrawTransparent(ILarkDC& dc, const LarkRect& to, LarkColor colour) const {
  LarkSize size;
  std::unique_ptr<ILarkDC> memory = SelectInto(dc, size);
  if (!memory) return false;
  dc.TransparentBlit(to, *memory, {0, 0, size.cx, size.cy}, colour);
  return true;
}

void CDib::Serialize(CSLArchiveWriter& archive) const {
  std::vector<PVUInt8> compressed;
  // If the hook fails, its output is dropped and the plain form is written, so the picture is
  // still stored.
  if (m_compressionHook && IsCompressible() && m_compressionHook(1, m_image, compressed)) {
    archive.WriteUInt16(kCompressedTag);
    archive.WriteUInt32(PVUInt32(compressed.size()));
    archive.WriteBytes(compressed);
    return;
  }
  archive.WriteUInt16(kPlainTag);
  archive.WriteUInt32(PVUInt32(m_image.size()));
  archive.WriteBytes(m_image);
}

void CDib::Serialize(CSLArchiveReader& archive) {
  const PVUInt16 tag = archive.ReadUInt16();
  const PVUInt32 length = archive.ReadUInt32();
  // Returns before touching the image, so an empty record does not erase the current picture.
  if (length == 0) return;
  const bool known = tag == kPlainTag || (tag == kCompressedTag && m_compressionHook);
  if (!known) {
    // What cannot be read is passed over, so the records after it stay in step.
    archive.ReadBytes(std::min<std::size_t>(length, archive.Remaining()));
    return;
  }
  const std::span<const PVUInt8> data = archive.ReadBytes(length);
  std::vector<PVUInt8> image;
  if (tag == kCompressedTag) {
    if (!m_compressionHook(0, data, image)) return;
  } else {
    image.assign(data.begin(), data.end());
  }
  SetFileImage(std::move(image));
}
