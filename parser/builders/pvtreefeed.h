#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

// Hands records written on one thread to a handler that runs them, in
// order, on a thread of the feed's own, a batch of whole records at a time,
// so that the writer goes on while the handler works. Drain waits until the
// handler has run every record written.
class PVTreeFeed {
public:
  // Runs the records of one batch; false stops the feed (every later batch
  // is dropped), as a failure does.
  using Handler = bool (*)(void* context, const std::byte* records, std::size_t size);

  // Throws std::system_error where no thread can be started.
  PVTreeFeed(Handler handler, void* context);
  PVTreeFeed(const PVTreeFeed&) = delete;
  PVTreeFeed& operator=(const PVTreeFeed&) = delete;
  // Drops what was not handed over and ends the thread.
  ~PVTreeFeed();

  // Room for the next `size` bytes of the record, to be written at once
  // (PVTreeFeedWriter).
  std::byte* Extend(std::size_t size) {
    if (used_ + size > capacity_) Grow(used_ + size);
    std::byte* at = batch_.get() + used_;
    used_ += size;
    return at;
  }
  // Ends the record being written: a full batch is handed over.
  void EndRecord() {
    if (used_ >= kBatchBytes) HandOver();
  }
  // Hands over what was written and waits until it has all been handled.
  void Drain();
  // Whether the handler had refused a batch (what followed it was dropped)
  // when a batch was last handed over.
  bool Stopped() const { return stopped_; }

private:
  static constexpr std::size_t kBatchBytes = 256 * 1024;
  struct Shared;
  void HandOver();
  void Grow(std::size_t size);

  std::unique_ptr<Shared> shared_;
  std::unique_ptr<std::byte[]> batch_;  // the batch being written
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  bool stopped_ = false;
};

// Writes the fields of a record into its room one after another: values
// as their bytes, a text as its length and its units.
class PVTreeFeedWriter {
public:
  explicit PVTreeFeedWriter(std::byte* at) : at_(at) {}
  template <class T>
  PVTreeFeedWriter& operator<<(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(at_, &value, sizeof value);
    at_ += sizeof value;
    return *this;
  }
  PVTreeFeedWriter& operator<<(std::u16string_view units) {
    *this << std::uint32_t(units.size());
    if (!units.empty()) std::memcpy(at_, units.data(), units.size() * sizeof(char16_t));
    at_ += units.size() * sizeof(char16_t);
    return *this;
  }
  // The room a text takes.
  static constexpr std::size_t RoomFor(std::u16string_view units) {
    return sizeof(std::uint32_t) + units.size() * sizeof(char16_t);
  }

private:
  std::byte* at_;
};

// Reads records back in the order they were written.
class PVTreeFeedReader {
public:
  PVTreeFeedReader(const std::byte* records, std::size_t size) : at_(records), end_(records + size) {}
  bool AtEnd() const { return at_ == end_; }
  template <class T>
  T Take() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  // A text as PVTreeFeedWriter wrote it, where it lies in the batch.
  std::u16string_view TakeUnits() {
    const auto size = Take<std::uint32_t>();
    const auto* units = reinterpret_cast<const char16_t*>(at_);
    at_ += size * sizeof(char16_t);
    return {units, size};
  }

private:
  const std::byte* at_;
  const std::byte* end_;
};
