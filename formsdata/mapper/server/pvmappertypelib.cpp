#include "formsdata/mapper/server/pvmappertypelib.h"

#include "formsdata/mapper/pviqftmapper.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"

#include <string>

namespace {

constexpr PVTlMember kMapperMembers[] = {
    {1, INVOKE_FUNC, u"FormData", u"long bLoad, IDispatch* pdispForm, IDispatch* pdispDomNode", u"long",
     u"method FormData"},
    {2, INVOKE_FUNC, u"PutDocumentDataToForm", u"IDispatch* form, IDispatch* domNode", u"void",
     u"method PutDocumentDataToForm"},
    {3, INVOKE_FUNC, u"PutFormDataToDocument", u"IDispatch* form, IDispatch* domNode", u"void",
     u"method PutFormDataToDocument"},
};

constexpr PVTlInterface kInterfaces[] = {
    {u"IQFTMapper", IID_IQFTMapper, u"IDispatch", TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"IQFTMapper Interface", kMapperMembers},
};

constexpr PVTlImplType kMapperTypes[] = {{u"IQFTMapper", IMPLTYPEFLAG_FDEFAULT}};

constexpr PVTlCoclass kCoclasses[] = {
    {u"QFTMapper", CLSID_QFTMapper, TYPEFLAG_FCANCREATE, u"QFTMapper Class", kMapperTypes},
};

constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {u"QFMAPPERLib", LIBID_QFMapperLib, kMajorVersion, kMinorVersion, 0,
                                  u"QFMapper 1.0 Type Library", kInterfaces, kCoclasses, {}};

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

HRESULT pvRegisterMapperTypeLib(std::u16string_view modulePath) {
  ITypeLib* loaded = library();
  if (!loaded) return E_UNEXPECTED;
  const std::u16string path(modulePath);
  return RegisterTypeLib(loaded, path.c_str(), u"");
}

HRESULT pvUnregisterMapperTypeLib() {
  const HRESULT hr = UnRegisterTypeLib(LIBID_QFMapperLib, kMajorVersion, kMinorVersion, 0, SYS_WIN64);
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

ITypeInfo* pvMapperTypeInfo(REFGUID guid) {
  ITypeLib* loaded = library();
  ITypeInfo* info = nullptr;
  if (!loaded || FAILED(loaded->GetTypeInfoOfGuid(guid, &info))) return nullptr;
  // The library keeps its type informations as long as itself.
  info->Release();
  return info;
}
