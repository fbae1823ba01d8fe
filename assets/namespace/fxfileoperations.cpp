/*
 * Carries out renaming, trashing, copying, moving, linking and opening of file-system items. Paths
 * arrive as UTF-16 and are converted to UTF-8 for the system calls. FXTransferItem builds the
 * target from the item's own name and tries a plain rename first for a move, falling back to copy
 * and remove. FXOpenItem goes through a replaceable launcher that is shared by the whole process.
 */
#include "assets/namespace/fxfileoperations.h"

#include "assets/namespace/fxnamespace.h"
#include "platform/text/pvutf.h"

#include <gio/gio.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool launchDefault(const std::string& uri) {
  GError* error = nullptr;
  const bool done = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
  if (error) g_error_free(error);
  return done;
}

FXItemLauncher& launcher() {
  static FXItemLauncher current = launchDefault;
  return current;
}

std::u16string targetIn(std::u16string_view path, std::u16string_view folder) {
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is the
  // name.
  const std::u16string_view name = path.substr(path.find_last_of(u'/') + 1);
  return FXNamespace::ChildPath(folder, name);
}

bool copyItem(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // symlink_status does not follow links, so a dangling link also counts as a taken name. Without
  // this test, copying a folder onto an existing one would merge the two.
  if (fs::exists(fs::symlink_status(to, error))) return false;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
  return !error;
}

}  // namespace

FXRenameResult FXRenameNoReplace(std::u16string_view oldPath, std::u16string_view newPath) {
  const std::string from = pvToUtf8(oldPath), to = pvToUtf8(newPath);
  // The flag makes the kernel test for the name and rename in one step, leaving no gap between
  // them.
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return FXRenameResult::kRenamed;
  return errno == EEXIST ? FXRenameResult::kTargetExists : FXRenameResult::kFailed;
}

bool FXMoveToTrash(std::u16string_view path) {
  GFile* file = g_file_new_for_path(pvToUtf8(path).c_str());
  GError* error = nullptr;
  const bool done = g_file_trash(file, nullptr, &error);
  if (error) g_error_free(error);
  g_object_unref(file);
  return done;
}

bool FXTransferItem(std::u16string_view path, std::u16string_view folder, FXDropAction action) {
  const std::u16string target = targetIn(path, folder);
  // Dropping an item into the folder it is already in changes nothing, whatever the action.
  if (target == path) return false;
  const fs::path from(pvToUtf8(path)), to(pvToUtf8(target));
  switch (action) {
    case FXDropAction::kLink: {
      std::error_code error;
      fs::create_symlink(from, to, error);
      return !error;
    }
    case FXDropAction::kCopy: return copyItem(from, to);
    case FXDropAction::kMove: {
      const FXRenameResult renamed = FXRenameNoReplace(path, target);
      // A taken name ends the move here; only other failures go on to copying.
      if (renamed != FXRenameResult::kFailed) return renamed == FXRenameResult::kRenamed;
      // Another file system: copied, then the original removed without following links.
      std::error_code error;
      // The original is removed only after the copy has succeeded as a whole.
      if (!copyItem(from, to)) return false;
      fs::remove_all(from, error);
      return !error;
    }
  }
  return false;
}

bool FXOpenItem(std::u16string_view path) {
  GFile* file = g_file_new_for_path(pvToUtf8(path).c_str());
  char* uri = g_file_get_uri(file);
  const bool opened = uri && launcher()(uri);
  g_free(uri);
  g_object_unref(file);
  return opened;
}

FXItemLauncher FXSetItemLauncher(FXItemLauncher replacement) {
  FXItemLauncher previous = std::move(launcher());
  // An empty replacement restores the default, so the stored launcher can be called without a
  // test.
  launcher() = replacement ? std::move(replacement) : FXItemLauncher(launchDefault);
  return previous;
}
