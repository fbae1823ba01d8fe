#include "engine/macros/pvappmacrofiles.h"

#include "base/urls/pvpath.h"
#include "engine/settings/pvcustomizationfiles.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool isRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The folder's files with the extension (compared as written), by name.
std::vector<std::filesystem::path> filesWithExtension(std::u16string_view folder, std::u16string_view extension) {
  std::vector<std::filesystem::path> files;
  if (folder.empty()) return files;
  std::error_code error;
  const std::string wanted = pvToUtf8(std::u16string(extension));
  for (std::filesystem::directory_iterator it(pvNativePath(folder), error), end; !error && it != end;
       it.increment(error))
    if (isRegularFile(it->path()) && it->path().extension().string() == wanted) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::vector<PVMacroResource> pvAppMacroResources(std::u16string_view macroFile, std::u16string_view folder,
                                                 std::u16string_view extension) {
  std::vector<PVMacroResource> resources;
  // The user's file is listed even when it is not there yet: it reads as
  // empty, and the first macro recorded into it makes it.
  auto add = [&](const std::filesystem::path& path, bool userMacros) {
    const std::u16string text = pvFromUtf8(path.string());
    const bool listed = std::any_of(resources.begin(), resources.end(),
                                    [&](const PVMacroResource& r) { return r.path == text; });
    if (!listed && (userMacros || isRegularFile(path))) resources.push_back({text, userMacros});
  };
  if (!macroFile.empty()) {
    add(pvNativePath(macroFile), false);
    const std::u16string userCopy = pvPerUserCopy(pvNormalizeSeparators(macroFile));
    if (!userCopy.empty()) add(pvNativePath(userCopy), true);
  }
  for (const std::filesystem::path& file : filesWithExtension(folder, extension)) add(file, false);
  return resources;
}
