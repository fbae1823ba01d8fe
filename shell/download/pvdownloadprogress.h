#pragma once

#include "shell/download/pvworkerpool.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The progress dialog as the sink sees it. The window system's dialog
// implements it; every call may come from the worker thread, so the dialog
// hands each on to its own thread.
class PVDownloadDialog {
public:
  virtual ~PVDownloadDialog() = default;
  // Runs the dialog modally on the caller's thread until it ends.
  virtual void RunModal() = 0;
  virtual bool IsVisible() const = 0;
  // True while the dialog shows a message box of its own.
  virtual bool IsBusy() const = 0;
  // Shows the queued message at that position (taking it from the queue).
  virtual void PostShowMessage(std::size_t position) = 0;
  // The transfer has finished: end the dialog (or close it when not shown).
  virtual void PostFinished() = 0;
};

class PVDownloadProgress;
// Makes the dialog of a transfer; none without a window system.
using PVDownloadDialogFactory = std::function<std::unique_ptr<PVDownloadDialog>(PVDownloadProgress&)>;
void pvSetDownloadDialogFactory(PVDownloadDialogFactory factory);

struct PVProgressState {
  std::string status;  // "Downloading..."
  std::string name;    // the URL or the server
  int percent = 0;
  std::string detail;
  bool operator==(const PVProgressState&) const = default;
};

// Between the worker and the waiting caller: what the worker is doing, the
// messages it has for the author, and the dialog. It observes the pool.
class PVDownloadProgress : public PVWorkerPoolObserver {
public:
  explicit PVDownloadProgress(PVWorkerPool& pool) : pool_(pool) {}
  ~PVDownloadProgress() override;

  // Worker side.
  void SetProgress(const std::string& status, const std::string& name, int percent, const std::string& detail);
  void AddMessage(const std::string& text);
  void OnFinished() override;

  // Dialog side.
  PVProgressState GetProgress() const;
  // The message at that position, removed from the queue; empty when there is none.
  std::string TakeMessage(std::size_t position);
  bool IsFinished() const;
  // Cancel of the dialog: stops the transfer when it has not finished.
  void CancelTransfer();

  // Caller side: shows the dialog when a window system supplies one, and
  // returns when the transfer has ended.
  void RunDialog();
  // Shows every message still queued, oldest first.
  void ShowPendingMessages();

private:
  PVWorkerPool& pool_;
  mutable std::mutex lock_;
  PVProgressState state_;
  std::vector<std::string> messages_;
  bool finished_ = false;
  std::unique_ptr<PVDownloadDialog> dialog_;
};
