/*
 * Finds the running program through /proc and derives its folder and its modules' paths from that.
 */
#include "platform/os/pvprocess.h"

#include <unistd.h>

#include <climits>

std::string pvExecutablePath() {
  char path[PATH_MAX];
  // readlink writes no terminator, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  return std::string(path, static_cast<std::size_t>(n));
}

std::string pvExecutableDir() {
  const std::string exe = pvExecutablePath();
  const auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string pvInstalledModulePath(std::string_view file) {
  return pvExecutableDir() + "/../lib/quenta/" + std::string(file);
}
