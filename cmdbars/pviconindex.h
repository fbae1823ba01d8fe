#pragma once

#include <string>
#include <utility>
#include <vector>

// The "icon groups" section of an icon index file: entries "N=set name"
// with a decimal group number N, in file order; values "(none)" and keys
// that are not numbers are skipped, as are names past the first 1024
// characters of entry names. A missing file gives nothing.
std::vector<std::pair<int, std::u16string>> pvReadIconGroups(const std::string& path);

// The values of the "icon sets" section of a document type's icon file, in
// file order (the keys only keep them apart): each a set name, optionally
// followed by a comma and an index-file group number. A missing file gives
// nothing.
std::vector<std::u16string> pvReadIconSetEntries(const std::string& path);
