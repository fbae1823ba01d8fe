#pragma once

#include "shell/download/pvdownloadprogress.h"

#include <atomic>

#include <wx/dialog.h>
#include <wx/timer.h>

class wxGauge;
class wxStaticText;

// The progress dialog of a download: the status text, the name, a bar from
// 0 to 100 and the detail, polled from the sink every 750 ms, and Cancel.
// The worker reaches it only through the two posts, which queue calls on
// the toolkit's thread.
class PVWxDownloadDialog : public wxDialog, public PVDownloadDialog {
public:
  // The controls' ids.
  static constexpr int kGaugeId = 1000;
  static constexpr int kNameId = 1001;
  static constexpr int kStatusId = 1002;
  static constexpr int kDetailId = 1004;
  static constexpr int kPollMs = 750;

  explicit PVWxDownloadDialog(PVDownloadProgress& progress, wxWindow* parent = nullptr);

  void RunModal() override;
  bool IsVisible() const override { return visible_; }
  bool IsBusy() const override { return busy_; }
  void PostShowMessage(std::size_t position) override;
  void PostFinished() override;

private:
  void OnTimer(wxTimerEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void ShowProgress();
  void EndWhenFinished();

  PVDownloadProgress& progress_;
  wxTimer timer_;
  wxStaticText* status_;
  wxStaticText* name_;
  wxGauge* gauge_;
  wxStaticText* detail_;
  PVProgressState shown_;
  std::atomic<bool> visible_{false};
  std::atomic<bool> busy_{false};
};

// Makes downloads show this dialog (the program installs it at start-up).
void pvInstallWxDownloadDialog();
