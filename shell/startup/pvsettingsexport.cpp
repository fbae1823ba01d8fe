/*
 * Carries a product's registry keys and top-level data files to and from a folder. Export builds a
 * complete folder beside the target, then swaps it in by renames; import checks the incoming
 * registry file, asks the user, saves the registry and only then copies files. Both directions go
 * through the same key and value filter, so a name refused on the way out is also refused on the
 * way in. A failed save or copy ends the call with false.
 */
#include "shell/startup/pvsettingsexport.h"

#include "base/pvrc/pvsecret.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::uint16_t kMsgConfirmImport = 4984;
constexpr std::uint16_t kMsgRefusedImport = 4985;

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && pvEqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Splits at either slash and drops empty parts: "A//B/" gives "A" and "B". The views point into
// the text of `key`, which must outlive them.
std::vector<std::u16string_view> partsOf(std::u16string_view key) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the final part is pushed as well.
  for (std::size_t at = 0; at <= key.size(); ++at) {
    if (at < key.size() && key[at] != u'/' && key[at] != u'\\') continue;
    if (at > start) parts.push_back(key.substr(start, at - start));
    start = at + 1;
  }
  return parts;
}

std::u16string join(std::u16string_view a, std::u16string_view b) {
  return a.empty() ? std::u16string(b) : std::u16string(a) + u"/" + std::u16string(b);
}

// Visits the key and every key below it that the filter keeps, with its
// path below `root`.
void forEachExportedKey(const PVRegistry& registry, const std::u16string& root, const std::u16string& relative,
                        const std::function<void(const std::u16string&)>& visit) {
  // A refused key ends the descent here, so its whole subtree stays out. The empty path is the
  // root itself and is visited without a test.
  if (!relative.empty() && !pvIsExportedKey(relative)) return;
  visit(relative);
  for (const std::u16string& sub : registry.SubKeys(join(root, relative)))
    forEachExportedKey(registry, root, join(relative, sub), visit);
}

// Copies the kept keys and values of `from` below `root` into `to`.
void copyExported(const PVRegistry& from, const std::u16string& root, PVRegistry& to) {
  forEachExportedKey(from, root, u"", [&](const std::u16string& relative) {
    const std::u16string key = join(root, relative);
    // Creating the key first keeps keys that hold no values. Nothing is removed from `to`, so
    // values that only it has remain.
    to.CreateKey(key);
    for (const std::u16string& name : from.ValueNames(key))
      if (pvIsExportedValue(name)) to.SetValue(key, name, *from.FindValue(key, name));
  });
}

// Whether every key of the registry lies on the way to `root` (holding no
// values) or at or below it.
bool onlyBelow(const PVRegistry& registry, const std::u16string& key, const std::vector<std::u16string_view>& root) {
  const std::vector<std::u16string_view> parts = partsOf(key);
  // With the root "Software/Parvello/Quenta 4.0", the key "Software" lies above it: it must hold
  // no values, and its subkeys are checked in turn. "Software/Other" fails at the second part. A
  // key that matches down to the root's depth passes together with everything below it.
  bool above = parts.size() < root.size();
  for (std::size_t i = 0; i < parts.size() && i < root.size(); ++i)
    if (!pvEqualNoCase(parts[i], root[i])) return false;
  if (!above) return true;
  if (!registry.ValueNames(key).empty()) return false;
  for (const std::u16string& sub : registry.SubKeys(key))
    if (!onlyBelow(registry, join(key, sub), root)) return false;
  return true;
}

bool isCopiedFile(const fs::directory_entry& entry, std::string_view skip) {
  std::error_code error;
  const std::string name = entry.path().filename().string();
  // Symbolic links are judged by themselves and so are not copied. `error` is set by the status
  // call, which && runs before the test of it.
  return entry.symlink_status(error).type() == fs::file_type::regular && !error && !name.empty() &&
         name[0] != '.' && name != skip;
}

// Copies through a temporary file renamed over the target, so that a failed
// copy never leaves a truncated file behind.
bool copyReplacing(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // "a.txt" goes through ".a.txt.partial" in the target's own folder, so the rename stays on one
  // file system, and the leading dot makes isCopiedFile pass over a leftover.
  const fs::path partial = to.parent_path() / ("." + to.filename().string() + ".partial");
  fs::remove(partial, error);
  if (!fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error)) {
    fs::remove(partial, error);
    return false;
  }
  fs::rename(partial, to, error);
  if (error) fs::remove(partial, error);
  return !error;
}

// Copies the plain files of a folder (not hidden ones, not `skip`); false at the first failure.
bool copyPlainFiles(const fs::path& from, const fs::path& to, std::string_view skip) {
  std::error_code error;
  fs::directory_iterator it(from, error);
  if (error) return false;
  for (const fs::directory_entry& entry : it) {
    if (!isCopiedFile(entry, skip)) continue;
    if (!copyReplacing(entry.path(), to / entry.path().filename())) return false;
  }
  return true;
}

// The text falls back to the bare path when the resource string is missing or the formatting
// fails.
std::u16string formatted(std::uint16_t number, const std::string& path) {
  std::u16string text;
  const std::u16string_view format = pvResourceString(number).value_or(u"%1");
  const PVFormatArg args[] = {PVFormatArg(path)};
  if (!pvFormatInserts(text, format, args)) text = pvFromUtf8(path);
  return text;
}

bool userConfirmsImport(const std::string& folder) {
  const std::u16string question = formatted(kMsgConfirmImport, folder);
  return pvMessageBox(question.c_str(), pvmb::kYesNo | pvmb::kIconQuestion, u"") == pvid::kYes;
}

// Puts `fresh` in the place of `target`: the old folder is renamed aside
// first, put back when the rename fails, and deleted last.
bool replaceFolder(const fs::path& fresh, const fs::path& target) {
  std::error_code error;
  const bool hadTarget = fs::exists(fs::symlink_status(target, error));
  const fs::path aside = target.string() + ".old";
  if (hadTarget) {
    // A leftover ".old" is deleted to make room for the rename. If it is not a folder, the
    // deletion refuses and the swap stops with the target untouched.
    if (fs::exists(fs::symlink_status(aside, error)) && !pvDeleteFolderTree(aside.string(), true)) return false;
    fs::rename(target, aside, error);
    if (error) return false;
  }
  fs::rename(fresh, target, error);
  if (error) {
    std::error_code ignored;
    if (hadTarget) fs::rename(aside, target, ignored);
    return false;
  }
  // The new folder already stands, so a failed deletion does not change the result; the next swap
  // tries the leftover again.
  if (hadTarget) pvDeleteFolderTree(aside.string(), true);
  return true;
}

}  // namespace

bool pvIsExportedKey(std::u16string_view relativeKey) {
  // Each part is tested, so a refused name at any depth refuses the whole path. The first two
  // names match as prefixes, so "Recent File List 2" is refused too, while "Connection" must match
  // whole.
  for (std::u16string_view part : partsOf(relativeKey)) {
    if (startsWithNoCase(part, u"Recent File List") || startsWithNoCase(part, u"PrivateCopyData")) return false;
    if (pvEqualNoCase(part, u"Connection") || pvIsSecretName(part)) return false;
  }
  return true;
}

bool pvIsExportedValue(std::u16string_view name) { return !pvIsSecretName(name); }

bool pvExportSettingsFolder(const PVSettingsFolder& settings, const std::string& folder) {
  if (folder.empty() || settings.profileName.empty()) return false;
  const fs::path target = fs::path(folder) / settings.profileName;
  const fs::path temporary = target.string() + ".tmp";
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(temporary, error))) {
    // Only the contents go; create_directories then accepts the folder that is already there.
    if (!pvDeleteFolderTree(temporary.string(), false)) return false;
  } else if (fs::exists(fs::symlink_status(temporary, error))) {
    return false;  // something else stands in the way; it is not ours to remove
  }
  fs::create_directories(temporary, error);
  if (error) return false;

  PVRegistry exported((temporary / kPvSettingsFileName).string());
  copyExported(settings.registry, settings.productKey, exported);
  if (!exported.Save()) return false;
  // A missing data folder is no failure. A file there with the settings file's name is skipped, as
  // it would replace the one just saved.
  if (!settings.appDataDir.empty() && fs::is_directory(settings.appDataDir, error) &&
      !copyPlainFiles(settings.appDataDir, temporary, kPvSettingsFileName))
    return false;
  return replaceFolder(temporary, target);
}

bool pvImportSettingsFolder(const PVSettingsFolder& settings, const std::string& folder) {
  const fs::path source = fs::path(folder) / settings.profileName;
  std::error_code error;
  if (folder.empty() || !fs::is_directory(source, error)) return true;
  const fs::path file = source / kPvSettingsFileName;
  PVRegistry incoming(file.string());
  // A link does not count as a regular file: the registry part is then left out, as when the file
  // is absent.
  const bool hasFile = fs::symlink_status(file, error).type() == fs::file_type::regular;
  if (hasFile) {
    const std::vector<std::u16string_view> root = partsOf(settings.productKey);
    // copyExported would pass over keys outside the product's silently; this test refuses the
    // whole file instead.
    if (incoming.Read() != PVRegistry::LoadResult::kLoaded || !onlyBelow(incoming, u"", root)) {
      const std::u16string refused = formatted(kMsgRefusedImport, file.string());
      pvErrorBox(refused.c_str());
      return false;
    }
  }
  if (!userConfirmsImport(source.string())) return false;
  if (hasFile) {
    copyExported(incoming, settings.productKey, settings.registry);
    if (!settings.registry.Save()) return false;
  }
  if (settings.appDataDir.empty()) return true;
  fs::create_directories(settings.appDataDir, error);
  return !error && copyPlainFiles(source, settings.appDataDir, kPvSettingsFileName);
}

bool pvDeleteFolderTree(const std::string& path, bool removeFolder) {
  std::error_code error;
  // The status is that of the path itself, so a link to a folder is refused.
  if (!fs::is_directory(fs::symlink_status(path, error))) return false;
  bool ok = true;
  fs::directory_iterator it(path, error);
  if (error) return false;
  for (const fs::directory_entry& entry : it) {
    std::error_code removed;
    fs::remove_all(entry.path(), removed);
    // One failed entry does not stop the others, but the result stays false.
    if (removed) ok = false;
  }
  if (!removeFolder) return ok;
  fs::remove(path, error);
  return ok && !error;
}
