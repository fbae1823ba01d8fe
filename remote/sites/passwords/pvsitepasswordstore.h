#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the passwords of sites are kept at rest, apart from the profile.
enum class PVSitePasswordKind { kFtp, kFirewall, kHttp };

class PVSitePasswordStore {
public:
  virtual ~PVSitePasswordStore() = default;
  // Whether the store can be used in this session.
  virtual bool IsAvailable() = 0;
  virtual bool Store(std::u16string_view site, PVSitePasswordKind kind, std::u16string_view password) = 0;
  // None when the store holds no such password or cannot be asked.
  virtual std::optional<std::u16string> Lookup(std::u16string_view site, PVSitePasswordKind kind) = 0;
  virtual void Clear(std::u16string_view site, PVSitePasswordKind kind) = 0;
};

// The store in force: the Secret Service unless another was set.
PVSitePasswordStore& pvSitePasswordStore();
// Makes the store (not owned) the one in force; null restores the Secret Service.
void pvSetSitePasswordStore(PVSitePasswordStore* store);
