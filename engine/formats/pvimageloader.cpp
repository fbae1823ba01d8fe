/*
 * Loads pictures through the loader in force, falling back to one that reads the header alone; the
 * size query takes the same path, so both share one load error code.
 */
#include "engine/formats/pvimageloader.h"

#include "base/images/pvimageerror.h"
#include "base/images/pvimageheader.h"

namespace {

class PVHeaderImageLoader : public PVImageLoader {
public:
  std::unique_ptr<PVImage> Load(const std::u16string& fileName) override {
    PVImageHeader header;
    const PVInt32 code = pvReadImageHeader(fileName, header);
    // Set on success too, so the code of an earlier failure does not linger.
    pvSetImageLoadError(code);
    if (code != pvimage::kNoError) return nullptr;
    return std::make_unique<PVImage>(header.width, header.height);
  }
};

PVImageLoader* gInstalledLoader = nullptr;

}  // namespace

PVImageLoader& pvImageLoader() {
  static PVHeaderImageLoader headerLoader;
  // Chosen anew on each call, so a loader installed later serves the next load.
  return gInstalledLoader ? *gInstalledLoader : headerLoader;
}

void pvSetImageLoader(PVImageLoader* loader) { gInstalledLoader = loader; }

bool pvGetImageFileSize(const std::u16string& fileName, PVUInt16* width, PVUInt16* height) {
  const std::unique_ptr<PVImage> image = pvImageLoader().Load(fileName);
  if (!image) return false;
  if (width) *width = PVUInt16(image->GetWidth());
  if (height) *height = PVUInt16(image->GetHeight());
  return true;
}
