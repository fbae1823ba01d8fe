/*
 * Finds the package providers in the class registry and lets the best one open a path. Each open
 * lists the classes anew, filters them by option mask, creates the remaining ones and compares
 * their scores. The listing and filtering steps each take the mutex themselves, and it is not
 * recursive, so the opening code must not hold it around them; provider code therefore runs
 * unlocked.
 */
#include "engine/settings/pvproviderregistry.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"

#include <cstdint>
#include <limits>

namespace {

constexpr char16_t kCategoryDescription[] = u"QPS Provider Components";
constexpr LCID kNeutralLocale = 0;

}  // namespace

DWORD pvReadProviderOptions(REFCLSID clsid) {
  const PVRegistry* registry = pvClassRegistry();
  const PVRegistry::Value* value = registry ? registry->FindValue(pvClassKey(clsid) + u"\\ProviderOptions", u"") : nullptr;
  if (!value) return 0;
  // A number outside the 32-bit range gives 0 instead of being cut down: 0x100000008 would
  // otherwise pass for 8.
  if (const auto* number = std::get_if<std::int64_t>(value))
    return *number >= 0 && *number <= std::numeric_limits<DWORD>::max() ? static_cast<DWORD>(*number) : 0;
  // The bytes are little-endian: 08 00 00 00 reads as 8.
  if (const auto* bytes = std::get_if<PVRegistry::Binary>(value); bytes && bytes->size() == sizeof(DWORD))
    return DWORD((*bytes)[0]) | DWORD((*bytes)[1]) << 8 | DWORD((*bytes)[2]) << 16 | DWORD((*bytes)[3]) << 24;
  return 0;
}

void PVProviderRegistry::EnsureCategory() {
  // Held over both the test and the registration, so two threads do not both find the category
  // absent.
  const std::lock_guard lock(mutex_);
  if (!pvClassRegistry() || pvCategoryDescription(CATID_QPSProviderComponents, kNeutralLocale)) return;
  pvRegisterCategory(CATID_QPSProviderComponents, kNeutralLocale, kCategoryDescription);
}

HRESULT PVProviderRegistry::Refresh() {
  const std::lock_guard lock(mutex_);
  // Cleared before the registry test, so a failed refresh leaves no old providers behind.
  providers_.clear();
  if (!pvClassRegistry()) return E_FAIL;
  for (const CLSID& clsid : pvClassesImplementing(CATID_QPSProviderComponents))
    providers_[clsid] = pvReadProviderOptions(clsid);
  return S_OK;
}

std::vector<PVProviderRegistry::Candidate> PVProviderRegistry::SelectCandidates(DWORD mask) {
  const std::lock_guard lock(mutex_);
  std::vector<Candidate> candidates;
  for (const auto& [clsid, options] : providers_)
    if ((mask & options) == mask) candidates.emplace_back(clsid, options);
  return candidates;
}

HRESULT PVProviderRegistry::OpenPackage(std::u16string_view path, DWORD mask, IUnknown** package,
                                        IQPSProviderInfo** info) {
  if (package) *package = nullptr;
  if (info) *info = nullptr;
  if (!package || !info) return E_POINTER;
  if (FAILED(Refresh())) return kPVEnumProvidersFailed;
  const std::vector<Candidate> candidates = SelectCandidates(mask);
  if (candidates.empty()) return kPVNoProviderWithOptions;

  // Providers are in-process servers only; one that serves from a program
  // of its own counts as not created.
  std::vector<PVComPtr<IQPSProvider>> providers;
  for (const auto& [clsid, options] : candidates) {
    PVComPtr<IQPSProvider> provider;
    if (SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IQPSProvider, provider.PutVoid())) &&
        provider)
      providers.push_back(std::move(provider));
  }
  if (providers.empty()) return kPVNoProviderCreated;

  const PVBstrPtr name(pvAllocBstr(path));
  // A bare pointer, kept valid by the references in the providers vector until the function
  // returns.
  IQPSProvider* best = nullptr;
  LONG bestScore = 0;
  for (const PVComPtr<IQPSProvider>& provider : providers) {
    LONG score = 0;
    // The strict comparison keeps the earlier provider on a tie: scores 40, 40 choose the first.
    if (SUCCEEDED(provider->CanOpen(name.get(), &score)) && score > bestScore) {
      best = provider.Get();
      bestScore = score;
    }
  }
  if (!best || bestScore <= kQPSNoClaim) return kPVNoProviderClaims;
  // The result is ignored because a description is optional; a provider without one can still open
  // the package.
  best->QueryInterface(IID_IQPSProviderInfo, reinterpret_cast<void**>(info));
  return best->Open(name.get(), package);
}

PVProviderRegistry& pvGetProviderRegistry() {
  static PVProviderRegistry registry;
  // Runs at every call, not just the first, so the category is also added when a class registry
  // becomes available later.
  registry.EnsureCategory();
  return registry;
}
