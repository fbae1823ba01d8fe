#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Registered window messages: names that modules agree on at run time, each
// given a number from 0xC000 (the first number of the registered range) up to
// 0xFFFF. The same name, in any letter case, always gets the same number, so
// two modules that register one name receive one number. 0 means no number:
// the name is empty or the range is used up.
class PVWindowMessageRegistry {
public:
  static constexpr std::uint32_t kFirstNumber = 0xC000;
  static constexpr std::uint32_t kLastNumber = 0xFFFF;

  std::uint32_t Register(std::u16string_view name);
  // The number of a name registered before, else 0; registers nothing.
  std::uint32_t Find(std::u16string_view name) const;
  std::size_t Count() const { return numbers_.size(); }
  // The name as first registered for a number; empty for a number not given out.
  std::u16string NameOf(std::uint32_t number) const;

private:
  std::unordered_map<std::u16string, std::uint32_t> numbers_;  // by name in lower case
  std::vector<std::u16string> names_;                          // by number, from kFirstNumber
};

// The registry of the process, on the user-interface thread.
PVWindowMessageRegistry& pvWindowMessageRegistry();
// Registers the name with the process's registry.
std::uint32_t pvRegisterWindowMessage(std::u16string_view name);
