/*
 * Cuts strip images into 16-pixel-wide pieces and keeps them in a map by id, where a later image
 * replaces an earlier one of the same id.
 */
#include "cmdbars/wx/pvwximagestore.h"

#include "resources/pvtoolbarbitmaps.h"

#include <wx/image.h>
#include <wx/log.h>

bool PVWxImageStore::AddStrip(const std::string& path, const std::vector<int>& ids) {
  wxImage strip;
  {
    wxLogNull quiet;  // an unreadable strip is skipped, not reported
    if (!wxImage::CanRead(wxString::FromUTF8(path)) || !strip.LoadFile(wxString::FromUTF8(path))) return false;
  }
  // Magenta becomes the mask only when the strip brings no transparency of its own.
  if (!strip.HasAlpha() && !strip.HasMask()) strip.SetMaskColour(255, 0, 255);
  const int height = std::min(strip.GetHeight(), kImageSize);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int left = static_cast<int>(i) * kImageSize;
    // Only whole images are taken: a strip 40 wide yields two, because the third would end at 48.
    // The ids left over get no entry.
    if (left + kImageSize > strip.GetWidth()) break;
    images_[ids[i]] = wxBitmap(strip.GetSubImage(wxRect(left, 0, kImageSize, height)));
  }
  return true;
}

void PVWxImageStore::RemoveImages(const std::vector<int>& ids) {
  for (int id : ids) images_.erase(id);
}

void PVWxImageStore::AddBitmapResources(const std::vector<int>& numbers) {
  for (int number : numbers)
    if (const PVToolbarBitmap* bitmap = pvFindToolbarBitmap(number)) AddStrip(bitmap->path, bitmap->commands);
}

wxBitmap PVWxImageStore::Find(int id) const {
  const auto found = images_.find(id);
  return found == images_.end() ? wxBitmap() : found->second;
}
