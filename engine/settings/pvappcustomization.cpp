#include "engine/settings/pvappcustomization.h"

#include "base/urls/pvpath.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A name the listing takes: not hidden, and its text from the last full
// stop on equal to the extension without regard to case.
bool hasExtension(const std::u16string& name, std::u16string_view extension) {
  if (name.empty() || name.front() == u'.') return false;
  const std::size_t dot = name.rfind(u'.');
  return dot != std::u16string::npos && pvEqualNoCase(std::u16string_view(name).substr(dot), extension);
}

// Names in the order an author reads them: letters without regard to case,
// then by code unit, so that the order is the same on every machine.
bool byName(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::u16string left = pvFromUtf8(a.filename().string()), right = pvFromUtf8(b.filename().string());
  const auto folded = [](char16_t c) { return pvToUpper(c); };
  if (!pvEqualNoCase(left, right))
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [&](char16_t x, char16_t y) { return folded(x) < folded(y); });
  return left < right;
}

// The folder's regular files with the extension, by name.
std::vector<std::filesystem::path> macroFilesIn(std::u16string_view folder, std::u16string_view extension) {
  std::vector<std::filesystem::path> files;
  if (folder.empty()) return files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(pvNativePath(folder), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;  // folders, pipes, devices and sockets
    if (hasExtension(pvFromUtf8(it->path().filename().string()), extension)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(), byName);
  return files;
}

}  // namespace

const PVResourceList& PVAppCustomization::BuildMacroList(std::u16string_view allUsersFile, std::u16string_view userFile,
                                                         std::u16string_view folder, std::u16string_view extension) {
  macroList_ = std::make_unique<PVResourceList>(PVResourceList::Kind::kProperties);
  macroList_->Add(pvkind::kMacros, allUsersFile);
  macroList_->Add(pvkind::kUserMacros, userFile);
  // The all-users or the user's file lying in the folder is listed once.
  const std::string fixed[] = {pvNativePath(allUsersFile), pvNativePath(userFile)};
  for (const std::filesystem::path& file : macroFilesIn(folder, extension))
    if (std::find(std::begin(fixed), std::end(fixed), file.string()) == std::end(fixed))
      macroList_->Add(pvkind::kMacros, pvFromUtf8(file.string()));
  return *macroList_;
}
