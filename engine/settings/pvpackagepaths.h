#pragma once

#include <optional>
#include <string>
#include <string_view>

// The package beside a document type's file: the extension of the file's
// last segment replaced by ".qac", or ".qac" appended when it has none.
std::u16string pvSiblingPackageName(std::u16string_view typeFile);

// Where a package's asset lies: the file joined to the storage root; the
// file text alone without a root. None for an absolute file and for one
// that leaves the root (".." segments and links resolved).
std::optional<std::u16string> pvPackageAssetPath(const std::optional<std::u16string>& root, std::u16string_view file);
