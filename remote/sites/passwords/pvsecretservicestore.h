#pragma once

#include "remote/sites/passwords/pvsitepasswordstore.h"

#include <optional>

struct PVSecretLibrary;

// Site passwords in the session's Secret Service, through libsecret (opened
// when first needed, so that a machine without it still runs): items of the
// schema "org.quenta.Site" with the attributes site and kind (ftp, firewall,
// http), in the default collection. Without a session bus, or when the
// service does not answer, the store is not available.
class PVSecretServiceStore : public PVSitePasswordStore {
public:
  bool IsAvailable() override;
  bool Store(std::u16string_view site, PVSitePasswordKind kind, std::u16string_view password) override;
  std::optional<std::u16string> Lookup(std::u16string_view site, PVSitePasswordKind kind) override;
  void Clear(std::u16string_view site, PVSitePasswordKind kind) override;

private:
  const PVSecretLibrary* Library();

  std::optional<bool> available_;
};
