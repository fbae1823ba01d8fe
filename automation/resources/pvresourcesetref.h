#pragma once

#include <cstdint>
#include <string>

class PVCustomization;
class PVDocLink;
class PVResourceEntry;
class PVResourceList;

// Names a resource set: an application resource by its index from 0, or
// (-1) the package of the document the object is bound to. Every object
// derived from a set carries a copy and finds the set again through it.
struct PVResourceSetRef {
  static constexpr std::int32_t kDocumentPackage = -1;

  std::int32_t index = kDocumentPackage;

  bool IsApplication() const { return index >= 0; }
  // The set's customization: the registry's for an application resource,
  // else the package of the bound document while it has an editor; none
  // otherwise.
  PVCustomization* GetSource(PVDocLink* document) const;
  PVResourceList* GetAssetList(PVDocLink* document) const;
  PVResourceList* GetPropertyList(PVDocLink* document) const;
};

// Names one asset of a set, for the asset's own properties: the set, the
// entry with its serial and a copy of its UseAs text.
struct PVAssetRef {
  PVResourceSetRef set;
  const PVResourceEntry* asset = nullptr;
  std::uint64_t serial = 0;
  std::u16string useAs;

  // The asset's properties while the entry is still found among the set's
  // assets of that UseAs (compared without regard to case); none otherwise.
  PVResourceList* GetPropertyList(PVDocLink* document) const;
};

// Which list a resource collection, filtered list or entry looks at: the
// four families of the resource objects differ in this alone.
struct PVResourceListRef {
  enum class Family { kApplicationProperties, kSetProperties, kAssetProperties, kAssets };

  Family family = Family::kApplicationProperties;
  PVResourceSetRef set;
  PVAssetRef asset;  // for kAssetProperties

  // Found anew on every call; none when its customization, set or asset is gone.
  PVResourceList* Find(PVDocLink* document) const;
};
