#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The per-user registry: hierarchical keys (paths whose parts are separated
// by "/" or "\", matched without regard to case) holding named, typed
// values: texts, numbers, binary data and ordered lists of texts. It lives in
// memory and is kept in one file, rewritten whole on Save through a
// temporary file renamed over it, so that a crash leaves the old or the new
// file, never a half-written one. A file that cannot be read back is set
// aside beside itself and a notice is shown; it is never emptied silently.
class PVRegistry {
public:
  using Binary = std::vector<std::uint8_t>;
  using List = std::vector<std::u16string>;
  using Value = std::variant<std::u16string, std::int64_t, Binary, List>;

  enum class LoadResult {
    kLoaded,
    kMissing,   // no file yet: an empty registry
    kDamaged,   // set aside (GetSetAsidePath); an empty registry
    kUnreadable // the file is there but cannot be read; left alone, an empty registry
  };

  explicit PVRegistry(std::string filePath);
  PVRegistry(const PVRegistry&) = delete;
  PVRegistry& operator=(const PVRegistry&) = delete;
  ~PVRegistry();

  // Replaces what is in memory by the file's contents.
  LoadResult Load();
  // As Load, but a damaged file is left where it is, with no notice: for
  // files of the registry's format that come from elsewhere.
  LoadResult Read();
  // Writes the file atomically (its folder is made when missing, private to
  // the user); false when it could not be written, the old file then stands.
  bool Save() const;

  void SetValue(std::u16string_view key, std::u16string_view name, Value value);
  void SetString(std::u16string_view key, std::u16string_view name, std::u16string_view text) {
    SetValue(key, name, std::u16string(text));
  }
  void SetNumber(std::u16string_view key, std::u16string_view name, std::int64_t number) {
    SetValue(key, name, number);
  }
  void SetBinary(std::u16string_view key, std::u16string_view name, Binary data) {
    SetValue(key, name, std::move(data));
  }
  void SetList(std::u16string_view key, std::u16string_view name, List items) {
    SetValue(key, name, std::move(items));
  }

  // None when the key or the value is missing.
  const Value* FindValue(std::u16string_view key, std::u16string_view name) const;
  // None also when the value is of another type.
  std::optional<std::u16string> GetString(std::u16string_view key, std::u16string_view name) const;
  std::optional<std::int64_t> GetNumber(std::u16string_view key, std::u16string_view name) const;
  std::optional<Binary> GetBinary(std::u16string_view key, std::u16string_view name) const;
  std::optional<List> GetList(std::u16string_view key, std::u16string_view name) const;

  bool HasKey(std::u16string_view key) const;
  // Makes the key (and the keys above it) when missing.
  void CreateKey(std::u16string_view key);
  // False when there was no such value or key.
  bool DeleteValue(std::u16string_view key, std::u16string_view name);
  // Deletes the key with every key and value below it.
  bool DeleteKey(std::u16string_view key);
  // The names of the keys directly below a key, and of its values, in order.
  std::vector<std::u16string> SubKeys(std::u16string_view key) const;
  std::vector<std::u16string> ValueNames(std::u16string_view key) const;

  const std::string& GetPath() const { return path_; }
  // Where the last damaged file was set aside; empty when none was.
  const std::string& GetSetAsidePath() const { return setAsidePath_; }

  // Orders names without regard to case.
  struct NoCaseLess {
    bool operator()(const std::u16string& a, const std::u16string& b) const;
  };
  struct Key {
    std::map<std::u16string, std::unique_ptr<Key>, NoCaseLess> subKeys;
    std::map<std::u16string, Value, NoCaseLess> values;
  };

private:
  const Key* Find(std::u16string_view key) const;
  Key& Make(std::u16string_view key);
  void SetAside();

  std::string path_;
  std::string setAsidePath_;
  Key root_;
};

// The registry file of the program: registry.dat in the user's settings
// folder ($XDG_CONFIG_HOME/quenta, by default ~/.config/quenta); empty when
// the home folder is unknown.
std::string pvDefaultRegistryPath();
