/*
 * Creates temporary documents in a per-user folder and recognises them by their prefix.
 * LarkMakeTempName gets the folder from privateTempDir, which returns it only once
 * LarkMakePrivateDir has accepted its owner and mode.
 */
#include "forms/framework/util/larktempnames.h"

#include "forms/framework/larktext.h"
#include "forms/framework/util/larkpaths.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// $XDG_RUNTIME_DIR when set (private to the user), else the system's
// temporary folder; a "quenta" folder inside it, readable by the user alone.
std::string privateTempDir() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  // The overload taking an error code returns an empty path on failure instead of throwing.
  const std::filesystem::path base = runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::temp_directory_path(error);
  if (base.empty()) return {};
  const std::filesystem::path dir = base / ("quenta-forms-" + std::to_string(getuid()));
  return LarkMakePrivateDir(dir.string()) ? dir.string() : std::string();
}

}  // namespace

bool LarkMakePrivateDir(const std::string& path) {
  if (path.empty() || (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)) return false;
  struct stat info {};
  // lstat examines a link itself, not its target, so a link to a folder fails the folder test. The
  // mask 077 rejects any group or other permission: 0700 passes, 0755 does not.
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() && !(info.st_mode & 077);
}

std::string LarkMakeTempName(std::string_view suffix) {
  const std::string dir = privateTempDir();
  if (dir.empty()) return {};
  std::string name = dir + "/" + std::string(kLarkTempPrefix) + "XXXXXX" + std::string(suffix);
  // mkstemps replaces the six X characters in place and needs the suffix length to find them. It
  // also creates the file, which reserves the name after the descriptor is closed.
  const int fd = mkstemps(name.data(), int(suffix.size()));
  if (fd < 0) return {};
  close(fd);
  return name;
}

bool LarkIsTempDocName(std::string_view path) {
  const std::string file = LarkFileNameFromPath(path);
  return file.size() >= kLarkTempPrefix.size() && LarkEqualNoCase(std::string_view(file).substr(0, kLarkTempPrefix.size()), kLarkTempPrefix);
}

bool LarkMakeDir(const std::string& path, bool makeCurrent) {
  if (path.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // chdir acts on the whole process, so relative paths used afterwards resolve from the new
  // folder.
  return !makeCurrent || chdir(path.c_str()) == 0;
}
