#include "panes/wx/pvwxtrackreviewdlg.h"

#include "platform/wx/pvwxtext.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kDialogId = 1127;
constexpr int kAuthorId = 501;
constexpr int kKindId = 502;
constexpr int kTimeId = 503;
constexpr int kAcceptId = 403;
constexpr int kRejectId = 404;

struct Button {
  int id;
  const char* caption;
};
constexpr Button kButtons[] = {{401, "&Next"},         {402, "&Previous"},         {kAcceptId, "&Accept"},
                               {kRejectId, "&Reject"}, {405, "Accept A&ll"},        {406, "Reject All"}};

}  // namespace

PVWxTrackReviewDlg::PVWxTrackReviewDlg(wxWindow* parent, PVTrackReview& review)
    : wxDialog(parent, kDialogId, "Review Changes"), review_(review) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  author_ = new wxStaticText(this, kAuthorId, wxString());
  kind_ = new wxStaticText(this, kKindId, wxString());
  time_ = new wxStaticText(this, kTimeId, wxString());
  for (wxStaticText* text : {author_, kind_, time_}) sizer->Add(text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
  auto* buttons = new wxGridSizer(2, 4, 4);
  for (const Button& b : kButtons) {
    auto* button = new wxButton(this, b.id, b.caption);
    button->Bind(wxEVT_BUTTON, [this, id = b.id](wxCommandEvent&) {
      review_.Press(static_cast<PVUInt16>(id));
      Update();
    });
    buttons->Add(button, 0, wxEXPAND);
  }
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
  sizer->Add(CreateStdDialogButtonSizer(wxCLOSE), 0, wxEXPAND | wxALL, 8);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); }, wxID_CLOSE);
  SetSizerAndFit(sizer);
  accept_ = static_cast<wxButton*>(FindWindow(kAcceptId));
  reject_ = static_cast<wxButton*>(FindWindow(kRejectId));
  Update();
}

void PVWxTrackReviewDlg::Update() {
  const PVTrackReviewView view = review_.Current();
  author_->SetLabel(pvToWx(view.author));
  kind_->SetLabel(pvToWx(view.kind));
  time_->SetLabel(pvToWx(view.time));
  accept_->Enable(view.canDecide);
  reject_->Enable(view.canDecide);
  Layout();
}
