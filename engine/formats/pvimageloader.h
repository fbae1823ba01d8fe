#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <string>

// A loaded picture as the editor and the views use it: its natural size and
// whether its file holds more than one image (an animated GIF). The window
// layer's loader gives pictures that can also be drawn.
class PVImage {
public:
  PVImage(PVUInt32 width, PVUInt32 height, bool multiPage = false)
      : width_(width), height_(height), multiPage_(multiPage) {}
  virtual ~PVImage() = default;
  PVUInt32 GetWidth() const { return width_; }
  PVUInt32 GetHeight() const { return height_; }
  bool IsMultiPage() const { return multiPage_; }

private:
  PVUInt32 width_;
  PVUInt32 height_;
  bool multiPage_;
};

// Loads picture files. Every load first sets the program-wide load error
// code (pvimage::k..., base/pvimageerror.h): none on success, else why the
// file gave no picture. A picture whose header declares more pixels than
// the program holds is refused before anything is decoded.
class PVImageLoader {
public:
  virtual ~PVImageLoader() = default;
  virtual std::unique_ptr<PVImage> Load(const std::u16string& fileName) = 0;
};

// The loader in use: the one installed by the window layer, else one that
// reads only the file's header (its pictures have a size and no pixels).
PVImageLoader& pvImageLoader();
// Installs a loader (not owned); null goes back to the header loader.
void pvSetImageLoader(PVImageLoader* loader);

// The picture's natural size; false (with the load error code set) when it
// cannot be loaded.
bool pvGetImageFileSize(const std::u16string& fileName, PVUInt16* width, PVUInt16* height);
