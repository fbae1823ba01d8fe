#include "forms/framework/bitmaps/larkdib.h"

#include "script/slarchive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

LarkPictureFileReader& pictureReader() {
  static LarkPictureFileReader reader;
  return reader;
}

// Pictures larger than this are refused as damaged rather than allocated.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 26;

std::size_t rowBytes(std::int64_t width, int bitCount) { return std::size_t((width * bitCount + 31) / 32 * 4); }

void put16(std::vector<PVUInt8>& out, std::size_t at, PVUInt32 value) {
  out[at] = PVUInt8(value);
  out[at + 1] = PVUInt8(value >> 8);
}

void put32(std::vector<PVUInt8>& out, std::size_t at, PVUInt32 value) {
  put16(out, at, value);
  put16(out, at + 2, value >> 16);
}

// BMP and DIB files are read as they are; any other extension, or none,
// goes to the installed reader first.
bool isBitmapFileName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::size_t dot = name.find('.', 1);
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot + 1);
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == "bmp" || extension == "dib";
}

bool readWholeFile(const std::string& path, std::vector<PVUInt8>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (length < 0) return false;
  in.seekg(0);
  out.resize(std::size_t(length));
  in.read(reinterpret_cast<char*>(out.data()), length);
  return in.gcount() == length;
}

// Transparent pixels take the colour, half-transparent ones are blended over it.
void flattenOver(LarkPixels& pixels, LarkColor background) {
  if (pixels.alpha.size() != pixels.colors.size()) return;
  for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
    const unsigned a = pixels.alpha[i];
    if (a == 255) continue;
    const LarkColor c = pixels.colors[i];
    const LarkColor k = background < 0 ? 0xFFFFFF : background;
    auto blend = [&](int shift) { return int((((c >> shift) & 0xFF) * a + ((k >> shift) & 0xFF) * (255 - a)) / 255); };
    pixels.colors[i] = LarkRGB(blend(0), blend(8), blend(16));
  }
  pixels.alpha.clear();
}

}  // namespace

void LarkSetPictureFileReader(LarkPictureFileReader reader) { pictureReader() = std::move(reader); }

namespace {
const LarkColor* pictureColorsEnd() { return kLarkStandardColors.data() + kLarkPictureColorCount; }
}  // namespace

bool LarkIsStandardColor(LarkColor color) {
  return std::find(kLarkStandardColors.data(), pictureColorsEnd(), color) != pictureColorsEnd();
}

LarkColor LarkChooseMaskColor(const LarkPixels& pixels) {
  if (pixels.alpha.size() != pixels.colors.size()) return kLarkNoColor;
  if (std::none_of(pixels.alpha.begin(), pixels.alpha.end(), [](PVUInt8 a) { return a == 0; })) return kLarkNoColor;
  std::array<std::size_t, 16> uses{};
  for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
    if (pixels.alpha[i] == 0) continue;
    const LarkColor* found = std::find(kLarkStandardColors.data(), pictureColorsEnd(), pixels.colors[i]);
    if (found != pictureColorsEnd()) ++uses[std::size_t(found - kLarkStandardColors.data())];
  }
  for (std::size_t i = 1; i < uses.size(); ++i)
    if (uses[i] == 0) return kLarkStandardColors[i];
  return kLarkStandardColors[std::size_t(std::min_element(uses.begin(), uses.end()) - uses.begin())];
}

PVUInt32 CDib::Field32(std::size_t offset) const {
  return offset + 4 > m_image.size() ? 0
                                     : PVUInt32(m_image[offset]) | PVUInt32(m_image[offset + 1]) << 8 |
                                           PVUInt32(m_image[offset + 2]) << 16 | PVUInt32(m_image[offset + 3]) << 24;
}

PVUInt16 CDib::Field16(std::size_t offset) const {
  return offset + 2 > m_image.size() ? 0 : PVUInt16(m_image[offset] | m_image[offset + 1] << 8);
}

void CDib::FreeImage() {
  m_image.clear();
  m_image.shrink_to_fit();
  m_nBitCount = 0;
}

bool CDib::SetFileImage(std::vector<PVUInt8> image) {
  if (image.size() < kFileHeaderSize + kInfoHeaderSize || image[0] != 'B' || image[1] != 'M') {
    FreeImage();
    return false;
  }
  m_image = std::move(image);
  // A file shorter than its header says was cut short.
  const PVUInt32 declared = Field32(2);
  if (declared > m_image.size()) {
    FreeImage();
    return false;
  }
  m_nBitCount = Field16(kFileHeaderSize + 14);
  return true;
}

LarkSize CDib::GetDimensions() const {
  return {PVInt32(Field32(kFileHeaderSize + 4)), PVInt32(Field32(kFileHeaderSize + 8))};
}

bool CDib::ReadFile(const std::string& path, LarkColor& colour) {
  colour = kLarkNoColor;
  LarkPixels pixels;
  if (!isBitmapFileName(path) && pictureReader() && pictureReader()(path, pixels) && !pixels.Empty()) {
    colour = LarkChooseMaskColor(pixels);
    flattenOver(pixels, colour);
    return CreateFromPixels(pixels);
  }
  std::vector<PVUInt8> image;
  if (!readWholeFile(path, image)) {
    FreeImage();
    return false;
  }
  return SetFileImage(std::move(image));
}

bool CDib::CreateFromPixels(const LarkPixels& pixels, int bitCount) {
  FreeImage();
  if (pixels.Empty() || std::int64_t(pixels.width) * pixels.height > kMaxPixels ||
      pixels.colors.size() != std::size_t(pixels.width) * std::size_t(pixels.height))
    return false;
  const int bits = bitCount == 32 ? 32 : 24;
  const std::size_t row = rowBytes(pixels.width, bits);
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<PVUInt8> image(offset + row * std::size_t(pixels.height), 0);
  image[0] = 'B';
  image[1] = 'M';
  put32(image, 2, PVUInt32(image.size()));
  put32(image, 10, PVUInt32(offset));
  put32(image, 14, PVUInt32(kInfoHeaderSize));
  put32(image, 18, PVUInt32(pixels.width));
  put32(image, 22, PVUInt32(pixels.height));
  put16(image, 26, 1);
  put16(image, 28, PVUInt32(bits));
  put32(image, 34, PVUInt32(row * std::size_t(pixels.height)));
  const std::size_t step = std::size_t(bits / 8);
  for (PVInt32 y = 0; y < pixels.height; ++y) {
    PVUInt8* out = image.data() + offset + row * std::size_t(pixels.height - 1 - y);  // rows from the bottom
    for (PVInt32 x = 0; x < pixels.width; ++x, out += step) {
      const LarkColor c = pixels.At(x, y);
      out[0] = PVUInt8(c >> 16);
      out[1] = PVUInt8(c >> 8);
      out[2] = PVUInt8(c);
    }
  }
  return SetFileImage(std::move(image));
}

LarkPixels CDib::GetPixels() const {
  LarkPixels pixels;
  if (m_image.size() < kFileHeaderSize + kInfoHeaderSize) return pixels;
  const std::size_t infoSize = Field32(kFileHeaderSize);
  const std::int64_t width = std::int32_t(Field32(kFileHeaderSize + 4));
  const std::int64_t rawHeight = std::int32_t(Field32(kFileHeaderSize + 8));
  const int bits = Field16(kFileHeaderSize + 14);
  const PVUInt32 compression = Field32(kFileHeaderSize + 16);
  const std::int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width * height > kMaxPixels || compression != 0) return pixels;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return pixels;
  const std::size_t row = rowBytes(width, bits);
  const std::size_t bitsOffset = Field32(10);
  if (bitsOffset > m_image.size() || row * std::size_t(height) > m_image.size() - bitsOffset) return pixels;

  std::vector<LarkColor> table;
  if (bits <= 8) {
    const std::size_t used = Field32(kFileHeaderSize + 32);
    const std::size_t count = used != 0 && used < (1u << bits) ? used : (1u << bits);
    const std::size_t tableAt = kFileHeaderSize + infoSize;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t at = tableAt + 4 * i;
      table.push_back(at + 3 < m_image.size() ? LarkRGB(m_image[at + 2], m_image[at + 1], m_image[at]) : 0);
    }
  }
  auto fromTable = [&](std::size_t index) { return index < table.size() ? table[index] : 0; };

  pixels.width = PVInt32(width);
  pixels.height = PVInt32(height);
  pixels.colors.resize(std::size_t(width * height));
  for (std::int64_t y = 0; y < height; ++y) {
    const std::int64_t stored = rawHeight < 0 ? y : height - 1 - y;
    const PVUInt8* in = m_image.data() + bitsOffset + row * std::size_t(stored);
    LarkColor* out = pixels.colors.data() + std::size_t(y * width);
    for (std::int64_t x = 0; x < width; ++x) {
      switch (bits) {
        case 1: out[x] = fromTable((in[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: out[x] = fromTable((in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
        case 8: out[x] = fromTable(in[x]); break;
        case 16: {
          const unsigned v = unsigned(in[2 * x]) | unsigned(in[2 * x + 1]) << 8;
          out[x] = LarkRGB(int((v >> 10 & 31) * 255 / 31), int((v >> 5 & 31) * 255 / 31), int((v & 31) * 255 / 31));
          break;
        }
        default: {
          const PVUInt8* p = in + x * (bits / 8);
          out[x] = LarkRGB(p[2], p[1], p[0]);
        }
      }
    }
  }
  return pixels;
}

bool CDib::DrawAt(ILarkDC& dc, LarkPoint at) const {
  const LarkPixels pixels = GetPixels();
  if (pixels.Empty()) return false;
  dc.DrawPixels(at, pixels);
  return true;
}

void CDib::Serialize(CSLArchiveWriter& archive) const {
  archive.WriteUInt16(kPlainTag);
  archive.WriteUInt32(PVUInt32(m_image.size()));
  archive.WriteBytes(m_image);
}

void CDib::Serialize(CSLArchiveReader& archive) {
  const PVUInt16 tag = archive.ReadUInt16();
  const PVUInt32 length = archive.ReadUInt32();
  if (length == 0 || tag != kPlainTag) return;
  const std::span<const PVUInt8> data = archive.ReadBytes(length);
  m_image.assign(data.begin(), data.end());
  m_nBitCount = Field16(kFileHeaderSize + 14);
}
