/*
 * Maps a shell folder id to a path by trying an environment variable, then the matching line of
 * user-dirs.dirs, then a default name below the home folder. The per-user data folder comes from
 * pvUserConfigDir instead. Nothing is cached here, so a change of the environment or the file
 * shows at the next call.
 */
#include "engine/host/pvshellfolders.h"

#include "base/pvrc/pvuserdirs.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? std::string(home) : std::string("/");
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A value of user-dirs.dirs: "$HOME/Documents" or "/absolute/path".
std::optional<std::string> expandUserDir(std::string value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) value = homeFolder() + value.substr(5);
  // A relative or empty value counts as not set, so userDirOr falls back to its default name.
  if (value.empty() || value.front() != '/') return std::nullopt;
  return withoutTrailingSlash(value);
}

std::optional<std::string> userDir(const std::string& variable) {
  if (const char* set = std::getenv(variable.c_str()); set && *set == '/') return withoutTrailingSlash(set);
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string folder = config && *config == '/' ? std::string(config) : homeFolder() + "/.config";
  std::ifstream file(folder + "/user-dirs.dirs");
  std::string line;
  while (std::getline(file, line)) {
    // The "=" in the match keeps a longer variable name with the same beginning out. The first
    // matching line decides, even when its value is then refused.
    if (line.rfind(variable + "=", 0) == 0) return expandUserDir(line.substr(variable.size() + 1));
  }
  return std::nullopt;
}

std::string userDirOr(const std::string& variable, const char* fallbackName) {
  return userDir(variable).value_or(withoutTrailingSlash(homeFolder() + "/" + fallbackName));
}

}  // namespace

std::string pvGetShellFolder(int folderId) {
  switch (folderId) {
    case kShellDesktop:
    case kShellDesktopDirectory: return userDirOr("XDG_DESKTOP_DIR", "Desktop");
    case kShellPersonal: return userDirOr("XDG_DOCUMENTS_DIR", "Documents");
    case kShellTemplates: return userDirOr("XDG_TEMPLATES_DIR", "Templates");
    case kShellAppData: {
      const std::string settings = pvUserConfigDir();
      return settings.empty() ? homeFolder() : settings;
    }
    default: return homeFolder();
  }
}

std::string pvGetDocumentsDir() { return pvGetShellFolder(kShellPersonal); }
