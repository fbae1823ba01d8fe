/*
 * Loads a picture file and cuts it from the left into full-height bitmaps of equal width,
 * answering a failure with an empty list.
 */
#include "forms/framework/wx/controls/coolwximagestrip.h"

#include <wx/image.h>
#include <wx/log.h>

std::vector<wxBitmap> CoolWxLoadImageStrip(const std::string& path, int imageWidth, PVUInt32 mask) {
  std::vector<wxBitmap> images;
  if (path.empty() || imageWidth < 0) return images;
  wxImage strip;
  {
    wxLogNull quiet;  // a picture that does not load is the caller's answer, not a log entry
    const wxString file = wxString::FromUTF8(path);
    if (!wxImage::CanRead(file) || !strip.LoadFile(file)) return images;
  }
  if (!strip.HasAlpha() && !strip.HasMask())
    strip.SetMaskColour(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF);
  if (imageWidth == kCoolSquareImages) imageWidth = strip.GetHeight();
  if (imageWidth <= 0) return images;
  // A remainder narrower than one image is dropped: a strip 50 wide cut at 16 gives images at 0,
  // 16 and 32.
  for (int left = 0; left + imageWidth <= strip.GetWidth(); left += imageWidth)
    images.emplace_back(strip.GetSubImage(wxRect(left, 0, imageWidth, strip.GetHeight())));
  return images;
}
