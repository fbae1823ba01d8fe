/*
 * Finds icon names for a program by searching the desktop entries in the user's and the system's
 * data folders. The user's folder comes first and the entries of each folder are sorted, so the
 * first match does not depend on the order the file system lists them in. An entry matches when
 * the first word of its TryExec or Exec names the program. Nothing is cached: each search reads
 * the folders and entries again.
 */
#include "shell/bars/pvprogramicons.h"

#include "platform/text/pvutf.h"
#include "shell/startup/pvshortcutfiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr char16_t kEntrySection[] = u"Desktop Entry";
constexpr char16_t kExecutableIcon[] = u"application-x-executable";
constexpr const char16_t* kCommandKeys[] = {u"TryExec", u"Exec"};

std::u16string_view fileNameOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

std::string environment(const char* name, const std::string& fallback) {
  // A variable set to the empty string counts as unset.
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : fallback;
}

std::vector<fs::path> entryFolders() {
  const std::string home = environment("HOME", "");
  std::vector<fs::path> folders{fs::path(environment("XDG_DATA_HOME", home + "/.local/share")) / "applications"};
  const std::string dirs = environment("XDG_DATA_DIRS", "/usr/local/share/:/usr/share/");
  for (std::size_t start = 0; start <= dirs.size();) {
    // After the last part colon is the length of dirs, so start moves past it and the loop ends.
    // Empty parts are skipped: "/a::/b" gives /a and /b.
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    if (colon > start) folders.push_back(fs::path(dirs.substr(start, colon - start)) / "applications");
    start = colon + 1;
  }
  return folders;
}

// The desktop entries of a folder and its sub-folders, in name order.
std::vector<fs::path> entriesIn(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  // With the error code a folder that is missing or cannot be read does not throw; the walk ends
  // and the entries found so far are kept.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".desktop" && it->is_regular_file(error)) entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// The program a command line starts: its first word, quotes taken off.
std::u16string_view commandOf(std::u16string_view line) {
  if (line.starts_with(u'"')) {
    // Quotes let a path hold spaces: "/opt/My App/run" %u gives /opt/My App/run. Without a closing
    // quote the rest of the line is taken.
    const std::size_t close = line.find(u'"', 1);
    return line.substr(1, close == std::u16string_view::npos ? std::u16string_view::npos : close - 1);
  }
  return line.substr(0, line.find_first_of(u" \t"));
}

bool startsProgram(std::u16string_view command, std::u16string_view program) {
  if (command.empty()) return false;
  // A bare command is compared with the file name only, so edit matches /usr/bin/edit. One with a
  // slash must equal the whole path, so /opt/edit does not.
  return command.find(u'/') == std::u16string_view::npos ? command == fileNameOf(program) : command == program;
}

}  // namespace

std::optional<std::u16string> pvDesktopEntryIcon(std::u16string_view program) {
  // An empty path or one ending in a slash names no file, so no folder is searched.
  if (fileNameOf(program).empty()) return std::nullopt;
  for (const fs::path& folder : entryFolders()) {
    for (const fs::path& entry : entriesIn(folder)) {
      const std::u16string path = pvFromUtf8(entry.string());
      const bool starts = std::any_of(std::begin(kCommandKeys), std::end(kCommandKeys), [&](const char16_t* key) {
        const std::optional<std::u16string> line = pvReadIniFileValue(path, kEntrySection, key);
        return line && startsProgram(commandOf(*line), program);
      });
      if (!starts) continue;
      std::optional<std::u16string> icon = pvReadIniFileValue(path, kEntrySection, u"Icon");
      // An entry without an icon does not end the search; a later one for the same program may
      // still supply it.
      if (icon && !icon->empty()) return icon;
    }
  }
  return std::nullopt;
}

// The list is never empty: the generic executable icon is added last, whatever was found before
// it.
std::vector<std::u16string> pvProgramIconNames(std::u16string_view program) {
  std::vector<std::u16string> names;
  if (const std::u16string_view file = fileNameOf(program); !file.empty()) names.emplace_back(file);
  if (std::optional<std::u16string> icon = pvDesktopEntryIcon(program)) names.push_back(std::move(*icon));
  names.emplace_back(kExecutableIcon);
  return names;
}
