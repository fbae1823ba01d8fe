#include "remote/wx/pvwxftpprogress.h"

#include "platform/wx/pvwxtext.h"

#include <wx/activityindicator.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

PVWxFtpProgressLines::PVWxFtpProgressLines(wxDialog& dialog, const char* stopLabel, std::function<void()> stop) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  animation_ = new wxActivityIndicator(&dialog, kAnimation);
  action_ = new wxStaticText(&dialog, kAction, "", wxDefaultPosition, wxSize(460, -1), wxST_ELLIPSIZE_MIDDLE);
  detail_ = new wxStaticText(&dialog, kDetail, "", wxDefaultPosition, wxSize(460, -1), wxST_ELLIPSIZE_END);
  fileBar_ = new wxGauge(&dialog, kFileBar, 100);
  counts_ = new wxStaticText(&dialog, kCounts, "");
  overallBar_ = new wxGauge(&dialog, kOverallBar, 1);
  column->Add(animation_, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
  for (wxWindow* line : std::initializer_list<wxWindow*>{action_, detail_, fileBar_, counts_, overallBar_})
    column->Add(line, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 8);
  column->Add(new wxButton(&dialog, kStop, stopLabel), 0, wxALL | wxALIGN_RIGHT, 8);
  dialog.SetSizerAndFit(column);
  dialog.Bind(wxEVT_BUTTON, [stop](wxCommandEvent&) { stop(); }, kStop);
  dialog.Bind(wxEVT_CLOSE_WINDOW, [stop](wxCloseEvent&) { stop(); });
  dialog.Bind(wxEVT_CHAR_HOOK, [stop](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
      stop();
    else
      event.Skip();
  });
}

void PVWxFtpProgressLines::StartAnimation() { animation_->Start(); }

void PVWxFtpProgressLines::ShowAction(std::u16string_view text) { action_->SetLabel(pvToWx(text)); }

void PVWxFtpProgressLines::ShowDetail(std::u16string_view text) {
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.remove_suffix(1);
  detail_->SetLabel(pvToWx(text));
}

void PVWxFtpProgressLines::ShowCounts(std::u16string_view text) { counts_->SetLabel(pvToWx(text)); }

void PVWxFtpProgressLines::SetFilePercent(int percent) { fileBar_->SetValue(std::clamp(percent, 0, 100)); }

void PVWxFtpProgressLines::SetOverall(std::size_t value, std::size_t range) {
  overallBar_->SetRange(int(std::max<std::size_t>(range, 1)));
  overallBar_->SetValue(int(std::min(value, range)));
}
