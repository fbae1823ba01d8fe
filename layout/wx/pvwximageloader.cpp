/*
 * Decodes picture files with wxImage and hands out bitmaps scaled to the size asked for. Loading
 * reads the header first, then checks a GIF's blocks, and only then lets the toolkit decode; each
 * failure returns null with the shared image load error set.
 */
#include "layout/wx/pvwximageloader.h"

#include "base/images/pvgiftransparency.h"
#include "base/images/pvimageerror.h"
#include "base/images/pvimageheader.h"
#include "platform/wx/pvwxtext.h"

#include <wx/log.h>

PVWxImage::PVWxImage(wxImage image, bool multiPage)
    : PVImage(PVUInt32(image.GetWidth()), PVUInt32(image.GetHeight()), multiPage), image_(std::move(image)) {}

const wxBitmap& PVWxImage::BitmapAt(int width, int height) const {
  constexpr long long kMostPixels = 64LL * 1024 * 1024;
  if (bitmap_.IsOk() && bitmap_.GetWidth() == width && bitmap_.GetHeight() == height) return bitmap_;
  // The former bitmap goes first, so a refused size returns an invalid bitmap and not the picture
  // at its old size.
  bitmap_ = wxBitmap();
  // The 1LL widens the product before it can overflow an int: 50000 by 50000 is refused, while
  // 8192 by 8192 is exactly the limit and passes.
  if (width <= 0 || height <= 0 || !image_.IsOk() || 1LL * width * height > kMostPixels) return bitmap_;
  const bool natural = width == image_.GetWidth() && height == image_.GetHeight();
  bitmap_ = wxBitmap(natural ? image_ : image_.Scale(width, height, wxIMAGE_QUALITY_HIGH));
  return bitmap_;
}

PVWxImageLoader::PVWxImageLoader() {
  // A registered PNG handler is taken as the sign that the handlers are already set up.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
}

std::unique_ptr<PVImage> PVWxImageLoader::Load(const std::u16string& fileName) {
  PVImageHeader header;
  const PVInt32 code = pvReadImageHeader(fileName, header);
  pvSetImageLoadError(code);
  if (code != pvimage::kNoError) return nullptr;
  // A GIF whose blocks cannot be read up to its first image is corrupt.
  if (header.format == PVImageHeader::Format::kGif) {
    // The index itself is not needed here; the call is made for the load error it leaves behind.
    pvReadGifTransparentIndex(fileName);
    if (pvGetImageLoadError() != pvimage::kNoError) return nullptr;
  }
  const wxLogNull quiet;  // the toolkit's decoding complaints are not the user's
  const wxString name = pvToWx(fileName);
  wxImage image;
  if (!image.LoadFile(name, wxBITMAP_TYPE_ANY) || !image.IsOk()) {
    pvSetImageLoadError(pvimage::kBadImage);
    return nullptr;
  }
  const bool multiPage = wxImage::GetImageCount(name, wxBITMAP_TYPE_ANY) > 1;
  return std::make_unique<PVWxImage>(std::move(image), multiPage);
}
