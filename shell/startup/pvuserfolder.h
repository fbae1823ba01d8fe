#pragma once

#include "base/pvrc/pvuserdirs.h"

#include <string>

class PVEngineHost;

// The per-user folder the user configuration is written into, made when missing.
class PVUserFolderMaker : public PVAppDataHost {
public:
  explicit PVUserFolderMaker(const PVEngineHost& host) : host_(host) {}
  std::array<std::u16string, 3> GetAppDataNames() const override;
  bool CreatesAppDataDir() const override { return true; }

private:
  const PVEngineHost& host_;
};

// That folder's path; empty when there is none.
std::string pvUserAppDataFolder(const PVEngineHost& host);
