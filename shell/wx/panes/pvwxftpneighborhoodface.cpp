#include "shell/wx/panes/pvwxftpneighborhoodface.h"

#include "remote/wx/tree/pvwxftpneighborhoodhost.h"

#include <wx/aui/framemanager.h>

PVWxFtpNeighborhoodFace::PVWxFtpNeighborhoodFace(wxWindow& frame, wxAuiManager& dock, PVAppProfile* profile)
    : dock_(dock), host_(new PVWxFtpNeighborhoodHost(&frame, profile)) {
  wxAuiPaneInfo info;
  info.Name("FtpNeighborhood").Caption("ZAR Uzevuvidevoz").Left().BestSize(host_->GetSize()).MinSize(240, 160)
      .FloatingSize(host_->GetSize()).Hide();
  dock_.AddPane(host_, info);
  dock_.Update();
}

void PVWxFtpNeighborhoodFace::ShowFace(bool show) {
  if (!host_) return;
  wxAuiPaneInfo& info = dock_.GetPane(host_);
  if (!info.IsOk() || info.IsShown() == show) return;
  if (show) host_->Initialize();
  info.Show(show);
  dock_.Update();
}

void PVWxFtpNeighborhoodFace::OnPaneDeleted(bool destroyWindow) {
  if (host_ && destroyWindow) {
    dock_.DetachPane(host_);
    host_->Destroy();
  }
  host_ = nullptr;
}
