/*
 * Renames a file to a time-stamped name next to it.
 */
#include "platform/os/pvsetaside.h"

#include <cstdio>
#include <ctime>
#include <unistd.h>

std::string pvSetFileAside(const std::string& path) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".damaged-" + stamp;
  std::string aside = base;
  // rename would replace an existing target, so a free name is sought first; with the plain name
  // and "-2" taken, "-3" is used.
  for (int n = 2; ::access(aside.c_str(), F_OK) == 0; ++n) aside = base + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return {};
  return aside;
}
