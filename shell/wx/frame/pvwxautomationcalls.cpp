/*
 * Runs work posted from other threads on the toolkit's thread, in posting order. Posting stores
 * the work under a mutex and schedules a drain, which empties the queue only when the main loop is
 * free; otherwise a one-shot timer tries again.
 */
#include "shell/wx/frame/pvwxautomationcalls.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>

namespace {

// How often calls that wait for a modal loop look again.
constexpr int kRetryMs = 50;

}  // namespace

// Counts the dialogs that run modally now.
class PVWxAutomationCalls::ModalDialogs final : public wxModalDialogHook {
public:
  ModalDialogs() { Register(); }
  ~ModalDialogs() override { Unregister(); }
  int Depth() const { return depth_; }

protected:
  int Enter(wxDialog*) override {
    ++depth_;
    // wxID_NONE lets the dialog open; another value would become its result without showing it.
    return wxID_NONE;
  }
  void Exit(wxDialog*) override { --depth_; }

private:
  int depth_ = 0;
};

PVWxAutomationCalls::PVWxAutomationCalls() : modalDialogs_(std::make_unique<ModalDialogs>()) {
  retry_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { RunWaiting(); });
}

PVWxAutomationCalls::~PVWxAutomationCalls() { retry_.Stop(); }

void PVWxAutomationCalls::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
  }
  wxTheApp->CallAfter([this] { RunWaiting(); });
}

bool PVWxAutomationCalls::MayRunNow() const {
  const wxEventLoopBase* active = wxEventLoopBase::GetActive();
  // While a work item runs a loop of its own, running_ keeps a second one from starting inside it.
  return !running_ && modalDialogs_->Depth() == 0 && (!active || active == wxTheApp->GetMainLoop());
}

void PVWxAutomationCalls::RunWaiting() {
  if (!MayRunNow()) {
    if (!retry_.IsRunning()) retry_.StartOnce(kRetryMs);
    return;
  }
  running_ = true;
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(mutex_);
      if (waiting_.empty()) break;
      work = std::move(waiting_.front());
      waiting_.pop_front();
    }
    // The lock is released by now, so the work may itself call Post.
    work();
  }
  running_ = false;
}
