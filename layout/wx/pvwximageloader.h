#pragma once

#include "engine/formats/pvimageloader.h"

#include <wx/bitmap.h>
#include <wx/image.h>

// A picture decoded by the toolkit, ready to be drawn.
class PVWxImage : public PVImage {
public:
  PVWxImage(wxImage image, bool multiPage);
  const wxImage& GetImage() const { return image_; }
  // The picture as a bitmap of a size, made once for each size asked
  // (pictures are shown at one size at a time); an invalid bitmap when that
  // size is empty or holds more pixels than the program draws.
  const wxBitmap& BitmapAt(int width, int height) const;

private:
  wxImage image_;
  mutable wxBitmap bitmap_;
};

// The program's picture loader over wxImage (PNG, JPEG, GIF, BMP, TIFF,
// XPM). The file's header is read first, so that a missing file, an unknown
// format or a declared size beyond the program's limit is refused before
// the toolkit decodes or allocates anything; a file the toolkit then cannot
// decode is corrupt. GIF transparency comes with the toolkit's mask, whose
// colour it keeps unique. There are no 8-bit palettes on this platform:
// pictures are never mapped onto a view palette.
class PVWxImageLoader : public PVImageLoader {
public:
  PVWxImageLoader();
  std::unique_ptr<PVImage> Load(const std::u16string& fileName) override;
};
