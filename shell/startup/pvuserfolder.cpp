/*
 * Asks the configuration library for the per-user folder, naming it from three product texts of
 * the host.
 */
#include "shell/startup/pvuserfolder.h"

#include "base/memory/pvheap.h"
#include "engine/host/pvenginehost.h"
#include "platform/text/pvutf.h"

std::array<std::u16string, 3> PVUserFolderMaker::GetAppDataNames() const {
  return {host_.GetProductText(PVEngineHost::kAppDataOuter), host_.GetProductText(PVEngineHost::kProductName),
          host_.GetProductText(PVEngineHost::kAppDataInner)};
}

std::string pvUserAppDataFolder(const PVEngineHost& host) {
  const PVUserFolderMaker maker(host);
  PVWChar* const folder = pvGetAppDataDir(&maker);
  // The path is copied out before the buffer is freed; a null folder gives an empty string.
  std::string path = folder ? pvToUtf8(folder) : std::string();
  pvFree(folder);
  return path;
}
