#pragma once

#include "assets/trees/fxassetsurl.h"
#include "assets/trees/fxfolderstree.h"
#include "assets/trees/fxloadedpage.h"

class FXTransferData;
class PVAssetItemsFile;
class PVXmlDomNode;


// The folder pane of the chooser's asset tab: the folders below the asset
// root, with complete asset folders, favorites (links to asset folders
// elsewhere on disk) and remote folders (asset pages on a web server) told
// apart, and the page of the chosen folder told to the data viewer.
class FXXmlTree : public FXFoldersTree {
public:
  // The tree's own images (the bitmap 28020).
  static constexpr int kFolderImage = 0;
  static constexpr int kSelectedFolderImage = 1;
  static constexpr int kFavoritesImage = 2;
  static constexpr int kRemoteImage = 3;
  static constexpr int kImageBitmap = 28020;

  using FXFoldersTree::FXFoldersTree;

  // ~Favorites and ~Internet, in any case.
  static bool IsContainerName(std::u16string_view name);
  // The link queries of a folder's Assets.url.
  static FXLinkKind GetUrlKind(std::u16string_view folder);
  static bool IsRemoteFolder(std::u16string_view folder) { return GetUrlKind(folder) == FXLinkKind::kRemote; }
  static bool IsFavoritesLink(std::u16string_view folder) { return GetUrlKind(folder) == FXLinkKind::kFavorites; }
  // The folder a favorites link leads to; empty for anything else.
  static std::u16string GetLinkTarget(std::u16string_view folder);
  // The page the data viewer shows for the folder, and whether the folder takes no new assets.
  static std::u16string GetItemUrl(std::u16string_view folder, bool* readOnly);
  // Writes the link of the folder's Assets.url (its other value kept).
  static bool WriteFolderUrl(std::u16string_view folder, std::u16string_view url);

  void RefreshItem(FXTreeItem item) override;
  bool OnBeginLabelEdit(FXTreeItem item) override;
  std::optional<bool> UpdateCommand(int id) override;
  bool OnCommand(int id) override;
  std::vector<MenuEntry> AppendContextMenu() override;
  // A drag of the item began: drops onto the tree and Paste are refused from now on.
  void OnBeginDrag(FXTreeItem item);
  void OnEndDrag() { dragging_ = false; }
  const std::u16string& GetDraggedItem() const { return dragged_; }

  // ---- The asset folder commands (fxxmltreefolders.cpp) ----
  // New Folder (28117) below the selection, by its kind: a favorites link
  // under ~Favorites, a remote folder under ~Internet or a remote folder, an
  // asset folder with an optional template elsewhere.
  bool OnNewFolder();
  // Properties (28120): the name and target of a favorites link or remote folder.
  bool OnProperties();
  // A folder named so in the parent's folder (a link's target); its item
  // when the parent's children were read. Refusals are told to the author.
  bool CreateSubfolder(FXTreeItem parent, std::u16string_view name, FXTreeItem* created);
  // The template's files (not its subfolders) into the folder; files of the
  // same names that are there stay as they are. False without a folder.
  bool CopyTemplate(std::u16string_view folder, std::u16string_view templateName);

  // ---- Paste and drops into an asset folder (fxxmltreedrops.cpp) ----
  // Paste (57637): the clipboard's files or text into the selected folder as new assets.
  bool OnPaste();
  FXDropEffect GetDropEffect(FXTransferData& data, bool ctrl, FXTreeItem over) override;
  bool DropData(FXTransferData& data, FXDropEffect effect, FXTreeItem over) override;

  // ---- The viewer's page (fxxmltreemirror.cpp) ----
  // The selected folder's page finished loading: a remote folder mirrors the
  // subfolders the page lists; a plain folder without a page gets the Convert page.
  void OnDocumentLoaded(FXLoadedPage& page);
  // The Convert page's button: a template applied to the folder's files.
  void OnConvertToAssets();
  // Reads the page's stamp and stores it; whether it changed.
  bool CheckModified(const PVXmlDomNode& root, FXTreeItem item);
  // The mirror's folders below the item go, from the disk and the tree;
  // folders the author made there stay.
  void DeleteChildFolders(FXTreeItem item);
  void CreateFoldersFromXml(const PVXmlDomNode& element, FXTreeItem parent);
  // The file a mirrored folder carries.
  static constexpr char16_t kMirrorMarker[] = u".fxmirror";

protected:
  void NotifyPartner(const std::u16string& path) override;
  std::u16string FolderOf(FXTreeItem item) const override;
  bool ExpandItem(FXTreeItem item) override;
  bool InsertChildFolder(const std::u16string& folder, const std::u16string& path, FXTreeItem parent) override;
  FXTreeItemSpec SpecOf(const std::u16string& folder, const std::u16string& path, unsigned attributes) const override;

private:
  // The position among the parent's children that keeps their texts in order.
  std::size_t SortedPosition(FXTreeItem parent, std::u16string_view text) const;
  bool PasteAllowed(FXTreeItem selection) const;
  // One file of a paste or drop into the folder: 1 inserted, 0 refused or
  // skipped, -1 the author stopped the list.
  int InsertFile(const std::u16string& folder, const std::u16string& path, bool last, bool move,
                 PVAssetItemsFile& items);
  // Each in order, the last with the last-entry flag; whether any was inserted.
  bool InsertFiles(const std::u16string& folder, const std::vector<std::u16string>& paths, bool move,
                   PVAssetItemsFile& items);
  // The child item of a folder just made, when the parent's children were read.
  FXTreeItem AddFolderItem(FXTreeItem parent, const std::u16string& path);
  void CreateMirrorFolders(const PVXmlDomNode& element, FXTreeItem parent, int depth);

  std::u16string dragged_;
  bool dragging_ = false;
};

// The two container folders of the asset root.
inline constexpr char16_t kFXFavoritesFolder[] = u"~Favorites";
inline constexpr char16_t kFXInternetFolder[] = u"~Internet";
// The page of a folder that has none of its own.
inline constexpr char16_t kFXBlankPage[] = u"about:blank";
