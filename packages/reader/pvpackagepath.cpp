/*
 * Splits a package's inner name into checked parts, refusing the whole name at the first bad part.
 */
#include "packages/reader/pvpackagepath.h"

std::optional<std::vector<std::string>> pvSplitPackagePath(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const bool driveLetter = name.size() >= 2 && name[1] == ':' &&
                           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (driveLetter) return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    // "a/b.txt" gives {"a", "b.txt"}. In "a/" the search starts at the end of the name, finds an
    // empty last part and refuses it.
    const std::size_t end = name.find_first_of("/\\", start);
    const std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.emplace_back(part);
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}
