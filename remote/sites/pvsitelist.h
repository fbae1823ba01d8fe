#pragma once

#include "remote/sites/pvsite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The site data of the program, kept in memory for the whole process and
// stored in the profile's sections "Sites" (the names, their comments, the
// current site, the text extensions) and "Connection" (the records). Site
// names are compared without regard to case. Everything runs on the
// user-interface thread.

// The names list decides which sites exist; records are stored only for names in it.
bool pvIsSiteName(std::u16string_view name);
int pvSiteNameCount();
// -1 when absent.
int pvSiteNameIndex(std::u16string_view name);
const std::vector<std::u16string>& pvSiteNames();
const std::vector<std::u16string>& pvSiteComments();
// Appends the name and its comment unless the name is in the list.
void pvAddSiteName(std::u16string_view name, std::u16string_view comment = {});
void pvSetSiteComment(std::u16string_view name, std::u16string_view comment);
void pvRemoveSiteName(std::u16string_view name);
// Frees the names, comments, text extensions and the current site.
void pvFreeSiteNames();
void pvLoadSiteNames();
void pvSaveSiteNames();

// The current site's name; empty when there is none.
const std::u16string& pvCurrentSite();
// With save, reads the names list from the profile first and writes "Sites" after.
void pvSetCurrentSite(std::u16string_view name, bool save);
// The extensions of the files that FTP moves as text; none while never loaded or set.
const std::optional<std::vector<std::u16string>>& pvTextExtensions();
void pvSetTextExtensions(std::vector<std::u16string> extensions);

// The HTTP settings that every site's line carries; the last site read sets them.
struct PVSiteHttpSettings {
  std::int32_t mode = 0;  // 0, 1 or 2
  std::u16string text1;
  std::u16string text2;
};
PVSiteHttpSettings& pvSiteHttpSettings();

// The records, in load order. The list is loaded when it is empty.
const std::vector<std::unique_ptr<PVSite>>& pvSiteRecords();
// The record of the name (the current site's when null); loads the list when empty.
PVSite* pvFindSite(const std::u16string* name);
PVSite* pvFindSite(std::u16string_view name);
// Deletes every record of the name; every record when null.
void pvRemoveSites(const std::u16string* name);
// Reads the section "Connection": one record for each name of the names list, filled from the profile.
void pvLoadSites();
// Writes the section "Connection" anew; false, with a message and nothing
// written, when a password can be kept neither in the secret store nor in
// the profile.
bool pvSaveSites();
void pvRenameSiteRecords(std::u16string_view oldName, std::u16string_view newName, bool save);
// Renames a site in the names list and its records; false when the new name
// is a site name or the old one is not.
bool pvRenameSite(std::u16string_view oldName, std::u16string_view newName, bool save);

// Forgets every site, name, setting, URL-map entry and noted change held in memory.
void pvForgetSiteData();

// Internal: the record list for PVSite.
std::vector<std::unique_ptr<PVSite>>& pvSiteRecordList();
