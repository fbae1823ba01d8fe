/*
 * Shows a running download in a modal dialog and closes it when the download ends. RunModal stays
 * in the toolkit's event loop while a timer copies the sink's state to the controls. The end can
 * be noticed by the posted call, by the timer or after Cancel or close, and these ways all meet in
 * EndWhenFinished.
 */
#include "shell/download/wx/pvwxdownloaddialog.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kTextWidth = 420;

wxStaticText* addText(wxWindow* parent, wxSizer& sizer, int id) {
  // The fixed width and the ellipsis keep a long URL from widening the dialog; its beginning and
  // end stay readable.
  auto* text = new wxStaticText(parent, id, wxEmptyString, wxDefaultPosition, wxSize(kTextWidth, -1),
                                wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
  sizer.Add(text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  return text;
}

}  // namespace

PVWxDownloadDialog::PVWxDownloadDialog(PVDownloadProgress& progress, wxWindow* parent)
    : wxDialog(parent ? parent : wxTheApp->GetTopWindow(), wxID_ANY, "Download"), progress_(progress), timer_(this) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  status_ = addText(this, *sizer, kStatusId);
  name_ = addText(this, *sizer, kNameId);
  gauge_ = new wxGauge(this, kGaugeId, 100, wxDefaultPosition, wxSize(kTextWidth, -1));
  sizer->Add(gauge_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  detail_ = addText(this, *sizer, kDetailId);
  sizer->Add(new wxButton(this, wxID_CANCEL), 0, wxALIGN_RIGHT | wxALL, 10);
  SetSizerAndFit(sizer);
  SetEscapeId(wxID_CANCEL);
  Bind(wxEVT_TIMER, &PVWxDownloadDialog::OnTimer, this);
  Bind(wxEVT_BUTTON, &PVWxDownloadDialog::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_CLOSE_WINDOW, &PVWxDownloadDialog::OnClose, this);
}

void PVWxDownloadDialog::RunModal() {
  if (progress_.IsFinished()) return;
  ShowProgress();
  timer_.Start(kPollMs);
  visible_ = true;
  // A transfer that ends while the dialog comes up has posted nothing it could see.
  CallAfter(&PVWxDownloadDialog::EndWhenFinished);
  ShowModal();
  visible_ = false;
  timer_.Stop();
}

void PVWxDownloadDialog::PostShowMessage(std::size_t position) {
  CallAfter([this, position] {
    busy_ = true;
    const std::string text = progress_.TakeMessage(position);
    // TakeMessage can give an empty text, and then no box is opened. busy_ stays set until the box
    // call has returned.
    if (!text.empty()) pvUserInterface().ShowMessageBox(pvFromUtf8(text), u"", pvmb::kOk);
    busy_ = false;
  });
}

void PVWxDownloadDialog::PostFinished() { CallAfter(&PVWxDownloadDialog::EndWhenFinished); }

void PVWxDownloadDialog::OnTimer(wxTimerEvent&) {
  if (progress_.IsFinished()) {
    EndWhenFinished();
    return;
  }
  ShowProgress();
}

// Cancel stops the transfer (the worker ends within its current read) and
// the dialog ends once the transfer has.
void PVWxDownloadDialog::OnCancel(wxCommandEvent&) {
  progress_.CancelTransfer();
  EndWhenFinished();
}

void PVWxDownloadDialog::OnClose(wxCloseEvent&) {
  // From here the timer no longer notices the end; if the transfer is still running after the
  // cancel, the call queued by PostFinished closes the dialog.
  timer_.Stop();
  progress_.CancelTransfer();
  EndWhenFinished();
}

void PVWxDownloadDialog::ShowProgress() {
  const PVProgressState now = progress_.GetProgress();
  // Only fields that differ from what is shown are set, so a poll without news leaves the controls
  // alone. The first call compares with a default PVProgressState.
  if (now.status != shown_.status) status_->SetLabel(wxString::FromUTF8(now.status));
  if (now.name != shown_.name) name_->SetLabel(wxString::FromUTF8(now.name));
  // The gauge's range is 100, so a percentage of 130 shows as a full bar.
  if (now.percent != shown_.percent) gauge_->SetValue(std::clamp(now.percent, 0, 100));
  if (now.detail != shown_.detail) detail_->SetLabel(wxString::FromUTF8(now.detail));
  shown_ = now;
}

void PVWxDownloadDialog::EndWhenFinished() {
  // Several queued calls may arrive for one download. The first ends the dialog; a later one finds
  // it no longer modal, a state in which EndModal must not be called.
  if (progress_.IsFinished() && IsModal()) EndModal(wxID_OK);
}

void pvInstallWxDownloadDialog() {
  pvSetDownloadDialogFactory(
      [](PVDownloadProgress& progress) { return std::make_unique<PVWxDownloadDialog>(progress); });
}
