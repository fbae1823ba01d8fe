/*
 * Runs the caller's work items on a fixed number of threads and tells an observer when the work is
 * over. AddItem queues an item and wakes the workers; Work takes it, runs it outside the lock and
 * ends in ItemDone. lock_ guards the queue, the running count and the flags.
 */
#include "shell/download/pvworkerpool.h"

#include "shell/download/pvdownloadprogress.h"

void PVWorkItem::Progress(const std::string& status, const std::string& name, int percent,
                          const std::string& detail) {
  if (sink_) sink_->SetProgress(status, name, percent, detail);
}

void PVWorkItem::Message(const std::string& text) {
  if (sink_) sink_->AddMessage(text);
}

bool PVWorkItem::IsCancelled() const { return pool_ && pool_->IsCancelled(); }

PVWorkerPool::PVWorkerPool(std::size_t threadCount) : threadCount_(threadCount ? threadCount : 1) {}

PVWorkerPool::~PVWorkerPool() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = cancel_ = true;
  }
  workChanged_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void PVWorkerPool::SetObserver(PVWorkerPoolObserver* observer) {
  std::lock_guard<std::mutex> guard(lock_);
  observer_ = observer;
}

void PVWorkerPool::AddItem(PVWorkItem* item) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(item);
    Start();
  }
  workChanged_.notify_all();
}

// Under the lock.
void PVWorkerPool::Start() {
  // A new item also lifts an earlier cancellation; without this its first IsCancelled poll would
  // stop it.
  cancel_ = stop_ = false;
  while (threads_.size() < threadCount_) threads_.emplace_back([this] { Work(); });
}

bool PVWorkerPool::WaitIdle(std::optional<std::chrono::milliseconds> timeout) {
  std::unique_lock<std::mutex> guard(lock_);
  const auto idle = [this] { return queue_.empty() && running_ == 0; };
  if (!timeout) {
    idleChanged_.wait(guard, idle);
    return true;
  }
  return idleChanged_.wait_for(guard, *timeout, idle);
}

void PVWorkerPool::Cancel() {
  PVWorkerPoolObserver* observer = nullptr;
  {
    std::unique_lock<std::mutex> guard(lock_);
    queue_.clear();
    cancel_ = true;
    // Waits for the running items, so a call from inside an item's Run would wait for itself.
    idleChanged_.wait(guard, [this] { return running_ == 0; });
    observer = observer_;
  }
  if (observer) observer->OnFinished();
}

bool PVWorkerPool::IsCancelled() const {
  std::lock_guard<std::mutex> guard(lock_);
  return cancel_;
}

void PVWorkerPool::Work() {
  for (;;) {
    PVWorkItem* item = nullptr;
    {
      std::unique_lock<std::mutex> guard(lock_);
      workChanged_.wait(guard, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      item = queue_.front();
      queue_.pop_front();
      // Counted under the same lock as the pop, so WaitIdle never finds the item neither queued
      // nor running.
      ++running_;
    }
    item->SetPool(this);
    try {
      item->Run();
    } catch (...) {
      // An item reports its own failures; nothing may end the worker.
    }
    ItemDone();
  }
}

void PVWorkerPool::ItemDone() {
  std::lock_guard<std::mutex> guard(lock_);
  --running_;
  if (running_ == 0 && queue_.empty()) {
    // Called with lock_ held, so the observer must not call back into the pool here. After a
    // cancellation, Cancel does the telling instead.
    if (observer_ && !cancel_) observer_->OnFinished();
    idleChanged_.notify_all();
  }
}
