/*
 * Runs the page of the chosen folder and turns the author's actions on it into changes of the
 * folder's files and its items file. ShowFolder starts a load and drops the old items file;
 * OnDocumentComplete builds a new one for the address that really loaded. In between there is no
 * items file, so drags, drops and pastes find nothing to work on. Dropped and pasted files are
 * copied in before their items are written, while cut, delete and a drag out remove an item by its
 * element id. A change ends in Refresh, which loads the page again to show it.
 */
#include "assets/viewer/fxxmldataviewer.h"

#include "assets/items/pvassetpagelist.h"
#include "assets/pvfxclipboard.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/viewer/fxviewermessages.h"
#include "base/core/pvformat.h"
#include "assets/pvassetmessages.h"
#include "base/urls/pvpath.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvmenuresource.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Fills the numbered text's %1, %2 from args in order and returns the button pressed, which the
// delete question compares with pvid::kYes.
template <typename... A>
int tell(std::uint16_t number, unsigned style, const A&... args) {
  std::u16string text;
  pvFormatMessageString(text, number, args...);
  const std::u16string caption = FXGetProductName();
  return pvMessageBox(text.c_str(), style, caption.c_str());
}

bool isWebAddress(std::u16string_view url) { return url.starts_with(u"http://") || url.starts_with(u"https://"); }

// The folder of a page address, with its trailing "/".
std::u16string folderOfAddress(std::u16string_view url) {
  const std::size_t slash = url.rfind(u'/');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(url.substr(0, slash + 1));
}

bool canOpen(const std::u16string& path) {
  std::FILE* file = std::fopen(pvNativePath(path).c_str(), "r");
  if (!file) return false;
  std::fclose(file);
  return true;
}

// Copies the file over the target the caller made; false (the target gone) when it could not.
bool copyInto(const std::u16string& source, const std::u16string& target) {
  std::error_code error;
  // The target already exists as the file just created for it, so without overwrite_existing the
  // copy would fail.
  fs::copy_file(pvNativePath(source), pvNativePath(target), fs::copy_options::overwrite_existing, error);
  if (!error) return true;
  fs::remove(pvNativePath(target), error);
  return false;
}

// A regular file (not a link) whose real folder is the folder's own.
bool isFileInsideFolder(const std::u16string& path, const std::u16string& folder) {
  struct stat info {};
  const std::string native = pvNativePath(path);
  // lstat looks at the entry itself, so a link fails the test for a regular file even when it
  // points to one.
  if (::lstat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::error_code error;
  // Both folders are resolved before they are compared, so one reached through a linked path still
  // matches. The match is exact: a file in a subfolder has that subfolder as its parent and is
  // refused.
  const fs::path parent = fs::canonical(fs::path(native).parent_path(), error);
  if (error) return false;
  const fs::path own = fs::canonical(pvNativePath(folder), error);
  return !error && parent == own;
}

}  // namespace

// The page is held by reference, so it must outlive the viewer.
FXXmlDataViewer::FXXmlDataViewer(FXViewerPage& page) : page_(page) {}

FXXmlDataViewer::~FXXmlDataViewer() = default;

// Goes by the address asked for, which is known before the page has loaded; OnDocumentComplete
// goes by the address that arrived.
bool FXXmlDataViewer::IsRemotePage() const { return isWebAddress(pageUrl_); }

void FXXmlDataViewer::ShowFolder(const std::u16string& pageUrl, bool readOnly) {
  if (!page_.IsPageShown()) page_.ShowPage(true);
  // Holds Refresh back until OnDocumentComplete clears it.
  navigating_ = true;
  readOnly_ = readOnly;
  // Has to be set before the lines below, because IsRemotePage reads it.
  pageUrl_ = pageUrl;
  // Empty for a remote page. Otherwise it must end in its separator, as file names are appended to
  // it directly.
  pageFolder_ = IsRemotePage() ? std::u16string() : FXGetParentFolder(FXUrlToPath(pageUrl), true);
  page_.SetNoScroll(!pageFolder_.empty() && canOpen(pageFolder_ + kNoScrollFile));
  // Set before Navigate, since it decides which addresses may load. For a local page it is empty,
  // which allows local files only.
  page_.SetRemotePrefix(IsRemotePage() ? folderOfAddress(pageUrl) : std::u16string());
  itemsFile_.reset();
  page_.Navigate(pageUrl);
}

void FXXmlDataViewer::ClearView() {
  page_.Stop();
  // A hidden page also turns Refresh off; ShowFolder brings it back.
  if (page_.IsPageShown()) page_.ShowPage(false);
}

void FXXmlDataViewer::OnDocumentComplete() {
  // The blank page that CloseViewer loads also completes here and must not reach the partner.
  if (suspended_) return;
  // Low resources only bring a warning; the load is still finished.
  if (const int inUse = FXGetResourcesInUse(); inUse != 0) {
    const std::u16string text = FXFormatLowResourcesText(inUse, u"\n");
    std::u16string title;
    pvFormatMessageString(title, fxmsg::kLowResourcesTitle);
    pvMessageBox(text.c_str(), pvmb::kOk | pvmb::kIconStop, title.c_str());
  }
  itemsFile_.reset();
  navigating_ = false;
  const std::u16string href = page_.DocumentUrl();
  if (href.empty() || href == u"about:blank") {
    // A folder without a page of its own: the tree may offer to convert it.
    if (partner_) partner_->PageCompleted();
    return;
  }
  // Made before the list, because a local page's list is read from the path this object works out.
  // A remote page carries its list in its own island instead.
  itemsFile_ = std::make_unique<PVAssetItemsFile>(href, readOnly_);
  std::unique_ptr<PVAssetPageList> list = isWebAddress(href) ? PVAssetPageList::FromXml(page_.IslandText())
                                                             : PVAssetPageList::FromFile(itemsFile_->GetItemsPath());
  itemsFile_->SetPageList(std::move(list));
  itemsFile_->SetPagePort(&page_);
  // Told last, so that the partner finds the items file complete with its list and page port.
  if (partner_) partner_->PageCompleted();
}

void FXXmlDataViewer::LoadAfresh(const std::u16string& url) {
  // The items belong to the page being replaced, so they go before the load starts. Folder,
  // address and read-only state stay, unlike in ShowFolder.
  itemsFile_.reset();
  navigating_ = true;
  page_.Navigate(url);
}

void FXXmlDataViewer::Refresh() {
  if (!page_.IsPageShown() || navigating_) return;
  const std::u16string href = page_.DocumentUrl();
  // A blank page has no address worth reloading, so the folder's own is tried again; a page added
  // since then gets shown.
  const std::u16string url = href.empty() || href == u"about:blank" ? pageUrl_ : href;
  if (!url.empty()) LoadAfresh(url);
}

void FXXmlDataViewer::CloseViewer() {
  // Set before Navigate so that the blank page's completion is already ignored. Nothing sets it
  // back.
  suspended_ = true;
  page_.Navigate(u"about:blank");
}

FXXmlDataViewer::Press FXXmlDataViewer::OnPress(const std::u16string& id) {
  Press press;
  // Tested before the items file, because the plain folder that shows this button has none.
  if (id == kConvertId) {
    if (partner_) partner_->ConvertPressed();
    press.handled = true;
    return press;
  }
  if (!itemsFile_ || id.empty()) return press;
  press.dragText = itemsFile_->GetItemScript(id);
  // An element without a script is no asset, so the press stays unhandled and goes to the page.
  if (press.dragText.empty()) return press;
  // The drag carries its own data: the clipboard keeps what it holds.
  press.handled = true;
  press.fromRemoteFolder = IsRemotePage();
  draggedId_ = id;
  // Makes CanAcceptDrop refuse the viewer's own asset while it is being dragged; the id is kept
  // for EndAssetDrag to cut.
  dragging_ = true;
  return press;
}

void FXXmlDataViewer::EndAssetDrag(bool moved) {
  // Reset for a cancelled drag too, or later drops would be refused.
  dragging_ = false;
  const std::u16string id = std::move(draggedId_);
  draggedId_.clear();
  // The item is cut only when the caller reports a move and the shared flag confirms the drop. The
  // flag is then used up, so it can't confirm another drag.
  if (!moved || !gFXClipboardDropped || !itemsFile_) return;
  gFXClipboardDropped = false;
  itemsFile_->CutItem(id);
  // CutItem leaves the asset on the clipboard, as Delete relies on; here it has already arrived
  // elsewhere, so no cut may stay behind to be pasted.
  FXClearClipboard();
  Refresh();
}

bool FXXmlDataViewer::CanAcceptDrop(FXTransferData& data) const {
  if (!TakesNewAssets() || dragging_) return false;
  if (itemsFile_->AcceptsType(PVAssetItemsFile::kFileItem) && FXDataHasFiles(data)) return true;
  return itemsFile_->AcceptsType(PVAssetItemsFile::kTextItem) && data.Offers(FXClipboardFormat::kUnicodeText);
}

int FXXmlDataViewer::InsertFile(const std::u16string& path, bool last, bool move) {
  if (FXIsDirectory(path)) {
    tell(fxviewermsg::kCannotInsertFolder, pvmb::kOk | pvmb::kIconWarning, path);
    return 0;
  }
  if (!FXFileExists(path)) {
    tell(fxviewermsg::kFileDoesNotExist, pvmb::kOk | pvmb::kIconWarning, path);
    return 0;
  }
  // The target is made first, exclusively, so no file of the folder is overwritten.
  const std::optional<std::u16string> target = FXCreateUniqueFile(pageFolder_ + FXGetFileName(path));
  if (!target || !copyInto(path, *target)) {
    tell(fxviewermsg::kCopyFailed, pvmb::kOk | pvmb::kIconWarning, path, pageFolder_);
    return 0;
  }
  // The item gets the name of the copy, which can differ from the source's name when that was
  // already taken.
  const int result = itemsFile_->InsertFile(FXGetFileName(*target), last);
  std::error_code error;
  // Both 0 and -1 take the copy back out, so no file stays in the folder without an item.
  if (result <= 0) {
    fs::remove(pvNativePath(*target), error);
    return result;
  }
  // The source goes only once copy and item are both in place. If it can't be removed, the file
  // still counts as added.
  if (move) fs::remove(pvNativePath(path), error);
  return 1;
}

bool FXXmlDataViewer::InsertFiles(const std::vector<std::u16string>& paths, bool move) {
  bool changed = false;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const int result = InsertFile(paths[i], i + 1 == paths.size(), move);
    // Only a negative result ends the batch; after 0 the next file is tried. With three paths and
    // a stop at the second, the first still counts as a change.
    if (result < 0) break;
    changed = changed || result > 0;
  }
  return changed;
}

bool FXXmlDataViewer::DropData(FXTransferData& data) {
  if (!TakesNewAssets()) return true;
  bool changed = false;
  // Files and text are tried separately, so data that offers both can add both.
  if (itemsFile_->AcceptsType(PVAssetItemsFile::kFileItem) && FXDataHasFiles(data)) {
    const std::vector<std::u16string> paths = FXGetDroppedFiles(data);
    changed = InsertFiles(paths, false);
  }
  if (itemsFile_->AcceptsType(PVAssetItemsFile::kTextItem) && data.Offers(FXClipboardFormat::kUnicodeText)) {
    // InsertText stands left of the "||", so it runs even when files have already set changed.
    if (const std::optional<std::u16string> text = data.Get(FXClipboardFormat::kUnicodeText); text && !text->empty())
      changed = itemsFile_->InsertText(*text) != 0 || changed;
  }
  if (changed) Refresh();
  return true;
}

void FXXmlDataViewer::Paste() {
  if (!TakesNewAssets()) return;
  bool changed = false;
  // An asset file on the clipboard goes first: its paths replace a file manager's, and the text
  // branch below is skipped.
  const bool assetFile = FXHasXmlFile();
  if (itemsFile_->AcceptsType(PVAssetItemsFile::kFileItem) && (FXHasClipboardFiles() || assetFile)) {
    const std::vector<std::u16string> paths = assetFile ? FXGetXmlFiles() : FXGetClipboardFiles();
    // Only a cut recorded here or a file manager's cut moves the files.
    const bool move = FXGetClipboardCommand() == kFXCutCommand || (!assetFile && FXClipboardFilesCut());
    changed = InsertFiles(paths, move);
  }
  if (itemsFile_->AcceptsType(PVAssetItemsFile::kTextItem) && !assetFile &&
      (FXHasClipboardText() || FXHasXmlText())) {
    const std::u16string text = FXHasXmlText() ? FXGetXmlText() : FXGetClipboardText();
    if (!text.empty()) changed = itemsFile_->InsertText(text) != 0 || changed;
  }
  // A recorded cut is spent by this paste, so a second one can't try to move the same files.
  if (FXGetClipboardCommand() == kFXCutCommand) FXClearClipboard();
  if (changed) Refresh();
}

void FXXmlDataViewer::Delete() {
  // With no asset selected the key belongs to the page, for example to a text field in it.
  if (!itemsFile_ || selectedId_.empty()) {
    page_.SendDeleteKey();
    return;
  }
  if (tell(fxviewermsg::kDeleteQuestion, pvmb::kYesNo | pvmb::kIconQuestion, selectedId_) != pvid::kYes) return;
  if (!itemsFile_->CutItem(selectedId_)) return;
  // Taken as a copy now, because Refresh drops the items file.
  const std::u16string folder = itemsFile_->GetFolder();
  if (FXHasXmlFile()) {
    // CutItem has put the asset's files on the clipboard, which is how their paths are known here.
    // A file elsewhere is kept and named to the author; one that no longer exists is passed over
    // silently.
    for (const std::u16string& path : FXGetXmlFiles()) {
      std::error_code error;
      if (isFileInsideFolder(path, folder)) fs::remove(pvNativePath(path), error);
      else if (FXFileExists(path)) tell(fxviewermsg::kFileOutsideFolder, pvmb::kOk | pvmb::kIconInformation, path);
    }
  }
  // The clipboard would otherwise still offer files that were just deleted.
  FXClearClipboard();
  Refresh();
}

bool FXXmlDataViewer::OnCommand(int id, bool pageFocused) {
  // Handled before the focus test and answered with false, so the command also goes on to others.
  if (id == fxcmd::kRefresh) {
    Refresh();
    return false;
  }
  if (!pageFocused) return false;
  switch (id) {
    case fxcmd::kCut:
      // Cut answers true even with no asset selected, which ends the routing while the page has
      // the focus.
      if (itemsFile_ && !selectedId_.empty() && itemsFile_->CutItem(selectedId_)) Refresh();
      return true;
    case fxcmd::kCopy:
      if (itemsFile_ && !selectedId_.empty()) itemsFile_->CopyItem(selectedId_);
      return true;
    case fxcmd::kPaste: Paste(); return true;
    case fxcmd::kDelete: Delete(); return true;
    case fxcmd::kProperties:
      if (itemsFile_ && itemsFile_->EditItemProperties(selectedId_)) Refresh();
      return true;
    default: return false;
  }
}

std::optional<bool> FXXmlDataViewer::UpdateCommand(int id, bool pageFocused, FXUpdateSource source) const {
  // No value leaves the decision to the rest of the routing, while false switches the command off.
  if (!pageFocused) return std::nullopt;
  switch (id) {
    // Keys leave Cut, Copy and Properties to the page; a menu of the
    // program never offers them here; the context menu does for an asset.
    case fxcmd::kCut:
    case fxcmd::kCopy:
    case fxcmd::kProperties: return source == FXUpdateSource::kContextMenu && !selectedId_.empty();
    // The Delete key always comes: without an asset it goes to the page.
    case fxcmd::kDelete:
      return source == FXUpdateSource::kKey || (source == FXUpdateSource::kContextMenu && !selectedId_.empty());
    case fxcmd::kPaste: {
      // These tests repeat the conditions in Paste and have to change together with them, or the
      // menu would offer a paste that does nothing.
      if (!TakesNewAssets()) return false;
      if (itemsFile_->AcceptsType(PVAssetItemsFile::kFileItem) && (FXHasClipboardFiles() || FXHasXmlFile()))
        return true;
      return itemsFile_->AcceptsType(PVAssetItemsFile::kTextItem) && !FXHasXmlFile() &&
             (FXHasClipboardText() || FXHasXmlText());
    }
    // Switched off rather than passed on, so nothing else offers them while the page has the
    // focus.
    case fxcmd::kRename:
    case fxcmd::kNewFolder: return false;
    default: return std::nullopt;
  }
}

std::vector<FXXmlDataViewer::MenuEntry> FXXmlDataViewer::ContextMenuAt(int x, int y) {
  std::vector<MenuEntry> entries;
  // SetMenuOpen(true) has to come first; without it the list is empty and the remembered asset
  // stays as it was.
  if (!menuOpen_) return entries;
  selectedId_ = page_.ElementIdAt(x, y);
  // An element that is no asset clears the selection, so a Delete chosen afterwards goes to the
  // page.
  if (!itemsFile_ || itemsFile_->GetItemScript(selectedId_).empty()) selectedId_.clear();
  const auto menu = pvLoadMenuResource(kContextMenu);
  if (!menu || menu->empty()) return entries;
  // Takes the entries of the resource's first menu only. A separator becomes an entry with command
  // 0, and items of other kinds are left out.
  for (const PVMenuItem& item : menu->front().children) {
    if (item.kind == PVMenuItem::kSeparator) entries.push_back({});
    if (item.kind == PVMenuItem::kCommand) entries.push_back({item.command, item.text});
  }
  return entries;
}
