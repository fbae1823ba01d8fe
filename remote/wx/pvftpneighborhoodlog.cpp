#include "remote/wx/pvftpneighborhoodlog.h"

#include "remote/ftp/pool/pvftpconnmgr.h"
#include "remote/sites/pvsitechanges.h"
#include "remote/wx/pvftpneighborhoodpane.h"

#include <wx/app.h>

#include <atomic>
#include <string>

namespace {

// Read by the FTP client's threads, set on the user-interface thread.
std::atomic<PVFtpNeighborhoodLog*> currentHolder{nullptr};

// Copy and paste reach the windows as the toolkit's own ids.
int commandOf(int windowId) {
  if (windowId == wxID_COPY) return 57634;
  if (windowId == wxID_PASTE) return 57637;
  return windowId;
}

}  // namespace

PVFtpNeighborhoodLog::PVFtpNeighborhoodLog(PVAppProfile* profile)
    : window_(new PVFtpLogWnd(u"ZAR Uzevuvidevoz Log", profile)) {
  currentHolder = this;
  pvSetSiteChangeHandler(pvFtpNeighborhoodSiteChanged);
  pvSetFtpConnectionNotice(pvFtpNotifyConnectionState);
  Bind(wxEVT_MENU, &PVFtpNeighborhoodLog::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &PVFtpNeighborhoodLog::OnUpdateCommand, this);
}

PVFtpNeighborhoodLog::~PVFtpNeighborhoodLog() {
  window_->Destroy();
  PVFtpNeighborhoodLog* self = this;
  if (currentHolder.compare_exchange_strong(self, nullptr)) pvSetSiteChangeHandler(nullptr);
}

PVFtpNeighborhoodLog* PVFtpNeighborhoodLog::Current() { return currentHolder; }

void PVFtpNeighborhoodLog::LogFromTree(std::u16string_view text) {
  window_->AppendConversation(u"(Tree) " + std::u16string(text));
}

void PVFtpNeighborhoodLog::LogFromList(std::u16string_view text) {
  window_->AppendConversation(u"(List) " + std::u16string(text));
}

void PVFtpNeighborhoodLog::OnCommand(wxCommandEvent& event) {
  switch (event.GetId()) {
    case PVFtpNeighborhoodBusy::kShowLog:
      if (window_->IsIconized()) window_->Iconize(false);
      window_->Show();
      window_->Raise();
      break;
    case PVFtpNeighborhoodBusy::kStop:
      if (tree_) tree_->AbortSession();
      if (list_) list_->AbortSession();
      break;
    default: event.Skip();
  }
}

void PVFtpNeighborhoodLog::OnUpdateCommand(wxUpdateUIEvent& event) {
  switch (busy_.CommandGate(commandOf(event.GetId()))) {
    case PVFtpNeighborhoodBusy::Gate::kEnabled: event.Enable(true); break;
    case PVFtpNeighborhoodBusy::Gate::kDisabled: event.Enable(false); break;
    case PVFtpNeighborhoodBusy::Gate::kPassOn: event.Skip(); break;
  }
}

void pvFtpNotifyConnectionState(std::u16string_view) {
  if (!currentHolder || !wxTheApp) return;
  // The holder may be gone when the call runs: it is looked up again there.
  wxTheApp->CallAfter([] {
    if (PVFtpNeighborhoodLog* holder = PVFtpNeighborhoodLog::Current(); holder && holder->Tree())
      holder->Tree()->OnConnectionStateChanged();
  });
}

void pvFtpNeighborhoodSiteChanged(std::u16string_view oldName, std::optional<std::u16string_view> newName) {
  if (PVFtpNeighborhoodLog* holder = PVFtpNeighborhoodLog::Current(); holder && holder->Tree())
    holder->Tree()->OnSiteChanged(oldName, newName);
}
