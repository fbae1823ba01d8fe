// The declared size of PNG, GIF, JPEG, BMP, TIFF and XPM files.
#include "base/images/pvimageheader.h"

#include "base/images/pvimageerror.h"
#include "platform/text/pvutf.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

using Format = PVImageHeader::Format;
using Bytes = std::vector<unsigned char>;

// Each byte is widened before the shift: 12 34 is 0x1234 in big-endian order and 0x3412 in
// little-endian.
PVUInt32 be16(const unsigned char* p) { return PVUInt32(p[0]) << 8 | p[1]; }
PVUInt32 le16(const unsigned char* p) { return PVUInt32(p[1]) << 8 | p[0]; }
PVUInt32 be32(const unsigned char* p) { return be16(p) << 16 | be16(p + 2); }
PVUInt32 le32(const unsigned char* p) { return le16(p + 2) << 16 | le16(p); }

// The explicit length lets a signature contain zero bytes, as the TIFF ones do.
bool startsWith(const Bytes& b, const char* magic, std::size_t n) {
  return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

// Each reader answers a load error code and fills the size.
PVInt32 readPng(const Bytes& b, PVImageHeader& h) {
  // The first chunk follows the eight signature bytes, with its type at offset 12, and must be
  // IHDR. Width and height end at byte 24.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return pvimage::kBadImage;
  h.width = be32(b.data() + 16);
  h.height = be32(b.data() + 20);
  return pvimage::kNoError;
}

PVInt32 readGif(const Bytes& b, PVImageHeader& h) {
  if (b.size() < 10) return pvimage::kBadImage;
  // The size follows the six signature bytes: 40 01 is a width of 320.
  h.width = le16(b.data() + 6);
  h.height = le16(b.data() + 8);
  return pvimage::kNoError;
}

PVInt32 readBmp(const Bytes& b, PVImageHeader& h) {
  if (b.size() < 26) return pvimage::kBadImage;
  const PVUInt32 infoSize = le32(b.data() + 14);
  // The 12-byte info header stores the size in 16 bits; the others are read as signed 32-bit
  // values.
  if (infoSize == 12) {
    h.width = le16(b.data() + 18);
    h.height = le16(b.data() + 20);
  } else {
    const PVInt32 width = PVInt32(le32(b.data() + 18));
    const PVInt32 height = PVInt32(le32(b.data() + 22));
    // 0x80000000 is refused because its negation does not fit a signed 32-bit value. A height of
    // -200 passes and becomes 200.
    if (width <= 0 || height == 0 || height == PVInt32(0x80000000)) return pvimage::kBadImage;
    h.width = PVUInt32(width);
    h.height = PVUInt32(height < 0 ? -height : height);  // negative: stored top-down
  }
  return pvimage::kNoError;
}

// The first start-of-frame marker gives the size.
PVInt32 readJpeg(std::ifstream& in, PVImageHeader& h) {
  // This reads from the stream and not from the 512-byte head, as long segments may come before
  // the frame. Offset 2 is just behind the opening FF D8.
  in.seekg(2);
  for (;;) {
    int c = in.get();
    if (c != 0xFF) return pvimage::kBadImage;
    // A marker may be preceded by extra FF fill bytes.
    while ((c = in.get()) == 0xFF) {
    }
    if (c == std::char_traits<char>::eof()) return pvimage::kBadImage;
    if (c == 0xD8 || (c >= 0xD0 && c <= 0xD7) || c == 0x01) continue;  // markers without length
    std::array<unsigned char, 7> seg{};
    in.read(reinterpret_cast<char*>(seg.data()), 2);
    if (in.gcount() != 2) return pvimage::kBadImage;
    const PVUInt32 length = be16(seg.data());
    // The length counts its own two bytes; a smaller value would make length - 2 wrap around
    // below.
    if (length < 2) return pvimage::kBadImage;
    // C4 and CC carry coding tables and C8 is reserved, so these three in the range give no size.
    const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
    if (frame) {
      in.read(reinterpret_cast<char*>(seg.data()), 5);
      if (in.gcount() != 5) return pvimage::kBadImage;
      // Byte 0 is the sample precision, and the height comes before the width.
      h.height = be16(seg.data() + 1);
      h.width = be16(seg.data() + 3);
      return pvimage::kNoError;
    }
    in.ignore(length - 2);
    if (PVUInt32(in.gcount()) != length - 2) return pvimage::kBadImage;
  }
}

PVInt32 readTiff(std::ifstream& in, const Bytes& b, PVImageHeader& h) {
  if (b.size() < 8) return pvimage::kBadImage;
  // The caller has already matched the signature, so its first letter is enough to tell the byte
  // order.
  const bool little = b[0] == 'I';
  const auto u16 = [&](const unsigned char* p) { return little ? le16(p) : be16(p); };
  const auto u32 = [&](const unsigned char* p) { return little ? le32(p) : be32(p); };
  in.clear();
  // Bytes 4 to 7 hold the offset of the first directory, which can lie far behind the head.
  in.seekg(u32(b.data() + 4));
  unsigned char count[2];
  in.read(reinterpret_cast<char*>(count), 2);
  if (in.gcount() != 2) return pvimage::kBadImage;
  for (PVUInt32 i = 0, n = u16(count); i < n; ++i) {
    unsigned char entry[12];
    in.read(reinterpret_cast<char*>(entry), 12);
    if (in.gcount() != 12) return pvimage::kBadImage;
    const PVUInt32 tag = u16(entry);
    // Type 3 is a 16-bit value in the first two of the four value bytes. Read as 32 bits, the
    // big-endian bytes 01 40 00 00 would give 20,971,520 in place of 320.
    const PVUInt32 value = u16(entry + 2) == 3 ? u16(entry + 8) : u32(entry + 8);
    if (tag == 256) h.width = value;
    if (tag == 257) h.height = value;
  }
  return h.width && h.height ? pvimage::kNoError : pvimage::kBadImage;
}

// The values line of an XPM picture: "width height colours chars-per-pixel".
PVInt32 readXpm(const Bytes& b, PVImageHeader& h) {
  const std::string text(b.begin(), b.end());
  for (std::size_t quote = text.find('"'); quote != std::string::npos; quote = text.find('"', quote + 1)) {
    unsigned width = 0;
    unsigned height = 0;
    if (std::sscanf(text.c_str() + quote + 1, "%u %u", &width, &height) == 2) {
      h.width = width;
      h.height = height;
      return pvimage::kNoError;
    }
    // This finds the closing quote of a string without two numbers, so that the loop's next search
    // lands on an opening quote again.
    quote = text.find('"', quote + 1);
    if (quote == std::string::npos) break;
  }
  return pvimage::kBadImage;
}

}  // namespace

bool pvIsSaneImageSize(PVUInt32 width, PVUInt32 height) {
  // The product is taken in 64 bits, since 65,536 by 65,536 would come out as 0 in 32 bits.
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         PVUInt64(width) * height <= kMaxImagePixels;
}

// The code is only returned, and the shared load error code stays untouched. After a failure the
// output may already hold a format or a size, so callers must go by the code.
PVInt32 pvReadImageHeader(const std::u16string& fileName, PVImageHeader& out) {
  out = PVImageHeader();
  std::ifstream in(pvToUtf8(fileName), std::ios::binary);
  if (!in) return pvimage::kCannotOpen;
  Bytes head(512);
  in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
  head.resize(std::size_t(in.gcount()));
  // A file shorter than 512 bytes leaves the stream failed, and the JPEG and TIFF readers could
  // not seek or read in it.
  in.clear();
  PVInt32 code = pvimage::kNotAnImage;
  if (startsWith(head, "\x89PNG\r\n\x1a\n", 8)) {
    out.format = Format::kPng;
    code = readPng(head, out);
  } else if (startsWith(head, "GIF8", 4)) {
    out.format = Format::kGif;
    code = readGif(head, out);
  } else if (startsWith(head, "\xFF\xD8", 2)) {
    out.format = Format::kJpeg;
    code = readJpeg(in, out);
  } else if (startsWith(head, "BM", 2)) {
    out.format = Format::kBmp;
    code = readBmp(head, out);
  } else if (startsWith(head, "II*\0", 4) || startsWith(head, "MM\0*", 4)) {
    out.format = Format::kTiff;
    code = readTiff(in, head, out);
  } else if (startsWith(head, "/* XPM */", 9)) {
    out.format = Format::kXpm;
    code = readXpm(head, out);
  }
  // A reader may pass on a zero side, as for a GIF with width 00 00. That counts as bad data,
  // while a size beyond the limits is kTooLarge.
  if (code == pvimage::kNoError && !pvIsSaneImageSize(out.width, out.height))
    code = out.width == 0 || out.height == 0 ? pvimage::kBadImage : pvimage::kTooLarge;
  return code;
}
