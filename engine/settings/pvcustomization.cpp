/*
 * Keeps a customization's two resource lists, a separate map of configuration values and the link
 * to a content server. Each list is made by a virtual factory on first use, reads included. The
 * asset and property accessors go through PrimaryList or SecondaryList and cope with a null list,
 * while GetPrimaryResources and GetSecondaryResources turn that null into an exception. The
 * configuration values never mix with the lists.
 */
#include "engine/settings/pvcustomization.h"

#include "engine/settings/pvmatchingrules.h"
#include "engine/settings/pvresourceserver.h"

#include <new>

namespace {

// A list made by a factory that may fail: null when it did.
std::unique_ptr<PVResourceList> makeList(PVCustomization& owner,
                                         std::unique_ptr<PVResourceList> (PVCustomization::*create)()) {
  // Only an allocation failure becomes null; another exception passes through to the caller. The
  // call through the member pointer is virtual, so a derived class's factory is used.
  try {
    return (owner.*create)();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Only a null pointer counts as missing: an entry whose value is empty still wins over the
// fallback.
std::optional<std::u16string> valueOr(const std::u16string* value, PVFallback fallback) {
  if (value) return *value;
  if (fallback) return std::u16string(*fallback);
  return std::nullopt;
}

// With entries A and B of one kind, the value replaces A's and B stays as it is. Without a list
// the value is dropped silently.
void setFirst(PVResourceList* list, std::u16string_view kind, std::u16string_view value) {
  if (!list) return;
  if (PVResourceEntry* first = list->FindFirst(kind)) first->SetValue(value);
  else list->Add(kind, value);
}

std::unique_ptr<PVStringArray> allOf(const PVResourceList* list, std::u16string_view kind) {
  return list ? list->FindAll(kind) : std::make_unique<PVStringArray>();
}

}  // namespace

std::optional<std::u16string> PVCustomization::FindValue(std::u16string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void PVCustomization::SetValue(std::u16string name, std::u16string value) {
  values_[std::move(name)] = std::move(value);
}

PVCustomization::PVCustomization() = default;

// Both lists are destroyed here, secondary first, while the other members still exist.
PVCustomization::~PVCustomization() {
  secondary_.reset();
  primary_.reset();
}

std::unique_ptr<PVResourceList> PVCustomization::CreateSecondaryList() {
  return std::make_unique<PVResourceList>(PVResourceList::Kind::kProperties);
}

std::unique_ptr<PVResourceList> PVCustomization::CreatePrimaryList() {
  return std::make_unique<PVResourceList>(PVResourceList::Kind::kAssets);
}

// A failed creation leaves the pointer null, so the next call tries again.
PVResourceList* PVCustomization::PrimaryList() {
  if (!primary_) primary_ = makeList(*this, &PVCustomization::CreatePrimaryList);
  return primary_.get();
}

PVResourceList* PVCustomization::SecondaryList() {
  if (!secondary_) secondary_ = makeList(*this, &PVCustomization::CreateSecondaryList);
  return secondary_.get();
}

PVResourceList& PVCustomization::GetPrimaryResources() {
  if (PVResourceList* list = PrimaryList()) return *list;
  throw std::bad_alloc();
}

PVResourceList& PVCustomization::GetSecondaryResources() {
  if (PVResourceList* list = SecondaryList()) return *list;
  throw std::bad_alloc();
}

std::optional<std::u16string> PVCustomization::GetAsset(std::u16string_view kind, PVFallback fallback) {
  const PVResourceList* list = PrimaryList();
  return valueOr(list ? list->Find(kind) : nullptr, fallback);
}

void PVCustomization::SetAsset(std::u16string_view kind, std::u16string_view value) {
  setFirst(PrimaryList(), kind, value);
}

std::optional<std::u16string> PVCustomization::GetProperty(std::u16string_view name, PVFallback fallback) {
  const PVResourceList* list = SecondaryList();
  return valueOr(list ? list->Find(name) : nullptr, fallback);
}

void PVCustomization::SetProperty(std::u16string_view name, std::u16string_view value) {
  setFirst(SecondaryList(), name, value);
}

std::unique_ptr<PVStringArray> PVCustomization::GetAssets(std::u16string_view kind) {
  return allOf(PrimaryList(), kind);
}

std::unique_ptr<PVStringArray> PVCustomization::GetProperties(std::u16string_view name) {
  return allOf(SecondaryList(), name);
}

// A negative count from the server is taken as 0, so callers can loop up to the result.
std::int32_t PVCustomization::GetAppResourceCount() const {
  if (!server_) return 0;
  const std::int32_t count = server_->GetResourceCount();
  return count > 0 ? count : 0;
}

// The index is checked against the count the server reports now, not against one the caller read
// earlier.
std::unique_ptr<PVServerResource> PVCustomization::GetAppResource(std::int32_t index) const {
  if (!server_ || index < 0 || index >= GetAppResourceCount()) return nullptr;
  return server_->GetResource(index);
}

std::unique_ptr<PVCustomization> PVCustomization::CreateServerCustomization(PVServerResource& resource) {
  auto customization = std::make_unique<PVCustomization>();
  resource.FillCustomization(*customization);
  return customization;
}
