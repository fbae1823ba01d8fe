/*
 * Records type libraries in the class registry and finds them again by LIBID and version. Two
 * stores have to agree: the registry keys, written from what a live ITypeLib says of itself, and
 * an in-process map of compiled-in tables. LoadRegTypeLib asks the registry first and then builds
 * the library from the map, so the recorded path only has to be there as a value and is not opened
 * here. Unregistering loads the library again to learn which interface keys belong to it.
 */
#include "platform/com/pvtypelib.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/registry/pvregistry.h"
#include "platform/text/pvutf.h"

#include <map>

namespace {

// The marshaller that serves every automation-compatible interface.
constexpr GUID kAutomationProxyStub = pvGuid("00020424-0000-0000-C000-000000000046");

// The standard OLE library as this system describes it: IDispatch alone.
const PVTlInterface kStdOleInterfaces[] = {{u"IDispatch", IID_IDispatch, nullptr, 0, u"", {}}};
const PVTlLibrary kStdOleLibrary{u"stdole", LIBID_StdOle, 1, 0, 0, u"OLE Automation", kStdOleInterfaces, {}, {}};

// Built on the first call, so a table added from another file's static initialiser finds the map
// ready.
std::map<std::u16string, const PVTlLibrary*>& resources() {
  static std::map<std::u16string, const PVTlLibrary*> byLibid;
  return byLibid;
}

// Both parts are decimal without padding: 2 and 10 give "2.10".
std::u16string versionText(WORD major, WORD minor) {
  return pvFromUtf8(std::to_string(major) + "." + std::to_string(minor));
}

std::u16string libraryKey(REFGUID libid) { return std::u16string(kPVClassesKey) + u"\\TypeLib\\" + pvFormatGuid(libid); }

std::u16string interfaceKey(REFIID iid) { return std::u16string(kPVClassesKey) + u"\\Interface\\" + pvFormatGuid(iid); }

// The interfaces that the library records under Classes\Interface.
std::vector<std::pair<std::u16string, IID>> interfacesOf(ITypeLib& library) {
  std::vector<std::pair<std::u16string, IID>> found;
  for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
    TYPEKIND kind{};
    // Only dispatch interfaces get a key under Interface; other kinds are passed over, as is a
    // type whose kind cannot be read.
    if (FAILED(library.GetTypeInfoType(i, &kind)) || kind != TKIND_DISPATCH) continue;
    PVComPtr<ITypeInfo> info;
    TYPEATTR* attr = nullptr;
    BSTR name = nullptr;
    if (FAILED(library.GetTypeInfo(i, info.Put())) || FAILED(info->GetTypeAttr(&attr))) continue;
    if (SUCCEEDED(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr)))
      found.emplace_back(std::u16string(pvBstrView(name)), attr->guid);
    SysFreeString(name);
    info->ReleaseTypeAttr(attr);
  }
  return found;
}

}  // namespace

// Keeps the address, not a copy, so the table must outlive every later load. A second table with
// the same LIBID replaces the first, whatever its version.
void pvAddTypeLibResource(const PVTlLibrary& data) { resources()[pvFormatGuid(data.libid)] = &data; }

HRESULT RegisterTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir) {
  const HRESULT recorded = pvRecordTypeLib(library, fullPath, helpDir);
  if (FAILED(recorded)) return recorded;
  // pvRecordTypeLib fails when there is no registry, so the pointer needs no check here.
  return pvClassRegistry()->Save() ? S_OK : E_ACCESSDENIED;
}

HRESULT pvRecordTypeLib(ITypeLib* library, LPCOLESTR fullPath, LPCOLESTR helpDir) {
  PVRegistry* registry = pvClassRegistry();
  if (!library || !fullPath) return E_INVALIDARG;
  if (!registry) return E_ACCESSDENIED;
  TLIBATTR* attr = nullptr;
  if (FAILED(library->GetLibAttr(&attr))) return E_FAIL;
  const std::u16string key = libraryKey(attr->guid) + u"\\" + versionText(attr->wMajorVerNum, attr->wMinorVerNum);
  const std::u16string libid = pvFormatGuid(attr->guid);
  const std::u16string version = versionText(attr->wMajorVerNum, attr->wMinorVerNum);
  library->ReleaseTLibAttr(attr);
  BSTR name = nullptr;
  library->GetDocumentation(-1, &name, nullptr, nullptr, nullptr);
  registry->SetString(key, u"", pvBstrView(name));
  SysFreeString(name);
  registry->SetString(key + u"\\0\\linux64", u"", pvU16View(fullPath));
  registry->SetString(key + u"\\FLAGS", u"", u"0");
  registry->SetString(key + u"\\HELPDIR", u"", pvU16View(helpDir));
  for (const auto& [interfaceName, iid] : interfacesOf(*library)) {
    const std::u16string at = interfaceKey(iid);
    registry->SetString(at, u"", interfaceName);
    registry->SetString(at + u"\\ProxyStubClsid32", u"", pvFormatGuid(kAutomationProxyStub));
    // UnRegisterTypeLib compares this LIBID to decide whether the interface key is still this
    // library's to delete.
    registry->SetString(at + u"\\TypeLib", u"", libid);
    registry->SetString(at + u"\\TypeLib", u"Version", version);
  }
  return S_OK;
}

HRESULT UnRegisterTypeLib(REFGUID libid, WORD majorVersion, WORD minorVersion, LCID lcid, SYSKIND kind) {
  (void)lcid;
  (void)kind;
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return E_ACCESSDENIED;
  const std::u16string key = libraryKey(libid);
  const std::u16string versionKey = key + u"\\" + versionText(majorVersion, minorVersion);
  if (!registry->HasKey(versionKey)) return TYPE_E_LIBNOTREGISTERED;
  // The interfaces go too, where they are still this library's.
  ITypeLib* library = nullptr;
  // This has to come before versionKey is deleted, because LoadRegTypeLib refuses a library whose
  // file key is gone. If the load fails, the interface keys stay and the version is still removed.
  if (SUCCEEDED(LoadRegTypeLib(libid, majorVersion, minorVersion, 0, &library))) {
    for (const auto& entry : interfacesOf(*library)) {
      const std::u16string at = interfaceKey(entry.second);
      if (registry->GetString(at + u"\\TypeLib", u"").value_or(u"") == pvFormatGuid(libid)) registry->DeleteKey(at);
    }
    library->Release();
  }
  registry->DeleteKey(versionKey);
  if (registry->SubKeys(key).empty()) registry->DeleteKey(key);
  return registry->Save() ? S_OK : E_ACCESSDENIED;
}

HRESULT LoadRegTypeLib(REFGUID libid, WORD majorVersion, WORD minorVersion, LCID lcid, ITypeLib** library) {
  (void)lcid;
  if (!library) return E_INVALIDARG;
  *library = nullptr;
  // Answered from the table above before the registry is looked at, so it works even when there is
  // none.
  if (libid == LIBID_StdOle && majorVersion == 1 && minorVersion == 0) return pvLoadTypeLibData(kStdOleLibrary, library);
  PVRegistry* registry = pvClassRegistry();
  const std::u16string key = libraryKey(libid) + u"\\" + versionText(majorVersion, minorVersion) + u"\\0\\linux64";
  if (!registry || !registry->GetString(key, u"")) return TYPE_E_LIBNOTREGISTERED;
  // The version has done its work in the key above; the table is chosen by LIBID alone.
  const auto found = resources().find(pvFormatGuid(libid));
  if (found == resources().end()) return TYPE_E_CANTLOADLIBRARY;
  return pvLoadTypeLibData(*found->second, library);
}
