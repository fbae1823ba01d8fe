#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class PVWorkerPool;
class PVDownloadProgress;

// Told when the last queued item has finished and when a cancellation is complete.
class PVWorkerPoolObserver {
public:
  virtual ~PVWorkerPoolObserver() = default;
  virtual void OnFinished() = 0;
};

// A unit of work that a pool runs on one of its threads. The item reports
// through its progress sink (which may be absent) and polls IsCancelled.
class PVWorkItem {
public:
  explicit PVWorkItem(PVDownloadProgress* sink) : sink_(sink) {}
  PVWorkItem(const PVWorkItem&) = delete;
  PVWorkItem& operator=(const PVWorkItem&) = delete;
  virtual ~PVWorkItem() = default;

  virtual void Run() = 0;
  virtual void Progress(const std::string& status, const std::string& name, int percent,
                        const std::string& detail);
  virtual void Message(const std::string& text);
  virtual int Status() const { return 0; }
  virtual std::size_t Size() const { return 0; }

  void SetPool(PVWorkerPool* pool) { pool_ = pool; }
  bool IsCancelled() const;

private:
  PVWorkerPool* pool_ = nullptr;
  PVDownloadProgress* sink_;
};

// A queue of work items run by a fixed number of threads. The items are the
// caller's: the pool only runs them.
class PVWorkerPool {
public:
  explicit PVWorkerPool(std::size_t threadCount);
  PVWorkerPool(const PVWorkerPool&) = delete;
  PVWorkerPool& operator=(const PVWorkerPool&) = delete;
  // Stops the workers: a running item is asked to cancel and waited for.
  ~PVWorkerPool();

  void SetObserver(PVWorkerPoolObserver* observer);
  // Queues the item and starts the workers.
  void AddItem(PVWorkItem* item);
  // True when no item is queued or running, waiting at most `timeout` (none: no limit).
  bool WaitIdle(std::optional<std::chrono::milliseconds> timeout);
  // Drops the queued items, asks the running ones to stop, waits for them and
  // tells the observer.
  void Cancel();
  bool IsCancelled() const;

private:
  void Start();
  void Work();
  void ItemDone();

  const std::size_t threadCount_;
  mutable std::mutex lock_;
  std::condition_variable workChanged_;
  std::condition_variable idleChanged_;
  std::deque<PVWorkItem*> queue_;
  std::size_t running_ = 0;
  bool cancel_ = false;
  bool stop_ = false;
  PVWorkerPoolObserver* observer_ = nullptr;
  std::vector<std::thread> threads_;
};
