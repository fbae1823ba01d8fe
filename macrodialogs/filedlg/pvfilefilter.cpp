/*
 * Works out extensions, names and paths for the file dialogs by text search alone, without
 * touching the file system. The filter functions prepare what the dialog shows; pvPathToConfirm
 * and pvChosenFile then treat the chosen path by the same extension rule, so the path asked about
 * is the path answered. Only "/" separates folders here.
 */
#include "macrodialogs/filedlg/pvfilefilter.h"

// Walks the filter in pairs of description and pattern. In "Images|*.a;*.b|All|*.*||" the first
// bar is at 6, the pattern's text ends at the ";" and gives "a"; the walk goes on at 15 and gives
// "*". The closing bar has nothing after it, which ends the loop.
std::vector<std::string> pvFilterExtensions(std::string_view filter) {
  std::vector<std::string> table;
  std::size_t at = 0;
  for (;;) {
    const std::size_t bar = filter.find('|', at);
    if (bar == std::string_view::npos) break;
    const std::string_view rest = filter.substr(bar + 1);
    const std::size_t end = rest.find_first_of("|;");
    const std::size_t star = rest.find("*.");
    if (end == std::string_view::npos || star == std::string_view::npos) break;
    // The search for "*." runs over the whole rest, so it may hit a later entry's pattern. Then an
    // empty text is added, which keeps positions in the table in step with the filter's entries:
    // "A|readme|B|*.b||" gives "" and "b".
    table.emplace_back(star + 2 <= end ? rest.substr(star + 2, end - star - 2) : std::string_view());
    const std::size_t patternEnd = rest.find('|');
    if (patternEnd == std::string_view::npos) break;
    at = bar + 1 + patternEnd + 1;
  }
  return table;
}

std::string pvToolkitFilter(std::string_view filter) {
  while (!filter.empty() && filter.back() == '|') filter.remove_suffix(1);
  return std::string(filter);
}

namespace {

// The position of the extension's dot in the last part of the path; npos
// when the name has none.
std::size_t extensionDot(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "/a.b/c" has no extension. A leading dot does
  // count, so ".rc" has the extension "rc".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string_view::npos;
  return dot;
}

std::string_view fileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string withDefaultExt(std::string_view path, std::string_view defaultExt) {
  std::string completed(path);
  if (completed.empty() || completed.back() != '.') completed += '.';
  completed += defaultExt;
  return completed;
}

}  // namespace

// Folders in the typed name are kept: "/d/a.txt" with "png" becomes "/d/a.png".
std::optional<std::string> pvNameForFileType(std::string_view typedName, std::string_view ext) {
  if (ext == "*" || typedName.empty()) return std::nullopt;
  const std::size_t dot = extensionDot(typedName);
  std::string name(dot == std::string_view::npos ? typedName : typedName.substr(0, dot));
  return name + "." + std::string(ext);
}

PVChosenFile pvChosenFile(std::string_view path, std::string_view defaultExt) {
  PVChosenFile chosen;
  chosen.fullPathName = path;
  const std::string_view name = fileNameOf(path);
  chosen.fileName = name;
  const std::size_t dot = extensionDot(name);
  chosen.fileExt = dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
  // Without a dot the length is npos, which takes the whole name. "a.tar.gz" gives the title
  // "a.tar" and the extension "gz".
  chosen.fileTitle = name.substr(0, dot);
  // Also true for a name ending in a dot: "a." with the default "txt" becomes "a.txt", and the
  // title stays "a".
  if (chosen.fileExt.empty()) {
    chosen.fullPathName = withDefaultExt(chosen.fullPathName, defaultExt);
    chosen.fileName = withDefaultExt(chosen.fileName, defaultExt);
    chosen.fileExt = defaultExt;
  }
  return chosen;
}

std::optional<std::string> pvPathToConfirm(std::string_view path, std::string_view defaultExt) {
  const std::size_t dot = extensionDot(path);
  if (dot != std::string_view::npos && dot + 1 < path.size()) return std::nullopt;
  return withDefaultExt(path, defaultExt);
}

std::string pvReplaceQuestion(std::string_view path) {
  return std::string(path) + " already exists. \n Do you want to replace it?";
}
