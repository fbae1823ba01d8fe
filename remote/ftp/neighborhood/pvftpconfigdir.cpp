#include "remote/ftp/neighborhood/pvftpconfig.h"

#include "base/pvrc/pvuserdirs.h"
#include "platform/os/pvconfigvalues.h"
#include "platform/text/pvutf.h"

#include <filesystem>
#include <unistd.h>

namespace {

std::u16string withFinalSlash(std::u16string folder) {
  if (folder.empty() || folder.back() != u'/') folder += u'/';
  return folder;
}

// The asset folder as the configuration names it, with "/" separators.
std::u16string assetFolder() {
  std::u16string folder;
  if (auto configured = pvLookUpConfig(u"assets_path"); configured && !configured->empty())
    folder = std::move(*configured);
  else
    folder = pvLookUpConfig(u"PVDIR").value_or(u"") + u"/Assets";
  for (char16_t& c : folder)
    if (c == u'\\') c = u'/';
  return withFinalSlash(std::move(folder));
}

bool isWritableFolder(const std::u16string& folder) {
  return ::access(pvToUtf8(folder).c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::u16string pvFtpConfigDir() {
  std::u16string folder = assetFolder();
  if (isWritableFolder(folder)) return folder;
  const std::string userFolder = pvUserConfigDir();
  if (userFolder.empty()) return folder;
  std::error_code error;
  std::filesystem::create_directories(userFolder, error);
  return withFinalSlash(pvFromUtf8(userFolder));
}
