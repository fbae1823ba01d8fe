#pragma once

#include "base/pvrc/pvinigetters.h"
#include "engine/settings/pvresourcelist.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class PVResourceServer;
class PVServerResource;

// What a look-up answers when the customization has no value: a text, or
// none at all.
using PVFallback = std::optional<std::u16string_view>;

// A customization: the resources that configure the editor for the whole
// application or for one document type. Its primary list holds the assets
// (a kind such as "QUENTA_CSS_NORMAL" and a file path), its secondary list
// the properties (a name and a value); both are made on first use, and a
// kind may hold several entries, kept in the order added.
//
// It is also the configuration-value source of the engine: the values of
// configuration variables that the active customization sets, which the
// configuration getters ask before the configuration files. And it holds a
// storage root and, for the application's own customization, the link to
// the content server, whose resource sets are the application resources.
class PVCustomization : public PVIniValueSource {
public:
  PVCustomization();
  PVCustomization(const PVCustomization&) = delete;
  PVCustomization& operator=(const PVCustomization&) = delete;
  ~PVCustomization() override;

  std::optional<std::u16string> FindValue(std::u16string_view name) const override;
  void SetValue(std::u16string name, std::u16string value);

  // The lists, made now when missing (std::bad_alloc when that fails).
  PVResourceList& GetPrimaryResources();
  PVResourceList& GetSecondaryResources();
  // The lists as far as they are made; null before the first use.
  const PVResourceList* FindPrimaryResources() const { return primary_.get(); }
  const PVResourceList* FindSecondaryResources() const { return secondary_.get(); }

  // The value of the first asset of the kind, else the fallback.
  virtual std::optional<std::u16string> GetAsset(std::u16string_view kind, PVFallback fallback = std::nullopt);
  // Gives the first asset of the kind the value; appends one when none has the kind.
  virtual void SetAsset(std::u16string_view kind, std::u16string_view value);
  virtual std::optional<std::u16string> GetProperty(std::u16string_view name, PVFallback fallback = std::nullopt);
  virtual void SetProperty(std::u16string_view name, std::u16string_view value);
  // Every value of the kind in list order; null when none has it, an empty
  // array when the list cannot be made.
  virtual std::unique_ptr<PVStringArray> GetAssets(std::u16string_view kind);
  virtual std::unique_ptr<PVStringArray> GetProperties(std::u16string_view name);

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

protected:
  // The lists a customization holds: assets with their own property lists,
  // and plain properties.
  virtual std::unique_ptr<PVResourceList> CreateSecondaryList();
  virtual std::unique_ptr<PVResourceList> CreatePrimaryList();

private:
  // The list, made now when missing; null when it cannot be made.
  PVResourceList* PrimaryList();
  PVResourceList* SecondaryList();

  std::map<std::u16string, std::u16string, std::less<>> values_;
  std::unique_ptr<PVResourceList> primary_;
  std::unique_ptr<PVResourceList> secondary_;
  std::optional<std::u16string> storageRoot_;
  PVResourceServer* server_ = nullptr;  // not owned
};
