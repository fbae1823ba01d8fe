/*
 * Runs one transfer on a pool with a single worker and blocks the caller until it ends, bringing
 * up the dialog when the wait outlasts the configured delay.
 */
#include "shell/download/pvdownload.h"

#include "shell/download/pvdownloadprogress.h"
#include "shell/download/pvurldownload.h"

#include <chrono>

namespace {

std::vector<std::uint8_t> fetch(const std::string& url, bool checkOnly, int* status) {
  PVWorkerPool pool(1);
  PVDownloadProgress progress(pool);
  pool.SetObserver(&progress);
  const PVInternetSessionOptions options = pvGetInternetSessionOptions();
  PVUrlDownload download(url, &progress, options, checkOnly);
  pool.AddItem(&download);
  // False means the item is still running; RunDialog waits for its end, so status and result are
  // read from a finished item.
  if (!pool.WaitIdle(std::chrono::milliseconds(options.dialogDelayMs))) progress.RunDialog();
  progress.ShowPendingMessages();
  if (status) *status = download.Status();
  return download.TakeResult();
}

}  // namespace

bool pvCheckUrl(const std::string& url, int* status) {
  int code = 0;
  fetch(url, true, &code);
  if (status) *status = code;
  return code == kDownloadOk;
}

std::vector<std::uint8_t> pvDownloadUrl(const std::string& url, int* status) { return fetch(url, false, status); }
