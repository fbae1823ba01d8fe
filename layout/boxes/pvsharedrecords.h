#pragma once

#include "base/core/pvtypes.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <type_traits>

// Small records kept once for the whole process and named by a two-byte
// number: the boxes of a layout hold such numbers by the million where the
// records themselves would take many times the room, and a document tells
// apart only a few. Records are never forgotten; more than 65,536 different
// ones fail as memory does. A number once handed out is read without a
// lock, on any thread. Included by the sources of the shared kinds only.
template <class Record>
class PVSharedRecords {
  static_assert(std::has_unique_object_representations_v<Record>, "records are told apart by their bytes");

public:
  // The record numbered 0, which boxes made without one name.
  explicit PVSharedRecords(const Record& first) { Add(first); }

  PVUInt16 NumberOf(const Record& record) {
    // Boxes laid out one after another mostly name a few records in turn
    // (the tags of an inline element name the text's on either side): the
    // last few this thread asked for are answered without the lock.
    thread_local Recent recent[kRecent] = {};
    thread_local std::size_t nextRecent = 0;
    const Bytes bytes = bytesOf(record);
    for (const Recent& r : recent)
      if (r.known && r.table == this && r.bytes == bytes) return r.number;
    const PVUInt16 number = Find(record, bytes);
    recent[nextRecent] = {bytes, number, this, true};
    nextRecent = (nextRecent + 1) % kRecent;
    return number;
  }

  const Record& At(PVUInt16 number) const {
    return chunks_[number / kChunkEntries].load(std::memory_order_acquire)[number % kChunkEntries];
  }

private:
  using Bytes = std::array<unsigned char, sizeof(Record)>;
  struct Recent {
    Bytes bytes;
    PVUInt16 number;
    const PVSharedRecords* table;
    bool known;
  };
  static constexpr std::size_t kRecent = 4;
  static constexpr std::size_t kChunkEntries = 256;
  static constexpr std::size_t kChunks = 256;

  static Bytes bytesOf(const Record& record) {
    Bytes bytes;
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
  }

  PVUInt16 Find(const Record& record, const Bytes& bytes) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (const auto found = numbers_.find(bytes); found != numbers_.end()) return found->second;
    return Add(record);
  }

  // Under the lock (or from the constructor).
  PVUInt16 Add(const Record& record) {
    if (count_ == kChunks * kChunkEntries) throw std::bad_alloc();
    const std::size_t chunk = count_ / kChunkEntries;
    Record* entries = chunks_[chunk].load(std::memory_order_relaxed);
    if (!entries) {
      entries = new Record[kChunkEntries];
      chunks_[chunk].store(entries, std::memory_order_release);
    }
    entries[count_ % kChunkEntries] = record;
    const auto number = PVUInt16(count_++);
    numbers_.emplace(bytesOf(record), number);
    return number;
  }

  std::mutex mutex_;
  std::map<Bytes, PVUInt16> numbers_;
  std::size_t count_ = 0;
  std::atomic<Record*> chunks_[kChunks] = {};
};
