#pragma once

#include "remote/ftp/transfer/pvftptransferbatch.h"
#include "remote/wx/pvwxftpprogress.h"

#include <wx/dialog.h>

#include <functional>
#include <memory>

class PVFtpSession;

// The FTP transfer dialog: modeless, it shows a batch's progress and stops
// it. When the batch is over the window goes and the starter is told the
// last result code; the conversation stays readable until then. The
// starter's session outlives the dialog.
class PVWxFtpTransferDlg : public wxDialog, public PVFtpTransferView {
public:
  using Finish = std::function<void(int code, const std::u16string& conversation)>;

  PVWxFtpTransferDlg(wxWindow* parent, PVFtpSession& session, Finish finish);
  ~PVWxFtpTransferDlg() override;

  void StartUpload(std::vector<std::u16string> sources, std::u16string remoteFolder);
  void StartDownload(std::vector<std::u16string> sources, std::u16string localFolder);

  void ShowAction(std::u16string_view text) override;
  void ShowDetail(std::u16string_view text) override;
  void ShowCounts(std::u16string_view text) override;
  void SetFilePercent(int percent) override;
  void SetBatch(std::size_t value, std::size_t range) override;
  void ShowError(std::u16string_view text) override;
  void Finished(int code) override;

private:
  std::shared_ptr<PVFtpTransferBatch> batch_;
  Finish finish_;
  bool finished_ = false;
  PVWxFtpProgressLines lines_;
};
