#pragma once

#include <string>
#include <string_view>

class PVRegistry;

// The settings folder that carries the program's settings to and from a
// folder of the content server: "<folder>/<profile name>" holding
// "quenta.reg" (the product's key in the registry's own file format) and
// copies of the per-user application-data files.
struct PVSettingsFolder {
  PVRegistry& registry;
  std::u16string productKey;   // "Software/Parvello/<profile name>"
  std::string appDataDir;      // the per-user application-data folder
  std::string profileName;     // "Quenta 4.0"
};

inline constexpr char kPvSettingsFileName[] = "quenta.reg";

// The export filter, on a key path below the product's key and on value
// names: the recent-file lists and the hand-over records stay behind, and
// so do credentials (the site logins of "Connection", and every key or value
// whose name speaks of a password).
bool pvIsExportedKey(std::u16string_view relativeKey);
bool pvIsExportedValue(std::u16string_view name);

// Writes the settings folder through "<target>.tmp", which then takes the
// target's place (the old folder is renamed aside first and deleted only
// once the new one stands). False on any failure; the previous folder is
// then as it was.
bool pvExportSettingsFolder(const PVSettingsFolder& settings, const std::string& folder);

// Imports a settings folder: succeeds at once when it does not exist.
// "quenta.reg" must be a file of our own format that names only the
// product's keys; after the user confirms, its values (filtered as the
// export filters) are set and the other plain files are copied into the
// application-data folder. A refused file imports nothing, not even the
// files; a refusal by the user imports nothing and answers false.
bool pvImportSettingsFolder(const PVSettingsFolder& settings, const std::string& folder);

// Deletes everything inside the folder and, when asked, the folder; links
// are removed, never followed. False when a deletion failed or the path is
// not a folder.
bool pvDeleteFolderTree(const std::string& path, bool removeFolder);
