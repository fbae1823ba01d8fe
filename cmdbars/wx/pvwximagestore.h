#pragma once

#include "cmdbars/pviconsets.h"

#include <map>

#include <wx/bitmap.h>

// The toolbar manager's images by image id: the strips of the toolbar
// bitmaps and of the icon sets, cut into 16 x 16 images. Magenta is the
// strips' transparent ground.
class PVWxImageStore : public PVToolbarImageSink {
public:
  static constexpr int kImageSize = 16;

  bool AddStrip(const std::string& path, const std::vector<int>& ids) override;
  void RemoveImages(const std::vector<int>& ids) override;
  // The toolbar bitmap resources of the numbers, each image under its command.
  void AddBitmapResources(const std::vector<int>& numbers);

  // The image of the id, in place of the one it had.
  void Put(int id, const wxBitmap& image) { images_[id] = image; }
  // Invalid when there is no image of the id.
  wxBitmap Find(int id) const;
  bool Has(int id) const { return images_.count(id) != 0; }

private:
  std::map<int, wxBitmap> images_;
};
