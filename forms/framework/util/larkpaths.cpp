/*
 * Splits paths as plain text without asking the file system, so links and ".." are not resolved. A
 * colon counts only when the path has no separator.
 */
#include "forms/framework/util/larkpaths.h"

namespace {

constexpr std::string_view kSeparators = "/\\";

}  // namespace

std::string LarkFileNameFromPath(std::string_view path) {
  std::size_t cut = path.find_last_of(kSeparators);
  if (cut == std::string_view::npos) cut = path.rfind(':');
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string LarkDirFromPath(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  // For "/a" the text before the separator is empty, which would read as having no folder.
  if (separator == 0) return std::string(path.substr(0, 1));
  if (separator != std::string_view::npos) return std::string(path.substr(0, separator));
  const std::size_t colon = path.rfind(':');
  return colon == std::string_view::npos ? std::string() : std::string(path.substr(0, colon));
}

std::string LarkRelativePathName(std::string_view path, std::string_view startDir) {
  const std::string dir = LarkDirFromPath(path);
  const std::string file = LarkFileNameFromPath(path);
  std::string_view start = startDir;
  // "/a/" then compares equal to "/a", while a lone "/" is kept as the root.
  if (start.size() > 1 && kSeparators.find(start.back()) != std::string_view::npos) start.remove_suffix(1);
  if (dir == start) return file;
  const bool rootStart = start.size() == 1 && kSeparators.find(start[0]) != std::string_view::npos;
  // A separator must follow the prefix: the start "/ab" holds the folder "/ab/c" but not "/abc".
  const bool below = dir.size() > start.size() && dir.starts_with(start) &&
                     (rootStart || kSeparators.find(dir[start.size()]) != std::string_view::npos);
  if (below) return std::string(path.substr(rootStart ? 1 : start.size() + 1));
  return std::string(path);
}
