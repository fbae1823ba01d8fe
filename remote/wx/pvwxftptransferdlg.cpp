/*
 * Shows one FTP transfer batch in a modeless dialog. The batch reports through the view methods,
 * which pass on to the progress lines, and the stop callback leads back to the batch. A start
 * method shows the window and then starts the batch; Finished hides it and queues the report to
 * the starter.
 */
#include "remote/wx/pvwxftptransferdlg.h"

#include "platform/wx/pvwxtext.h"

#include <wx/msgdlg.h>

PVWxFtpTransferDlg::PVWxFtpTransferDlg(wxWindow* parent, PVFtpSession& session, Finish finish)
    : wxDialog(parent, wxID_ANY, "FTP Transfer", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      batch_(std::make_shared<PVFtpTransferBatch>(session, *this)),
      finish_(std::move(finish)),
      lines_(*this, "&Stop", [this] { batch_->Stop(); }) {
  lines_.StartAnimation();
}

PVWxFtpTransferDlg::~PVWxFtpTransferDlg() {
  // The batch holds this dialog as its view, so one that has not reported its end is stopped here.
  if (!finished_) batch_->Stop();
}

void PVWxFtpTransferDlg::StartUpload(std::vector<std::u16string> sources, std::u16string remoteFolder) {
  Show();
  // Paints the new window at once, before the batch starts.
  Update();
  batch_->StartUpload(std::move(sources), std::move(remoteFolder));
}

void PVWxFtpTransferDlg::StartDownload(std::vector<std::u16string> sources, std::u16string localFolder) {
  Show();
  Update();
  batch_->StartDownload(std::move(sources), std::move(localFolder));
}

void PVWxFtpTransferDlg::ShowAction(std::u16string_view text) { lines_.ShowAction(text); }
void PVWxFtpTransferDlg::ShowDetail(std::u16string_view text) { lines_.ShowDetail(text); }
void PVWxFtpTransferDlg::ShowCounts(std::u16string_view text) { lines_.ShowCounts(text); }
void PVWxFtpTransferDlg::SetFilePercent(int percent) { lines_.SetFilePercent(percent); }
void PVWxFtpTransferDlg::SetBatch(std::size_t value, std::size_t range) { lines_.SetOverall(value, range); }

void PVWxFtpTransferDlg::ShowError(std::u16string_view text) {
  wxMessageBox(pvToWx(text), GetTitle(), wxOK | wxICON_ERROR, this);
}

void PVWxFtpTransferDlg::Finished(int code) {
  finished_ = true;
  // Copied now, so the queued call needs nothing from the batch.
  const std::u16string conversation = batch_->Conversation();
  Hide();
  // The starter is told after this call has returned to the batch.
  CallAfter([this, code, conversation] {
    if (finish_) finish_(code, conversation);
  });
}
