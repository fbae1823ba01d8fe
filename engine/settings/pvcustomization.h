#pragma once

#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvresourcelist.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVDocTarget;
class PVResourceServer;
class PVServerResource;

// The customization source of the engine: the values of configuration
// variables that the active customization sets. The configuration getters ask
// it before the configuration files. As a source of resources it holds an
// asset list and a property list, a storage root, and for the application's
// own customization the link to the content server, whose resource sets are
// the application resources.
class PVCustomization : public PVIniValueSource {
public:
  PVCustomization();
  ~PVCustomization() override;

  std::optional<std::u16string> FindValue(std::u16string_view name) const override;
  void SetValue(std::u16string name, std::u16string value);

  // Its resources by kind ("XML_DTD", "QUENTA_CSS_DEFAULT", ...), in the order added.
  void AddResource(std::u16string_view kind, std::u16string path);
  const std::vector<std::u16string>& GetResources(std::u16string_view kind) const;
  // The text that names the resources of a kind to the user.
  std::u16string GetKindText(std::u16string_view kind) const;
  // True when none of the kinds that allow one resource holds more; with
  // report set the first kind that does is shown in an information box.
  bool CheckSingleResourceKinds(bool report) const;

  // The assets (entries named by their UseAs texts) and the properties.
  PVResourceList& GetPrimaryResources() { return assets_; }
  PVResourceList& GetSecondaryResources() { return properties_; }
  // The folder the resources are stored under; none when not given.
  const std::optional<std::u16string>& GetStorageRoot() const { return storageRoot_; }
  void SetStorageRoot(std::optional<std::u16string> root) { storageRoot_ = std::move(root); }

  // The content server (not owned; null: none).
  void SetResourceServer(PVResourceServer* server) { server_ = server; }
  PVResourceServer* GetResourceServer() const { return server_; }
  // The server's resource sets: 0 and null without a server, null out of range.
  std::int32_t GetAppResourceCount() const;
  std::unique_ptr<PVServerResource> GetAppResource(std::int32_t index) const;
  // A new customization filled from one of the server's resource sets.
  static std::unique_ptr<PVCustomization> CreateServerCustomization(PVServerResource& resource);

  // Describes the document by its matching rules (in the content server's
  // property list when there is one) and lets the application's event macro
  // On_Application_Set_Matching_Rules and the engine's document-management
  // observers change them while gMatchingRules holds them.
  void SetMatchingRules(PVDocTarget& document);

private:
  std::map<std::u16string, std::u16string, std::less<>> values_;
  std::map<std::u16string, std::vector<std::u16string>, std::less<>> resources_;
  PVResourceList assets_{PVResourceList::Kind::kAssets};
  PVResourceList properties_{PVResourceList::Kind::kProperties};
  std::optional<std::u16string> storageRoot_;
  PVResourceServer* server_ = nullptr;  // not owned
};
