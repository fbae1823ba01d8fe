/*
 * Picks the runtime folder from the environment or the user id and returns its path only after the
 * folder has been created or found and has passed the checks. A failed check ends the sequence
 * with its reason in the optional error text.
 */
#include "platform/instance/pvruntimedir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool pvEnsurePrivateDir(const std::string& path, std::string* error) {
  // An existing folder is no failure yet; the checks below decide whether it can be used.
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    return fail(error, path + ": " + std::strerror(errno));
  struct stat info {};
  // lstat looks at a symbolic link itself, so a link to a good folder still fails the next test.
  if (lstat(path.c_str(), &info) != 0) return fail(error, path + ": " + std::strerror(errno));
  if (!S_ISDIR(info.st_mode)) return fail(error, path + " is not a folder");
  if (info.st_uid != geteuid()) return fail(error, path + " belongs to another user");
  // 077 covers the group and other bits: 0750 & 077 leaves 050 and is refused, 0700 leaves 0.
  if ((info.st_mode & 077) != 0) return fail(error, path + " may be entered by other users");
  return true;
}

std::string pvInstanceRuntimeDir(std::string* error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string path = runtime && *runtime == '/' ? std::string(runtime) + "/quenta"
                                                      : "/tmp/quenta-" + std::to_string(geteuid());
  return pvEnsurePrivateDir(path, error) ? path : std::string();
}
