#include "layout/boxes/pvshareddecoration.h"

#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <type_traits>

namespace {

static_assert(std::has_unique_object_representations_v<PVTextDecoration>,
              "decorations are told apart by their bytes");

using DecorationBytes = std::array<unsigned char, sizeof(PVTextDecoration)>;

DecorationBytes decorationBytesOf(const PVTextDecoration& decoration) {
  DecorationBytes bytes;
  std::memcpy(bytes.data(), &decoration, sizeof decoration);
  return bytes;
}

constexpr std::size_t kDecorationChunkEntries = 256;
constexpr std::size_t kDecorationChunks = 256;

// The decorations by number, in chunks that never move: a number once
// handed out is read without a lock, on any thread.
class DecorationTable {
public:
  DecorationTable() {
    PVTextDecoration none;
    none.Init();
    Add(none);
  }

  PVUInt16 Find(const PVTextDecoration& decoration) {
    const DecorationBytes bytes = decorationBytesOf(decoration);
    std::lock_guard<std::mutex> hold(mutex_);
    if (const auto found = numbers_.find(bytes); found != numbers_.end()) return found->second;
    return Add(decoration);
  }

  const PVTextDecoration& At(PVUInt16 number) const {
    return chunks_[number / kDecorationChunkEntries].load(std::memory_order_acquire)[number % kDecorationChunkEntries];
  }

private:
  // Under the lock (or from the constructor).
  PVUInt16 Add(const PVTextDecoration& decoration) {
    if (count_ == kDecorationChunks * kDecorationChunkEntries) throw std::bad_alloc();
    const std::size_t chunk = count_ / kDecorationChunkEntries;
    PVTextDecoration* entries = chunks_[chunk].load(std::memory_order_relaxed);
    if (!entries) {
      entries = new PVTextDecoration[kDecorationChunkEntries];
      chunks_[chunk].store(entries, std::memory_order_release);
    }
    entries[count_ % kDecorationChunkEntries] = decoration;
    const auto number = PVUInt16(count_++);
    numbers_.emplace(decorationBytesOf(decoration), number);
    return number;
  }

  std::mutex mutex_;
  std::map<DecorationBytes, PVUInt16> numbers_;
  std::size_t count_ = 0;
  std::atomic<PVTextDecoration*> chunks_[kDecorationChunks] = {};
};

DecorationTable& decorationTable() {
  static DecorationTable* decorations = new DecorationTable;  // never destroyed: boxes may outlive statics
  return *decorations;
}

}  // namespace

PVSharedDecoration::PVSharedDecoration(const PVTextDecoration& decoration) {
  // Runs laid out one after another mostly share their decoration: the
  // last one this thread asked for is answered without the lock.
  thread_local DecorationBytes lastBytes{};
  thread_local PVUInt16 lastNumber = 0;
  thread_local bool asked = false;
  const DecorationBytes bytes = decorationBytesOf(decoration);
  if (asked && bytes == lastBytes) {
    index_ = lastNumber;
    return;
  }
  index_ = decorationTable().Find(decoration);
  lastBytes = bytes;
  lastNumber = index_;
  asked = true;
}

const PVTextDecoration& PVSharedDecoration::Get() const { return decorationTable().At(index_); }
