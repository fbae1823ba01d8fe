/*
 * Builds per-user folder paths from the environment, with the home folder as the fallback. An
 * empty string stands for an unknown home and passes unchanged through baseDir and programDir, so
 * no suffix is ever joined to it to form a path under the root. pvGetAppDataDir adds the host's
 * names below the settings folder and turns the empty string into null.
 */
#include "base/pvrc/pvuserdirs.h"

#include "base/streams/pvfilesys.h"
#include "base/urls/pvpath.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvutf.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* kProgramFolder = "/quenta";

std::string homeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return home;
  // Reached when HOME is unset or not absolute; the password entry's folder must be absolute as
  // well.
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir && *entry->pw_dir == '/' ? entry->pw_dir : "";
}

// An XDG variable counts only when it holds an absolute path.
std::string baseDir(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;
  const std::string home = homeDir();
  return home.empty() ? home : home + underHome;
}

// With XDG_CONFIG_HOME unset and HOME=/home/u, the settings folder becomes /home/u/.config/quenta.
std::string programDir(const char* variable, const char* underHome) {
  const std::string base = baseDir(variable, underHome);
  return base.empty() ? base : base + kProgramFolder;
}

}  // namespace

std::string pvUserConfigDir() { return programDir("XDG_CONFIG_HOME", "/.config"); }

std::string pvUserStateDir() { return programDir("XDG_STATE_HOME", "/.local/state"); }

std::string pvUserCacheDir() { return programDir("XDG_CACHE_HOME", "/.cache"); }

PVWChar* pvGetAppDataDir(const PVAppDataHost* host) {
  if (!host) return nullptr;
  const std::string base = pvUserConfigDir();
  if (base.empty()) return nullptr;
  std::u16string dir = pvFromUtf8(base);
  for (const std::u16string& name : host->GetAppDataNames())
    if (!name.empty()) dir += u'/' + pvNormalizeSeparators(name);
  if (host->CreatesAppDataDir()) pvEnsureDirectory(dir.c_str());
  return pvWcsDup(dir.c_str());
}
