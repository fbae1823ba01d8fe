#include "assets/trees/fxxmltree.h"

#include "assets/folders/fxfolderdialogs.h"
#include "assets/folders/fxfoldermessages.h"
#include "assets/namespace/fxnamespace.h"
#include "assets/pvassetitemsfile.h"
#include "assets/pvfxfolders.h"
#include "base/core/pvmessages.h"
#include "platform/msxml/pvxmldom.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"

#include <sys/stat.h>

#include <fstream>

// A remote asset folder's page lists its subfolders in a FOLDERSXML data
// island; the tree keeps a local folder for each (with its own Assets.url
// link) so that they show below it. Only folders the mirror made, marked by
// a file of their own, are ever deleted again.

namespace {

// How deep the page's folders may nest.
constexpr int kMaxMirrorDepth = 32;
// How much of the stored stamp is compared.
constexpr std::size_t kMaxStampLength = 128;

// A name from the page is one plain entry of the folder: no way out of it,
// nothing hidden, no backup-like name.
bool isMirrorName(std::u16string_view name) {
  if (!FXIsValidItemName(name) || name.front() == u'.' || name.front() == u'~') return false;
  return name.find(u'\\') == std::u16string_view::npos;
}

bool isRealFolder(const std::u16string& path) {
  struct stat info {};
  return ::lstat(pvToUtf8(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isMirrorFolder(const std::u16string& path) {
  struct stat info {};
  return isRealFolder(path) &&
         ::lstat(pvToUtf8(FXNamespace::ChildPath(path, FXXmlTree::kMirrorMarker)).c_str(), &info) == 0 &&
         S_ISREG(info.st_mode);
}

// The island's names in any case: a page's parse may have lowered them.
std::optional<std::u16string> attribute(const PVXmlDomNode& element, std::u16string_view name) {
  for (const PVXmlDomAttribute& each : element.attributes())
    if (pvEqualNoCase(each.name, name)) return each.value;
  return std::nullopt;
}

bool pathTaken(const std::u16string& path) {
  struct stat info {};
  return ::lstat(pvToUtf8(path).c_str(), &info) == 0;
}

}  // namespace

bool FXXmlTree::CheckModified(const PVXmlDomNode& root, FXTreeItem item) {
  if (!root || item == kFXNoItem) return false;
  const std::u16string stamp = attribute(root, u"MODIFIED").value_or(u"");
  const std::u16string& folder = control_.GetPath(item);
  FXAssetsUrl values = FXReadAssetsUrl(folder);
  const std::u16string seen = values.modified.value_or(u"").substr(0, kMaxStampLength);
  values.modified = stamp;
  FXWriteAssetsUrl(folder, values);
  return seen != stamp;
}

void FXXmlTree::DeleteChildFolders(FXTreeItem item) {
  if (item == kFXNoItem) return;
  if (!control_.WasExpandedOnce(item)) ExpandNode(item);
  for (FXTreeItem child : control_.GetChildren(item)) {
    const std::u16string path = control_.GetPath(child);
    if (!isMirrorFolder(path)) continue;
    FXDeleteFolderTree(path);
    control_.DeleteItem(child);
  }
}

void FXXmlTree::CreateFoldersFromXml(const PVXmlDomNode& element, FXTreeItem parent) {
  CreateMirrorFolders(element, parent, 0);
}

void FXXmlTree::CreateMirrorFolders(const PVXmlDomNode& element, FXTreeItem parent, int depth) {
  if (depth >= kMaxMirrorDepth || parent == kFXNoItem) return;
  const PVXmlDomNodeList children = element.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode folderElement = children.item(i);
    if (!pvEqualNoCase(folderElement.nodeName(), u"FOLDER")) continue;
    const std::optional<std::u16string> name = attribute(folderElement, u"NAME");
    if (!name || !isMirrorName(*name)) continue;
    control_.SetExpandedOnce(parent, true);
    control_.SetHasChildren(parent, true);
    const std::u16string path = FXNamespace::ChildPath(control_.GetPath(parent), *name);
    // A folder the author keeps there, or one the page named twice, stays as it is.
    if (pathTaken(path)) continue;
    if (::mkdir(pvToUtf8(path).c_str(), 0777) != 0) continue;
    std::ofstream(pvToUtf8(FXNamespace::ChildPath(path, kMirrorMarker)));
    const std::optional<std::u16string> url = attribute(folderElement, u"URL");
    if (url && FXLinkKindOf(*url) == FXLinkKind::kRemote) WriteFolderUrl(path, *url);
    const FXTreeItem created = AddFolderItem(parent, path);
    if (created != kFXNoItem) {
      const FXTreeItemSpec spec = SpecOf(control_.GetPath(parent), path, 0);
      control_.SetImages(created, spec.image, spec.selectedImage);
      CreateMirrorFolders(folderElement, created, depth + 1);
    }
  }
}

void FXXmlTree::OnDocumentLoaded(FXLoadedPage& page) {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return;
  const std::u16string path = control_.GetPath(selection);
  if (IsRemoteFolder(path)) {
    // Only a remote folder mirrors: a local page or a link's target is the author's.
    const std::u16string island = page.FoldersXmlText();
    PVXmlDomDocument folders;
    if (island.empty() || !folders.loadXML(island)) return;
    const PVXmlDomNode root = folders.documentElement();
    if (!root) return;
    const bool changed = CheckModified(root, selection);
    if (!control_.WasExpandedOnce(selection) || changed) {
      DeleteChildFolders(selection);
      CreateFoldersFromXml(root, selection);
    }
    return;
  }
  if (IsContainerName(control_.GetText(selection)) || !FXIsDirectory(FolderOf(selection))) return;
  if (const std::u16string url = page.DocumentUrl(); !url.empty() && url != kFXBlankPage) return;
  page.SetBodyHtml(std::u16string(pvU16View(pvLoadMessage(fxfoldermsg::kConvertPage))));
}

void FXXmlTree::OnConvertToAssets() {
  const FXTreeItem selection = control_.GetSelectedItem();
  if (selection == kFXNoItem) return;
  const std::u16string folder = FolderOf(selection);
  if (folder.empty()) return;
  PVApplyTemplateDlg dialog;
  dialog.folder = FXNamespace::ChildPath(folder, u"");
  dialog.Open();
  if (!FXGetFolderDialogs().ShowApplyTemplate(dialog)) return;
  CopyTemplate(folder, dialog.templateName);
  const std::u16string& path = control_.GetPath(selection);
  {
    PVAssetItemsFile items(GetItemUrl(path, nullptr), false);
    for (std::size_t i = 0; i < dialog.selectedFiles.size(); ++i)
      if (items.InsertFile(dialog.selectedFiles[i], i + 1 == dialog.selectedFiles.size()) == -1) break;
  }
  NotifyPartner(path);
}
