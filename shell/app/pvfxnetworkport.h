#pragma once

#include "assets/access/pvfxfiles.h"

// The asset drop commands' network reads through the shell's downloads
// (a worker with progress and cancel), lent at start-up.
class PVFxNetworkPort final : public PVFxNetwork {
public:
  bool Exists(std::u16string_view url, int& error) override;
  std::optional<std::vector<std::uint8_t>> Download(std::u16string_view url) override;
  // No module of this program names a folder for drops to write to.
  std::u16string ModuleWriteFolder() override { return {}; }
};
