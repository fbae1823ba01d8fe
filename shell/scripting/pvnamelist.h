#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text list of the event arguments: a text and an ordered list of named
// items. Its slot array starts with 10 empty slots and grows by 4 at a time;
// only the slots below the count hold items.
class PVNameList {
public:
  struct Item {
    std::u16string name;
    std::int32_t value = 0;
  };

  static constexpr std::size_t kInitialSlots = 10;
  static constexpr std::size_t kGrowth = 4;

  PVNameList() : slots_(kInitialSlots) {}

  // With `unique` set, an item of the same name (exact comparison, first
  // match) gives its index and nothing is inserted. Otherwise a new item
  // (the name, and the flag as its value) goes in at an index below the count,
  // or is appended for any other index (-1 included). The item's index.
  int Insert(int index, std::u16string_view name, bool unique);

  int GetCount() const { return count_; }
  std::size_t GetSlotCount() const { return slots_.size(); }
  const Item& GetItem(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
  const std::u16string& GetText() const { return text_; }
  void SetText(std::u16string_view text) { text_ = text; }

private:
  std::u16string text_;
  int count_ = 0;
  std::vector<Item> slots_;
};
