#pragma once

#include "platform/net/pvinternetoptions.h"
#include "shell/download/pvworkerpool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PVCurlLibrary;

// Status codes of a transfer.
enum PVDownloadStatus : int {
  kDownloadOk = 0,
  kDownloadNotFound = 1,
  kDownloadOutOfMemory = 2,
  kDownloadFailed = 3,  // a refused or failed request, an unparsable URL, a network error
  kDownloadHttpCancelled = 4,
  kDownloadFtpCancelled = 7,
  kDownloadUnsupportedService = 8,
};

// Fetches one ftp: or http: URL (or, when only checking, finds out whether it
// can be fetched). Cancellation is polled while the transfer runs, also while
// the server sends nothing, so a stalled server never holds the caller.
class PVUrlDownload : public PVWorkItem {
public:
  PVUrlDownload(std::string url, PVDownloadProgress* sink, PVInternetSessionOptions options, bool checkOnly);
  ~PVUrlDownload() override;

  void Run() override;
  int Status() const override { return status_; }
  std::size_t Size() const override { return result_.size(); }
  // The fetched bytes; the item no longer holds them.
  std::vector<std::uint8_t> TakeResult() { return std::move(result_); }
  const std::string& MessageText() const { return message_; }

  // A transfer that sees no byte for this long fails.
  static constexpr long kStallSeconds = 60;
  static constexpr long kConnectSeconds = 30;
  // The most that a server's announced length reserves before any byte arrives.
  static constexpr std::int64_t kReserveLimit = 16 * 1024 * 1024;

  struct Transfer;

private:
  void RunOnUrl(const PVCurlLibrary& library);
  void RunTransfer(const PVCurlLibrary& library, bool ftp);
  void ReportHttpStatus(long code);
  void Fail(int status, std::string message);

  std::string url_;
  PVInternetSessionOptions options_;
  bool checkOnly_;
  std::string server_;
  std::string objectPath_;
  int status_ = kDownloadOk;
  std::string message_;
  std::vector<std::uint8_t> result_;
};

// The detail line and percentage of the progress after `total` of `expected` bytes.
std::string pvDownloadDetail(std::int64_t total, std::int64_t expected, int* percent);
