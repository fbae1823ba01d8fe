#pragma once

#include "engine/pvimageloader.h"

#include <wx/image.h>

// A picture decoded by the toolkit, ready to be drawn.
class PVWxImage : public PVImage {
public:
  PVWxImage(wxImage image, bool multiPage);
  const wxImage& GetImage() const { return image_; }

private:
  wxImage image_;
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
