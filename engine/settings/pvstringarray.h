#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The texts a look-up of several resources answers, in the order found.
class PVStringArray {
public:
  void Add(std::u16string_view text) { texts_.emplace_back(text); }
  std::int32_t GetCount() const { return static_cast<std::int32_t>(texts_.size()); }
  // Null outside 0 .. count-1.
  const std::u16string* GetAt(std::int32_t index) const {
    return index >= 0 && index < GetCount() ? &texts_[static_cast<std::size_t>(index)] : nullptr;
  }
  const std::vector<std::u16string>& GetTexts() const { return texts_; }

private:
  std::vector<std::u16string> texts_;
};
