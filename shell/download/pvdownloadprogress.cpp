/*
 * Carries progress, messages and the end of a transfer from the worker to the waiting caller and
 * its dialog, with one mutex guarding the state, the queue and the finished flag. The worker
 * writes through SetProgress, AddMessage and OnFinished, and the dialog reads through GetProgress
 * and TakeMessage. Messages that no dialog took stay queued until ShowPendingMessages.
 */
#include "shell/download/pvdownloadprogress.h"

#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

PVDownloadDialogFactory& dialogFactory() {
  static PVDownloadDialogFactory factory;
  return factory;
}

}  // namespace

void pvSetDownloadDialogFactory(PVDownloadDialogFactory factory) { dialogFactory() = std::move(factory); }

PVDownloadProgress::~PVDownloadProgress() = default;

void PVDownloadProgress::SetProgress(const std::string& status, const std::string& name, int percent,
                                     const std::string& detail) {
  std::lock_guard<std::mutex> guard(lock_);
  state_ = {status, name, percent, detail};
}

void PVDownloadProgress::AddMessage(const std::string& text) {
  std::lock_guard<std::mutex> guard(lock_);
  messages_.push_back(text);
  if (dialog_ && dialog_->IsVisible() && !dialog_->IsBusy()) dialog_->PostShowMessage(messages_.size() - 1);
}

void PVDownloadProgress::OnFinished() {
  std::lock_guard<std::mutex> guard(lock_);
  finished_ = true;
  if (dialog_) dialog_->PostFinished();
}

PVProgressState PVDownloadProgress::GetProgress() const {
  std::lock_guard<std::mutex> guard(lock_);
  return state_;
}

std::string PVDownloadProgress::TakeMessage(std::size_t position) {
  std::lock_guard<std::mutex> guard(lock_);
  if (position >= messages_.size()) return {};
  std::string text = std::move(messages_[position]);
  messages_.erase(messages_.begin() + static_cast<std::ptrdiff_t>(position));
  return text;
}

bool PVDownloadProgress::IsFinished() const {
  std::lock_guard<std::mutex> guard(lock_);
  return finished_;
}

void PVDownloadProgress::CancelTransfer() {
  if (!IsFinished()) pool_.Cancel();
}

void PVDownloadProgress::RunDialog() {
  {
    // The lock covers the creation but not RunModal: held there, it would block the worker's
    // SetProgress and the dialog's own GetProgress.
    std::lock_guard<std::mutex> guard(lock_);
    if (!dialog_ && dialogFactory()) dialog_ = dialogFactory()(*this);
  }
  if (dialog_) dialog_->RunModal();
  // The dialog may end before the worker does, or there may be none, so this waits without a limit
  // before the dialog is dropped.
  pool_.WaitIdle(std::nullopt);
  std::lock_guard<std::mutex> guard(lock_);
  dialog_.reset();
}

void PVDownloadProgress::ShowPendingMessages() {
  for (std::string text = TakeMessage(0); !text.empty(); text = TakeMessage(0))
    pvUserInterface().ShowMessageBox(pvFromUtf8(text), u"", pvmb::kOk);
}
