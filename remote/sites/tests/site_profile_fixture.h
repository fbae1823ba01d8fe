#pragma once

#include "platform/registry/pvappprofile.h"
#include "platform/registry/pvregistry.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"
#include "remote/sites/passwords/pvsitepasswordstore.h"
#include "remote/sites/pvsitelist.h"
#include "remote/sites/pvsiteprofile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

// Passwords kept in memory, as a secret store would keep them.
class MemoryPasswordStore : public PVSitePasswordStore {
public:
  bool IsAvailable() override { return available; }
  bool Store(std::u16string_view site, PVSitePasswordKind kind, std::u16string_view password) override {
    items[{std::u16string(site), kind}] = std::u16string(password);
    return true;
  }
  std::optional<std::u16string> Lookup(std::u16string_view site, PVSitePasswordKind kind) override {
    const auto found = items.find({std::u16string(site), kind});
    return found == items.end() ? std::nullopt : std::optional(found->second);
  }
  void Clear(std::u16string_view site, PVSitePasswordKind kind) override { items.erase({std::u16string(site), kind}); }

  bool available = true;
  std::map<std::pair<std::u16string, PVSitePasswordKind>, std::u16string> items;
};

// Site data over a profile kept in a registry file of its own, with the
// headless user interface recording what is shown.
class SiteProfileTest : public ::testing::Test {
protected:
  SiteProfileTest() {
    char pattern[] = "/tmp/qn-sites-XXXXXX";
    folder_ = mkdtemp(pattern) ? pattern : "";
    registry_ = std::make_unique<PVRegistry>(folder_ + "/registry.dat");
    profile_ = std::make_unique<PVAppProfile>(*registry_, u"Quenta");
    pvSetSiteProfile(profile_.get());
    pvSetUserInterface(&ui_);
  }
  ~SiteProfileTest() override {
    pvForgetSiteData();
    pvSetSiteProfile(nullptr);
    pvSetSitePasswordStore(nullptr);
    pvSetUserInterface(nullptr);
    std::filesystem::remove_all(folder_);
  }

  // Writes the profile to its file and reads every site back from the file.
  void RoundTrip() {
    ASSERT_TRUE(registry_->Save());
    ASSERT_EQ(registry_->Load(), PVRegistry::LoadResult::kLoaded);
    pvForgetSiteData();
    pvLoadSiteNames();
    pvLoadSites();
  }

  std::u16string Connection(std::u16string_view entry) const {
    return profile_->GetString(u"Connection", entry, u"");
  }
  std::string FileBytes() const {
    std::ifstream file(registry_->GetPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // Adds a site with its three passwords to the names and the records.
  static PVSite& AddSite(std::u16string name, std::u16string ftp, std::u16string firewall, std::u16string http) {
    pvAddSiteName(name);
    PVSite site(name);
    site.Values().host = u"ftp.example.org";
    site.Values().user = u"web";
    site.Values().password = std::move(ftp);
    site.Values().firewallPassword = std::move(firewall);
    site.Values().httpPassword = std::move(http);
    site.AddToList();
    return *pvFindSite(std::u16string_view(name));
  }

  std::string folder_;
  std::unique_ptr<PVRegistry> registry_;
  std::unique_ptr<PVAppProfile> profile_;
  PVHeadlessUserInterface ui_{false};
};
