/*
 * Loads PNG pictures by name from one folder, held in a function-local static that the setter has
 * to fill before a load can succeed. A strip is loaded the same way and then cut.
 */
#include "script/wx/srscriptimages.h"

#include <wx/filefn.h>
#include <wx/image.h>

namespace {

std::string& ImageFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

void srSetScriptImageFolder(const std::string& dataFolder) { ImageFolder() = dataFolder + "/Images/Script"; }

wxBitmap srLoadScriptImage(const std::string& name) {
  const std::string path = ImageFolder() + "/" + name + ".png";
  wxImage image;
  if (ImageFolder().empty() || !wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_PNG)) return {};
  return wxBitmap(image);
}

std::vector<wxBitmap> srLoadScriptImageStrip(const std::string& name, int width) {
  std::vector<wxBitmap> pictures;
  const wxBitmap strip = srLoadScriptImage(name);
  if (!strip.IsOk() || width <= 0) return pictures;
  // A remainder narrower than width is dropped: a strip 50 wide cut by 16 gives pictures at 0, 16
  // and 32.
  for (int x = 0; x + width <= strip.GetWidth(); x += width)
    pictures.push_back(strip.GetSubBitmap(wxRect(x, 0, width, strip.GetHeight())));
  return pictures;
}
