/*
 * Lists the names of one folder's direct entries; a folder that cannot be opened gives an empty
 * list.
 */
#include "assets/folders/fxfolderentries.h"

#include "platform/text/pvutf.h"

#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::u16string> FXListFolderEntries(std::u16string_view folder, FXEntryKind kind) {
  std::vector<std::u16string> names;
  std::error_code error;
  for (fs::directory_iterator entry(pvToUtf8(folder), error), end; !error && entry != end; entry.increment(error)) {
    // A failed type test counts as no folder, so a broken link is listed among the files.
    std::error_code ignored;
    if (entry->is_directory(ignored) == (kind == FXEntryKind::kFolders))
      names.push_back(pvFromUtf8(entry->path().filename().string()));
  }
  return names;
}
