#pragma once

#include "remote/sites/urlmap/pvsitelookup.h"

#include <memory>
#include <string_view>
#include <vector>

// The URL map: every site's entries in load order, no two equal, kept for
// the whole process and stored in the profile's section "URL map". It counts
// as loaded when it is not empty.

const std::vector<std::unique_ptr<PVSiteLookup>>& pvUrlMapEntries();
// Reads the section anew (the entries held are dropped first).
void pvLoadUrlMap();
// Writes the section anew: the entries of known sites, numbered from 0.
void pvSaveUrlMap();
// Appends a copy unless an equal entry is in the map.
void pvAddUrlMapEntry(const PVSiteLookup& entry);
// Deletes the site's entries; every entry when null.
void pvRemoveUrlMapEntries(const std::u16string_view* siteName);
// Gives the entries of site oldName the name newName; with save, writes the
// section when any entry changed.
void pvRenameUrlMapSite(std::u16string_view oldName, std::u16string_view newName, bool save);

// The key of the entry at an index: "entry" and the character 48 + index.
std::u16string pvUrlMapKey(int index);
