#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <vector>

// A publishing site: a local folder and the HTTP address that serves it.
struct PVPublishingSite {
  std::u16string localFolder;  // "/" or "\" separators
  std::u16string address;      // such as "http://www.example.com/docs/"
};

// Finds the configured site that publishes a local path, or the local file
// behind a server path. The sites are set by the remote-file settings; until
// then there are none and nothing matches.
class PVSiteLookup {
public:
  enum : int { kByLocalFolder = 1, kByServerPath = 2 };

  static void SetSites(std::vector<PVPublishingSite> sites);

  // Prepares a lookup by local folder.
  void SetLocalPath(const PVWChar* path);
  // Prepares a lookup by server path: the text is a URL, or a path alone
  // when pathOnly is set.
  void FindHttpSite(const PVWChar* url, bool pathOnly);
  // The length matched of the longest site, 0 when no site matches.
  int Match(int kind);
  // After a match by local folder: the URL of the local path (site address,
  // rest of the folder and file name, escaped); null without a file name.
  // Owned by the lookup.
  const PVWChar* GetSiteUrl() const { return siteUrl_ ? siteUrl_->c_str() : nullptr; }
  // After a match by server path: the local file path; null when none matched.
  const PVWChar* GetLocalPath() const { return localPath_ ? localPath_->c_str() : nullptr; }

private:
  std::u16string folder_;  // with a final "/"
  std::u16string fileName_;
  std::optional<std::u16string> siteUrl_;
  std::optional<std::u16string> localPath_;
};
