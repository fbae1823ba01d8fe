/*
 * Opens a customization package through the process-wide provider registry and indexes what it
 * holds. A successful open walks the COM enumerators for assets and properties and files each
 * wrapped interface in a multimap under a key text copied at that moment. Files and values are not
 * copied: they are asked of the held interface at each call. Before a successful open the lookups
 * find nothing.
 */
#include "engine/settings/pvpackage.h"

#include "engine/settings/pvproviderregistry.h"
#include "platform/com/pvbstr.h"

namespace {

// Takes over the BSTR before testing the result, so it is freed on failure too. Success with a
// null BSTR counts as no text.
std::optional<std::u16string> textOf(HRESULT hr, BSTR text) {
  const PVBstrPtr owned(text);
  if (FAILED(hr) || !text) return std::nullopt;
  return std::u16string(pvBstrView(text));
}

template <class Item>
std::optional<std::u16string> readText(const PVComPtr<Item>& item, HRESULT (Item::*read)(BSTR*)) {
  BSTR text = nullptr;
  const HRESULT hr = ((*item.Get()).*read)(&text);
  return textOf(hr, text);
}

// Each item of the enumerator that has the interface, in the enumerator's order.
template <class Item, class Visit>
void forEachItem(IEnumUnknown* items, const IID& iid, Visit visit) {
  if (!items) return;
  IUnknown* next = nullptr;
  // Asked for one item, Next answers S_OK only when it delivers one, so the end of the list and an
  // error both stop the loop.
  while (items->Next(1, &next, nullptr) == S_OK) {
    const PVComPtr<IUnknown> held(next);
    PVComPtr<Item> item;
    if (next && SUCCEEDED(next->QueryInterface(iid, item.PutVoid())) && item) visit(std::move(item));
  }
}

// A path that no provider claims and a provider's own failure both fall to the default.
PVPackage::OpenResult resultOf(HRESULT hr) {
  switch (hr) {
    case kPVEnumProvidersFailed: return PVPackage::kNoProviders;
    case kPVNoProviderWithOptions: return PVPackage::kNoneWithOptions;
    case kPVNoProviderCreated: return PVPackage::kNoneCreated;
    default: return PVPackage::kNotOpened;
  }
}

}  // namespace

std::optional<std::u16string> PVPackageAsset::GetUseAs() const { return readText(asset_, &IQACAsset::get_Name); }
std::optional<std::u16string> PVPackageAsset::GetFile() const { return readText(asset_, &IQACAsset::get_URI); }
std::optional<std::u16string> PVPackageProperty::GetName() const {
  return readText(property_, &IQACProperty::get_Name);
}

std::optional<std::u16string> PVPackageProperty::GetValue() const {
  VARIANT value;
  // Initialized first so that VariantClear is valid even when get_Value fails without writing.
  VariantInit(&value);
  std::optional<std::u16string> text;
  if (SUCCEEDED(property_->get_Value(&value)) && value.vt == VT_BSTR && value.bstrVal)
    text = std::u16string(pvBstrView(value.bstrVal));
  // Clearing frees the BSTR, so the text has to be copied before this.
  VariantClear(&value);
  return text;
}

PVPackage::OpenResult PVPackage::Open(std::u16string_view path, DWORD mask) {
  PVComPtr<IUnknown> opened;
  // The registry fills info_ before it asks the provider to open, so a description can be present
  // even when this fails.
  const HRESULT hr = pvGetProviderRegistry().OpenPackage(path, mask, opened.Put(), info_.Put());
  if (FAILED(hr)) return resultOf(hr);
  PVComPtr<IQACPackage> package;
  if (!opened || FAILED(opened->QueryInterface(IID_IUnknown, package_.PutVoid())) || !package_) return kNotOpened;
  // A package without this interface still counts as opened, with no assets or properties.
  if (SUCCEEDED(opened->QueryInterface(IID_IQACPackage, package.PutVoid())) && package) {
    ReadAssets(*package.Get());
    ReadProperties(*package.Get());
  }
  return kOpened;
}

void PVPackage::ReadAssets(IQACPackage& package) {
  const PVBstrPtr any(pvAllocBstr(u""));
  PVComPtr<IEnumUnknown> items;
  if (FAILED(package.GetAssets(any.get(), any.get(), items.Put()))) return;
  forEachItem<IQACAsset>(items.Get(), IID_IQACAsset, [&](PVComPtr<IQACAsset> item) {
    PVPackageAsset asset(std::move(item));
    // The key is read before the asset is moved into the map; emplace puts it after entries of an
    // equal key, which keeps the enumerator's order.
    if (std::optional<std::u16string> useAs = asset.GetUseAs()) assets_.emplace(std::move(*useAs), std::move(asset));
  });
}

void PVPackage::ReadProperties(IQACPackage& package) {
  const PVBstrPtr any(pvAllocBstr(u""));
  PVComPtr<IEnumUnknown> items;
  if (FAILED(package.GetProperties(any.get(), any.get(), items.Put()))) return;
  forEachItem<IQACProperty>(items.Get(), IID_IQACProperty, [&](PVComPtr<IQACProperty> item) {
    PVPackageProperty property(std::move(item));
    if (std::optional<std::u16string> name = property.GetName())
      properties_.emplace(std::move(*name), std::move(property));
  });
}

const PVPackageProperty* PVPackage::FindProperty(std::u16string_view name) const {
  // lower_bound gives the first name not less than the one sought, so equality still needs
  // testing: with "a" and "c" stored, "b" lands on "c" and the answer is null.
  const auto found = properties_.lower_bound(name);
  return found == properties_.end() || found->first != name ? nullptr : &found->second;
}

// The pointers lead into the map's own entries and are valid only while this package lives.
std::vector<const PVPackageProperty*> PVPackage::GetPropertyList() const {
  std::vector<const PVPackageProperty*> list;
  for (const auto& [name, property] : properties_) list.push_back(&property);
  return list;
}

std::vector<const PVPackageAsset*> PVPackage::GetAssetList() const {
  std::vector<const PVPackageAsset*> list;
  for (const auto& [useAs, asset] : assets_) list.push_back(&asset);
  return list;
}
