#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The custom properties of an open document: named texts that macros attach
// to it while it is open, to hand data from one event macro to another.
// Names are compared exactly; nothing is saved with the document.
class PVCustomProperties {
public:
  void Set(std::u16string_view name, std::u16string_view value);
  std::optional<std::u16string> Find(std::u16string_view name) const;
  void Remove(std::u16string_view name);
  void Clear() { entries_.clear(); }
  bool IsEmpty() const { return entries_.empty(); }

private:
  std::vector<std::pair<std::u16string, std::u16string>> entries_;
};
