/*
 * Derives package paths in two ways. The sibling name is pure text work and never touches the
 * disk, while an asset path is resolved through the file system and then compared with its
 * resolved root.
 */
#include "engine/settings/pvpackagepaths.h"

#include "platform/text/pvutf.h"

#include <filesystem>
#include <system_error>

namespace {

bool isPackagePathSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

std::filesystem::path packageFsPath(std::u16string_view text) {
  // Backslashes become slashes so that both separators split the path on platforms where a
  // backslash is an ordinary character.
  std::string narrow = pvToUtf8(text);
  for (char& c : narrow)
    if (c == '\\') c = '/';
  return std::filesystem::path(narrow);
}

// The path with its links and dot segments resolved as far as it exists.
std::filesystem::path resolvedPackagePath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  // When resolving fails, only the text is normalized: "a/b/../c" becomes "a/c" and links are not
  // followed.
  return error ? path.lexically_normal() : canonical;
}

// Compares whole segments, because a plain prefix test would take "/pkg2/a" to be inside "/pkg".
bool isInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // the trailing "/" of a folder
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

std::u16string pvSiblingPackageName(std::u16string_view typeFile) {
  std::size_t nameStart = typeFile.size();
  while (nameStart > 0 && !isPackagePathSeparator(typeFile[nameStart - 1])) --nameStart;
  const std::size_t dot = typeFile.rfind(u'.');
  // A dot before the last segment is no extension: "a.b/style" has its dot at 1 and its name at 4,
  // giving "a.b/style.qac", while "docs/a.dtd" gives "docs/a.qac".
  const std::u16string_view stem = dot != std::u16string_view::npos && dot >= nameStart ? typeFile.substr(0, dot) : typeFile;
  return std::u16string(stem) + u".qac";
}

std::optional<std::u16string> pvPackageAssetPath(const std::optional<std::u16string>& root, std::u16string_view file) {
  if (file.empty() || isPackagePathSeparator(file.front())) return std::nullopt;
  if (!root || root->empty()) return std::u16string(file);
  // The root is resolved as well, since a root reached through a link would otherwise not match
  // the resolved asset path.
  const std::filesystem::path folder = resolvedPackagePath(packageFsPath(*root));
  const std::filesystem::path joined = resolvedPackagePath(packageFsPath(*root) / packageFsPath(file));
  if (!isInsideFolder(joined, folder)) return std::nullopt;
  return pvFromUtf8(joined.string());
}
