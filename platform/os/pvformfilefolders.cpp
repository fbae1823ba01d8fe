/*
 * Decides whether a form file may be opened by comparing its resolved path with a list of resolved
 * folders. Setting the list replaces it whole, and with an empty list every file is refused.
 */
#include "platform/os/pvformfilefolders.h"

namespace {

// Built at first use, so that a call from another file's static initializer finds it ready.
std::vector<std::filesystem::path>& formFolders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}

// The weak form also accepts a path whose last parts do not exist. Empty stands for failure, which
// drops a folder from the list and refuses a file.
std::filesystem::path resolvedPath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  return error ? std::filesystem::path() : resolved;
}

// Compares whole parts, not characters: /a/b lies inside /a, but /ab does not.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty() && std::next(f) == folder.end()) return true;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  // The folder's parts are used up here; something must be left over, as a path equal to the
  // folder is not inside it.
  return p != path.end();
}

}  // namespace

void pvSetFormFileFolders(std::vector<std::filesystem::path> folders) {
  formFolders().clear();
  for (const std::filesystem::path& folder : folders)
    if (std::filesystem::path resolved = resolvedPath(folder); !resolved.empty()) formFolders().push_back(resolved);
}

bool pvIsFormFileAllowed(const std::filesystem::path& path) {
  const std::filesystem::path resolved = resolvedPath(path);
  if (resolved.empty()) return false;
  for (const std::filesystem::path& folder : formFolders())
    if (isInside(resolved, folder)) return true;
  return false;
}
