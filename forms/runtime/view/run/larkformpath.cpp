#include "forms/runtime/view/run/larkformpath.h"

#include "forms/framework/larktext.h"

#include <system_error>

namespace {

std::string fileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos) return path.substr(slash + 1);
  const std::size_t colon = path.rfind(':');
  return colon == std::string::npos ? path : path.substr(colon + 1);
}

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path LarkFindFormFile(const std::string& path, const std::filesystem::path& formFolder) {
  const std::string name = fileNamePart(path);
  if (name.empty() || name == "." || name == ".." || formFolder.empty()) return {};
  const std::filesystem::path exact = formFolder / name;
  if (isFile(exact)) return exact;
  std::error_code error;
  for (std::filesystem::directory_iterator it(formFolder, error), end; !error && it != end; it.increment(error))
    if (LarkEqualNoCase(it->path().filename().string(), name) && isFile(it->path())) return it->path();
  return {};
}
