/*
 * Registers two callbacks with the forms framework, both decoding through wxImage: one turns a
 * picture number into a memory surface, the other fills a pixel buffer from a path. A failed load
 * is answered with null or false.
 */
#include "forms/framework/wx/larkwxpictures.h"

#include "forms/framework/bitmaps/larkdib.h"
#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/wx/larkwxdc.h"
#include "resources/pvformspictures.h"

#include <wx/image.h>
#include <wx/log.h>

void LarkWxInstallPictureLoader() {
  LarkSetPictureLoader([](PVInt32 id) -> std::unique_ptr<ILarkDC> {
    // Numbers of zero or below skip the lookup and give an empty path, so no picture.
    const std::string path = id > 0 ? pvFormsPicturePath(unsigned(id)) : std::string();
    if (path.empty()) return nullptr;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) return nullptr;
    auto picture = std::make_unique<LarkWxMemoryDC>(LarkSize{image.GetWidth(), image.GetHeight()});
    picture->GetWxDC().DrawBitmap(wxBitmap(image), 0, 0);
    return picture;
  });
}

void LarkWxInstallPictureFileReader() {
  LarkSetPictureFileReader([](const std::string& path, LarkPixels& out) {
    wxImage image;
    {
      wxLogNull quiet;  // a file that is no picture is answered, not logged
      if (!image.LoadFile(wxString::FromUTF8(path)) || !image.IsOk()) return false;
    }
    out = LarkWxImageColors(image);
    const std::size_t count = out.colors.size();
    // An alpha channel is copied as it is, one byte for each pixel; a mask becomes 0 or 255 below.
    if (image.HasAlpha()) out.alpha.assign(image.GetAlpha(), image.GetAlpha() + count);
    else if (image.HasMask()) {
      out.alpha.resize(count);
      // Row by row, as the colours lie: in a picture 16 wide, pixel (3, 2) is entry 35.
      for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
          out.alpha[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] = image.IsTransparent(x, y) ? 0 : 255;
    }
    return true;
  });
}
