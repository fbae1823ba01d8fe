/*
 * Finds the PNG file of a forms picture, first in the data installed beside the executable, then
 * in the build's resources.
 */
#include "resources/pvformspictures.h"

#include "platform/buildpaths/pvbuildpaths.h"
#include "platform/os/pvprocess.h"

#include <filesystem>

std::string pvFormsPicturePath(unsigned number) { return pvFormsPicturePath(std::to_string(number)); }

std::string pvFormsPicturePath(std::string_view picture) {
  // Separators and a leading dot are refused, so "../x" yields an empty path.
  if (picture.empty() || picture.find_first_of("/\\") != std::string_view::npos || picture.starts_with('.'))
    return {};
  const std::string name = "/forms/" + std::string(picture) + ".png";
  std::error_code error;
  const std::string exeDir = pvExecutableDir();
  // The error_code overload reports failures as false instead of throwing.
  if (!exeDir.empty() && std::filesystem::is_regular_file(exeDir + "/../share/quenta" + name, error))
    return exeDir + "/../share/quenta" + name;
  const std::string built = std::string(QN_BUILT_RESOURCES_DIR) + name;
  return std::filesystem::is_regular_file(built, error) ? built : std::string();
}
