#pragma once

#include "platform/com/pvunknown.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PVRegistry;

// Creation of objects by class id.
//
// Class objects registered by this process answer first (a local-server
// registration with multiple use also serves requests from inside the
// process); then the class registry: the "Classes" key of the user's
// registry file, with a key per ProgID (its "CLSID" subkey names the class)
// and a key per class under "Classes\CLSID\{...}" naming its server
// ("InprocServer32": a shared library, "LocalServer32": a program).
// In-process servers are loaded only from absolute paths, and only while the
// registry file is the user's own and private to the user.

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* classObject, DWORD context, DWORD flags, DWORD* cookie);
HRESULT CoRevokeClassObject(DWORD cookie);
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID riid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
// The class of a braced CLSID text, else of a ProgID of the class registry.
HRESULT pvClassIdFromText(std::u16string_view text, CLSID& clsid);
// Whether this process registered a class object of the class (its own
// classes, as against servers the class registry names).
bool pvIsClassRegisteredHere(REFCLSID clsid);
// Puts an object into its running state: objects made here run once made, so
// there is nothing to do.
HRESULT OleRun(IUnknown* object);
// In-process servers stay loaded once loaded: there is nothing to free.
inline void CoFreeUnusedLibraries() {}

// Reaches the class objects and active objects of servers that run as
// programs of their own. Programs that are automation clients install one;
// without it a local server of another process cannot be reached.
class PVLocalServerActivator {
public:
  // `program`: the absolute path that the class's LocalServer32 names, in
  // a registry file private to the user.
  virtual HRESULT GetClassObject(REFCLSID clsid, const std::u16string& program, REFIID riid, void** object) = 0;
  // MK_E_UNAVAILABLE when no running server has one.
  virtual HRESULT GetActiveObject(REFCLSID clsid, IUnknown** object) = 0;

protected:
  ~PVLocalServerActivator() = default;
};
void pvSetLocalServerActivator(PVLocalServerActivator* activator);
PVLocalServerActivator* pvLocalServerActivator();

// The registry that holds the class registry (null: none, every look-up fails).
void pvSetClassRegistry(PVRegistry* registry);
PVRegistry* pvClassRegistry();

// Component categories: a class lists the categories it implements as keys
// "Implemented Categories\{CATID}" below its class key.
HRESULT pvRegisterClassCategories(REFCLSID clsid, std::span<const GUID> categories);
// The registered classes that implement the category, in the registry's order.
std::vector<CLSID> pvClassesImplementing(REFGUID category);
// A category of the class registry: its key "Classes\Component Categories\{CATID}"
// holds its description under the locale's number in hexadecimal ("0" for
// the neutral locale). None when the category or that description is missing.
std::optional<std::u16string> pvCategoryDescription(REFGUID category, LCID locale);
HRESULT pvRegisterCategory(REFGUID category, LCID locale, std::u16string_view description);

// Key paths of the class registry.
inline constexpr char16_t kPVClassesKey[] = u"Classes";
std::u16string pvClassKey(REFCLSID clsid);          // Classes\CLSID\{...}
std::u16string pvProgIdKey(std::u16string_view progId);  // Classes\<ProgID>
