/*
 * Keeps a tree of keys in memory, each node owning its subkeys and its values. A key path is split
 * into parts and walked from the root: Find stops at the first missing part, while Make creates
 * what is missing. The setters go through Make and the typed getters through FindValue, so reading
 * never adds a key. Names compare without regard to ASCII case at every level, because both maps
 * use the same ordering.
 */
#include "platform/registry/pvregistry.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// The non-empty parts of a key path.
std::vector<std::u16string> partsOf(std::u16string_view key) {
  std::vector<std::u16string> parts;
  std::size_t start = 0;
  // Runs one step past the end so that the last part is closed like the others. "a//b\" gives "a"
  // and "b": a part is added only when it holds characters, so leading, doubled and trailing
  // separators do not matter.
  for (std::size_t at = 0; at <= key.size(); ++at) {
    if (at < key.size() && !isSeparator(key[at])) continue;
    if (at > start) parts.emplace_back(key.substr(start, at - start));
    start = at + 1;
  }
  return parts;
}

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

template <class T>
std::optional<T> as(const PVRegistry::Value* value) {
  // A missing value and one of another type both give none; testing the type first keeps std::get
  // from throwing.
  if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
  return std::get<T>(*value);
}

}  // namespace

// Letters A to Z match their small forms; other characters match themselves.
bool PVRegistry::NoCaseLess::operator()(const std::u16string& a, const std::u16string& b) const {
  // The map treats two names as the same when neither sorts before the other, so "Run" and "RUN"
  // share one entry. Both sides must be folded alike, or the order would be inconsistent and
  // look-ups would fail.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return foldAscii(x) < foldAscii(y); });
}

// Only remembers the path; the registry starts empty.
PVRegistry::PVRegistry(std::string filePath) : path_(std::move(filePath)) {}

// Does not save: changes not yet written by Save are lost here.
PVRegistry::~PVRegistry() = default;

const PVRegistry::Key* PVRegistry::Find(std::u16string_view key) const {
  // A key without parts, such as "" or "/", names the root itself.
  const Key* at = &root_;
  for (const std::u16string& part : partsOf(key)) {
    const auto it = at->subKeys.find(part);
    if (it == at->subKeys.end()) return nullptr;
    at = it->second.get();
  }
  return at;
}

PVRegistry::Key& PVRegistry::Make(std::u16string_view key) {
  Key* at = &root_;
  for (const std::u16string& part : partsOf(key)) {
    // operator[] adds an empty slot for a new name, which the next line must fill before it is
    // followed. An existing key keeps the spelling it was first made with.
    std::unique_ptr<Key>& next = at->subKeys[part];
    if (!next) next = std::make_unique<Key>();
    at = next.get();
  }
  return *at;
}

void PVRegistry::SetValue(std::u16string_view key, std::u16string_view name, Value value) {
  // Replaces an earlier value of the same name, whatever its type.
  Make(key).values[std::u16string(name)] = std::move(value);
}

const PVRegistry::Value* PVRegistry::FindValue(std::u16string_view key, std::u16string_view name) const {
  const Key* at = Find(key);
  if (!at) return nullptr;
  const auto it = at->values.find(std::u16string(name));
  // Points into the map: it stays valid while other values are added, but not once this value or a
  // key above it is deleted.
  return it == at->values.end() ? nullptr : &it->second;
}

std::optional<std::u16string> PVRegistry::GetString(std::u16string_view key, std::u16string_view name) const {
  return as<std::u16string>(FindValue(key, name));
}

std::optional<std::int64_t> PVRegistry::GetNumber(std::u16string_view key, std::u16string_view name) const {
  return as<std::int64_t>(FindValue(key, name));
}

std::optional<PVRegistry::Binary> PVRegistry::GetBinary(std::u16string_view key, std::u16string_view name) const {
  return as<Binary>(FindValue(key, name));
}

std::optional<PVRegistry::List> PVRegistry::GetList(std::u16string_view key, std::u16string_view name) const {
  return as<List>(FindValue(key, name));
}

bool PVRegistry::HasKey(std::u16string_view key) const { return Find(key) != nullptr; }

void PVRegistry::CreateKey(std::u16string_view key) { Make(key); }

bool PVRegistry::DeleteValue(std::u16string_view key, std::u16string_view name) {
  // Find is shared with the const readers; the cast is allowed because this method is not const,
  // so the tree may be changed. Using Make instead would create the key just to delete from it.
  Key* at = const_cast<Key*>(Find(key));
  return at && at->values.erase(std::u16string(name)) > 0;
}

bool PVRegistry::DeleteKey(std::u16string_view key) {
  std::vector<std::u16string> parts = partsOf(key);
  if (parts.empty()) return false;  // the root stays
  const std::u16string last = parts.back();
  parts.pop_back();
  Key* parent = &root_;
  // Walks to the parent only, since a key is removed from its parent's map. Erasing it there frees
  // the whole subtree through the owning pointers.
  for (const std::u16string& part : parts) {
    const auto it = parent->subKeys.find(part);
    if (it == parent->subKeys.end()) return false;
    parent = it->second.get();
  }
  return parent->subKeys.erase(last) > 0;
}

std::vector<std::u16string> PVRegistry::SubKeys(std::u16string_view key) const {
  std::vector<std::u16string> names;
  // A missing key gives an empty list, as does a key without subkeys; HasKey tells them apart.
  if (const Key* at = Find(key))
    for (const auto& [name, sub] : at->subKeys) names.push_back(name);
  return names;
}

std::vector<std::u16string> PVRegistry::ValueNames(std::u16string_view key) const {
  std::vector<std::u16string> names;
  if (const Key* at = Find(key))
    for (const auto& [name, value] : at->values) names.push_back(name);
  return names;
}

std::string pvDefaultRegistryPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored like an unset one, so the path does not depend on the
  // current folder. With HOME=/home/u the result is then /home/u/.config/quenta/registry.dat.
  if (config && *config == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    base = std::string(home) + "/.config";
  }
  return base + "/quenta/registry.dat";
}
