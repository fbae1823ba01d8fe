#pragma once

#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/session/pvftpsession.h"
#include "remote/wx/tree/pvftpfolderstree.h"

#include <wx/panel.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVAppProfile;
class PVFtpNeighborhoodLog;
class wxListCtrl;
class wxListEvent;

// The ZAR Uzevuvidevoz in a docking pane of its own until the asset chooser
// hosts the tree: the tree with a list of the activated node's folders and
// files beside it, their owner. Opening a folder of the list, making one
// and renaming one tell the tree (3843, 3845, 3844). It owns the shared
// FtpConfig.xml and lets it go when it closes.
class PVWxFtpNeighborhoodHost : public wxPanel, public PVFtpTreeOwner, public PVFtpNeighborhoodPane {
public:
  // The completion numbers of the list's requests.
  enum Completion { kFilesListed = 1125, kFolderMade = 1126, kEntryRenamed = 1128 };

  PVWxFtpNeighborhoodHost(wxWindow* parent, PVAppProfile* profile);
  ~PVWxFtpNeighborhoodHost() override;

  // Fills the tree from its root (once).
  void Initialize();
  FtpFoldersTree& Tree() const { return *tree_; }
  wxListCtrl& Files() const { return *files_; }
  PVFtpNeighborhoodLog& Holder() const { return *holder_; }

  // What the list's user does: open a folder row, make a folder in the
  // directory shown, rename a row.
  void OpenRow(long row);
  void MakeFolder();
  void RenameRow(long row, std::u16string_view name);

  void OnNodeActivated(const PVFtpItem& item, bool siteChanged) override;
  void OnRefreshNeeded() override;
  bool ShowTreeMenu(const wxPoint& at) override;
  std::optional<bool> CommandState(int command) override;
  bool IsCommandPending(int command) const override { return command != 0 && command == pending_; }
  void AbortSession() override { session_.Abort(); }

private:
  class FilesTarget;
  struct Entry {
    std::u16string name;
    bool isDirectory = false;
  };

  void ListFiles(const PVFtpItem& item);
  bool Request(const std::function<bool(PVFtpSession::Target)>& request);
  void OnCompletion(const PVFtpCompletion& completion);
  void OnFilesListed(const PVFtpCompletion& completion);
  void OnFolderMade(const PVFtpCompletion& completion);
  void OnEntryRenamed(const PVFtpCompletion& completion);
  void RunTreeCommand(int command);
  void OnListMenu(wxListEvent& event);
  void OnListEndEdit(wxListEvent& event);

  std::unique_ptr<PVFtpNeighborhoodLog> holder_;
  FtpFoldersTree* tree_;
  wxListCtrl* files_;
  PVFtpSession session_;
  std::shared_ptr<FilesTarget> target_;
  PVFtpItem shown_;   // the node the list shows
  PVFtpItem listed_;  // the node of the running or last listing
  std::vector<Entry> entries_;  // of the rows, in their order
  std::u16string madeName_;     // of the folder being made
  Entry renamed_;               // the row being renamed, with its old name
  std::u16string newName_;
  int pending_ = 0;  // a command chosen from the tree's menu, run once the menu closed
  bool initialized_ = false;
};
