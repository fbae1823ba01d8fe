#include "assets/hooks/fxprojecthooks.h"

#include "assets/namespace/fxfileoperations.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/namespace/fxtreemessages.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"

#include <sys/stat.h>

bool FXProjectIsOpen() { return false; }
bool FXProjectIsRebuilding() { return false; }
bool FXProjectHasPath(std::u16string_view) { return false; }
bool FXProjectSupport() { return true; }
bool FXProjectCanRename(std::u16string_view) { return true; }
int FXProjectCopyFiles(const std::vector<std::u16string>&, std::u16string_view) { return 0; }
int FXProjectMoveFiles(const std::vector<std::u16string>&, std::u16string_view) { return 0; }
int FXProjectDeleteFiles(const std::vector<std::u16string>&) { return 0; }
bool FXProjectCanDrop(const std::vector<std::u16string>&, std::u16string_view) { return true; }

namespace {

int refuse(std::uint16_t text, std::uint16_t caption, unsigned style) {
  pvMessageBox(pvLoadMessage(text), style | pvmb::kIconStop, pvLoadMessage(caption));
  return kFXRenameRefused;
}

}  // namespace

int FXRenameFile(std::u16string_view oldPath, std::u16string_view newPath) {
  if (newPath.empty()) return refuse(fxtreemsg::kTypeFileName, fxtreemsg::kRenameErrorTitle, 0);
  std::u16string target(newPath);
  const bool exists = pvPathExists(target);
  // The name typed is the last part: one that would reach elsewhere or hide the item is no name.
  const std::size_t last = target.find_last_of(u'/');
  if (!FXIsValidItemName(last == std::u16string::npos ? target : std::u16string_view(target).substr(last + 1)))
    return refuse(fxtreemsg::kBadName, fxtreemsg::kRenameErrorTitle, 0);
  if (exists) return refuse(fxtreemsg::kNameExists, fxtreemsg::kCannotRenameTitle, pvmb::kTaskModal);
  switch (FXRenameNoReplace(oldPath, target)) {
    case FXRenameResult::kRenamed: return kFXRenamed;
    case FXRenameResult::kTargetExists:
      return refuse(fxtreemsg::kNameExists, fxtreemsg::kCannotRenameTitle, pvmb::kTaskModal);
    case FXRenameResult::kFailed: break;
  }
  return kFXRenameFailed;
}

std::u16string pvStripTrailingBackslash(std::u16string_view path) {
  if (path.size() > 1 && (path.back() == u'/' || path.back() == u'\\')) path.remove_suffix(1);
  return std::u16string(path);
}

bool pvPathExists(std::u16string& path) {
  path = pvStripTrailingBackslash(path);
  if (path.empty()) return false;
  struct stat info {};
  return lstat(pvToUtf8(path).c_str(), &info) == 0;
}
