#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two questions the URL functions put to the configured sites' URL map.
// The remote-files layer answers them once it installs its map at start-up;
// until then (command-line tools, most tests) nothing matches.
class PVSiteUrlMap {
public:
  virtual ~PVSiteUrlMap() = default;
  // The web address of a local file; none when no site publishes it.
  virtual std::optional<std::u16string> WebAddressOf(std::u16string_view localFile) = 0;
  // The local file behind a root-relative server path; none when no site serves it.
  virtual std::optional<std::u16string> LocalFileOf(std::u16string_view serverPath) = 0;
};

// Makes the map the one in force (not owned; null: none).
void pvSetSiteUrlMap(PVSiteUrlMap* map);
// The map in force, or null.
PVSiteUrlMap* pvSiteUrlMap();
