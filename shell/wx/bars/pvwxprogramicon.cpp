/*
 * Finds a picture for a program and converts between wxWidgets images and strips of 32-bit ARGB
 * pixels. pvProgramIcon tries the candidate names in order, and the first picture that loads is
 * scaled into a square cell by pvImageToCell. pvCellToBitmap goes the other way, cutting one cell
 * out of a strip.
 */
#include "shell/wx/bars/pvwxprogramicon.h"

#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "shell/bars/pvprogramicons.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

std::optional<wxImage> pictureOf(const std::u16string& name, int size) {
  wxLogNull quiet;  // a picture that cannot be read is passed over
  // A name that starts with a slash is read as a file; other names are asked of the art provider.
  if (name.starts_with(u'/')) {
    const wxString path = pvToWx(name);
    wxImage image;
    if (wxFileExists(path) && wxImage::CanRead(path) && image.LoadFile(path) && image.IsOk()) return image;
    return std::nullopt;
  }
  const wxBitmap bitmap = wxArtProvider::GetBitmap(pvToWx(name), wxART_OTHER, wxSize(size, size));
  if (!bitmap.IsOk()) return std::nullopt;
  return bitmap.ConvertToImage();
}

}  // namespace

std::optional<PVImageStrip> pvProgramIcon(std::u16string_view program, int size) {
  for (const std::u16string& name : pvProgramIconNames(program)) {
    if (std::optional<wxImage> picture = pictureOf(name, size)) return pvImageToCell(*picture, size);
  }
  return std::nullopt;
}

// The outline is inset by one pixel and its radius is a whole number: size 24 gives a 22-pixel
// square with radius 4.
wxBitmap pvBlankButtonFace(int size) {
  wxBitmap bitmap(size, size);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(*wxLIGHT_GREY_PEN);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRoundedRectangle(1, 1, size - 2, size - 2, size / 5);
  return bitmap;
}

PVImageStrip pvImageToCell(const wxImage& picture, int size) {
  // Copy gives the image pixel data of its own, so adding alpha and rescaling leave the caller's
  // picture unchanged.
  wxImage image = picture.Copy();
  // InitAlpha turns masked pixels transparent; without it they would get alpha 255 below and show
  // the mask colour.
  if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
  if (image.GetWidth() != size || image.GetHeight() != size) image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
  PVImageStrip cell{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Pixels are packed as alpha, red, green, blue from the top byte down: an opaque 0x12, 0x34,
      // 0x56 becomes 0xFF123456.
      const std::uint32_t alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
      cell.pixels[static_cast<std::size_t>(y * size + x)] =
          alpha << 24 | std::uint32_t(image.GetRed(x, y)) << 16 | std::uint32_t(image.GetGreen(x, y)) << 8 |
          image.GetBlue(x, y);
    }
  }
  return cell;
}

wxBitmap pvCellToBitmap(const PVImageStrip& strip, int left, int size) {
  wxImage image(size, size);
  image.InitAlpha();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rows are strip.width apart, and left is counted in pixels, not cells. In a strip 48 wide
      // with left 32, the pixel at x 0, y 1 is at index 80. The caller must keep left + size
      // within the width and size within the height, as nothing is checked here.
      const std::uint32_t argb = strip.pixels[static_cast<std::size_t>(y * strip.width + left + x)];
      image.SetRGB(x, y, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
      image.SetAlpha(x, y, static_cast<unsigned char>(argb >> 24));
    }
  }
  return wxBitmap(image);
}
