#pragma once

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/props/larkcolortable.h"

#include <functional>
#include <string>
#include <vector>

class CSLArchiveReader;
class CSLArchiveWriter;

// Reads a picture file of a format other than BMP and DIB (PNG, icons ...)
// into pixels with their opacity; false when it cannot. The window layer
// installs one; without it only BMP and DIB files are read.
using LarkPictureFileReader = std::function<bool(const std::string& path, LarkPixels& out)>;
void LarkSetPictureFileReader(LarkPictureFileReader reader);

// Pictures choose their transparent colour among the first 16 standard
// colours: black, white, grey, silver, dark red, red, dark yellow, yellow,
// dark green, green, dark cyan, cyan, dark blue, blue, dark magenta, magenta.
inline constexpr std::size_t kLarkPictureColorCount = 16;
bool LarkIsStandardColor(LarkColor color);
// The colour for a picture's transparent pixels: none (-1) without masked
// pixels; else the first table colour from white on that no opaque pixel
// uses, or the least used one from black on.
LarkColor LarkChooseMaskColor(const LarkPixels& pixels);

// One device-independent bitmap, kept as the whole image of a BMP file (the
// 14-byte file header, the 40-byte information header, the colour table and
// the rows). Every offset and size inside the image is checked before use:
// a damaged image reads as having no pixels.
class CDib {
public:
  CDib() = default;
  CDib(const CDib&) = default;
  CDib& operator=(const CDib&) = default;
  virtual ~CDib() = default;

  static constexpr PVUInt16 kPlainTag = 0x4142;       // "BA": the file image as it is
  static constexpr PVUInt16 kCompressedTag = 0x5A42;  // "BZ": through a compression hook
  static constexpr std::size_t kFileHeaderSize = 14;
  static constexpr std::size_t kInfoHeaderSize = 40;

  // Tag, 32-bit length and the file image.
  virtual void Serialize(CSLArchiveWriter& archive) const;
  // A length of 0 leaves the bitmap as it is; a compressed record (no hook
  // is installed here) or an unknown tag ends the reading before its data.
  virtual void Serialize(CSLArchiveReader& archive);
  virtual bool HasTransparentColour() const { return false; }

  // A picture file: other formats through the installed reader (an icon's
  // transparent pixels give its transparent colour), else a whole BMP file starting with
  // "BM". colour receives the colour the file lets show through, or -1.
  bool ReadFile(const std::string& path, LarkColor& colour);
  // The pixels as a 24-bit image (32 bits when asked for).
  bool CreateFromPixels(const LarkPixels& pixels, int bitCount = 24);
  // A whole BMP file image; false when it does not start with "BM", is
  // shorter than its two headers or than its file header says.
  bool SetFileImage(std::vector<PVUInt8> image);
  void FreeImage();

  bool IsEmpty() const { return m_image.empty(); }
  const std::vector<PVUInt8>& GetFileImage() const { return m_image; }
  std::size_t GetImageSize() const { return m_image.size(); }
  int GetBitCount() const { return m_nBitCount; }
  LarkSize GetDimensions() const;
  // The pixels decoded (uncompressed images of 1, 4, 8, 16, 24 and 32 bits);
  // empty when the image has none or is damaged.
  LarkPixels GetPixels() const;
  // Draws the pixels at their own size; false without pixels.
  bool DrawAt(ILarkDC& dc, LarkPoint at) const;

private:
  PVUInt32 Field32(std::size_t offset) const;
  PVUInt16 Field16(std::size_t offset) const;

  std::vector<PVUInt8> m_image;
  int m_nBitCount = 0;
};
