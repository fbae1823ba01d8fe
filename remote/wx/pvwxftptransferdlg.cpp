#include "remote/wx/pvwxftptransferdlg.h"

#include "platform/wx/pvwxtext.h"

#include <wx/activityindicator.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

PVWxFtpTransferDlg::PVWxFtpTransferDlg(wxWindow* parent, PVFtpSession& session, Finish finish)
    : wxDialog(parent, wxID_ANY, "FTP Transfer", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      batch_(std::make_shared<PVFtpTransferBatch>(session, *this)),
      finish_(std::move(finish)) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  animation_ = new wxActivityIndicator(this, kAnimation);
  action_ = new wxStaticText(this, kAction, "", wxDefaultPosition, wxSize(420, -1), wxST_ELLIPSIZE_MIDDLE);
  detail_ = new wxStaticText(this, kDetail, "", wxDefaultPosition, wxSize(420, -1), wxST_ELLIPSIZE_END);
  fileBar_ = new wxGauge(this, kFileBar, 100);
  counts_ = new wxStaticText(this, kCounts, "");
  batchBar_ = new wxGauge(this, kBatchBar, 1);
  column->Add(animation_, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
  for (wxWindow* line : std::initializer_list<wxWindow*>{action_, detail_, fileBar_, counts_, batchBar_})
    column->Add(line, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 8);
  column->Add(new wxButton(this, kStop, "&Stop"), 0, wxALL | wxALIGN_RIGHT, 8);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StopBatch(); }, kStop);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { StopBatch(); });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      StopBatch();
    else
      event.Skip();
  });
  animation_->Start();
}

PVWxFtpTransferDlg::~PVWxFtpTransferDlg() {
  if (!finished_) batch_->Stop();
}

void PVWxFtpTransferDlg::StartUpload(std::vector<std::u16string> sources, std::u16string remoteFolder) {
  Show();
  Update();
  batch_->StartUpload(std::move(sources), std::move(remoteFolder));
}

void PVWxFtpTransferDlg::StartDownload(std::vector<std::u16string> sources, std::u16string localFolder) {
  Show();
  Update();
  batch_->StartDownload(std::move(sources), std::move(localFolder));
}

void PVWxFtpTransferDlg::StopBatch() { batch_->Stop(); }

void PVWxFtpTransferDlg::ShowAction(std::u16string_view text) { action_->SetLabel(pvToWx(text)); }

void PVWxFtpTransferDlg::ShowDetail(std::u16string_view text) {
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.remove_suffix(1);
  detail_->SetLabel(pvToWx(text));
}

void PVWxFtpTransferDlg::ShowCounts(std::u16string_view text) { counts_->SetLabel(pvToWx(text)); }

void PVWxFtpTransferDlg::SetFilePercent(int percent) { fileBar_->SetValue(percent); }

void PVWxFtpTransferDlg::SetBatch(std::size_t value, std::size_t range) {
  batchBar_->SetRange(int(std::max<std::size_t>(range, 1)));
  batchBar_->SetValue(int(std::min(value, range)));
}

void PVWxFtpTransferDlg::ShowError(std::u16string_view text) {
  wxMessageBox(pvToWx(text), GetTitle(), wxOK | wxICON_ERROR, this);
}

void PVWxFtpTransferDlg::Finished(int code) {
  finished_ = true;
  const std::u16string conversation = batch_->Conversation();
  Hide();
  // The starter is told after this call has returned to the batch.
  CallAfter([this, code, conversation] {
    if (finish_) finish_(code, conversation);
  });
}
