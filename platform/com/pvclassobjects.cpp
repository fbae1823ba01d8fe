/*
 * Finds and creates objects by class id. A request goes first to the class objects registered in
 * this process, then to a shared library named in the class registry, then to a separate program
 * through the installed activator. The registration list, the loaded libraries, the registry and
 * the activator are process-wide state without locking here. The registry must be set before
 * registry look-ups can succeed, and the activator before a local server can be reached.
 */
#include "platform/com/pvclassobjects.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// One registered class object. The entry holds a counted reference from CoRegisterClassObject
// until CoRevokeClassObject drops it.
struct Registration {
  DWORD cookie;
  CLSID clsid;
  DWORD context;
  IUnknown* classObject;
};

std::vector<Registration>& registrations() {
  static std::vector<Registration> list;
  return list;
}

// Starts at 1 because CoRegisterClassObject writes 0 into the cookie when it fails.
DWORD gNextCookie = 1;
constexpr char16_t kImplementedCategories[] = u"Implemented Categories";
PVRegistry* gRegistry = nullptr;
PVLocalServerActivator* gActivator = nullptr;

// In-process servers loaded so far, by path; they stay loaded.
std::map<std::string, void*>& loadedServers() {
  static std::map<std::string, void*> servers;
  return servers;
}

// An empty value name stands for the key's default value. No registry and no value both give none.
std::optional<std::u16string> defaultValue(std::u16string_view key) {
  return gRegistry ? gRegistry->GetString(key, u"") : std::nullopt;
}

// The registry file may name code to run only while no one else can write it.
bool registryIsPrivate() {
  struct stat info {};
  if (!gRegistry || ::stat(gRegistry->GetPath().c_str(), &info) != 0) return false;
  // Read permission for others does not matter: mode 0644 passes, 0664 fails on the group write
  // bit.
  return info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Only a missing InprocServer32 value gives REGDB_E_CLASSNOTREG here, which lets CoGetClassObject
// go on to a local server; a library that is named but cannot be used gives a different code and
// ends the search.
HRESULT inprocClassObject(REFCLSID clsid, REFIID riid, void** object) {
  const std::optional<std::u16string> path = defaultValue(pvClassKey(clsid) + u"\\InprocServer32");
  if (!path) return REGDB_E_CLASSNOTREG;
  // A name without a leading slash would make dlopen search the library path.
  if (path->empty() || path->front() != u'/' || !registryIsPrivate()) return CO_E_SERVER_EXEC_FAILURE;
  const std::string file = pvToUtf8(*path);
  // Inserts a null handle for a path not seen before. The reference stays valid while the map
  // grows, so the dlopen result lands directly in the entry.
  void*& handle = loadedServers()[file];
  // RTLD_NOW makes unresolved symbols fail here and not in a later call; RTLD_LOCAL keeps the
  // library's exports from resolving symbols of libraries loaded later.
  if (!handle) handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // Drops the null entry, so the map holds loaded libraries only and a later request tries the
    // path again.
    loadedServers().erase(file);
    return CO_E_SERVER_EXEC_FAILURE;
  }
  const auto entry = reinterpret_cast<PVDllGetClassObject>(::dlsym(handle, "DllGetClassObject"));
  if (!entry) return CO_E_SERVER_EXEC_FAILURE;
  return entry(clsid, riid, object);
}

}  // namespace

void pvSetClassRegistry(PVRegistry* registry) { gRegistry = registry; }
void pvSetLocalServerActivator(PVLocalServerActivator* activator) { gActivator = activator; }
PVLocalServerActivator* pvLocalServerActivator() { return gActivator; }
PVRegistry* pvClassRegistry() { return gRegistry; }

std::u16string pvClassKey(REFCLSID clsid) { return std::u16string(kPVClassesKey) + u"\\CLSID\\" + pvFormatGuid(clsid); }
std::u16string pvProgIdKey(std::u16string_view progId) {
  return std::u16string(kPVClassesKey) + u"\\" + std::u16string(progId);
}

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie) {
  if (!cookie) return E_INVALIDARG;
  *cookie = 0;
  if (!classObject) return E_INVALIDARG;
  (void)flags;  // one process: single and multiple use serve alike
  // One class object per class, whatever its context: a second registration fails even if its
  // context bits differ.
  for (const Registration& r : registrations())
    if (r.clsid == clsid) return CO_E_OBJISREG;
  // This reference belongs to the list and is released on revocation.
  classObject->AddRef();
  registrations().push_back({gNextCookie, clsid, context, classObject});
  *cookie = gNextCookie++;
  return S_OK;
}

bool pvIsClassRegisteredHere(REFCLSID clsid) {
  for (const Registration& r : registrations())
    if (r.clsid == clsid) return true;
  return false;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  std::vector<Registration>& list = registrations();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->cookie != cookie) continue;
    IUnknown* classObject = it->classObject;
    // Leaves the list before Release, since the object's destruction may run code that registers
    // or revokes and so invalidates the iterator.
    list.erase(it);
    classObject->Release();
    return S_OK;
  }
  return CO_E_OBJNOTREG;
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  (void)serverInfo;
  // The contexts must share a bit: an object registered for CLSCTX_LOCAL_SERVER (4) answers
  // CLSCTX_ALL (0x17) but not CLSCTX_INPROC_SERVER (1). QueryInterface's failure is returned as it
  // is, without trying the registry.
  for (const Registration& r : registrations())
    if (r.clsid == clsid && (r.context & context)) return r.classObject->QueryInterface(riid, object);
  if (context & CLSCTX_INPROC_SERVER) {
    const HRESULT hr = inprocClassObject(clsid, riid, object);
    // Success and real failures both end here; only an unregistered class falls through to the
    // local server.
    if (hr != REGDB_E_CLASSNOTREG) return hr;
  }
  if (context & CLSCTX_LOCAL_SERVER) {
    if (const std::optional<std::u16string> program = defaultValue(pvClassKey(clsid) + u"\\LocalServer32")) {
      // Only a program named by its full path in the user's own registry file is started.
      if (!gActivator || program->empty() || program->front() != u'/' || !registryIsPrivate())
        return CO_E_SERVER_EXEC_FAILURE;
      return gActivator->GetClassObject(clsid, *program, riid, object);
    }
  }
  return REGDB_E_CLASSNOTREG;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  PVComPtr<IClassFactory> factory;
  // The factory pointer is held just for this call; the created object carries its own reference
  // to the caller.
  const HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, factory.PutVoid());
  if (FAILED(hr)) return hr;
  return factory->CreateInstance(outer, riid, object);
}

HRESULT pvRegisterClassCategories(REFCLSID clsid, std::span<const GUID> categories) {
  if (!gRegistry) return E_ACCESSDENIED;
  for (const GUID& category : categories)
    gRegistry->CreateKey(pvClassKey(clsid) + u"\\" + kImplementedCategories + u"\\" + pvFormatGuid(category));
  // Saves once after all keys are created, so an unwritable registry is reported although the keys
  // were already added in memory.
  return gRegistry->Save() ? S_OK : E_ACCESSDENIED;
}

std::vector<CLSID> pvClassesImplementing(REFGUID category) {
  std::vector<CLSID> classes;
  if (!gRegistry) return classes;
  const std::u16string classesKey = std::u16string(kPVClassesKey) + u"\\CLSID";
  for (const std::u16string& name : gRegistry->SubKeys(classesKey)) {
    const std::optional<GUID> clsid = pvParseGuid(name);
    // Key names that are not GUIDs are skipped. The path is rebuilt from the parsed id.
    if (clsid && gRegistry->HasKey(pvClassKey(*clsid) + u"\\" + kImplementedCategories + u"\\" + pvFormatGuid(category)))
      classes.push_back(*clsid);
  }
  return classes;
}

namespace {

std::u16string categoryKey(REFGUID category) {
  return std::u16string(kPVClassesKey) + u"\\Component Categories\\" + pvFormatGuid(category);
}

std::u16string localeName(LCID locale) {
  // Eight hexadecimal digits and a zero are the most a 32-bit locale needs; 1033 becomes "409".
  char name[16];
  std::snprintf(name, sizeof name, "%x", static_cast<unsigned>(locale));
  return pvFromUtf8(name);
}

}  // namespace

std::optional<std::u16string> pvCategoryDescription(REFGUID category, LCID locale) {
  return gRegistry ? gRegistry->GetString(categoryKey(category), localeName(locale)) : std::nullopt;
}

HRESULT pvRegisterCategory(REFGUID category, LCID locale, std::u16string_view description) {
  if (!gRegistry) return E_ACCESSDENIED;
  gRegistry->SetString(categoryKey(category), localeName(locale), description);
  return gRegistry->Save() ? S_OK : E_ACCESSDENIED;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
  if (!progId || !clsid) return E_INVALIDARG;
  *clsid = GUID_NULL;
  const std::optional<std::u16string> text = defaultValue(pvProgIdKey(pvU16View(progId)) + u"\\CLSID");
  // No registry, no such ProgID and a malformed CLSID value all end in CO_E_CLASSSTRING, with the
  // output left as GUID_NULL.
  const std::optional<GUID> guid = text ? pvParseGuid(*text) : std::nullopt;
  if (!guid) return CO_E_CLASSSTRING;
  *clsid = *guid;
  return S_OK;
}

HRESULT pvClassIdFromText(std::u16string_view text, CLSID& clsid) {
  clsid = GUID_NULL;
  if (text.empty()) return CO_E_CLASSSTRING;
  // An opening brace settles the choice: a malformed braced text fails and is not tried as a
  // ProgID.
  if (text.front() == u'{') {
    const std::optional<GUID> guid = pvParseGuid(text);
    if (!guid) return CO_E_CLASSSTRING;
    clsid = *guid;
    return S_OK;
  }
  // The copy supplies the terminating zero that a string view need not have.
  return CLSIDFromProgID(std::u16string(text).c_str(), &clsid);
}

HRESULT OleRun(IUnknown* object) { return object ? S_OK : E_INVALIDARG; }
