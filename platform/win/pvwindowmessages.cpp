/*
 * Gives out message numbers in order of first registration. The map and the vector grow together
 * and nothing is removed, so the size gives the next number and a number's offset finds its name.
 */
#include "platform/win/pvwindowmessages.h"

#include "platform/text/pvcase.h"

namespace {

std::u16string foldedKey(std::u16string_view name) {
  std::u16string key(name);
  for (char16_t& c : key) c = pvToLower(c);
  return key;
}

}  // namespace

std::uint32_t PVWindowMessageRegistry::Register(std::u16string_view name) {
  if (name.empty()) return 0;
  std::u16string key = foldedKey(name);
  if (auto found = numbers_.find(key); found != numbers_.end()) return found->second;
  const std::uint32_t next = kFirstNumber + static_cast<std::uint32_t>(numbers_.size());
  // The range holds 0x4000 names; the next would get 0x10000. Checking before inserting leaves
  // both containers unchanged.
  if (next > kLastNumber) return 0;
  numbers_.emplace(std::move(key), next);
  names_.emplace_back(name);
  return next;
}

std::u16string PVWindowMessageRegistry::NameOf(std::uint32_t number) const {
  // The first test keeps the unsigned subtraction from wrapping round for small numbers such as
  // 13.
  if (number < kFirstNumber || number - kFirstNumber >= names_.size()) return {};
  return names_[number - kFirstNumber];
}

std::uint32_t PVWindowMessageRegistry::Find(std::u16string_view name) const {
  auto found = numbers_.find(foldedKey(name));
  return found == numbers_.end() ? 0 : found->second;
}

PVWindowMessageRegistry& pvWindowMessageRegistry() {
  static PVWindowMessageRegistry registry;
  return registry;
}

std::uint32_t pvRegisterWindowMessage(std::u16string_view name) {
  return pvWindowMessageRegistry().Register(name);
}
