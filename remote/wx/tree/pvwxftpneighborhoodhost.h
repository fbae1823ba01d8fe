#pragma once

#include "remote/ftp/session/pvftpsession.h"
#include "remote/wx/tree/pvftpfolderstree.h"

#include <wx/panel.h>

#include <memory>

class PVAppProfile;
class PVFtpNeighborhoodLog;
class wxListCtrl;

// The ZAR Uzevuvidevoz in a docking pane of its own until the asset chooser
// hosts the tree: the tree with a plain list of the activated node's files
// beside it, the log holder as their owner. It owns the shared
// FtpConfig.xml and lets it go when it closes.
class PVWxFtpNeighborhoodHost : public wxPanel, public PVFtpTreeOwner, public PVFtpNeighborhoodPane {
public:
  static constexpr int kFilesListed = 1125;

  PVWxFtpNeighborhoodHost(wxWindow* parent, PVAppProfile* profile);
  ~PVWxFtpNeighborhoodHost() override;

  // Fills the tree from its root (once).
  void Initialize();
  FtpFoldersTree& Tree() const { return *tree_; }

  void OnNodeActivated(const PVFtpItem& item, bool siteChanged) override;
  void OnRefreshNeeded() override;
  void AbortSession() override { session_.Abort(); }

private:
  class FilesTarget;
  void ListFiles(const PVFtpItem& item);
  void OnFilesListed(const PVFtpCompletion& completion);

  std::unique_ptr<PVFtpNeighborhoodLog> holder_;
  FtpFoldersTree* tree_;
  wxListCtrl* files_;
  PVFtpSession session_;
  std::shared_ptr<FilesTarget> target_;
  PVFtpItem shown_;
  bool initialized_ = false;
};
