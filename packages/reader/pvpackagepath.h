#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder parts of a name inside a package (an entry name or an asset's
// URI), split at "/" and "\". None when the name could reach outside the
// folder it is extracted to: an empty, "." or ".." part (a leading or
// doubled separator among them), a drive letter, or a NUL.
std::optional<std::vector<std::string>> pvSplitPackagePath(std::string_view name);
