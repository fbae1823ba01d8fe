#include "shell/app/pvfxnetworkport.h"

#include "platform/text/pvutf.h"
#include "shell/download/pvdownload.h"

bool PVFxNetworkPort::Exists(std::u16string_view url, int& error) {
  int status = 0;
  const bool found = pvCheckUrl(pvToUtf8(url), &status);
  error = found ? 0 : status;
  return found;
}

std::optional<std::vector<std::uint8_t>> PVFxNetworkPort::Download(std::u16string_view url) {
  int status = 0;
  std::vector<std::uint8_t> bytes = pvDownloadUrl(pvToUtf8(url), &status);
  // The download tells a failure from an empty body only by its report.
  if (bytes.empty()) return std::nullopt;
  return bytes;
}
