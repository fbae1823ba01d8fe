#pragma once

#include "remote/ftp/items/pvftpitem.h"
#include "remote/ftp/session/pvftpnotify.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class PVFtpSession;

// What the transfer dialog shows; every call comes on the owner's thread.
class PVFtpTransferView {
public:
  virtual ~PVFtpTransferView() = default;
  virtual void ShowAction(std::u16string_view text) = 0;
  // While the list is built, the conversation; then the current file's bytes.
  virtual void ShowDetail(std::u16string_view text) = 0;
  virtual void ShowCounts(std::u16string_view text) = 0;
  virtual void SetFilePercent(int percent) = 0;
  virtual void SetBatch(std::size_t value, std::size_t range) = 0;
  // A failure the author is told of (OK only).
  virtual void ShowError(std::u16string_view text) = 0;
  // The batch is over: 0 after a complete batch, else the last result code.
  virtual void Finished(int code) = 0;
};

// A batch of uploads or downloads between the local disk and an FTP server:
// the whole list is built first, then each entry moves through the starter's
// session, folders made on the way. Made with std::make_shared.
class PVFtpTransferBatch : public PVFtpNotifyTarget, public std::enable_shared_from_this<PVFtpTransferBatch> {
public:
  enum Message { kBaseListed = 1124, kTreeListed = 1136, kStepDone = 1137 };

  PVFtpTransferBatch(PVFtpSession& session, PVFtpTransferView& view);
  ~PVFtpTransferBatch() override;

  // Local files and folders into the remote folder (ending in "/").
  void StartUpload(std::vector<std::u16string> sources, std::u16string remoteFolder);
  // Neighborhood URLs (folders end in "/") into the local folder.
  void StartDownload(std::vector<std::u16string> sources, std::u16string localFolder);
  // Stop, the dialog's cancel or its closing.
  void Stop();
  // Every conversation line of the batch, in order.
  std::u16string Conversation() const;

  void OnFtpCompletion(const PVFtpCompletion& completion) override;

private:
  void CommonStart();
  void InstallCallbacks();
  void OnBaseListed(const PVFtpCompletion& completion);
  void BuildDownloadList();
  void CopyStep();
  bool UploadNext();
  bool DownloadNext();
  void End(int code);
  void StartFile(const std::u16string& name, std::uint64_t size, std::size_t of);
  std::u16string LocalTargetOf(const std::u16string& url) const;

  static void OnConversation(std::u16string_view text, void* context);
  static void OnProgress(std::uint64_t total, void* context);

  PVFtpSession& session_;
  PVFtpTransferView& view_;
  bool stopRequested_ = false;
  bool listComplete_ = false;
  bool ignore550_ = false;
  bool ended_ = false;
  bool callbacksInstalled_ = false;
  std::u16string localFolder_, remoteFolder_;
  std::vector<std::u16string> downloadSources_, uploadSources_;
  std::size_t nextSource_ = 0;
  std::u16string remoteBase_, localBase_;
  std::vector<std::u16string> downloadList_;
  // Each upload with the folder its remote path is counted from.
  std::vector<std::pair<std::u16string, std::u16string>> uploadList_;
  std::vector<PVFtpItem> listed_;
  std::map<std::u16string, std::uint64_t> sizes_;
  std::uint64_t currentSize_ = 0;
  std::size_t stepsDone_ = 0, files_ = 0, directories_ = 0;
  mutable std::mutex conversationMutex_;
  std::u16string conversation_;
};
