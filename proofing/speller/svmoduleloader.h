#pragma once

#include "proofing/lexicon/svresult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sv {

using SVModuleEntry = void (*)(void* block);

// The language code of a dialect code (both two letters in one 16-bit word).
std::uint16_t svLanguageOfDialect(std::uint16_t dialect);
// "libSV10LD" + the two letters + ".so".
std::string svModuleName(std::uint16_t language);
inline constexpr char kTemplateModuleName[] = "libSV10LDXX.so";

// The registry key and value that name the modules' folder.
inline constexpr char16_t kModulesKey[] = u"Software/Velmora/Quenta/Scrivora/10";
inline constexpr char16_t kModulesLocation[] = u"Location";
// The folder the registry names, while the registry file is the user's own
// and private to the user; none otherwise.
std::optional<std::string> svRegistryModuleFolder();

// The files tried in order: the module in the folder (a separator added),
// in the registry's folder (taken unchanged), then the template in the folder.
std::vector<std::string> svModuleCandidates(const std::string& folder, const std::optional<std::string>& registryFolder,
                                            std::uint16_t dialect);
// Only an absolute path in a folder that no one else can write is loaded.
bool svMayLoadModuleFrom(const std::string& path);

struct SVLoadedModule {
  void* handle = nullptr;
  SVModuleEntry entry = nullptr;
};

// How modules are opened: dlopen, or a stand-in that tests record with.
struct SVModuleOpener {
  std::function<void*(const std::string&)> open;
  std::function<void*(void*, const char*)> symbol;
  std::function<void(void*)> close;
};
SVModuleOpener svSystemModuleOpener();

// Loads the module for the dialect: 24 without a dialect, 25 when no
// candidate loads or the module lacks its entry.
Result svLoadModule(const std::string& folder, const std::optional<std::string>& registryFolder,
                    std::uint16_t dialect, const SVModuleOpener& opener, SVLoadedModule& loaded);

}  // namespace sv
