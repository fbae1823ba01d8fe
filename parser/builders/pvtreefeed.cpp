/*
 * Passes filled blocks of bytes from the writing thread to one worker thread and back for reuse.
 * HandOver queues the current block and waits for a free one, Serve runs the handler on queued
 * blocks in order, and Drain waits until queue and handler are both idle. The lock guards the two
 * lists and the flags, while the block being written belongs to the writer alone.
 */
#include "parser/builders/pvtreefeed.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Batches in all: one written, the rest waiting or being handled.
constexpr std::size_t kBatches = 3;

struct Batch {
  std::unique_ptr<std::byte[]> bytes;
  std::size_t used = 0;
  std::size_t capacity = 0;
};

}  // namespace

struct PVTreeFeed::Shared {
  Handler handler;
  void* context;
  std::mutex lock;
  std::condition_variable changed;
  std::vector<Batch> ready;  // handed over, not yet handled (room for all kept)
  std::vector<Batch> free;
  bool handling = false;
  bool stopped = false;  // the handler refused a batch
  bool ending = false;
  std::thread thread;

  void Serve() {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      changed.wait(held, [&] { return ending || !ready.empty(); });
      // Empty here means ending is set, as the wait ends for nothing else.
      if (ready.empty()) return;
      Batch batch = std::move(ready.front());
      ready.erase(ready.begin());
      handling = true;
      const bool refused = stopped;
      held.unlock();
      // Runs unlocked so the writer can go on. After a refusal, batches skip the handler but still
      // return to the free list, or HandOver would wait forever.
      const bool handled = refused || handler(context, batch.bytes.get(), batch.used);
      held.lock();
      if (!handled) stopped = true;
      batch.used = 0;
      free.push_back(std::move(batch));
      handling = false;
      changed.notify_all();
    }
  }
};

PVTreeFeed::PVTreeFeed(Handler handler, void* context) : shared_(std::make_unique<Shared>()) {
  shared_->handler = handler;
  shared_->context = context;
  shared_->ready.reserve(kBatches);
  shared_->free.reserve(kBatches);
  for (std::size_t i = 0; i < kBatches; ++i)
    shared_->free.push_back({std::make_unique_for_overwrite<std::byte[]>(kBatchBytes), 0, kBatchBytes});
  batch_ = std::move(shared_->free.back().bytes);
  capacity_ = shared_->free.back().capacity;
  shared_->free.pop_back();
  shared_->thread = std::thread([shared = shared_.get()] { shared->Serve(); });
}

PVTreeFeed::~PVTreeFeed() {
  {
    std::lock_guard<std::mutex> held(shared_->lock);
    shared_->ending = true;
    shared_->ready.clear();
  }
  shared_->changed.notify_all();
  shared_->thread.join();
}

// A record that outgrows the batch takes it to a larger block.
void PVTreeFeed::Grow(std::size_t size) {
  // Doubling keeps copies rare: a full 256 KiB block needing 300 KiB becomes 512 KiB, one needing
  // 600 KiB gets exactly that.
  const std::size_t capacity = std::max(size, 2 * capacity_);
  auto larger = std::make_unique_for_overwrite<std::byte[]>(capacity);
  std::memcpy(larger.get(), batch_.get(), used_);
  batch_ = std::move(larger);
  capacity_ = capacity;
}

void PVTreeFeed::HandOver() {
  if (used_ == 0) return;
  std::unique_lock<std::mutex> held(shared_->lock);
  shared_->ready.push_back({std::move(batch_), used_, capacity_});
  used_ = 0;
  capacity_ = 0;
  shared_->changed.notify_all();
  shared_->changed.wait(held, [&] { return !shared_->free.empty(); });
  // The writer's own copy, so Stopped() needs no lock.
  stopped_ = shared_->stopped;
  batch_ = std::move(shared_->free.back().bytes);
  capacity_ = shared_->free.back().capacity;
  shared_->free.pop_back();
}

void PVTreeFeed::Drain() {
  HandOver();
  std::unique_lock<std::mutex> held(shared_->lock);
  // An empty queue is not enough: Serve removes a batch before handling it.
  shared_->changed.wait(held, [&] { return shared_->ready.empty() && !shared_->handling; });
  stopped_ = shared_->stopped;
}

