#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A map from pointers to pointers, for values that only a few of many
// objects have: one open-addressed array of key and value pairs, where a
// member in each object would cost a word in every one of them. Null keys
// and null values are not stored: setting null erases.
class PVPointerTable {
public:
  PVPointerTable() = default;
  PVPointerTable(const PVPointerTable&) = delete;
  PVPointerTable& operator=(const PVPointerTable&) = delete;

  // The value of a key; null when it has none.
  void* Find(const void* key) const;
  void Set(const void* key, void* value);
  std::size_t Count() const { return count_; }

private:
  struct Slot {
    const void* key;
    void* value;
  };
  std::size_t Home(const void* key) const;
  std::size_t Next(std::size_t slot) const { return slot + 1 == capacity_ ? 0 : slot + 1; }
  // The slot of a key, or the empty slot where it would go.
  std::size_t SlotOf(const void* key) const;
  void Erase(std::size_t slot);
  void Resize(std::size_t capacity);

  std::unique_ptr<Slot[]> slots_;
  std::size_t capacity_ = 0;
  std::size_t count_ = 0;
};
