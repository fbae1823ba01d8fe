#pragma once

#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/sync/pvsyncengine.h"
#include "remote/wx/pvwxftpprogress.h"

#include <wx/dialog.h>

#include <memory>

class PVFtpLogWnd;
class wxCheckBox;
class wxListCtrl;
class wxRadioButton;
class wxTextCtrl;
class PVSyncOptionsForm;
class PVSyncConfirmation;

// The run of a synchronisation: modal, it shows the engine's progress and
// cancels it; ShowModal answers 0 finished, 1 cancelled, 2 stopped.
class PVWxSyncRunDlg : public wxDialog, public PVSyncView {
public:
  PVWxSyncRunDlg(wxWindow* parent, PVSyncOptions options);
  ~PVWxSyncRunDlg() override;
  int ShowModal() override;
  std::u16string Log() const { return engine_->Log(); }

  void ShowAction(std::u16string_view text) override;
  void ShowBytes(std::u16string_view text) override;
  void ShowCopied(std::uint64_t copied, std::uint64_t total, int percent, bool starting) override;
  void ShowCount(std::size_t started, std::size_t count) override;
  void SetOverall(std::size_t value, std::size_t range) override;
  void SetFilePercent(int percent) override;
  bool AskContinue(std::u16string_view errorText) override;
  bool Confirm(PVSyncActions& actions, std::u16string& log) override;
  void End(int result) override;

private:
  PVSyncOptions options_;
  std::shared_ptr<PVSyncEngine> engine_;
  PVWxFtpProgressLines lines_;
};

// The plan with a row for each file; OK carries out what stays checked.
class PVWxSyncConfirmDlg : public wxDialog {
public:
  PVWxSyncConfirmDlg(wxWindow* parent, PVSyncActions& actions, std::u16string serverName);
  ~PVWxSyncConfirmDlg() override;
  // What the confirmation removed, after OK.
  const std::u16string& RemovedLog() const { return removed_; }

private:
  void Fill();
  std::vector<std::size_t> SelectedRows() const;
  void OnKey(wxKeyEvent& event);
  void OnClick(wxMouseEvent& event);

  std::unique_ptr<PVSyncConfirmation> confirmation_;
  wxListCtrl* list_;
  std::u16string removed_;
};

// The synchronisation options of a remote folder: runs start from OK and the
// dialog stays for the next; its log window shows every run's log.
class PVWxSyncOptionsDlg : public wxDialog {
public:
  PVWxSyncOptionsDlg(wxWindow* parent, const PVFtpItem& folder, std::u16string localFolder);
  ~PVWxSyncOptionsDlg() override;
  // Bit 1 after a run that was not a preview.
  std::int32_t ResultFlags() const;
  PVFtpLogWnd* LogWindow() const { return log_; }

private:
  void ReadControls();
  void ShowControls();
  void EnableForDirection();
  void Run();

  std::unique_ptr<PVSyncOptionsForm> form_;
  PVFtpLogWnd* log_;
  wxTextCtrl* localFolder_;
  wxRadioButton* directions_[3];
  wxCheckBox *deleteOrphans_, *ignoreDates_, *existingOnly_, *previewOnly_, *skipOrphans_, *useFilters_;
};
