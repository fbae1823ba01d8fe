#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <string>

// The per-user folders of the program (XDG base directories): settings under
// $XDG_CONFIG_HOME/quenta (default ~/.config/quenta), logs under
// $XDG_STATE_HOME/quenta (default ~/.local/state/quenta) and caches under
// $XDG_CACHE_HOME/quenta (default ~/.cache/quenta). Narrow (UTF-8) paths
// without a trailing "/"; empty when the home folder is unknown.
std::string pvUserConfigDir();
std::string pvUserStateDir();
std::string pvUserCacheDir();

// What the engine's host says about its per-user folder.
class PVAppDataHost {
public:
  virtual ~PVAppDataHost() = default;
  // Names of folders below the user's settings folder, outermost first; empty
  // names are skipped.
  virtual std::array<std::u16string, 3> GetAppDataNames() const = 0;
  // Whether the folder is made on disk when it is asked for.
  virtual bool CreatesAppDataDir() const = 0;
};

// The per-user folder: the settings folder followed by the host's names; null
// without a host or when the home folder is unknown. The caller frees it.
PVWChar* pvGetAppDataDir(const PVAppDataHost* host);
