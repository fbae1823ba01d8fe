#pragma once

#include "assets/trees/fxassetsurl.h"
#include "assets/trees/fxfolderstree.h"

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
  const std::u16string& GetDraggedItem() const { return dragged_; }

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

  std::u16string dragged_;
  bool dragging_ = false;
};

// The two container folders of the asset root.
inline constexpr char16_t kFXFavoritesFolder[] = u"~Favorites";
inline constexpr char16_t kFXInternetFolder[] = u"~Internet";
