#include "platform/buildpaths/pvbuildpaths.h"
#include "resources/pvtoolbarbitmaps.h"

#include "platform/os/pvprocess.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool pvReadToolbarBitmaps(const std::string& path, std::vector<PVToolbarBitmap>& bitmaps, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be read";
    return false;
  }
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::vector<PVToolbarBitmap> read;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    std::istringstream words(line);
    std::string keyword, strip;
    PVToolbarBitmap bitmap;
    words >> keyword >> bitmap.number >> strip;
    for (int command; words >> command;) bitmap.commands.push_back(command);
    if (keyword != "BITMAP" || strip.empty() || bitmap.commands.empty() || !words.eof()) {
      if (error) *error = path + ":" + std::to_string(lineNumber) + ": not a bitmap line";
      return false;
    }
    bitmap.path = (folder / strip).string();
    read.push_back(std::move(bitmap));
  }
  bitmaps = std::move(read);
  return true;
}

namespace {

const std::vector<PVToolbarBitmap>& defaultBitmaps() {
  static const std::vector<PVToolbarBitmap> bitmaps = [] {
    std::vector<PVToolbarBitmap> found;
    const std::string exeDir = pvExecutableDir();
    if (!exeDir.empty() && pvReadToolbarBitmaps(exeDir + "/../share/quenta/toolbars.txt", found)) return found;
    pvReadToolbarBitmaps(std::string(QN_BUILT_RESOURCES_DIR) + "/toolbars.txt", found);
    return found;
  }();
  return bitmaps;
}

}  // namespace

const PVToolbarBitmap* pvFindToolbarBitmap(int number) {
  for (const PVToolbarBitmap& bitmap : defaultBitmaps())
    if (bitmap.number == number) return &bitmap;
  return nullptr;
}
