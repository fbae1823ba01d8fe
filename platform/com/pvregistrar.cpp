/*
 * Writes and removes the registry entries of in-process server classes and application ids, and
 * runs a server library's own registration entry point. Classes are reached from a ProgID through
 * its CLSID subkey to the class key, which names the module's path. pvModulePathOf supplies a path
 * in the absolute form that pvRegisterServerClass demands, and pvRunServerRegistration loads a
 * library and calls the entry it exports.
 */
#include "platform/com/pvregistrar.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <memory>

namespace {

std::u16string appIdKey() { return std::u16string(kPVClassesKey) + u"\\AppID"; }

// A path without a slash is returned whole; "/opt/a/server.so" gives "server.so".
std::u16string fileNameOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

void writeProgId(PVRegistry& registry, std::u16string_view progId, const PVServerClass& serverClass,
                 std::u16string_view currentVersion) {
  const std::u16string key = pvProgIdKey(progId);
  registry.SetString(key, u"", serverClass.description);
  registry.SetString(key + u"\\CLSID", u"", pvFormatGuid(serverClass.clsid));
  // An empty currentVersion leaves CurVer out, as for the versioned ProgID, which has no newer
  // name to point to.
  if (!currentVersion.empty()) registry.SetString(key + u"\\CurVer", u"", currentVersion);
}

}  // namespace

HRESULT pvRegisterServerClass(const PVServerClass& serverClass, const PVServerModule& module) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_UNEXPECTED;
  // Tested before the first write, so a refused path leaves the registry as it was.
  if (module.path.empty() || module.path.front() != u'/') return E_INVALIDARG;
  writeProgId(*registry, serverClass.progId, serverClass, {});
  writeProgId(*registry, serverClass.independentProgId, serverClass,
              module.currentVersion ? serverClass.progId : std::u16string_view());

  const std::u16string key = pvClassKey(serverClass.clsid);
  // Starting from an empty key keeps optional entries of an earlier registration, such as TypeLib
  // or AppID, from outliving a module that no longer has them.
  registry->DeleteKey(key);
  registry->SetString(key, u"", serverClass.description);
  registry->SetString(key + u"\\ProgID", u"", serverClass.progId);
  registry->SetString(key + u"\\VersionIndependentProgID", u"", serverClass.independentProgId);
  registry->SetString(key + u"\\InprocServer32", u"", module.path);
  registry->SetString(key + u"\\InprocServer32", u"ThreadingModel", module.threadingModel);
  if (module.typeLib) registry->SetString(key + u"\\TypeLib", u"", pvFormatGuid(*module.typeLib));
  // AppID is a named value on the class key itself, while TypeLib above is a subkey with a default
  // value.
  if (module.appId) registry->SetString(key, u"AppID", pvFormatGuid(*module.appId));
  if (serverClass.programmable) registry->CreateKey(key + u"\\Programmable");
  return pvRegisterClassCategories(serverClass.clsid, serverClass.categories);
}

HRESULT pvUnregisterServerClass(const PVServerClass& serverClass) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_UNEXPECTED;
  registry->DeleteKey(pvClassKey(serverClass.clsid));
  registry->DeleteKey(pvProgIdKey(serverClass.progId));
  registry->DeleteKey(pvProgIdKey(serverClass.independentProgId));
  return S_OK;
}

HRESULT pvRegisterAppId(REFGUID appId, std::u16string_view name, std::u16string_view modulePath) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_UNEXPECTED;
  const std::u16string id = pvFormatGuid(appId);
  registry->SetString(appIdKey() + u"\\" + id, u"", name);
  // A second entry leads from the module's file name to the id. The directory is not part of it,
  // so modules with equal file names share one entry, and pvUnregisterAppId needs the same file
  // name to find it.
  registry->SetString(appIdKey() + u"\\" + fileNameOf(modulePath), u"AppID", id);
  return S_OK;
}

HRESULT pvUnregisterAppId(REFGUID appId, std::u16string_view modulePath) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_UNEXPECTED;
  registry->DeleteKey(appIdKey() + u"\\" + pvFormatGuid(appId));
  registry->DeleteKey(appIdKey() + u"\\" + fileNameOf(modulePath));
  return S_OK;
}

// Takes an address of code or data inside a loaded module. An unknown address or an unresolvable
// path gives an empty string, which pvRegisterServerClass refuses with E_INVALIDARG.
std::u16string pvModulePathOf(const void* address) {
  Dl_info info{};
  if (::dladdr(address, &info) == 0 || !info.dli_fname) return {};
  // realpath allocates the buffer when given null, so it has to go back through free.
  const std::unique_ptr<char, decltype(&::free)> resolved(::realpath(info.dli_fname, nullptr), &::free);
  return resolved ? pvFromUtf8(resolved.get()) : std::u16string();
}

// False means the entry point never ran: error says why and hr is untouched. True means just that
// it ran; hr may still hold its failure.
bool pvRunServerRegistration(const char* library, bool registering, HRESULT& hr, std::string& error) {
  // The resolved path is absolute, so dlopen loads exactly that file instead of searching the
  // library directories.
  const std::unique_ptr<char, decltype(&::free)> path(::realpath(library, nullptr), &::free);
  if (!path) {
    error = std::string("cannot find ") + library;
    return false;
  }
  // RTLD_NOW makes unresolved functions fail here, with a message, rather than in the middle of
  // the registration.
  void* module = ::dlopen(path.get(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    error = std::string("cannot load ") + path.get() + ": " + ::dlerror();
    return false;
  }
  const char* entryName = registering ? "DllRegisterServer" : "DllUnregisterServer";
  const auto entry = reinterpret_cast<HRESULT (*)()>(::dlsym(module, entryName));
  if (!entry) {
    error = std::string(path.get()) + " has no " + entryName;
    return false;
  }
  hr = entry();
  return true;
}
