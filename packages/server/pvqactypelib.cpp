/*
 * Describes the server's type library as constant data, publishes it while the module's statics
 * are initialized, and registers or unregisters it. Registering loads the library from that data
 * and records it under the module's path.
 */
#include "packages/server/pvqactypelib.h"

#include "packages/server/pvqacclasses.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvtypelibdata.h"

#include <string>

namespace {

constexpr PVTlCoclass kCoclasses[] = {
    {u"QACFileReadQAC", CLSID_QACFileQAC, TYPEFLAG_FCANCREATE, u"QACFileQAC Class", {}},
    {u"QACFileReadAsset", CLSID_QACFileAsset, TYPEFLAG_FCANCREATE, u"QACFileAsset Class", {}},
    {u"QACFileReadProperty", CLSID_QACFileProperty, TYPEFLAG_FCANCREATE, u"QACFileProperty Class", {}},
    {u"QACFileReadProvider", CLSID_QACFileProvider, TYPEFLAG_FCANCREATE, u"QACFileProvider Class", {}},
};

// Unregistering names the library by these numbers too, so they must match the ones it was
// registered with.
constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;

constexpr PVTlLibrary kLibrary = {
    u"QACFileReadLib", LIBID_QACFileReadLib, kMajorVersion, kMinorVersion, 0, u"QACFileRead 1.0 Type Library",
    {}, kCoclasses, {}};

// Loadable by its registration from the moment the server is loaded.
[[maybe_unused]] const bool kPublished = (pvAddTypeLibResource(kLibrary), true);

}  // namespace

HRESULT pvRegisterQacTypeLib(std::u16string_view modulePath) {
  PVComPtr<ITypeLib> library;
  const HRESULT hr = pvLoadTypeLibData(kLibrary, library.Put());
  if (FAILED(hr)) return hr;
  // RegisterTypeLib needs terminated text, which a view does not promise.
  const std::u16string path(modulePath);
  return RegisterTypeLib(library.Get(), path.c_str(), u"");
}

HRESULT pvUnregisterQacTypeLib() {
  const HRESULT hr = UnRegisterTypeLib(LIBID_QACFileReadLib, kMajorVersion, kMinorVersion, 0, SYS_WIN64);
  // A library that is already unregistered counts as success, so DllUnregisterServer goes on to
  // remove the application id.
  return hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}
