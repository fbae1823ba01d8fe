#include "output/server/pvoutputtypelib.h"

#include "output/server/pvoutputclasses.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"

#include <string>

namespace {

constexpr PVTlMember kStylesMembers[] = {
    {1, INVOKE_FUNC, u"CreateHTMLSheet", u"BSTR* xslFileName", u"VARIANT_BOOL",
     u"Create a XSL sheet for HTML output from styles of QN's active document."},
    {2, INVOKE_FUNC, u"CreateFOSheet", u"BSTR* xslFileName", u"VARIANT_BOOL",
     u"Create a XSL sheet for FO output from styles of QN's active document."},
    {3, INVOKE_FUNC, u"GetLastError", u"", u"BSTR", u"method GetLastError"},
};

constexpr PVTlMember kShellMembers[] = {
    {1, INVOKE_FUNC, u"Run", u"BSTR cmdLine, VARIANT_BOOL bShowCmdWindow, long secondsBeforeTimeout", u"VARIANT_BOOL",
     u"Run a FOP cmd line."},
    {2, INVOKE_FUNC, u"isAcrobatReaderInstalled", u"", u"VARIANT_BOOL", u"Check if Adobe Acrobat Reader is installed."},
    {3, INVOKE_FUNC, u"isJREInstalled", u"", u"VARIANT_BOOL", u"Check if Java Runtime Environment is installed."},
};

constexpr PVTlInterface kInterfaces[] = {
    {u"IActiveDocumentStyles", IID_IActiveDocumentStyles, u"IDispatch", TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"An interface to the active document's styles", kStylesMembers},
    {u"IFOPShell", IID_IFOPShell, u"IDispatch", TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"IFOPShell: A special shell for running FOP.", kShellMembers},
};

constexpr PVTlImplType kStylesTypes[] = {{u"IActiveDocumentStyles", IMPLTYPEFLAG_FDEFAULT}};
constexpr PVTlImplType kShellTypes[] = {{u"IFOPShell", IMPLTYPEFLAG_FDEFAULT}};

constexpr PVTlCoclass kCoclasses[] = {
    {u"ActiveDocumentStyles", CLSID_ActiveDocumentStyles, TYPEFLAG_FCANCREATE, u"ActiveDocumentStyles class",
     kStylesTypes},
    {u"FOPShell", CLSID_FOPShell, TYPEFLAG_FCANCREATE, u"Shell Class", kShellTypes},
};

constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {u"PVOutputEnablerLib", LIBID_PVOutputEnablerLib, kMajorVersion, kMinorVersion, 0,
                                  u"Parvello Output Enabler 1.0 Type Library", kInterfaces, kCoclasses, {}};

// Loadable by its registration from the moment the server is loaded.
[[maybe_unused]] const bool kPublished = (pvAddTypeLibResource(kLibrary), true);

ITypeLib* library() {
  static ITypeLib* loaded = [] {
    ITypeLib* made = nullptr;
    return SUCCEEDED(pvLoadTypeLibData(kLibrary, &made)) ? made : nullptr;
  }();
  return loaded;
}

}  // namespace

HRESULT pvRegisterOutputTypeLib(std::u16string_view modulePath) {
  ITypeLib* loaded = library();
  if (!loaded) return E_UNEXPECTED;
  const std::u16string path(modulePath);
  return RegisterTypeLib(loaded, path.c_str(), u"");
}

HRESULT pvUnregisterOutputTypeLib() {
  const HRESULT hr = UnRegisterTypeLib(LIBID_PVOutputEnablerLib, kMajorVersion, kMinorVersion, 0, SYS_WIN64);
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

ITypeInfo* pvOutputTypeInfo(REFGUID guid) {
  ITypeLib* loaded = library();
  ITypeInfo* info = nullptr;
  if (!loaded || FAILED(loaded->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  return info;
}
