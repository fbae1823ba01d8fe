#include "assets/trees/fxxmltree.h"

#include "assets/namespace/fxnamespace.h"
#include "assets/pvassetitemsfile.h"
#include "assets/pvfxclipboard.h"
#include "assets/pvfxfolders.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/trees/fxtreepartner.h"
#include "platform/text/pvcase.h"
#include "platform/ui/pvuserinterface.h"

#include <map>

namespace {

constexpr char16_t kIndexPage[] = u"fxindex.htm";

std::u16string inFolder(std::u16string_view folder, std::u16string_view name) {
  return FXNamespace::ChildPath(folder, name);
}

}  // namespace

bool FXXmlTree::IsContainerName(std::u16string_view name) {
  return pvEqualNoCase(name, kFXFavoritesFolder) || pvEqualNoCase(name, kFXInternetFolder);
}

FXLinkKind FXXmlTree::GetUrlKind(std::u16string_view folder) {
  const FXAssetsUrl values = FXReadAssetsUrl(folder);
  return values.url ? FXLinkKindOf(*values.url) : FXLinkKind::kNone;
}

std::u16string FXXmlTree::GetLinkTarget(std::u16string_view folder) {
  const FXAssetsUrl values = FXReadAssetsUrl(folder);
  if (!values.url) return {};
  const std::u16string local = FXLinkLocalPath(*values.url);
  return local.empty() ? std::u16string() : FXGetParentFolder(local, false);
}

std::u16string FXXmlTree::GetItemUrl(std::u16string_view folder, bool* readOnly) {
  bool unused = false;
  bool& flag = readOnly ? *readOnly : unused;
  const FXAssetsUrl values = FXReadAssetsUrl(folder);
  const FXLinkKind kind = values.url ? FXLinkKindOf(*values.url) : FXLinkKind::kNone;
  if (kind == FXLinkKind::kNone) {
    const std::u16string index = inFolder(folder, kIndexPage);
    const bool hasIndex = FXFileExists(index);
    flag = !(hasIndex && FXFileExists(inFolder(folder, PVAssetItemsFile::kItemsFileName)));
    return hasIndex ? FXPathToUrl(index) : std::u16string(kFXBlankPage);
  }
  switch (kind) {
    case FXLinkKind::kFavorites: {
      const std::u16string local = FXLinkLocalPath(*values.url);
      const bool exists = FXFileExists(local);
      flag = !(exists && FXFileExists(FXGetParentFolder(local, true) + PVAssetItemsFile::kItemsFileName));
      return exists ? FXPathToUrl(local) : std::u16string(kFXBlankPage);
    }
    case FXLinkKind::kRemote: flag = true; return *values.url;
    default: break;
  }
  // A link of another scheme shows nothing and takes nothing.
  flag = true;
  return {};
}

bool FXXmlTree::WriteFolderUrl(std::u16string_view folder, std::u16string_view url) {
  FXAssetsUrl values = FXReadAssetsUrl(folder);
  values.url = std::u16string(url);
  return FXWriteAssetsUrl(folder, values);
}

void FXXmlTree::NotifyPartner(const std::u16string& path) {
  bool readOnly = false;
  const std::u16string url = GetItemUrl(path, &readOnly);
  if (partner_) partner_->AssetPageChosen(url, readOnly);
}

std::u16string FXXmlTree::FolderOf(FXTreeItem item) const {
  const std::u16string& path = control_.GetPath(item);
  return IsFavoritesLink(path) ? GetLinkTarget(path) : path;
}

FXTreeItemSpec FXXmlTree::SpecOf(const std::u16string& folder, const std::u16string& path,
                                 unsigned attributes) const {
  FXTreeItemSpec spec;
  spec.path = path;
  spec.text = space_.NameIn(folder, path);
  const FXLinkKind kind = GetUrlKind(path);
  int image = kFolderImage, selected = kSelectedFolderImage;
  if (kind == FXLinkKind::kFavorites || pvEqualNoCase(spec.text, kFXFavoritesFolder)) image = selected = kFavoritesImage;
  else if (kind == FXLinkKind::kRemote || pvEqualNoCase(spec.text, kFXInternetFolder)) image = selected = kRemoteImage;
  spec.image.index = image;
  spec.selectedImage.index = selected;
  spec.hasChildren = (attributes & kFXHasSubfolders) || kind == FXLinkKind::kFavorites;
  return spec;
}

std::size_t FXXmlTree::SortedPosition(FXTreeItem parent, std::u16string_view text) const {
  const std::vector<FXTreeItem> children = control_.GetChildren(parent);
  for (std::size_t i = 0; i < children.size(); ++i)
    if (FXCompareNames(text, control_.GetText(children[i])) < 0) return i;
  return FXTreeControl::kLast;
}

bool FXXmlTree::InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent) {
  if (SkipEnumeratedItem(path)) return false;
  const unsigned attributes = space_.Attributes(path, kFXFolder | kFXHasSubfolders);
  if (!(attributes & kFXFolder)) return false;
  const FXTreeItemSpec spec = SpecOf(folder, path, attributes);
  control_.InsertItem(parent, SortedPosition(parent, spec.text), spec);
  return true;
}

bool FXXmlTree::ExpandItem(FXTreeItem item) {
  const std::u16string folder = FolderOf(item);
  if (folder.empty()) return true;  // a favorites link whose target is gone
  for (const FXFolderEntry& entry : space_.List(folder, true)) InsertChildFolder(folder, entry.path, item);
  SortChildren(item);
  return true;
}

void FXXmlTree::RefreshItem(FXTreeItem item) {
  if (item == kFXNoItem) item = control_.GetRoot();
  if (item == kFXNoItem) return;
  const std::u16string folder = FolderOf(item);
  if (folder.empty()) {
    control_.DeleteChildren(item);
    return;
  }
  std::map<std::u16string, FXTreeItem> remaining;
  for (FXTreeItem child : control_.GetChildren(item)) remaining.emplace(control_.GetText(child), child);
  bool inserted = false;
  for (const FXFolderEntry& entry : space_.List(folder, true)) {
    const auto kept = remaining.find(space_.NameIn(folder, entry.path));
    if (kept == remaining.end()) {
      inserted |= InsertChildFolder(folder, entry.path, item);
      continue;
    }
    const FXTreeItem child = kept->second;
    remaining.erase(kept);
    const FXTreeItemSpec spec = SpecOf(folder, entry.path, space_.Attributes(entry.path, kFXHasSubfolders));
    control_.SetImages(child, spec.image, spec.selectedImage);
    control_.SetHasChildren(child, spec.hasChildren);
    if (control_.IsExpanded(child)) {
      RefreshItem(child);
      DropExpandedMarksIfEmpty(child);
    } else if (control_.WasExpandedOnce(child)) {
      ForgetChildren(child);
    }
  }
  for (const auto& [name, child] : remaining) control_.DeleteItem(child);
  if (inserted) SortChildren(item);
}

bool FXXmlTree::OnBeginLabelEdit(FXTreeItem item) {
  if (item != kFXNoItem && IsContainerName(control_.GetText(item))) {
    pvUserInterface().Beep();
    return false;
  }
  return FXFoldersTree::OnBeginLabelEdit(item);
}

void FXXmlTree::OnBeginDrag(FXTreeItem item) {
  if (item == kFXNoItem) return;
  dragged_ = control_.GetPath(item);
  dragging_ = true;
}

bool FXXmlTree::PasteAllowed(FXTreeItem selection) const {
  if (selection == kFXNoItem || IsRootItem(selection) || dragging_) return false;
  bool readOnly = true;
  const std::u16string url = GetItemUrl(control_.GetPath(selection), &readOnly);
  if (readOnly) return false;
  // Read for its folder type only: nothing is written.
  const PVAssetItemsFile items(url, false);
  if (items.AcceptsType(PVAssetItemsFile::kFileItem) && (FXHasClipboardFiles() || FXHasXmlFile())) return true;
  return items.AcceptsType(PVAssetItemsFile::kTextItem) && !FXHasXmlFile() && (FXHasClipboardText() || FXHasXmlText());
}

std::optional<bool> FXXmlTree::UpdateCommand(int id) {
  if (!HasCommandFocus()) return std::nullopt;
  const FXTreeItem selection = control_.GetSelectedItem();
  switch (id) {
    case fxcmd::kCut:
    case fxcmd::kCopy: return false;
    case fxcmd::kPaste: return PasteAllowed(selection);
    case fxcmd::kDelete:
    case fxcmd::kRename: {
      if (selection == kFXNoItem || IsRootItem(selection)) return false;
      const std::u16string name = control_.GetText(selection);
      return name != kFXFavoritesFolder && name != kFXInternetFolder && !IsRemoteFolder(control_.GetPath(selection));
    }
    case fxcmd::kNewFolder: return true;
    case fxcmd::kProperties:
      if (selection == kFXNoItem) return false;
      return IsRemoteFolder(control_.GetPath(selection)) || IsFavoritesLink(control_.GetPath(selection));
    default: return FXFoldersTree::UpdateCommand(id);
  }
}

bool FXXmlTree::OnCommand(int id) {
  switch (id) {
    case fxcmd::kPaste: return OnPaste();
    case fxcmd::kNewFolder: return OnNewFolder();
    case fxcmd::kProperties: return OnProperties();
    default: return FXFoldersTree::OnCommand(id);
  }
}

std::vector<FXFoldersTree::MenuEntry> FXXmlTree::AppendContextMenu() {
  if (!IsContextMenuOpen() || control_.GetSelectedItem() == kFXNoItem) return {};
  return MenuItems(kFXXmlTreeMenu);
}
