/*
 * Checks that single-valued kinds have at most one asset, and manages the server object, package
 * and copying of a managed customization. The check reads through GetAssets and GetAsset; copying
 * goes straight from list to list.
 */
#include "engine/settings/pvdoctypecustomization.h"

#include "base/core/pvformat.h"
#include "engine/settings/pvpackage.h"
#include "engine/settings/pvresourceserver.h"
#include "platform/ui/pvmessageboxes.h"

namespace {

constexpr PVUInt16 kMsgTooManyResources = 7030;

// Add appends, so order and repeated kinds survive; a null source list copies nothing.
void copyEntries(const PVResourceList* from, PVResourceList& to) {
  const std::int32_t count = from ? from->GetCount() : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const PVResourceEntry* entry = from->GetAt(i);
    to.Add(entry->GetName(), entry->GetValue());
  }
}

}  // namespace

PVDocTypeCustomization::~PVDocTypeCustomization() = default;

// Stops at the first kind with too many values, so at most one message appears per call.
bool PVDocTypeCustomization::CheckSingleResources(bool report) {
  for (std::u16string_view kind : pvkind::kSingle)
    if (!CheckSingleResource(kind, report)) return false;
  return true;
}

bool PVDocTypeCustomization::CheckSingleResource(std::u16string_view kind, bool report) {
  const std::unique_ptr<PVStringArray> values = GetAssets(kind);
  // No values and one value both pass; only a second one fails.
  if (!values || values->GetCount() < 2) return true;
  if (report) {
    const std::u16string kindText(kind);
    const std::u16string first = GetAsset(kind).value_or(u"");
    std::u16string message;
    pvFormatMessageString(message, kMsgTooManyResources, kindText, first);
    pvInfoBox(message.c_str());
  }
  return false;
}

PVManagedDocTypeCustomization::PVManagedDocTypeCustomization(PVEngineHost* host) : host_(host) {}
// Defined here because the owned package and server object are only forward-declared in the
// header, and deleting them needs their full types.
PVManagedDocTypeCustomization::~PVManagedDocTypeCustomization() = default;

void PVManagedDocTypeCustomization::SetServerObject(std::unique_ptr<PVServerResource> resource) {
  serverObject_ = std::move(resource);
}

void PVManagedDocTypeCustomization::SetPackage(std::unique_ptr<PVPackage> package) { package_ = std::move(package); }

// The copy has no host. The source's lists are read without being made, while both of the copy's
// lists are made even when nothing is copied.
std::unique_ptr<PVManagedDocTypeCustomization> PVManagedDocTypeCustomization::CopyOf(const PVCustomization& source) {
  auto copy = std::make_unique<PVManagedDocTypeCustomization>();
  copyEntries(source.FindPrimaryResources(), copy->GetPrimaryResources());
  copyEntries(source.FindSecondaryResources(), copy->GetSecondaryResources());
  return copy;
}
