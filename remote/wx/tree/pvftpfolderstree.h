#pragma once

#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/session/pvftpnotify.h"
#include "remote/ftp/session/pvftpsession.h"
#include "remote/ftp/tree/pvftptreerules.h"
#include "remote/wx/pvftpneighborhoodpane.h"
#include "remote/wx/pvftptreedroptarget.h"

#include <wx/timer.h>
#include <wx/treectrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVFtpNeighborhoodLog;
class wxMenu;
class PVWxFtpTransferDlg;

// What the tree tells the window beside it (its owner).
class PVFtpTreeOwner {
public:
  virtual ~PVFtpTreeOwner() = default;
  // 3841: a node was activated; siteChanged after its site was renamed or changed.
  virtual void OnNodeActivated(const PVFtpItem& item, bool siteChanged) = 0;
  // 3842: the selection moved by keyboard.
  virtual void OnNodeSelectedByKey(const PVFtpItem& /*item*/) {}
  // 3844: a remote directory was renamed.
  virtual void OnRemoteRenamed(const std::u16string& /*oldUrl*/, const std::u16string& /*newUrl*/) {}
  // 28118: what the owner shows should be listed again.
  virtual void OnRefreshNeeded() {}

  // The tree's context menu at a point of the tree: true when the owner
  // showed one (with the tree's part from FtpFoldersTree::AppendContextMenu);
  // false, and the tree shows its own.
  virtual bool ShowTreeMenu(const wxPoint& /*at*/) { return false; }
  // The state of a command of the tree's menu as the owner's command route
  // answers it; none, and the tree's own rule holds.
  virtual std::optional<bool> CommandState(int /*command*/) { return std::nullopt; }
  // Whether a command chosen from the owner's menu is still to run: the
  // selection saved at the right-click is then left to that command.
  virtual bool IsCommandPending(int /*command*/) const { return false; }
};

// The ZAR Uzevuvidevoz tree: the root, the folders and servers of
// FtpConfig.xml and each server's remote directories, listed on demand by
// the tree's own FTP session. Its nodes carry their PVFtpItem.
class FtpFoldersTree : public wxTreeCtrl, public PVFtpNeighborhoodPane, public PVFtpTreeDropHandlers {
public:
  // The completion numbers of the tree's requests.
  enum Completion { kExpandListed = 1124, kRefreshListed = 1127, kNewListed = 1129, kRenamed = 1132,
                    kDeleteListed = 1133, kDeleteStepped = 1134, kUploaded = 1135 };
  // The commands of the tree's menu.
  enum Command { kUpOneLevel = 28116, kNewFolder = 28117, kRefresh = 28118, kSiteProperties = 28120,
                 kDelete = 28121, kAddServer = 28158, kSynchronize = 28161, kDisconnect = 28168, kRename = 10053 };
  static constexpr int kContextMenu = 28042;

  FtpFoldersTree(wxWindow* parent, PVFtpNeighborhoodLog* holder, PVFtpTreeOwner* owner);
  ~FtpFoldersTree() override;

  // The root node, inserted and expanded.
  void Initialize();
  const PVFtpItem* ItemOf(const wxTreeItemId& node) const;
  bool IsBusy() const;
  // The refresh walk from the node.
  void RefreshFrom(const wxTreeItemId& start);
  // Whether the command can run now, and running it: false when the tree
  // left it to its owner (New Folder on a server or remote directory) or it
  // cannot run.
  bool IsCommandEnabled(int command) const;
  bool RunCommand(int command);
  // While the context menu is being built: appends the tree's commands
  // (menu 28042) and enables or greys every item of the menu by the owner's
  // command states.
  void AppendContextMenu(wxMenu& menu);
  // The selection kept while a right-clicked node stands in for it; invalid when none.
  wxTreeItemId SavedSelection() const { return savedSelection_; }
  // Selects the saved selection again and forgets it (a command of the menu that did not run).
  void RestoreSavedSelection();
  // The node whose last path component is the name, among the node's children; invalid when none.
  wxTreeItemId ChildNamed(const wxTreeItemId& parent, std::u16string_view name) const;

  // What the owner tells about an entry of the selected directory, by its
  // name: open it (3843), it was renamed (3844), it was made (3845).
  void OpenChild(std::u16string_view name);
  void ChildRenamed(std::u16string_view oldName, std::u16string_view newName);
  void ChildCreated(std::u16string_view name);

  void AbortSession() override;
  void OnConnectionStateChanged() override;
  void OnSiteChanged(std::u16string_view oldName, std::optional<std::u16string_view> newName) override;

  wxDragResult OnTreeDragOver(wxDropTarget& target, wxCoord x, wxCoord y, wxDragResult suggested) override;
  wxDragResult OnTreeDrop(wxDropTarget& target, wxCoord x, wxCoord y, wxDragResult suggested) override;
  void OnTreeDragLeave() override;

  // The tree's FTP session (for tests that look at what it did).
  PVFtpSession& Session() { return session_; }

private:
  class CompletionTarget;

  wxTreeItemId AppendNode(const wxTreeItemId& parent, PVFtpItem item);
  void ListConfigFolder(const wxTreeItemId& node);
  bool Request(const wxTreeItemId& node, const std::function<bool(PVFtpSession::Target)>& request);
  void OnCompletion(const PVFtpCompletion& completion);
  void OnExpandListed(const PVFtpCompletion& completion);
  void OnRefreshListed(const PVFtpCompletion& completion);
  void OnNewListed(const PVFtpCompletion& completion);
  void OnRenamed(const PVFtpCompletion& completion);
  void OnDeleteStep(const PVFtpCompletion& completion);
  void OnUploaded(int code, const std::u16string& conversation);
  void AppendListedDirectories(const wxTreeItemId& node, PVFtpListParser& parser);
  int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override;
  void RebaseDescendants(const wxTreeItemId& node, std::u16string_view oldPath, std::u16string_view newPath);
  void ContinueRefreshAfter(const wxTreeItemId& node);
  // Selects the child whose remote path ends in the name (compared exactly).
  void SelectChildByName(const wxTreeItemId& parent, std::u16string_view name);
  wxTreeItemId NextItem(const wxTreeItemId& node) const;
  void DeleteChildrenOf(const wxTreeItemId& node);
  void SetBusy(bool busy);
  void Fail(std::u16string_view heading, const std::u16string& text);
  void Activate(const wxTreeItemId& node, bool siteChanged);

  void NewFolder();
  void AddServer();
  void DeleteSelection();
  void Synchronize(const wxTreeItemId& node);
  void RenameSiteServer(std::u16string_view oldName, std::u16string_view newName);
  void RemoveSiteServer(std::u16string_view name);
  void ReloadSiteServer(std::u16string_view name);

  void OnExpanding(wxTreeEvent& event);
  void OnSelChanged(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnBeginDrag(wxTreeEvent& event);
  void OnContextMenu(wxTreeEvent& event);
  void OnRightDown(wxMouseEvent& event);
  // After the menu: the saved selection comes back unless a command of the menu is to run.
  void FinishContextMenu();
  bool IsMenuCommandPending() const;
  void OnItemDeleted(wxTreeEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnEditKey(wxKeyEvent& event);
  void SendDeleteToEdit();
  void OnDragTimer(wxTimerEvent& event);
  void StopDragTimers();
  void OnActivationTick(wxTimerEvent& event);
  void SwallowWhileBusy(wxEvent& event);

  PVFtpNeighborhoodLog* holder_;
  PVFtpTreeOwner* owner_;
  PVFtpSession session_;
  std::shared_ptr<CompletionTarget> target_;
  int rootImage_ = 0, folderImage_ = 1, openFolderImage_ = 2, idleServerImage_ = 3, connectedServerImage_ = 4,
      linkImage_ = 5;
  PVFtpTreeActivation activation_;
  wxTimer activationTimer_;
  bool keyboardMove_ = false;
  bool contextMenu_ = false;   // from the right-click to the end of the menu
  bool menuShowing_ = false;   // while the menu is up
  int chosenCommand_ = 0;      // of the tree's own menu, run once it closed
  wxTreeItemId savedSelection_, rightClickedItem_;
  wxTreeItemId editedNode_;  // whose label is being edited
  wxTimer scrollUpTimer_, scrollDownTimer_, hoverTimer_;
  PVFtpTreeDragFeedback dragFeedback_;
  bool suppressExpanding_ = false;
  wxTreeItemId listingNode_, refreshNode_, refreshLimit_, renamedNode_, hoverNode_, awaitingNode_;
  std::u16string oldRemotePath_;
  std::u16string pendingChild_;  // selected when the running listing ends
  std::u16string awaitedPath_;   // of a new directory the owner made
  std::vector<PVFtpItem> deleteList_;
  bool firstDeleteStep_ = false;
  bool refreshOwnerAfterDelete_ = false;
  PVWxFtpTransferDlg* upload_ = nullptr;
};
