#pragma once

#include "assets/viewer/fxviewerpage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FXTransferData;

// Where an update asks from: a menu of the program, a key, or the pane's
// context menu (which asks as a probe, with no menu of its own).
enum class FXUpdateSource { kMenu, kKey, kContextMenu };

// The lower pane of the chooser's asset tab without its window: the page of
// the folder the asset tree chose, its items file, and the author's ways of
// adding, dragging out, cutting, copying, deleting and editing its assets.
// Assets on the page are known by the ID of their HTML element.
class FXXmlDataViewer {
public:
  // The id of the page's element that turns a plain folder into an asset folder.
  static constexpr char16_t kConvertId[] = u"XMLConvertToAssets";
  // A file in the page's folder that hides the page's scroll bars.
  static constexpr char16_t kNoScrollFile[] = u"noscrollbars.txt";
  // The pane's context menu of the viewer.
  static constexpr int kContextMenu = 28014;

  struct MenuEntry {
    int command = 0;  // 0: a separator
    std::u16string text;
  };
  // What a press on the page starts.
  struct Press {
    bool handled = false;      // the page does not see the press
    std::u16string dragText;   // an asset's drop text to drag; empty: no drag
    bool fromRemoteFolder = false;
  };

  explicit FXXmlDataViewer(FXViewerPage& page);
  ~FXXmlDataViewer();
  FXXmlDataViewer(const FXXmlDataViewer&) = delete;
  FXXmlDataViewer& operator=(const FXXmlDataViewer&) = delete;

  void SetPartner(FXViewerPartner* partner) { partner_ = partner; }

  // The tree chose a folder: its page (a file URL or a remote page) and
  // whether the folder takes no new assets.
  void ShowFolder(const std::u16string& pageUrl, bool readOnly);
  // The tree has no folder to show.
  void ClearView();
  // The page finished loading.
  void OnDocumentComplete();
  // Command 28118: the page shown again, read afresh (not while one loads).
  void Refresh();
  // The main frame closes: the page goes blank and later loads are ignored.
  void CloseViewer();

  // The left button went down on the page's element with the id.
  Press OnPress(const std::u16string& id);
  // The drag OnPress started ended; moved: it was moved into the asset tree.
  void EndAssetDrag(bool moved);

  // Whether a drop of the data would be taken (always as a copy).
  bool CanAcceptDrop(FXTransferData& data) const;
  // Files or text dropped on the page: copied in as new assets.
  bool DropData(FXTransferData& data);

  // The commands the page has the focus for. None: the routing goes on.
  bool OnCommand(int id, bool pageFocused);
  std::optional<bool> UpdateCommand(int id, bool pageFocused, FXUpdateSource source) const;

  // The context menu opened over the page at the point: the viewer's items,
  // and the asset under the pointer remembered for its commands.
  std::vector<MenuEntry> ContextMenuAt(int x, int y);
  void SetMenuOpen(bool open) { menuOpen_ = open; }
  bool IsMenuOpen() const { return menuOpen_; }

  FXViewerPage& GetPage() const { return page_; }
  PVAssetItemsFile* GetItemsFile() const { return itemsFile_.get(); }
  const std::u16string& GetSelectedId() const { return selectedId_; }
  const std::u16string& GetPageFolder() const { return pageFolder_; }
  bool IsReadOnly() const { return readOnly_; }
  bool IsNavigating() const { return navigating_; }
  bool IsDragging() const { return dragging_; }

private:
  bool TakesNewAssets() const { return itemsFile_ && !readOnly_; }
  bool IsRemotePage() const;
  // One file into the folder; 1 added, 0 not, -1 the author stopped the batch.
  int InsertFile(const std::u16string& path, bool last, bool move);
  // The files and text of a drop or paste; whether anything was added.
  bool InsertFiles(const std::vector<std::u16string>& paths, bool move);
  void Paste();
  void Delete();
  void LoadAfresh(const std::u16string& url);

  FXViewerPage& page_;
  FXViewerPartner* partner_ = nullptr;
  bool suspended_ = false;
  bool readOnly_ = true;
  bool dragging_ = false;
  bool menuOpen_ = false;
  bool navigating_ = false;
  std::u16string pageUrl_;
  std::u16string pageFolder_;
  std::unique_ptr<PVAssetItemsFile> itemsFile_;
  std::u16string selectedId_;
  std::u16string draggedId_;
};
