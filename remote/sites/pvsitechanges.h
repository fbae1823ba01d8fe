#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The changes the site manager made to sites, reported to the site-change
// handler (the FTP tree) once they are applied: (n, n) site n modified,
// (old, new) renamed, (n, empty) deleted. Names are compared exactly here.

using PVSiteChange = std::pair<std::u16string, std::u16string>;
// Called with the old name and the new one (none for a deleted site).
using PVSiteChangeHandler = void (*)(std::u16string_view oldName, std::optional<std::u16string_view> newName);

void pvSetSiteChangeHandler(PVSiteChangeHandler handler);
PVSiteChangeHandler pvSiteChangeHandler();

// Notes a change; chains of renames collapse into one pair from the first
// old name to the last new one, and a modification already covered is not noted.
void pvNoteSiteChange(std::u16string_view oldName, std::u16string_view newName);
const std::vector<PVSiteChange>& pvSiteChanges();
// Reports every noted change to the handler and empties the list; without a
// handler, does nothing and keeps the list.
void pvFlushSiteChanges();
void pvForgetSiteChanges();
