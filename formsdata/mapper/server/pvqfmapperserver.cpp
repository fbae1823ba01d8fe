// The entry points of the forms mapper server: its class object, unloading,
// and the registration of its class and type library.
#include "formsdata/mapper/server/pvmappertypelib.h"
#include "formsdata/mapper/server/pvqftmapper.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <new>

namespace {

std::atomic<long> gServerLocks{0};

class MapperClassObject final : public PVServerClassObject {
public:
  MapperClassObject() : PVServerClassObject(gServerLocks) {}

private:
  // The extra reference keeps the new object alive through QueryInterface. After Release only the
  // caller's reference is left, or none when the interface was refused, and then the object is
  // destroyed.
  HRESULT Create(REFIID riid, void** object) override {
    auto* made = new (std::nothrow) QFTMapper;
    if (!made) return E_OUTOFMEMORY;
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
};

MapperClassObject gMapperClassObject;

const PVServerClass kClasses[] = {
    {CLSID_QFTMapper, u"QFMapper.QFTMapper.1", u"QFMapper.QFTMapper", u"QFTMapper Class", {}, true},
};

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  return pvServeClassObject(clsid, riid, object, {{CLSID_QFTMapper, &gMapperClassObject}});
}

// Both counts have to be zero: a living mapper or a held server lock keeps the module's code
// loaded.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvQFTMappersLive() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  // The address of this very function tells which module file to register.
  const std::u16string path = pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
  if (path.empty()) return E_UNEXPECTED;
  const PVServerModule module{path, &LIBID_QFMapperLib, nullptr};
  HRESULT hr = S_OK;
  // The first failure stops the remaining steps and is what the caller gets; the type library is
  // registered only after the classes.
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvRegisterServerClass(serverClass, module);
  return SUCCEEDED(hr) ? pvRegisterMapperTypeLib(path) : hr;
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() {
  HRESULT hr = S_OK;
  // The type library goes only once the classes have been unregistered.
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvUnregisterServerClass(serverClass);
  return SUCCEEDED(hr) ? pvUnregisterMapperTypeLib() : hr;
}
