/*
 * Writes and removes the registry entries through which COM finds the editor's two creatable
 * classes and its type library. serverClasses pairs each class id with its ProgID, and both
 * registering and unregistering walk that list, so the keys written and the keys deleted stay
 * matched. Recording changes the registry in memory, and pvRegisterAutomationServer adds the save.
 * Unregistering saves the removed class keys first and turns to the type library afterwards.
 */
#include "automation/pvautomationregistration.h"

#include "automation/pvautomationids.h"
#include "automation/pvtypelibrary.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvtypelib.h"
#include "platform/registry/pvregistry.h"

#include <array>

namespace {

// The class id is a reference to a constant that must outlive the entry; the ProgID is owned,
// since it is built anew on each call.
struct ServerClass {
  const CLSID& clsid;
  std::u16string progId;
};

// In the order they are registered.
std::array<ServerClass, 2> serverClasses(std::u16string_view product) {
  return {ServerClass{CLSID_Application, pvApplicationProgId(product)},
          ServerClass{CLSID_Global, pvGlobalProgId(product)}};
}

// One class by the registry script: the ProgID's key naming the class, and
// the class's key, written afresh, naming the ProgID and the program.
void writeClass(PVRegistry& registry, const ServerClass& c, std::u16string_view modulePath) {
  const std::u16string classId = pvFormatGuid(c.clsid);
  const std::u16string progKey = pvProgIdKey(c.progId);
  registry.SetString(progKey, u"", c.progId);
  registry.SetString(progKey + u"\\CLSID", u"", classId);
  const std::u16string classKey = pvClassKey(c.clsid);
  // Must come before the writes below, which it would otherwise wipe out.
  registry.DeleteKey(classKey);
  registry.SetString(classKey, u"", c.progId);
  registry.SetString(classKey + u"\\ProgID", u"", c.progId);
  registry.SetString(classKey + u"\\VersionIndependentProgID", u"", c.progId);
  registry.SetString(classKey + u"\\LocalServer32", u"", modulePath);
}

// Cuts at the last slash: "/opt/app/editor" gives "/opt/app", while "editor" and "/editor" both
// give an empty folder.
std::u16string folderOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? std::u16string_view() : path.substr(0, slash));
}

}  // namespace

std::u16string pvApplicationProgId(std::u16string_view product) { return std::u16string(product) + u".Application"; }
std::u16string pvGlobalProgId(std::u16string_view product) { return std::u16string(product) + u".Global"; }

HRESULT pvRegisterAutomationServer(std::u16string_view modulePath, std::u16string_view product) {
  const HRESULT recorded = pvRecordAutomationServer(modulePath, product);
  // A null registry has already come back as E_ACCESSDENIED here, so Save is called without
  // another check.
  if (FAILED(recorded)) return recorded;
  return pvClassRegistry()->Save() ? S_OK : E_ACCESSDENIED;
}

HRESULT pvRecordAutomationServer(std::u16string_view modulePath, std::u16string_view product) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_ACCESSDENIED;
  for (const ServerClass& c : serverClasses(product)) writeClass(*registry, c, modulePath);
  ITypeLib* library = nullptr;
  const HRESULT hr = pvLoadTypeLibData(pvQuentaTypeLibrary(), &library);
  if (FAILED(hr)) return hr;
  // A string view need not end in a null character, so the path is copied before c_str() is passed
  // on.
  const std::u16string path(modulePath);
  const std::u16string folder = folderOf(modulePath);
  const HRESULT recorded = pvRecordTypeLib(library, path.c_str(), folder.c_str());
  // The result is kept first, so the library is released whether or not recording worked.
  library->Release();
  return recorded;
}

HRESULT pvUnregisterAutomationServer(std::u16string_view product) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_ACCESSDENIED;
  for (const ServerClass& c : serverClasses(product)) {
    registry->DeleteKey(pvProgIdKey(c.progId));
    registry->DeleteKey(pvClassKey(c.clsid));
  }
  if (!registry->Save()) return E_ACCESSDENIED;
  pvProvideQuentaTypeLib();
  const HRESULT hr = UnRegisterTypeLib(LIBID_Quenta, kQuentaLibMajor, kQuentaLibMinor, kQuentaLibLocale, SYS_WIN64);
  // A library that was not registered counts as removed, so unregistering twice still succeeds.
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}
