#pragma once

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/props/larkcolortable.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;

// Reads a picture file of a format other than BMP, DIB and icon (PNG ...)
// into pixels with their opacity; false when it cannot. The window layer
// installs one; without it only BMP, DIB and icon files are read.
using LarkPictureFileReader = std::function<bool(const std::string& path, LarkPixels& out)>;
void LarkSetPictureFileReader(LarkPictureFileReader reader);
// The installed reader; empty when none is.
const LarkPictureFileReader& LarkGetPictureFileReader();

// Pictures choose their transparent colour among the first 16 standard
// colours: black, white, grey, silver, dark red, red, dark yellow, yellow,
// dark green, green, dark cyan, cyan, dark blue, blue, dark magenta, magenta.
inline constexpr std::size_t kLarkPictureColorCount = 16;
bool LarkIsStandardColor(LarkColor color);
// The colour for a picture's transparent pixels: none (-1) without masked
// pixels; else the first table colour from white on that no opaque pixel
// uses, or the least used one from black on.
LarkColor LarkChooseMaskColor(const LarkPixels& pixels);

// Where the parts of a bitmap's file image lie, read from its headers and
// checked against the image before any pixel is touched.
struct LarkDibFileLayout {
  std::size_t infoSize = 0;
  PVInt32 width = 0;
  PVInt32 height = 0;  // negative for rows stored from the top
  int bitCount = 0;
  PVUInt32 compression = 0;
  std::size_t tableAt = 0;
  std::size_t tableCount = 0;  // colour-table entries
  std::size_t bitsOffset = 0;
  std::size_t bitsSize = 0;  // the bytes of the rows (or of their compressed form)
  std::size_t rowSize = 0;   // of an uncompressed row, rounded to 32-bit words
};
// The layout of a whole BMP file image; false when any header does not fit
// the image: not "BM", shorter than the size its file header gives, an
// information header under 40 bytes, a bit count other than 1, 4, 8, 16,
// 24 or 32, a compression the bit count cannot have, more table colours
// than the bits can index, the table or rows outside the image, or sides
// too large to hold.
bool LarkReadDibFileLayout(std::span<const PVUInt8> image, LarkDibFileLayout& out);

// One device-independent bitmap, kept as the whole image of a BMP file (the
// 14-byte file header, the 40-byte information header, the colour table and
// the rows).
class CDib {
public:
  // Expands (direction 0) or compresses (1) a file image; false on failure.
  using CompressionHook = std::function<bool(int direction, std::span<const PVUInt8> data, std::vector<PVUInt8>& out)>;
  // Reads a file of another format into pixels; false when it cannot.
  using LoadHook = std::function<bool(const std::string& path, LarkPixels& out)>;

  CDib() = default;
  CDib(const CDib&) = default;
  CDib& operator=(const CDib&) = default;
  virtual ~CDib() = default;

  static constexpr PVUInt16 kPlainTag = 0x4142;       // "BA": the file image as it is
  static constexpr PVUInt16 kCompressedTag = 0x5A42;  // "BZ": through the compression hook
  static constexpr std::size_t kFileHeaderSize = 14;
  static constexpr std::size_t kInfoHeaderSize = 40;
  static constexpr PVUInt32 kRle8 = 1;
  static constexpr PVUInt32 kRle4 = 2;
  static constexpr PVUInt32 kBitFields = 3;

  // Tag, 32-bit length and the file image (compressed when a hook is
  // installed and the image is compressible).
  virtual void Serialize(CSLArchiveWriter& archive) const;
  // A length of 0 leaves the bitmap as it is. A compressed record without a
  // hook, or one of an unknown tag, is passed over (its length, at most the
  // bytes left); a record whose image is damaged leaves the bitmap empty.
  virtual void Serialize(CSLArchiveReader& archive);
  // A memory surface like dc holding the pixels (a 1-bit picture's in
  // black and white); size receives their size. Null (size 0, 0) without pixels.
  virtual std::unique_ptr<ILarkDC> SelectInto(ILarkDC& dc, LarkSize& size) const;
  virtual bool HasTransparentColour() const { return false; }

  // A picture file: a BMP or DIB file image, an icon (its transparent
  // pixels choose the colour they take, reported in colour), or another
  // format through the load hook or the installed reader. colour receives -1
  // when the file lets nothing show through.
  bool ReadFile(const std::string& path, LarkColor& colour);
  // The whole file image; false when the write fails.
  bool WriteFile(const std::string& path) const;
  // The pixels in 1, 4, 8 or 24 bits (any other count: 24); 4- and 8-bit
  // images run-length encoded when compress is set. Fewer colours than the
  // bits can index are kept exactly, more are matched to a standard table.
  bool CreateFromPixels(const LarkPixels& pixels, int bitCount = 24, bool compress = false);
  // The pixels of the memory surface; false when they cannot be read.
  bool CreateFromDC(ILarkDC& dc, int bitCount, bool compress);
  // A whole BMP file image; false (and empty) when LarkReadDibFileLayout refuses it.
  bool SetFileImage(std::vector<PVUInt8> image);
  // The clipboard's form: the information header, the colour table and the
  // rows, without the file header.
  bool CreateFromPackedDib(std::span<const PVUInt8> packed);
  std::vector<PVUInt8> CopyToPackedDib() const;
  void FreeImage();

  bool IsEmpty() const { return m_image.empty(); }
  const std::vector<PVUInt8>& GetFileImage() const { return m_image; }
  std::size_t GetImageSize() const { return m_image.size(); }
  int GetBitCount() const { return m_nBitCount; }
  PVUInt32 GetCompression() const;
  PVInt32 GetHeight() const;
  LarkSize GetDimensions() const;
  // The rows as stored; empty without an image.
  std::span<const PVUInt8> GetBits() const;
  // The information header and the first colour entry (44 bytes), or the
  // header alone (40); nothing is copied without an image.
  bool CopyBitmapInfo(std::span<PVUInt8, 44> out) const;
  bool CopyInfoHeader(std::span<PVUInt8, 40> out) const;
  // An 8-bit image's 256 table colours as blue, green, red triplets.
  bool GetPaletteRGB(std::span<PVUInt8, 768> out) const;
  // The two table entries of a 1-bit image (0x00RRGGBB as stored).
  bool GetMonoColors(PVUInt32& first, PVUInt32& second) const;
  void SetMonoColors(PVUInt32 first, PVUInt32 second);
  bool IsCompressible() const { return bool(m_compressionHook) || GetCompression() != 0; }

  // The pixels decoded (1, 4, 8, 16, 24 and 32 bits, run-length and bit
  // field images); empty without an image.
  LarkPixels GetPixels() const;
  // At its own size; false without pixels.
  bool DrawAt(ILarkDC& dc, LarkPoint at) const;
  // Stretched into the rectangle; false without pixels.
  bool StretchDraw(ILarkDC& dc, const LarkRect& to) const;
  // Stretched into the rectangle, the pixels of the colour leaving the target as it is.
  bool DrawTransparent(ILarkDC& dc, const LarkRect& to, LarkColor colour) const;
  // A copy mapped onto the parallelogram whose corners the source's
  // top-left, top-right and bottom-left pixels go to (corner 3 only widens
  // the box), in a new image of its bounding box, with a 1-bit mask of the
  // pixels that were set; origin receives the box's top-left corner. False
  // without an image, for top-down or run-length images, and for three
  // corners on one line.
  bool TransformCopy(LarkPoint p0, LarkPoint p1, LarkPoint p2, LarkPoint p3, CDib& destination, CDib& mask,
                     LarkPoint& origin) const;

  void SetCompressionHook(CompressionHook hook) { m_compressionHook = std::move(hook); }
  bool HasCompressionHook() const { return bool(m_compressionHook); }
  // The two hooks survive every replacement of a picture in its dialog.
  void CopyHooksFrom(const CDib& other) {
    m_loadHook = other.m_loadHook;
    m_compressionHook = other.m_compressionHook;
  }
  void SetLoadHook(LoadHook hook) { m_loadHook = std::move(hook); }

private:
  std::vector<PVUInt8> m_image;
  int m_nBitCount = 0;
  LoadHook m_loadHook;
  CompressionHook m_compressionHook;
};

// Little-endian fields of file images.
PVUInt16 LarkDibRead16(std::span<const PVUInt8> bytes, std::size_t at);
PVUInt32 LarkDibRead32(std::span<const PVUInt8> bytes, std::size_t at);
void LarkDibWrite16(std::span<PVUInt8> bytes, std::size_t at, PVUInt32 value);
void LarkDibWrite32(std::span<PVUInt8> bytes, std::size_t at, PVUInt32 value);
// A row of width pixels of the bit count, rounded up to whole 32-bit words.
std::size_t LarkDibRowSize(std::int64_t width, int bitCount);
// Fills the 14-byte file header of the image: "BM", its size and where its rows begin.
void LarkDibWriteFileHeader(std::span<PVUInt8> image, std::size_t bitsOffset);
