// The device-independent bitmap: files of every bit depth and icons as
// ImageMagick writes them, its checks, its made images, its clipboard form,
// its record and its transformed copies.
#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "platform/buildpaths/pvbuildpaths.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string fixture(const std::string& name) { return std::string(QN_TESTDATA) + "/forms/bitmaps/" + name; }

// The braces hold two stream iterators, so the vector is filled from the range up to the end of
// the file. A file that cannot be opened gives an empty vector, not an error.
std::vector<PVUInt8> bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The pixels of a binary PPM file as ImageMagick writes it.
LarkPixels readPpm(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  // The maximum is read only to move past it. The samples below are taken as one byte each, which
  // a binary PPM uses for maxima up to 255.
  file >> magic >> width >> height >> maximum;
  // One whitespace byte parts the header from the pixels. Left unread, it would become the first
  // red sample and shift every colour by a byte.
  file.get();
  LarkPixels pixels{width, height, {}, {}};
  for (int i = 0; i < width * height; ++i) {
    // Separate initialisers read red, green and blue in that order. Written as arguments of one
    // call, the three reads could run in any order.
    const int r = file.get(), g = file.get(), b = file.get();
    pixels.colors.push_back(LarkRGB(r, g, b));
  }
  return pixels;
}

// Rows are filled from the top, each from the left. Pixel (3, 2) gets 60, 60 and 35. In the small
// sizes used here no two pixels share a colour, so a swapped or shifted pixel cannot go unnoticed.
LarkPixels gradient(PVInt32 width, PVInt32 height) {
  LarkPixels pixels{width, height, {}, {}};
  for (PVInt32 y = 0; y < height; ++y)
    for (PVInt32 x = 0; x < width; ++x) pixels.colors.push_back(LarkRGB(x * 20 % 256, y * 30 % 256, (x + y) * 7 % 256));
  return pixels;
}

// A failed creation is recorded as a test failure but does not stop the test, since a fatal
// assertion cannot be used in a function that returns a value. The caller then goes on with
// whatever the bitmap holds.
CDib dibOf(const LarkPixels& pixels, int bits = 24, bool compress = false) {
  CDib dib;
  EXPECT_TRUE(dib.CreateFromPixels(pixels, bits, compress));
  return dib;
}

TEST(Dib, EveryBitDepthDecodesToThePixelsImageMagickReads) {
  // The pictures are 13 pixels wide, so at 1 and 4 bits a row ends inside a byte: 13 one-bit
  // pixels fill one byte and five bits of the next.
  for (const char* name : {"depth1", "depth4", "depth8", "depth8-rle", "depth16", "depth24", "depth32"}) {
    SCOPED_TRACE(name);
    CDib dib;
    LarkColor colour = 0;
    ASSERT_TRUE(dib.ReadFile(fixture(std::string(name) + ".bmp"), colour));
    EXPECT_EQ(colour, kLarkNoColor);
    const LarkPixels expected = readPpm(fixture(std::string(name) + ".ppm"));
    const LarkPixels pixels = dib.GetPixels();
    ASSERT_EQ(pixels.width, 13);
    ASSERT_EQ(pixels.height, 7);
    EXPECT_EQ(pixels.colors, expected.colors);
  }
}

TEST(Dib, HeadersThatDoNotFitTheImageAreRefusedBeforeAnyPixelIsRead) {
  const std::vector<PVUInt8> good = bytesOf(fixture("depth8.bmp"));
  CDib dib;
  ASSERT_TRUE(dib.SetFileImage(good));
  // Each call starts from a new copy of the good image and overwrites bytes in place, so a case
  // differs from it only at the given offset and the length stays the same.
  auto damaged = [&](std::size_t at, std::vector<PVUInt8> with) {
    std::vector<PVUInt8> bytes = good;
    std::copy(with.begin(), with.end(), bytes.begin() + std::ptrdiff_t(at));
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<PVUInt8> image;
  };
  // Offsets count from the start of the file: the 14-byte file header comes first, so the
  // information header begins at 14. Numbers are stored low byte first: {0x40, 0x9C, 0, 0} is
  // 0x9C40, or 40000, and {1, 1, 0, 0} is 257.
  const Case cases[] = {
      {"cut short by one byte", std::vector<PVUInt8>(good.begin(), good.end() - 1)},
      {"not BM", damaged(0, {'P', 'K'})},
      {"an information header of 12 bytes", damaged(14, {12, 0, 0, 0})},
      {"3 bits a pixel", damaged(28, {3, 0})},
      {"4-bit run-length coding of 8-bit rows", damaged(30, {2, 0, 0, 0})},
      {"257 colours", damaged(46, {1, 1, 0, 0})},
      {"rows beyond the image", damaged(22, {0xFF, 0xFF, 0, 0})},
      {"a side of 40000 pixels", damaged(18, {0x40, 0x9C, 0, 0})},
      {"no width", damaged(18, {0, 0, 0, 0})},
      {"rows beginning after the image", damaged(10, {0xFF, 0xFF, 0, 0})},
      {"rows beginning inside the headers", damaged(10, {20, 0, 0, 0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(dib.SetFileImage(c.image));
    // The bitmap held the good image before the call, so being empty now means that a refused
    // image also drops the one held before.
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_TRUE(dib.GetPixels().Empty());
    // Loading the good image again gives the next case a filled bitmap to lose, and shows that a
    // refusal does not spoil the object for later use.
    ASSERT_TRUE(dib.SetFileImage(good));
  }
  const std::string path = (std::filesystem::temp_directory_path() / "dib-cut-short.bmp").string();
  // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
  // ReadFile opens the path.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), std::streamsize(good.size() - 1));
  LarkColor colour = 0;
  EXPECT_FALSE(dib.ReadFile(path, colour)) << "a file cut short by one byte";
  // The last round of the loop left the good image in place, so this shows that a failed ReadFile
  // empties the bitmap as SetFileImage does.
  EXPECT_TRUE(dib.IsEmpty());
  std::filesystem::remove(path);
}

TEST(Dib, MadeImagesKeepTheirPixelsAtEveryDepth) {
  const LarkPixels many = gradient(10, 6);
  CDib full = dibOf(many);
  // The headers take 14 + 40 = 54 bytes. Ten pixels of three bytes make 30, padded to a multiple
  // of four, so the whole image is 54 + 192 = 246 bytes.
  EXPECT_EQ(full.GetImageSize(), 54u + 32u * 6u) << "a 10-pixel-wide 24-bit row takes 32 bytes";
  EXPECT_EQ(full.GetPixels().colors, many.colors);

  LarkPixels few{9, 5, {}, {}};
  // Multiples of 7 are tested first, so pixel 21 takes 0x102030 although it is a multiple of 3
  // too. With a width of 9, a 4-bit row ends in the middle of a byte.
  for (int i = 0; i < 45; ++i) few.colors.push_back(i % 7 == 0 ? 0x102030 : i % 3 == 0 ? 0xFFFFFF : 0x0000FF);
  struct Case {
    int bits;
    bool compress;
    PVUInt32 compression;
  };
  for (const Case c : {Case{4, false, 0}, Case{4, true, CDib::kRle4}, Case{8, false, 0}, Case{8, true, CDib::kRle8}}) {
    SCOPED_TRACE(std::to_string(c.bits) + (c.compress ? " compressed" : ""));
    const CDib dib = dibOf(few, c.bits, c.compress);
    EXPECT_EQ(dib.GetBitCount(), c.bits);
    EXPECT_EQ(dib.GetCompression(), c.compression);
    // IsCompressible tells whether the image is run-length coded now, not whether it could be: the
    // plain 4-bit and 8-bit images answer false.
    EXPECT_EQ(dib.IsCompressible(), c.compress);
    EXPECT_EQ(dib.GetPixels().colors, few.colors) << "three colours are kept exactly";
  }
  LarkPixels mono{3, 1, {0x000000, 0xFFFFFF, 0x000000}, {}};
  EXPECT_EQ(dibOf(mono, 1).GetPixels().colors, mono.colors);
  // The 60 different colours of the gradient cannot fit a table of two, so here the pixels are
  // matched, not kept as in the black and white picture above.
  const LarkPixels matched = dibOf(many, 1).GetPixels();
  for (LarkColor c : matched.colors) EXPECT_TRUE(c == 0 || c == 0xFFFFFF) << "more colours than two become black or white";

  std::vector<PVUInt8> run(300, 5);
  LarkPixels wide{300, 2, {}, {}};
  // The first row is 290 equal pixels followed by ten different greys, 0x010101 to 0x0A0A0A, and
  // the second is 300 equal pixels. A run's count is one byte, so 290 has to be split, for example
  // into 255 and 35, while the greys offer no run at all.
  for (int i = 0; i < 600; ++i) wide.colors.push_back(i < 290 || i >= 300 ? 0xFF : LarkColor(0x10101 * (i - 289)));
  EXPECT_EQ(dibOf(wide, 8, true).GetPixels().colors, wide.colors) << "runs longer than 255 and literal runs";
}

TEST(Dib, AWrittenFileIsReadBackByteForByte) {
  const CDib dib = dibOf(gradient(6, 3), 8, true);
  const std::string path = (std::filesystem::temp_directory_path() / "dib-written.bmp").string();
  ASSERT_TRUE(dib.WriteFile(path));
  // The file holds the image exactly as it is in memory, headers included, so nothing is added or
  // converted on writing.
  EXPECT_EQ(bytesOf(path), dib.GetFileImage());
  CDib read;
  LarkColor colour = 0;
  ASSERT_TRUE(read.ReadFile(path, colour));
  EXPECT_EQ(read.GetPixels().colors, dib.GetPixels().colors);
  std::filesystem::remove(path);
  // The folder does not exist, and WriteFile reports this through its result instead of creating
  // the folder or throwing.
  EXPECT_FALSE(dib.WriteFile("/nonexistent-folder/x.bmp"));
}

TEST(Dib, ImagesCanBeReadOnlyFromSurfacesThatGiveTheirPixels) {
  LarkRecordingDC surface(false, {4, 4});
  // The bitmap is filled first, so that finding it empty below shows that a failed CreateFromDC
  // does not leave the old picture behind.
  CDib dib = dibOf(gradient(2, 2));
  EXPECT_FALSE(dib.CreateFromDC(surface, 24, false)) << "the pixels could not be read";
  EXPECT_TRUE(dib.IsEmpty());
}

TEST(Dib, ThePackedFormRoundTripsAndIsChecked) {
  const CDib dib = dibOf(gradient(5, 3), 8);
  const std::vector<PVUInt8> packed = dib.CopyToPackedDib();
  // The packed form is the file image without its 14-byte file header.
  EXPECT_EQ(packed.size(), dib.GetImageSize() - 14);
  CDib back;
  ASSERT_TRUE(back.CreateFromPackedDib(packed));
  // CreateFromPackedDib has to build the missing file header again, including the offset of the
  // rows, and the result must match the first image in every byte.
  EXPECT_EQ(back.GetFileImage(), dib.GetFileImage());
  // One missing byte is enough for refusal, since the rows would then reach beyond the data. An
  // empty block is refused in the same way.
  std::vector<PVUInt8> cut(packed.begin(), packed.end() - 1);
  EXPECT_FALSE(back.CreateFromPackedDib(cut));
  EXPECT_FALSE(back.CreateFromPackedDib({}));
  CDib empty;
  EXPECT_TRUE(empty.CopyToPackedDib().empty());
}

TEST(Dib, TableColoursAndHeadersAreReadAndSetByBitCount) {
  CDib mono = dibOf({2, 1, {0x000000, 0xFFFFFF}, {}}, 1);
  // Both start at 1, a value that neither table entry holds, so the checks below prove that both
  // were written.
  PVUInt32 first = 1, second = 1;
  ASSERT_TRUE(mono.GetMonoColors(first, second));
  EXPECT_EQ(first, 0u);
  EXPECT_EQ(second, 0xFFFFFFu);
  // Only the table changes; the pixels keep their indexes. The first pixel, black until now, turns
  // red and the second turns green.
  mono.SetMonoColors(0xFF0000, 0x00FF00);  // stored as 0x00RRGGBB
  EXPECT_EQ(mono.GetPixels().colors, (std::vector<LarkColor>{LarkRGB(255, 0, 0), LarkRGB(0, 255, 0)}));
  // Room for 256 entries of three bytes each. Only an 8-bit image fills it, so the 1-bit bitmap is
  // refused.
  std::array<PVUInt8, 768> palette{};
  EXPECT_FALSE(mono.GetPaletteRGB(palette));
  // The only pixel's colour takes entry 0, so its blue 3 is found in byte 0 and its red 1 in byte
  // 2.
  CDib eight = dibOf({1, 1, {LarkRGB(1, 2, 3)}, {}}, 8);
  ASSERT_TRUE(eight.GetPaletteRGB(palette));
  EXPECT_EQ(palette[0], 3) << "blue first";
  EXPECT_EQ(palette[2], 1);
  EXPECT_FALSE(eight.GetMonoColors(first, second));
  std::array<PVUInt8, 40> header{};
  ASSERT_TRUE(eight.CopyInfoHeader(header));
  // The header begins with its own size, 40, and holds the bit count at byte 14, which is byte 28
  // of the file image less the 14 bytes of the file header.
  EXPECT_EQ(header[0], 40);
  EXPECT_EQ(header[14], 8);
  CDib empty;
  EXPECT_FALSE(empty.CopyInfoHeader(header));
}

TEST(Dib, TheRecordRoundTripsAndPassesOverWhatItCannotRead) {
  const CDib dib = dibOf(gradient(3, 2));
  CSLArchiveWriter writer;
  dib.Serialize(writer);
  // A known number behind the record: a reader that takes a byte too many or too few will not find
  // 0xCAFE next.
  writer.WriteUInt32(0xCAFE);
  {
    CSLArchiveReader reader(writer.Bytes());
    CDib read;
    read.Serialize(reader);
    EXPECT_EQ(read.GetFileImage(), dib.GetFileImage());
    EXPECT_EQ(reader.ReadUInt32(), 0xCAFEu);
  }
  // Neither tag can be read here: the first needs a compression hook, which this bitmap lacks, and
  // the second is unknown. The stored length still lets the reader step over the data.
  for (PVUInt16 tag : {CDib::kCompressedTag, PVUInt16(0x1234)}) {
    SCOPED_TRACE(tag);
    std::vector<PVUInt8> bytes = writer.Bytes();
    // The tag is stored low byte first, so 0x1234 becomes 0x34, 0x12.
    bytes[0] = PVUInt8(tag), bytes[1] = PVUInt8(tag >> 8);
    CSLArchiveReader reader(bytes);
    CDib read = dibOf(gradient(1, 1));
    read.Serialize(reader);
    EXPECT_EQ(read.GetPixels().colors, gradient(1, 1).colors) << "left as it was";
    EXPECT_EQ(reader.ReadUInt32(), 0xCAFEu) << "the next record is read in step";
  }
  {
    CSLArchiveWriter longer;
    longer.WriteUInt16(0x1234);
    // The record claims 1000 bytes but only the four of the next number follow. The reader must
    // stop at the end and not run past it.
    longer.WriteUInt32(1000);
    longer.WriteUInt32(7);
    CSLArchiveReader reader(longer.Bytes());
    CDib read;
    read.Serialize(reader);
    EXPECT_TRUE(reader.AtEnd()) << "a length beyond the archive passes over what is left";
  }
  {
    CSLArchiveWriter nothing;
    nothing.WriteUInt16(CDib::kPlainTag);
    nothing.WriteUInt32(0);
    CSLArchiveReader reader(nothing.Bytes());
    CDib read = dibOf(gradient(1, 1));
    read.Serialize(reader);
    EXPECT_FALSE(read.IsEmpty()) << "a length of 0 leaves the bitmap";
  }
  {
    std::vector<PVUInt8> bytes = writer.Bytes();
    // Two bytes of tag and four of length come before the image, and the bit count is at byte 28
    // of the image.
    bytes[6 + 28] = 3;  // the stored image claims 3 bits a pixel
    CSLArchiveReader reader(bytes);
    CDib read;
    read.Serialize(reader);
    EXPECT_TRUE(read.IsEmpty()) << "a damaged stored image is not taken";
    // The data is consumed even though the image is refused, so a damaged bitmap does not put the
    // rest of the archive out of step.
    EXPECT_EQ(reader.ReadUInt32(), 0xCAFEu);
  }
}

TEST(Dib, ACompressionHookExpandsAndCompressesTheRecord) {
  CDib dib = dibOf(gradient(3, 2));
  // Reversing twice gives the first bytes back, so one function can serve for both directions and
  // may ignore the argument that comes first.
  auto reverse = [](int, std::span<const PVUInt8> data, std::vector<PVUInt8>& out) {
    out.assign(data.rbegin(), data.rend());
    return true;
  };
  dib.SetCompressionHook(reverse);
  CSLArchiveWriter writer;
  dib.Serialize(writer);
  // With a hook set, the record is written under another tag, whose low byte comes first.
  EXPECT_EQ(writer.Bytes()[0], 0x42);
  EXPECT_EQ(writer.Bytes()[1], 0x5A) << "BZ";
  CDib read;
  // The hook belongs to the object and is not stored, so the reading bitmap needs its own before
  // Serialize.
  read.SetCompressionHook(reverse);
  CSLArchiveReader reader(writer.Bytes());
  read.Serialize(reader);
  EXPECT_EQ(read.GetFileImage(), dib.GetFileImage());
}

TEST(Dib, TransformedCopiesMapThePictureOntoTheParallelogram) {
  const LarkPixels pixels = gradient(7, 5);
  const CDib dib = dibOf(pixels);
  CDib copy, mask;
  LarkPoint origin{-1, -1};
  // The corners are where the top left, top right, bottom left and bottom right pixels go. They
  // name pixels, not edges, so a width of 7 and a height of 5 end at 6 and 4.
  ASSERT_TRUE(dib.TransformCopy({0, 0}, {6, 0}, {0, 4}, {6, 4}, copy, mask, origin));
  EXPECT_EQ(origin, (LarkPoint{0, 0}));
  EXPECT_EQ(copy.GetPixels().colors, pixels.colors) << "the identity corners reproduce the picture";
  EXPECT_EQ(mask.GetBitCount(), 1);
  const LarkPixels maskPixels = mask.GetPixels();
  EXPECT_EQ(maskPixels.colors, std::vector<LarkColor>(35, 0xFFFFFF)) << "every mask bit set";

  // A quarter turn: the top row becomes the right column.
  ASSERT_TRUE(dib.TransformCopy({14, 10}, {14, 16}, {10, 10}, {10, 16}, copy, mask, origin));
  // The origin is the top left of the box around the corners, where the copy has to be placed: x
  // runs from 10 to 14 and y from 10 to 16, hence the 5 by 7 copy.
  EXPECT_EQ(origin, (LarkPoint{10, 10}));
  const LarkPixels turned = copy.GetPixels();
  ASSERT_EQ(turned.width, 5);
  ASSERT_EQ(turned.height, 7);
  for (PVInt32 y = 0; y < 7; ++y)
    for (PVInt32 x = 0; x < 5; ++x) EXPECT_EQ(turned.At(x, y), pixels.At(y, 4 - x)) << x << "," << y;

  // Such corners enclose no area, so there is no way to map a place in the box back to the
  // picture.
  EXPECT_FALSE(dib.TransformCopy({0, 0}, {3, 3}, {6, 6}, {6, 6}, copy, mask, origin)) << "three corners on a line";
  CDib empty;
  EXPECT_FALSE(empty.TransformCopy({0, 0}, {6, 0}, {0, 4}, {6, 4}, copy, mask, origin));
  EXPECT_FALSE(dibOf(pixels, 8, true).TransformCopy({0, 0}, {6, 0}, {0, 4}, {6, 4}, copy, mask, origin))
      << "run-length images are not transformed";
}

TEST(Dib, TransformedCopiesKeepEveryPixelAtEveryBitCount) {
  LarkPixels alternating{9, 3, {}, {}};
  // An odd width makes this a chequerboard: the second row starts at pixel 9, which is white,
  // below a black one. A shift by one pixel in either direction changes every colour.
  for (int i = 0; i < 27; ++i) alternating.colors.push_back(i % 2 ? 0xFFFFFF : 0);
  LarkPixels sixteen{9, 3, {}, {}};
  // The 27 pixels use all 16 colours, so the 4-bit case needs its whole table.
  for (int i = 0; i < 27; ++i) sixteen.colors.push_back(kLarkStandardColors[std::size_t(i % 16)]);
  struct Case {
    LarkPixels pixels;
    int bits;
  };
  for (const Case& c : {Case{alternating, 1}, Case{sixteen, 4}, Case{sixteen, 8}, Case{gradient(9, 3), 24}}) {
    SCOPED_TRACE(c.bits);
    const CDib dib = dibOf(c.pixels, c.bits);
    CDib copy, mask;
    LarkPoint origin;
    // One pixel right of the box's left side, which the fourth corner
    // widens: each pixel changes its place in the byte.
    ASSERT_TRUE(dib.TransformCopy({1, 0}, {9, 0}, {1, 2}, {0, 2}, copy, mask, origin));
    // The fourth corner at x = 0 widens the box to x = 0 to 9, ten columns. The picture is still
    // placed by the other three corners, so its column 0 lands in column 1.
    EXPECT_EQ(origin, (LarkPoint{0, 0}));
    const LarkPixels moved = copy.GetPixels();
    ASSERT_EQ(moved.width, 10);
    for (PVInt32 y = 0; y < 3; ++y)
      for (PVInt32 x = 0; x < 9; ++x) EXPECT_EQ(moved.At(x + 1, y), c.pixels.At(x, y)) << x << "," << y;
    EXPECT_EQ(mask.GetPixels().At(0, 0), 0) << "the widened column stays out of the mask";
    EXPECT_EQ(mask.GetPixels().At(1, 0), 0xFFFFFF);
  }
}

TEST(Dib, IconsChooseTheColourTheirTransparentPixelsTake) {
  struct Case {
    const char* file;
    LarkColor expected;
  };
  // An icon with transparent pixels reports the colour they were given, so that drawing can leave
  // it out; an opaque one reports kLarkNoColor.
  for (const Case& c : {Case{"all-but-magenta.ico", 0xFF00FF}, Case{"no-table-colour.ico", 0xFFFFFF},
                        Case{"opaque.ico", kLarkNoColor}}) {
    SCOPED_TRACE(c.file);
    CDib dib;
    LarkColor colour = 0;
    ASSERT_TRUE(dib.ReadFile(fixture(c.file), colour));
    EXPECT_EQ(colour, c.expected);
    const LarkPixels pixels = dib.GetPixels();
    ASSERT_EQ(pixels.width, 32);
    ASSERT_EQ(pixels.height, 32);
    if (c.expected != kLarkNoColor) {
      EXPECT_EQ(pixels.At(0, 5), c.expected) << "transparent pixels take the colour";
    }
  }
  std::vector<PVUInt8> bytes = bytesOf(fixture("opaque.ico"));
  // The icon file begins with a 6-byte directory header, and the first entry keeps the offset of
  // its data at byte 12, low byte first.
  bytes[6 + 12] = 0xF0;  // the entry's data beyond the file
  const std::string path = (std::filesystem::temp_directory_path() / "dib-damaged.ico").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  CDib dib;
  LarkColor colour = 0;
  EXPECT_FALSE(dib.ReadFile(path, colour));
  std::filesystem::remove(path);
}

TEST(Dib, DrawingStretchesAndLeavesTheTransparentColourOut) {
  const CDib dib = dibOf(gradient(4, 2));
  LarkRecordingDC dc;
  // The 4 by 2 picture is drawn at twice its size, so source and target differ in the recorded
  // call and cannot be confused.
  EXPECT_TRUE(dib.StretchDraw(dc, {0, 0, 8, 4}));
  EXPECT_TRUE(dib.DrawTransparent(dc, {0, 0, 8, 4}, 0xFFFFFF));
  EXPECT_EQ(dc.CallsStartingWith("StretchBlit"), std::vector<std::string>{"StretchBlit 0,0,8,4 from 0,0,4,2"});
  // The surface writes the colour in decimal: 16777215 is 0xFFFFFF.
  EXPECT_EQ(dc.CallsStartingWith("TransparentBlit"), std::vector<std::string>{"TransparentBlit 0,0,8,4 from 0,0,4,2 16777215"});
  CDib empty;
  // An empty bitmap has nothing to draw and says so with false, for both ways of drawing.
  EXPECT_FALSE(empty.StretchDraw(dc, {0, 0, 8, 4}));
  EXPECT_FALSE(empty.DrawAt(dc, {0, 0}));
}

}  // namespace
