#pragma once

#include <string>

// The configuration variables that catalog reading and external-identifier
// resolution read, with the defaults the engine gives them at start-up.
struct PVResolverSettings {
  std::u16string rulesPath;     // rules_path; default PVDIR's Rules folder
  std::u16string entityPath;    // entity_path; default rules_path
  std::u16string notationPath;  // notation_path; default rules_path
  bool oasisOverride = true;         // OASIS_override
  bool useExtIdMapping = true;       // use_extid_mapping
  bool makeCatalogDumpFile = false;  // make_catalog_dump_file
  std::u16string charEntityMapPath;  // undocumented_char_ent_map; default PVDIR's charentmap.xml
};

// Read on first use and kept for the run.
const PVResolverSettings& pvResolverSettings();
// Reads them again after the configuration changed.
void pvReloadResolverSettings();
// Puts settings in force that the caller read (the engine at start-up, tests).
void pvSetResolverSettings(const PVResolverSettings& settings);
// make_log_file: when set, switches the lookup log on with log_file
// (default PVDIR's qn_lookup.log).
void pvApplyLookupLogSettings();
