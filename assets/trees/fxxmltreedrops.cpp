#include "assets/trees/fxxmltree.h"

#include "assets/folders/fxfolderboxes.h"
#include "assets/folders/fxfoldermessages.h"
#include "assets/namespace/fxfileoperations.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/pvassetitemsfile.h"
#include "assets/pvfxclipboard.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreepartner.h"
#include "platform/text/pvutf.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The file arrives under the name the caller found free; a name taken
// meanwhile is never overwritten.
void transferFile(const std::u16string& from, const std::u16string& to, bool move) {
  std::error_code ignored;
  if (move && FXRenameNoReplace(from, to) != FXRenameResult::kFailed) return;
  if (!fs::copy_file(pvToUtf8(from), pvToUtf8(to), fs::copy_options::none, ignored) || ignored) return;
  if (move) fs::remove(pvToUtf8(from), ignored);
}

// Whether a text offered is one to add: the drop text of an asset dragged
// from the viewer, whose item is on the clipboard, is none.
bool offersPlainText(FXTransferData& data) {
  return !FXHasXmlFile() && !FXHasXmlText() && data.Offers(FXClipboardFormat::kUnicodeText);
}

}  // namespace

int FXXmlTree::InsertFile(const std::u16string& folder, const std::u16string& path, bool last, bool move,
                          PVAssetItemsFile& items) {
  if (FXIsDirectory(path)) {
    FXAssetsWarning(fxfoldermsg::kCannotInsertFolder, path);
    return 0;
  }
  if (!FXFileExists(path)) {
    FXAssetsWarning(fxfoldermsg::kCannotInsertMissingFile, path);
    return 0;
  }
  const std::u16string target = FXMakeUniqueFileName(FXNamespace::ChildPath(folder, FXGetFileName(path)));
  const int result = items.InsertFile(FXGetFileName(target), last);
  if (result == 1) transferFile(path, target, move);
  return result;
}

bool FXXmlTree::InsertFiles(const std::u16string& folder, const std::vector<std::u16string>& paths, bool move,
                            PVAssetItemsFile& items) {
  bool inserted = false;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const int result = InsertFile(folder, paths[i], i + 1 == paths.size(), move, items);
    if (result == -1) break;
    inserted |= result == 1;
  }
  return inserted;
}

bool FXXmlTree::OnPaste() {
  if (!HasCommandFocus()) return false;
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return true;
  bool readOnly = true;
  const std::u16string url = GetItemUrl(control_.GetPath(selection), &readOnly);
  if (readOnly) return true;
  // The files go where the items file is: a favorites link's target.
  const std::u16string folder = FolderOf(selection);
  PVAssetItemsFile items(url, false);
  bool inserted = false;
  if (items.AcceptsType(PVAssetItemsFile::kFileItem) && (FXHasXmlFile() || FXHasClipboardFiles())) {
    const std::vector<std::u16string> files = FXHasXmlFile() ? FXGetXmlFiles() : FXGetClipboardFiles();
    // Files of another program are moved only when it cut them.
    const int command = FXGetClipboardCommand();
    const bool move = command ? command != kFXCopyCommand : FXClipboardFilesCut();
    inserted = InsertFiles(folder, files, move, items);
  }
  if (items.AcceptsType(PVAssetItemsFile::kTextItem) && !FXHasXmlFile() && (FXHasXmlText() || FXHasClipboardText())) {
    const std::u16string text = FXHasXmlText() ? FXGetXmlText() : FXGetClipboardText();
    if (!text.empty() && items.InsertText(text) != 0) inserted = true;
  }
  if (FXGetClipboardCommand() == kFXCutCommand) FXClearClipboard();
  if (inserted && partner_) partner_->Refresh();
  return true;
}

FXDropEffect FXXmlTree::GetDropEffect(FXTransferData& data, bool ctrl, FXTreeItem over) {
  if (over == kFXNoItem || IsRootItem(over) || dragging_) return FXDropEffect::kNone;
  bool readOnly = true;
  const std::u16string url = GetItemUrl(control_.GetPath(over), &readOnly);
  if (readOnly) return FXDropEffect::kNone;
  // Read for its folder type only: nothing is written.
  const PVAssetItemsFile items(url, false);
  const bool files = items.AcceptsType(PVAssetItemsFile::kFileItem);
  const bool texts = items.AcceptsType(PVAssetItemsFile::kTextItem);
  const bool selected = over == control_.GetSelectedItem();
  const FXDropEffect asset = ctrl ? FXDropEffect::kMove : FXDropEffect::kCopy;
  FXDropEffect effect = FXDropEffect::kNone;
  if (files && FXDataHasFiles(data)) effect = FXDropEffect::kCopy;
  if (files && FXHasXmlFile() && !selected) effect = asset;
  if (texts && offersPlainText(data)) effect = FXDropEffect::kCopy;
  if (texts && !FXHasXmlFile() && FXHasXmlText() && !selected) effect = asset;
  return effect;
}

bool FXXmlTree::DropData(FXTransferData& data, FXDropEffect effect, FXTreeItem over) {
  bool inserted = false;
  bool readOnly = true;
  const std::u16string url = over == kFXNoItem ? std::u16string() : GetItemUrl(control_.GetPath(over), &readOnly);
  if (!readOnly) {
    const std::u16string folder = FolderOf(over);
    PVAssetItemsFile items(url, false);
    const bool files = items.AcceptsType(PVAssetItemsFile::kFileItem);
    const bool texts = items.AcceptsType(PVAssetItemsFile::kTextItem);
    const bool move = effect != FXDropEffect::kCopy;
    if (files && FXDataHasFiles(data)) {
      inserted = InsertFiles(folder, FXGetDroppedFiles(data), move, items);
    } else if (files && FXHasXmlFile()) {
      gFXClipboardDropped = true;
      inserted = InsertFiles(folder, FXGetXmlFiles(), move, items);
    } else if (texts && !FXHasXmlFile() && FXHasXmlText()) {
      gFXClipboardDropped = true;
      const std::u16string text = FXGetXmlText();
      inserted = !text.empty() && items.InsertText(text) != 0;
    } else if (texts && offersPlainText(data)) {
      const std::u16string text = data.Get(FXClipboardFormat::kUnicodeText).value_or(u"");
      inserted = !text.empty() && items.InsertText(text) != 0;
    }
  }
  if (inserted && over == control_.GetSelectedItem() && partner_) partner_->Refresh();
  EndDragTracking();
  return true;
}
