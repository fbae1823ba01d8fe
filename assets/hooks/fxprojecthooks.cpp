/*
 * Answers the project questions with constants, and copies, moves, trashes and renames items
 * itself. Copy and move share one loop, and delete has its own; in both, an item that fails is
 * reported and the remaining ones are still tried. Rename checks the new name first, then asks the
 * file system, and answers with one of three codes. The separator helpers at the end let these
 * functions take a path with or without a trailing separator.
 */
#include "assets/hooks/fxprojecthooks.h"

#include "assets/namespace/fxfileoperations.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/namespace/fxtreemessages.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <sys/stat.h>

bool FXProjectIsOpen() { return false; }
bool FXProjectIsRebuilding() { return false; }
bool FXProjectHasPath(std::u16string_view) { return false; }
bool FXProjectSupport() { return true; }
bool FXProjectCanRename(std::u16string_view) { return true; }
bool FXProjectCanDrop(const std::vector<std::u16string>&, std::u16string_view) { return true; }

namespace {

std::u16string formatted(std::uint16_t number, const std::u16string& first, const std::u16string& second = {}) {
  const PVFormatArg args[] = {first, second};
  return pvFormatMessageToString(pvLoadMessage(number), PVFormatArgs(args, 2));
}

// Whether the folder is the item or lies inside it: a folder never goes into itself.
bool isWithin(std::u16string_view folder, std::u16string_view item) {
  // With the item "/s/old", the folder "/s/old/in" lies within it but "/s/older" does not, because
  // the next character must be "/". Equality is tested first, so that character exists when it is
  // read.
  const std::u16string base = pvStripTrailingBackslash(item);
  const std::u16string target = pvStripTrailingBackslash(folder);
  return target == base || (target.starts_with(base) && target[base.size()] == u'/');
}

std::u16string lastName(std::u16string_view path) {
  // "/s/old/" gives "old". Without a "/" the search gives npos, and npos + 1 is 0, so the whole
  // text is the name.
  const std::u16string whole = pvStripTrailingBackslash(path);
  return whole.substr(whole.find_last_of(u'/') + 1);
}

int transferAll(const std::vector<std::u16string>& paths, std::u16string_view targetFolder, FXDropAction action) {
  int done = 0;
  for (const std::u16string& path : paths) {
    // The containment test comes first, so FXTransferItem is not called for a folder that would go
    // into itself.
    if (!isWithin(targetFolder, path) && FXTransferItem(path, targetFolder, action)) done = 1;
    else pvErrorBox(formatted(fxtreemsg::kTransferFailed, path, std::u16string(targetFolder)).c_str());
  }
  return done;
}

int refuse(std::uint16_t text, std::uint16_t caption, unsigned style) {
  pvMessageBox(pvLoadMessage(text), style | pvmb::kIconStop, pvLoadMessage(caption));
  return kFXRenameRefused;
}

}  // namespace

int FXProjectCopyFiles(const std::vector<std::u16string>& paths, std::u16string_view targetFolder) {
  return transferAll(paths, targetFolder, FXDropAction::kCopy);
}

int FXProjectMoveFiles(const std::vector<std::u16string>& paths, std::u16string_view targetFolder) {
  return transferAll(paths, targetFolder, FXDropAction::kMove);
}

int FXProjectDeleteFiles(const std::vector<std::u16string>& paths) {
  int done = 0;
  for (const std::u16string& path : paths) {
    const std::u16string name = lastName(path);
    const std::u16string question = formatted(fxtreemsg::kTrashQuestion, name);
    // Declining skips this item without an error box, and the next one is still asked about.
    if (!pvUserInterface().Confirm(question, pvLoadMessage(fxtreemsg::kDeleteTitle), u"")) continue;
    if (FXMoveToTrash(path)) done = 1;
    else pvErrorBox(formatted(fxtreemsg::kTrashFailed, name).c_str());
  }
  return done;
}

int FXRenameFile(std::u16string_view oldPath, std::u16string_view newPath) {
  if (newPath.empty()) return refuse(fxtreemsg::kTypeFileName, fxtreemsg::kRenameErrorTitle, 0);
  std::u16string target(newPath);
  // This call also strips a trailing separator from target, so it must come before the last part
  // is taken: "taken/" would otherwise have an empty name. Its answer is used only after the name
  // check, so ".." is told as a bad name, not as a taken one.
  const bool exists = pvPathExists(target);
  // The name typed is the last part: one that would reach elsewhere or hide the item is no name.
  const std::size_t last = target.find_last_of(u'/');
  if (!FXIsValidItemName(last == std::u16string::npos ? target : std::u16string_view(target).substr(last + 1)))
    return refuse(fxtreemsg::kBadName, fxtreemsg::kRenameErrorTitle, 0);
  if (exists) return refuse(fxtreemsg::kNameExists, fxtreemsg::kCannotRenameTitle, pvmb::kTaskModal);
  switch (FXRenameNoReplace(oldPath, target)) {
    case FXRenameResult::kRenamed: return kFXRenamed;
    // The name may have been taken since the check above, so the same message is given here.
    case FXRenameResult::kTargetExists:
      return refuse(fxtreemsg::kNameExists, fxtreemsg::kCannotRenameTitle, pvmb::kTaskModal);
    case FXRenameResult::kFailed: break;
  }
  return kFXRenameFailed;
}

std::u16string pvStripTrailingBackslash(std::u16string_view path) {
  // The length test keeps "/" whole. One separator goes at most: "a//" becomes "a/".
  if (path.size() > 1 && (path.back() == u'/' || path.back() == u'\\')) path.remove_suffix(1);
  return std::u16string(path);
}

bool pvPathExists(std::u16string& path) {
  path = pvStripTrailingBackslash(path);
  if (path.empty()) return false;
  struct stat info {};
  // lstat does not follow links, so a link whose target is gone still counts as existing.
  return lstat(pvToUtf8(path).c_str(), &info) == 0;
}
