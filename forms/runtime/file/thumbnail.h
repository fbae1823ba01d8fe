#pragma once

#include "base/core/pvtypes.h"

#include <span>
#include <string>
#include <vector>

class CLarkRunView;
class CSLArchiveWriter;
class ILarkDC;

// The preview of a form that a form file may end with: the bitmap tag "BM",
// the image size n, the bitmap file image, then n + 6 and the magic
// 0xA2DF9B33 as the last four bytes, so that the preview is found from the
// end of the file without reading the form.
class CThumbnail {
public:
  static constexpr PVUInt32 kMagic = 0xA2DF9B33;
  static constexpr PVUInt16 kBitmapTag = 0x4D42;

  // The picture as a whole BMP file image; empty when it could not be captured.
  const std::vector<PVUInt8>& GetImage() const { return m_image; }
  void SetImage(std::vector<PVUInt8> image) { m_image = std::move(image); }

  // Draws the view's form as it runs into a new picture, on a surface
  // like the view window's: its client area (the form's size when the view
  // is scaled) on the form's background colour, its objects drawn as on
  // paper and as they run (a design view's flag cleared meanwhile), so
  // without grid, selection or handles; kept in 4 bits a pixel,
  // run-length encoded. A picture that cannot be captured leaves none. True.
  bool Render(CLarkRunView& view, ILarkDC& window);

  // Appends the preview record; nothing without a picture.
  void Write(CSLArchiveWriter& archive) const;
  // True when the bytes end with a preview record whose block lies inside
  // them and whose image size agrees with its length; the picture is then
  // the record's image. False, the picture unchanged, otherwise.
  bool ReadFromBytes(std::span<const PVUInt8> file);
  // The same for a file; false when it cannot be read.
  bool ReadFromFile(const std::string& path);

private:
  std::vector<PVUInt8> m_image;
};
