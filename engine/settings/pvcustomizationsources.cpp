// Where a document type's customization comes from: a package (the
// integration server's, the host's, or the one beside the type's file) or
// the content server's match for the type's rules.
#include "engine/settings/pvdoctypecustomization.h"

#include "engine/host/pvenginehost.h"
#include "engine/settings/pvmatchingrules.h"
#include "engine/settings/pvpackage.h"
#include "engine/settings/pvpackagepaths.h"
#include "engine/settings/pvproviderregistry.h"
#include "engine/settings/pvresourceserver.h"
#include "parser/builders/pvdoctypekey.h"

namespace {

constexpr char16_t kStorageRootProperty[] = u"QAC_STORAGE_ROOT";
// A mask tested against the server's options, not a bit position.
constexpr std::uint32_t kCheckSingleResources = 2;

}  // namespace

// A server already stored wins over the host's. While none is stored, each call asks the host
// again.
PVResourceServer* PVManagedDocTypeCustomization::Server() {
  if (!GetResourceServer() && host_) SetResourceServer(host_->GetResourceServer());
  return GetResourceServer();
}

// The first source that succeeds ends the search. A package that cannot be opened adds no entries,
// so the next source starts from unchanged lists.
bool PVManagedDocTypeCustomization::FindSource(const PVDocTypeKey& key) {
  if (host_ && host_->IsIntegrationServerAttached() && OpenPackage(key.systemId, true)) return true;
  if (host_ && host_->HasPackagePath() && OpenPackage(host_->GetPackagePath(), false)) return true;
  return MatchOnServer(key);
}

bool PVManagedDocTypeCustomization::OpenSiblingPackage(std::u16string_view typeFile) {
  if (typeFile.empty()) return false;
  return OpenPackage(pvSiblingPackageName(typeFile), false);
}

bool PVManagedDocTypeCustomization::OpenPackage(std::u16string_view path, bool integration) {
  if (path.empty()) return false;
  // The package held so far is released before the new one is opened, so after a failure none is
  // held.
  SetPackage(nullptr);
  auto package = std::make_unique<PVPackage>();
  if (package->Open(path, integration ? kPVProviderTakesDocTypeIds : 0) != PVPackage::kOpened) return false;
  // The root must be set before the assets are read, because their paths are formed with
  // GetRoot(). A package without this property leaves the present root in place.
  if (const PVPackageProperty* root = package->FindProperty(kStorageRootProperty))
    if (std::optional<std::u16string> value = root->GetValue()) SetRoot(*value);
  // Entries are appended rather than set, so several assets of one kind all stay, after entries
  // already in the list. An asset lacking its use or its file is passed over.
  for (const PVPackageAsset* asset : package->GetAssetList()) {
    const std::optional<std::u16string> useAs = asset->GetUseAs();
    const std::optional<std::u16string> file = asset->GetFile();
    if (!useAs || !file) continue;
    if (const std::optional<std::u16string> assetPath = pvPackageAssetPath(GetRoot(), *file))
      GetPrimaryResources().Add(*useAs, *assetPath);
  }
  for (const PVPackageProperty* property : package->GetPropertyList()) {
    const std::optional<std::u16string> name = property->GetName();
    const std::optional<std::u16string> value = property->GetValue();
    if (name && value) GetSecondaryResources().Add(*name, *value);
  }
  SetPackage(std::move(package));
  return true;
}

bool PVManagedDocTypeCustomization::LoadFromServerObject(std::unique_ptr<PVServerResource> object) {
  // Stored before the null test, so a missing match also drops the object held earlier.
  SetServerObject(std::move(object));
  PVServerResource* held = GetServerObject();
  if (!held) return false;
  held->FillCustomization(*this);
  // Set after the filling, so the object's root replaces one that was set before.
  SetRoot(held->GetRoot());
  PVResourceServer* server = Server();
  if (!server) return false;
  // When this check fails, the entries already copied stay in the lists although the result is
  // false.
  if (server->GetOptions() & kCheckSingleResources) return CheckSingleResources(true);
  return true;
}

bool PVManagedDocTypeCustomization::MatchOnServer(const PVDocTypeKey& key) {
  // A content-server client without a running server is none.
  PVResourceServer* server = host_ ? Server() : nullptr;
  // Without a host the result is false, even when a server has been stored directly.
  if (!server || !server->IsConnected()) return false;
  std::unique_ptr<PVMatchingRules> rules = server->NewMatchingRules();
  if (!rules) rules = std::make_unique<PVRuleList>();
  pvAddApplicationInfo(*rules, host_);
  pvDescribeDocType(key, *rules);
  // Runs once the application and type information is in, so that macros see those rules, and
  // before the match that uses their changes.
  pvLetMacrosSetMatchingRules(*rules);
  return LoadFromServerObject(server->MatchCustomization(*rules));
}
