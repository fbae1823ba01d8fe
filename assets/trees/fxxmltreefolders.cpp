/*
 * Carries out the asset tree's commands for making a folder and editing its properties.
 * OnNewFolder chooses one of three dialogs from the selected item, makes the directory through
 * CreateSubfolder, which in turn adds the tree item through AddFolderItem, and then writes a link
 * or copies a template into it. OnProperties works on folders with a link: it rewrites the link
 * first and renames the folder second. For creating and renaming, the disk is changed before the
 * tree, so a refused operation leaves the items as they were.
 */
#include "assets/trees/fxxmltree.h"

#include "assets/folders/fxfolderboxes.h"
#include "assets/folders/fxfolderdialogs.h"
#include "assets/folders/fxfolderentries.h"
#include "assets/folders/fxfoldermessages.h"
#include "assets/hooks/fxprojecthooks.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvmessages.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The page a new favorites link points to, and the fallback when an edited link's page name is
// missing from the chosen folder.
constexpr char16_t kIndexPage[] = u"fxindex.htm";

std::u16string message(std::uint16_t number) { return std::u16string(pvU16View(pvLoadMessage(number))); }

// A favorites link may not lead into the asset root: the tree would show its folders twice.
bool refusedAsAssetFolder(std::u16string_view path) {
  std::error_code ignored;
  // The separator added by the empty component makes the prefix test work on whole names: with the
  // root /a/assets/, the folder /a/assets2/ does not match but /a/assets does. weakly_canonical
  // also accepts a folder that does not exist yet.
  const std::u16string folder = pvFromUtf8((fs::weakly_canonical(pvToUtf8(path), ignored) / "").string());
  const std::u16string root = pvFromUtf8((fs::weakly_canonical(pvToUtf8(FXGetAssetsRoot()), ignored) / "").string());
  // The resolved form catches a path that reaches the root through a symbolic link or "..", the
  // text as entered catches one written below the root that resolves elsewhere.
  if (!folder.starts_with(root) && !path.starts_with(FXGetAssetsRoot())) return false;
  FXFolderWarning(fxfoldermsg::kAlreadyAssetFolder, fxfoldermsg::kInvalidFavoritesTitle);
  return true;
}

// Both "/a" and "/a/" give "/a/", and an empty folder gives "/".
std::u16string withSeparator(std::u16string_view folder) {
  std::u16string path(folder);
  if (path.empty() || path.back() != u'/') path += u'/';
  return path;
}

}  // namespace

FXTreeItem FXXmlTree::AddFolderItem(FXTreeItem parent, const std::u16string& path) {
  // No item for a parent that was never expanded is not a failure: CreateSubfolder still reports
  // success, with kFXNoItem as the created item.
  if (parent == kFXNoItem || !control_.WasExpandedOnce(parent)) return kFXNoItem;
  if (!InsertChildFolder(FolderOf(parent), path, parent)) return kFXNoItem;
  for (FXTreeItem child : control_.GetChildren(parent))
    if (control_.GetPath(child) == path) return child;
  return kFXNoItem;
}

bool FXXmlTree::CreateSubfolder(FXTreeItem parent, std::u16string_view name, FXTreeItem* created) {
  // Cleared before the first exit, so a caller can test it after any result.
  if (created) *created = kFXNoItem;
  if (parent == kFXNoItem) return false;
  const std::u16string folder = FolderOf(parent);
  if (folder.empty()) {
    FXFolderWarning(fxfoldermsg::kLinkTargetMoved, fxfoldermsg::kNewFolderFailedTitle);
    return false;
  }
  // A name is one entry of the folder, never a way out of it.
  if (!FXIsValidItemName(name)) {
    FXFolderWarning(fxfoldermsg::kCannotCreateFolder, fxfoldermsg::kNewFolderFailedTitle);
    return false;
  }
  const std::u16string path = FXNamespace::ChildPath(folder, name);
  // Only a directory gets the message with its name. A plain file of that name passes here and is
  // refused by create_directory below.
  if (FXIsDirectory(path)) {
    FXApplicationWarning(fxfoldermsg::kFolderExists, name);
    return false;
  }
  std::error_code error;
  // create_directory returns false without an error when the directory already exists, for
  // instance if it appeared since the check above, so both results are tested.
  if (!fs::create_directory(pvToUtf8(path), error) || error) {
    FXFolderWarning(fxfoldermsg::kCannotCreateFolder, fxfoldermsg::kNewFolderFailedTitle);
    return false;
  }
  const FXTreeItem item = AddFolderItem(parent, path);
  if (created) *created = item;
  return true;
}

// The result is false only for an empty folder. An invalid template name copies nothing and a file
// that cannot be copied is passed over, both with true.
bool FXXmlTree::CopyTemplate(std::u16string_view folder, std::u16string_view templateName) {
  if (folder.empty()) return false;
  if (!FXIsValidItemName(templateName)) return true;
  const std::u16string source = FXGetTemplatesRoot() + std::u16string(templateName) + u"/";
  for (const std::u16string& name : FXListFolderEntries(source, FXEntryKind::kFiles)) {
    std::error_code ignored;
    // The author's own files of the same names are kept.
    fs::copy_file(pvToUtf8(source + name), pvToUtf8(FXNamespace::ChildPath(folder, name)),
                  fs::copy_options::skip_existing, ignored);
  }
  return true;
}

// The result tells whether the command was handled here, not whether a folder was made: a
// cancelled dialog also returns true.
bool FXXmlTree::OnNewFolder() {
  if (!HasCommandFocus()) return false;
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return true;
  const std::u16string& path = control_.GetPath(selection);
  const std::u16string name = control_.GetText(selection);
  FXFolderDialogs& dialogs = FXGetFolderDialogs();
  FXTreeItem created = kFXNoItem;
  if (pvEqualNoCase(name, kFXFavoritesFolder)) {
    PVFavoritesFolderDlg dialog;
    if (!dialogs.ShowFavorites(dialog) || refusedAsAssetFolder(dialog.folderPath)) return true;
    if (!CreateSubfolder(selection, dialog.folderName, &created)) return true;
    control_.SetHasChildren(selection, true);
    if (created != kFXNoItem) control_.SetHasChildren(created, true);
    std::error_code error;
    // A target that does not exist yet is made, with its missing parents, before the link to it is
    // written.
    if (!FXIsDirectory(dialog.folderPath) && (!fs::create_directories(pvToUtf8(dialog.folderPath), error) || error)) {
      FXFolderWarning(fxfoldermsg::kCannotCreateDirectory, fxfoldermsg::kNewDirectoryFailedTitle, dialog.folderPath);
      return true;
    }
    // For the target /pics the link is the URL of /pics/fxindex.htm, whether or not that page
    // exists.
    WriteFolderUrl(FXNamespace::ChildPath(FolderOf(selection), dialog.folderName),
                   FXPathToUrl(withSeparator(dialog.folderPath) + kIndexPage));
  } else if (pvEqualNoCase(name, kFXInternetFolder) || IsRemoteFolder(path)) {
    PVInternetFolderDlg dialog;
    if (!dialogs.ShowInternet(dialog) || !CreateSubfolder(selection, dialog.folderName, &created)) return true;
    control_.SetHasChildren(selection, true);
    WriteFolderUrl(FXNamespace::ChildPath(FolderOf(selection), dialog.folderName), dialog.url);
  } else {
    PVNewAssetFolderDlg dialog;
    if (!dialogs.ShowNewFolder(dialog) || !CreateSubfolder(selection, dialog.folderName, &created)) return true;
    control_.SetHasChildren(selection, true);
    if (!dialog.templateName.empty())
      CopyTemplate(FXNamespace::ChildPath(FolderOf(selection), dialog.folderName), dialog.templateName);
  }
  if (created != kFXNoItem) {
    // Its link makes it a favorites link or a remote folder: its images follow.
    const std::u16string& madePath = control_.GetPath(created);
    const FXTreeItemSpec spec = SpecOf(FolderOf(selection), madePath, space_.Attributes(madePath, kFXHasSubfolders));
    control_.SetImages(created, spec.image, spec.selectedImage);
    // This replaces the provisional true that the favorites branch gave the created item.
    control_.SetHasChildren(created, spec.hasChildren);
  }
  return true;
}

bool FXXmlTree::OnProperties() {
  if (!HasCommandFocus()) return false;
  const FXTreeItem item = control_.GetSelectedItem();
  if (item == kFXNoItem) return true;
  // A copy, because the old path is still needed for the descendants after SetPath has changed the
  // item.
  const std::u16string path = control_.GetPath(item);
  const std::u16string oldName = control_.GetText(item);
  const std::u16string oldUrl = FXReadAssetsUrl(path).url.value_or(u"");
  std::u16string newName, newUrl;
  switch (FXLinkKindOf(oldUrl)) {
    case FXLinkKind::kFavorites: {
      PVFavoritesFolderDlg dialog;
      dialog.title = message(fxfoldermsg::kFavoritesPropertiesTitle);
      dialog.folderName = oldName;
      const std::u16string page = FXUrlToPath(oldUrl);
      dialog.folderPath = FXGetParentFolder(page, false);
      const std::u16string pageName = FXGetFileName(page);
      if (!FXGetFolderDialogs().ShowFavorites(dialog) || refusedAsAssetFolder(dialog.folderPath)) return true;
      const std::u16string folder = withSeparator(dialog.folderPath);
      newName = dialog.folderName;
      // If the link led to /a/home.htm and /b is chosen, it becomes /b/home.htm when that file
      // exists, otherwise /b/fxindex.htm.
      newUrl = FXPathToUrl(folder + (FXFileExists(folder + pageName) ? pageName : std::u16string(kIndexPage)));
      break;
    }
    case FXLinkKind::kRemote: {
      PVInternetFolderDlg dialog;
      dialog.title = message(fxfoldermsg::kRemotePropertiesTitle);
      dialog.folderName = oldName;
      dialog.url = oldUrl;
      if (!FXGetFolderDialogs().ShowInternet(dialog)) return true;
      newName = dialog.folderName;
      newUrl = dialog.url;
      break;
    }
    default: return true;
  }
  if (newUrl != oldUrl) {
    WriteFolderUrl(path, newUrl);
    NotifyPartner(path);
    // The loaded children belong to the old target. They are dropped and the item counts as never
    // expanded, while the expand mark stays so that it can be opened again.
    control_.Collapse(item);
    control_.DeleteChildren(item);
    control_.SetExpandedOnce(item, false);
    control_.SetHasChildren(item, true);
  }
  // Renaming comes last because the link above is written under the old path.
  if (newName != oldName) {
    const std::u16string newPath = FXGetParentFolder(path, true) + newName;
    // A refused rename leaves the item's name and path alone; a link changed above stays changed.
    if (FXRenameFile(path, newPath) != kFXRenamed) return true;
    control_.SetPath(item, newPath);
    control_.SetText(item, newName);
    // Items below still carry paths that begin with the old one, such as /r/old/x, which has to
    // become /r/new/x.
    RepathDescendants(item, path, newPath);
    SortChildren(control_.GetParentItem(item));
  }
  return true;
}
