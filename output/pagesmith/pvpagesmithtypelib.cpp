/*
 * Describes the type library in constant tables, builds it from them once per process, and
 * registers it, unregisters it or looks up type information in it. The tables nest: the members
 * belong to the interface, and the interface and the coclass to the library. Registration and
 * lookup share the library that library() builds on first use, while unregistration needs only its
 * id, version and language.
 */
#include "output/pagesmith/pvpagesmithtypelib.h"

#include "output/pagesmith/pvpagesmithclasses.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"

#include <string>

namespace pagesmithlib {
namespace {

// The ids 1 to 3 are those that Setup's own member table in pvsetup.cpp uses, so a change here
// needs the same change there.
constexpr PVTlMember kSetupMembers[] = {
    {1, INVOKE_FUNC, u"ImportXslFoFile", u"BSTR bstrXslFoFileName", u"long", u"method ImportXslFoFile"},
    {2, INVOKE_FUNC, u"PagesmithDlg", u"", u"long", u"method PagesmithDlg"},
    {3, INVOKE_FUNC, u"ExportXslFoFile", u"BSTR bstrXslFoFileName", u"long", u"method ExportXslFoFile"},
};

constexpr PVTlInterface kInterfaces[] = {
    {u"ISetup", IID_ISetup, u"IDispatch", TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"ISetup Interface", kSetupMembers},
};

constexpr PVTlImplType kSetupTypes[] = {{u"ISetup", IMPLTYPEFLAG_FDEFAULT}};

constexpr PVTlCoclass kCoclasses[] = {
    {u"Setup", CLSID_Setup, TYPEFLAG_FCANCREATE, u"Setup Class", kSetupTypes},
};

constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;
constexpr LCID kEnglish = 0x409;

constexpr PVTlLibrary kLibrary = {u"PAGESMITHLib", LIBID_PAGESMITHLib, kMajorVersion, kMinorVersion, kEnglish,
                                  u"Pagesmith 1.0 Type Library", kInterfaces, kCoclasses, {}};

// Loadable by its registration from the moment the server is loaded.
[[maybe_unused]] const bool kPublished = (pvAddTypeLibResource(kLibrary), true);

ITypeLib* library() {
  // Built once, on the first call. A failure is kept as well: the pointer then stays null for the
  // life of the process.
  static ITypeLib* loaded = [] {
    ITypeLib* made = nullptr;
    return SUCCEEDED(pvLoadTypeLibData(kLibrary, &made)) ? made : nullptr;
  }();
  return loaded;
}

}  // namespace
}  // namespace pagesmithlib


HRESULT pvRegisterPagesmithTypeLib(std::u16string_view modulePath) {
  ITypeLib* loaded = pagesmithlib::library();
  if (!loaded) return E_UNEXPECTED;
  // The copy gives the path the terminating null that a string view does not promise.
  const std::u16string path(modulePath);
  return RegisterTypeLib(loaded, path.c_str(), u"");
}

HRESULT pvUnregisterPagesmithTypeLib() {
  const HRESULT hr = UnRegisterTypeLib(LIBID_PAGESMITHLib, pagesmithlib::kMajorVersion, pagesmithlib::kMinorVersion, pagesmithlib::kEnglish, SYS_WIN64);
  // A library that is not registered counts as success, so unregistering twice does no harm.
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

// The pointer is borrowed: the caller must not release it unless it adds a reference first.
ITypeInfo* pvPagesmithTypeInfo(REFGUID guid) {
  ITypeLib* loaded = pagesmithlib::library();
  ITypeInfo* info = nullptr;
  if (!loaded || FAILED(loaded->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  return info;
}
