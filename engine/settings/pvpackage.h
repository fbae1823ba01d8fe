#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An asset of an opened package: the kind it serves as and its file,
// relative to the package's storage root. A text that cannot be read is none.
class PVPackageAsset {
public:
  explicit PVPackageAsset(PVComPtr<IQACAsset> asset) : asset_(std::move(asset)) {}
  std::optional<std::u16string> GetUseAs() const;
  std::optional<std::u16string> GetFile() const;

private:
  PVComPtr<IQACAsset> asset_;
};

// A property of an opened package; its value only when it is a text.
class PVPackageProperty {
public:
  explicit PVPackageProperty(PVComPtr<IQACProperty> property) : property_(std::move(property)) {}
  std::optional<std::u16string> GetName() const;
  std::optional<std::u16string> GetValue() const;

private:
  PVComPtr<IQACProperty> property_;
};

// A customization package opened through the package providers, with its
// assets by kind and its properties by name (in code-unit order; those of
// one key in the provider's order). Items whose kind or name cannot be read
// are left out.
class PVPackage {
public:
  // What Open answers.
  enum OpenResult : int {
    kOpened = 0,
    kNoProviders = 1,     // the providers cannot be listed
    kNoneWithOptions = 2, // no provider has every bit of the mask
    kNoneCreated = 3,     // no provider could be made
    kNotOpened = 4,       // none claimed the path, or it failed to open it
  };

  PVPackage() = default;
  PVPackage(const PVPackage&) = delete;
  PVPackage& operator=(const PVPackage&) = delete;

  // Opens the package once, through the provider registry of the process.
  OpenResult Open(std::u16string_view path, DWORD mask);

  // The first property of exactly that name; null when none.
  const PVPackageProperty* FindProperty(std::u16string_view name) const;
  std::vector<const PVPackageProperty*> GetPropertyList() const;
  std::vector<const PVPackageAsset*> GetAssetList() const;
  // The provider's description; null when it gave none.
  IQPSProviderInfo* GetProviderInfo() const { return info_.Get(); }

private:
  void ReadAssets(IQACPackage& package);
  void ReadProperties(IQACPackage& package);

  PVComPtr<IUnknown> package_;
  PVComPtr<IQPSProviderInfo> info_;
  std::multimap<std::u16string, PVPackageAsset, std::less<>> assets_;
  std::multimap<std::u16string, PVPackageProperty, std::less<>> properties_;
};
