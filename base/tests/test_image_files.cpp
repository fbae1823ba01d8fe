// The picture-file readers: the GIF transparency reader and the header
// reader that refuses oversized pictures before anything is decoded.
#include "base/images/pvgiftransparency.h"
#include "base/images/pvimageerror.h"
#include "base/images/pvimageheader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bytes of a literal, NULs included.
template <std::size_t N>
std::string raw(const char (&s)[N]) {
  // N includes the terminator the compiler adds, so N - 1 drops just that one. A string built from
  // the pointer alone would end at the first NUL inside.
  return std::string(s, N - 1);
}

// The braces list characters, so a zero byte is kept: 4 becomes the bytes 04 00.
std::string le16(unsigned v) { return {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
std::string be32(unsigned v) { return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)}; }

// A GIF of the version with a 2-colour global map; the graphic control
// extension (when given) comes before the first image.
std::string gif(const std::string& version, const std::string& extensions, bool withImage = true) {
  // The six zero bytes are the two colours of the map, three bytes each. Signature, sizes, flags
  // and map make 19 bytes, a length the truncated case below relies on.
  std::string bytes = "GIF" + version + le16(4) + le16(3) + raw("\x80\x00\x00") + std::string(6, '\0');
  bytes += extensions;
  if (withImage) bytes += "," + le16(0) + le16(0) + le16(4) + le16(3) + raw("\0\x02\x02\x44\x01\0");
  return bytes + ";";
}

std::string graphicControl(bool transparent, unsigned char index) {
  // The index is written whether or not the flag bit is set, so a reader that ignores the bit
  // gives a wrong answer.
  return std::string("!\xF9\x04", 3) + char(transparent ? 0x01 : 0x00) + le16(10) + char(index) + std::string(1, '\0');
}

std::string pngHeader(unsigned width, unsigned height) {
  // The 13 is the length of the header data: two sizes of four bytes and five single bytes. The
  // text ends there without a checksum.
  return raw("\x89PNG\r\n\x1a\n") + be32(13) + "IHDR" + be32(width) + be32(height) + raw("\x08\x02\x00\x00\x00");
}

struct ReaderTest : ::testing::Test {
  // The error code outlasts a call, so a test has to start from a known value.
  void SetUp() override { pvSetImageLoadError(pvimage::kNoError); }
  TempFolder folder;
};

TEST_F(ReaderTest, GifTransparencyIndexOfTheFirstGraphicControl) {
  folder.Write("t.gif", gif("89a", graphicControl(true, 7)));
  EXPECT_EQ(pvReadGifTransparentIndex(folder.Wide("t.gif")), 7);
  folder.Write("o.gif", gif("89a", graphicControl(false, 7)));
  EXPECT_EQ(pvReadGifTransparentIndex(folder.Wide("o.gif")), -1);
  // A later extension without the bit keeps the earlier index; comments are skipped.
  folder.Write("k.gif", gif("89a", graphicControl(true, 9) + raw("!\xFE\x03" "abc\0") +
                                       graphicControl(false, 2)));
  EXPECT_EQ(pvReadGifTransparentIndex(folder.Wide("k.gif")), 9);
  folder.Write("p.gif", gif("87a", ""));
  EXPECT_EQ(pvReadGifTransparentIndex(folder.Wide("p.gif")), -1);
  // A sound file without transparency also answers -1; only the error code tells it from a failed
  // read.
  EXPECT_EQ(pvGetImageLoadError(), pvimage::kNoError);
}

TEST_F(ReaderTest, GifReadFailuresSetTheErrorCode) {
  // The truncated extension keeps the 19 bytes up to the end of the colour map, then breaks off
  // inside the graphic control.
  const struct {
    const char* name;
    std::string bytes;
    PVInt32 error;
  } cases[] = {
      {"png", pngHeader(1, 1), pvimage::kNotAnImage},
      {"trailer first", gif("89a", "", false), pvimage::kBadImage},
      {"bad version", gif("88a", ""), pvimage::kBadImage},
      {"short magic", "GIF8", pvimage::kBadImage},
      {"truncated extension", gif("89a", "").substr(0, 19) + raw("!\xF9\x04\x01"), pvimage::kBadImage},
  };
  for (const auto& c : cases) {
    pvSetImageLoadError(pvimage::kNoError);
    folder.Write("f", c.bytes);
    EXPECT_EQ(pvReadGifTransparentIndex(folder.Wide("f")), -1) << c.name;
    EXPECT_EQ(pvGetImageLoadError(), c.error) << c.name;
  }
  pvSetImageLoadError(pvimage::kNoError);
  EXPECT_EQ(pvReadGifTransparentIndex(folder.Wide("missing")), -1);
  // This reader reports a missing file as a bad image, while the header reader has a code of its
  // own for it.
  EXPECT_EQ(pvGetImageLoadError(), pvimage::kBadImage);
}

TEST_F(ReaderTest, HeaderSizesAndRefusals) {
  // The first segment must be skipped by its length of 4, which counts the length bytes
  // themselves. The frame then gives the height before the width: 0x30 is 48 and 0x40 is 64. Cut
  // to 10 bytes, the data ends right behind the frame marker.
  const std::string jpeg = raw("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\x00\x30\x00\x40\x01\x01\x11\x00");
  // The height is stored as -6, which marks rows running from the top down; the reader must answer
  // 6.
  const std::string bmp =
      "BM" + std::string(12, '\0') + raw("\x28\x00\x00\x00\x05\x00\x00\x00\xFA\xFF\xFF\xFF") + std::string(30, '\0');
  const struct {
    const char* name;
    std::string bytes;
    PVInt32 error;
    // Sizes are checked for refused pictures too: an oversized one still reports what it read, a
    // truncated one leaves zeros.
    PVUInt32 width, height;
  } cases[] = {
      {"png", pngHeader(20, 10), pvimage::kNoError, 20, 10},
      {"gif", gif("89a", ""), pvimage::kNoError, 4, 3},
      {"jpeg", jpeg, pvimage::kNoError, 64, 48},
      {"bmp top-down", bmp, pvimage::kNoError, 5, 6},
      {"xpm", "/* XPM */\nstatic char *x[] = {\n\"7 2 1 1\",", pvimage::kNoError, 7, 2},
      {"oversized png", pngHeader(100000, 100000), pvimage::kTooLarge, 100000, 100000},
      {"too many pixels", pngHeader(30000, 30000), pvimage::kTooLarge, 30000, 30000},
      {"zero size", pngHeader(0, 10), pvimage::kBadImage, 0, 10},
      {"truncated png", pngHeader(20, 10).substr(0, 18), pvimage::kBadImage, 0, 0},
      {"truncated jpeg", jpeg.substr(0, 10), pvimage::kBadImage, 0, 0},
      {"text", "hello", pvimage::kNotAnImage, 0, 0},
  };
  for (const auto& c : cases) {
    folder.Write("f", c.bytes);
    // A fresh header for each row keeps the sizes of the row before from passing as results.
    PVImageHeader header;
    EXPECT_EQ(pvReadImageHeader(folder.Wide("f"), header), c.error) << c.name;
    EXPECT_EQ(header.width, c.width) << c.name;
    EXPECT_EQ(header.height, c.height) << c.name;
  }
  PVImageHeader header;
  EXPECT_EQ(pvReadImageHeader(folder.Wide("missing"), header), pvimage::kCannotOpen);
}

}  // namespace
