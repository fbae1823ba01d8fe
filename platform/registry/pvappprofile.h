#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PVRegistry;

// The application profile: sections of named values under the product's
// key of the per-user registry ("Software/Parvello/<product name>/<section>").
class PVAppProfile {
public:
  PVAppProfile(PVRegistry& registry, std::u16string_view productName);

  std::int64_t GetInt(std::u16string_view section, std::u16string_view entry, std::int64_t defaultValue) const;
  void WriteInt(std::u16string_view section, std::u16string_view entry, std::int64_t value);
  std::u16string GetString(std::u16string_view section, std::u16string_view entry,
                           std::u16string_view defaultValue) const;
  void WriteString(std::u16string_view section, std::u16string_view entry, std::u16string_view value);
  bool HasValue(std::u16string_view section, std::u16string_view entry) const;
  // False when there was no such entry.
  bool DeleteValue(std::u16string_view section, std::u16string_view entry);
  // Writes the registry file; false when it could not be written.
  bool Save() const;

  PVRegistry& GetRegistry() const { return registry_; }
  // The product's key, under which every section lies.
  const std::u16string& GetRoot() const { return root_; }
  std::u16string SectionKey(std::u16string_view section) const;

private:
  PVRegistry& registry_;
  std::u16string root_;
};
