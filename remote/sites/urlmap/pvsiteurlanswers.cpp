#include "remote/sites/urlmap/pvsiteurlanswers.h"

#include "base/urls/pvsiteurlmap.h"
#include "platform/text/pvutf.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/urlmap/pvsitelookup.h"

#include <filesystem>

namespace {

class UrlMapAnswers final : public PVSiteUrlMap {
public:
  std::optional<std::u16string> WebAddressOf(std::u16string_view localFile) override {
    PVSiteLookup lookup;
    lookup.SetLocalFile(localFile);
    if (!lookup.Lookup(PVSiteLookup::kByLocalFile)) return std::nullopt;
    const std::u16string* url = lookup.BuildHttpUrl();
    return url ? std::optional(*url) : std::nullopt;
  }

  // The path as the map lists it, else on the current site's web server. A
  // path that names a file or folder of this computer is one: local paths
  // start with a slash here too.
  std::optional<std::u16string> LocalFileOf(std::u16string_view serverPath) override {
    std::error_code error;
    if (std::filesystem::exists(pvToUtf8(serverPath), error)) return std::nullopt;
    PVSiteLookup lookup;
    lookup.FindHttpSite(serverPath, false);
    if (!lookup.Lookup(PVSiteLookup::kByHttpPath)) {
      const PVSite* site = PVSiteLookup::GetSiteRecord();
      if (!site || site->Values().httpServer.empty()) return std::nullopt;
      lookup.FindHttpSite(u"http://" + site->Values().httpServer + std::u16string(serverPath), false);
      if (!lookup.Lookup(PVSiteLookup::kByHttpPath)) return std::nullopt;
    }
    const std::u16string* path = lookup.BuildLocalPath();
    return path ? std::optional(*path) : std::nullopt;
  }
};

UrlMapAnswers gAnswers;

}  // namespace

void pvInstallSiteUrlAnswers() { pvSetSiteUrlMap(&gAnswers); }

void pvRemoveSiteUrlAnswers() {
  if (pvSiteUrlMap() == &gAnswers) pvSetSiteUrlMap(nullptr);
}
