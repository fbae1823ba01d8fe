/*
 * Runs cut, copy, trash, paste and drop on plain paths through the clipboard and file-operation
 * functions, and tells failures in message boxes. Paste reads the clipboard and then goes through
 * the same loop as a drop, so both treat each file on its own and count arrivals. No tree is
 * touched here: the callers refresh theirs from the returned result.
 */
#include "assets/trees/fxitemverbs.h"

#include "assets/namespace/fxtreemessages.h"
#include "assets/pvfxclipboard.h"
#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvuserinterface.h"

namespace {

std::u16string formatted(std::uint16_t number, const std::u16string& first, const std::u16string& second = {}) {
  const PVFormatArg args[] = {first, second};
  return pvFormatMessageToString(pvLoadMessage(number), PVFormatArgs(args, 2));
}

bool putItem(std::u16string_view path, int command) {
  FXClearClipboard();
  FXSetClipboardCommand(command);
  return FXPutClipboardFile(path);
}

void tellTransferFailed(std::u16string_view item, std::u16string_view folder) {
  pvErrorBox(formatted(fxtreemsg::kTransferFailed, std::u16string(item), std::u16string(folder)).c_str());
}

}  // namespace

bool FXCutItem(std::u16string_view path) { return putItem(path, kFXCutCommand); }
bool FXCopyItem(std::u16string_view path) { return putItem(path, kFXCopyCommand); }

bool FXTrashItem(std::u16string_view path, std::u16string_view name) {
  const std::u16string question = formatted(fxtreemsg::kTrashQuestion, std::u16string(name));
  // A declined question and a failed move both return false, but only the failure shows a box.
  if (!pvUserInterface().Confirm(question, pvLoadMessage(fxtreemsg::kDeleteTitle), u"")) return false;
  if (FXMoveToTrash(path)) return true;
  pvErrorBox(formatted(fxtreemsg::kTrashFailed, std::u16string(name)).c_str());
  return false;
}

int FXPasteInto(std::u16string_view folder) {
  const bool cut = FXClipboardFilesCut();
  const std::vector<std::u16string> files = FXGetClipboardFiles();
  return FXDropInto(folder, files, cut ? FXDropAction::kMove : FXDropAction::kCopy);
}

int FXDropInto(std::u16string_view folder, const std::vector<std::u16string>& files, FXDropAction action) {
  int arrived = 0;
  for (const std::u16string& file : files) {
    // One failure does not stop the rest: of three files with the second failing, one box is shown
    // and 2 is returned.
    if (FXTransferItem(file, folder, action)) ++arrived;
    else tellTransferFailed(file, folder);
  }
  return arrived;
}

FXDropAction FXDefaultDropAction(bool ctrl, bool shift) {
  // Both keys are tested first, since Ctrl alone would otherwise match and copy; Shift alone
  // moves.
  if (ctrl && shift) return FXDropAction::kLink;
  return ctrl ? FXDropAction::kCopy : FXDropAction::kMove;
}
