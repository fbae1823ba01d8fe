#include "forms/framework/wx/larkwxpictures.h"

#include "forms/framework/hotspots/larkhotspot.h"
#include "forms/framework/wx/larkwxdc.h"
#include "resources/pvformspictures.h"

#include <wx/image.h>

void LarkWxInstallPictureLoader() {
  LarkSetPictureLoader([](PVInt32 id) -> std::unique_ptr<ILarkDC> {
    const std::string path = id > 0 ? pvFormsPicturePath(unsigned(id)) : std::string();
    if (path.empty()) return nullptr;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) return nullptr;
    auto picture = std::make_unique<LarkWxMemoryDC>(LarkSize{image.GetWidth(), image.GetHeight()});
    picture->GetWxDC().DrawBitmap(wxBitmap(image), 0, 0);
    return picture;
  });
}
