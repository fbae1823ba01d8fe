#pragma once

#include "packages/interfaces/pvpackageinterfaces.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

// What opening a package through the providers answers beside a provider's
// own results.
inline constexpr HRESULT kPVEnumProvidersFailed = static_cast<HRESULT>(0x80400001);  // the category cannot be listed
inline constexpr HRESULT kPVNoProviderWithOptions = static_cast<HRESULT>(0x80400002);
inline constexpr HRESULT kPVNoProviderCreated = static_cast<HRESULT>(0x80400003);
inline constexpr HRESULT kPVNoProviderClaims = static_cast<HRESULT>(0x80400004);  // none scored above 16

// The option bit of providers that take the integration server's
// document-type identifiers.
inline constexpr DWORD kPVProviderTakesDocTypeIds = 8;

// The package providers of the process: the classes of the class registry
// that implement the category "QPS Provider Components", each with its
// option word, read afresh at every open so that a provider registered
// while the editor runs is used by the next open. A package is opened by
// the provider that scores its path best.
class PVProviderRegistry {
public:
  using Candidate = std::pair<CLSID, DWORD>;

  PVProviderRegistry() = default;
  PVProviderRegistry(const PVProviderRegistry&) = delete;
  PVProviderRegistry& operator=(const PVProviderRegistry&) = delete;

  // Registers the category with its description when the class registry lacks it.
  void EnsureCategory();
  // Lists the providers anew; E_FAIL without a class registry.
  HRESULT Refresh();
  // The providers whose option word has every bit of the mask (0: every
  // provider), in class-id order.
  std::vector<Candidate> SelectCandidates(DWORD mask);
  // Opens the path with the provider of the best score above 16 (the first
  // in class-id order on a tie) and gives its package and its description
  // (null when it has none); a provider that cannot be created, or whose
  // Score fails, does not count. Both out pointers are nulled first.
  HRESULT OpenPackage(std::u16string_view path, DWORD mask, IUnknown** package, IQPSProviderInfo** info);

private:
  struct ClassIdLess {
    bool operator()(const CLSID& a, const CLSID& b) const { return std::memcmp(&a, &b, sizeof(CLSID)) < 0; }
  };

  std::mutex mutex_;
  std::map<CLSID, DWORD, ClassIdLess> providers_;
};

// The registry of the process, its category ensured.
PVProviderRegistry& pvGetProviderRegistry();
// The class's option word: the default value of its key "ProviderOptions"
// when that is a 32-bit number (a number, or four bytes); 0 otherwise.
DWORD pvReadProviderOptions(REFCLSID clsid);
