// The entry points of the output sheet server: its class object, unloading,
// and the registration of its classes and type library.
#include "output/server/pvactivedocumentstyles.h"
#include "output/server/pvoutputclasses.h"
#include "output/server/pvoutputtypelib.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <new>

namespace {

std::atomic<long> gServerLocks{0};

class StylesClassObject final : public IClassFactory {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // The class object lives as long as the module.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT LockServer(BOOL lock) override {
    lock ? ++gServerLocks : --gServerLocks;
    return S_OK;
  }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* made = new (std::nothrow) ActiveDocumentStyles;
    if (!made) return E_OUTOFMEMORY;
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
};

StylesClassObject gStylesClassObject;

const PVServerClass kClasses[] = {
    {CLSID_ActiveDocumentStyles, u"PVOutputEnabler.ActiveDocumentStyles.1", u"PVOutputEnabler.ActiveDocumentStyles",
     u"ActiveDocumentStyles Class", {}, true},
};

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (clsid == CLSID_ActiveDocumentStyles) return gStylesClassObject.QueryInterface(riid, object);
  return CLASS_E_CLASSNOTAVAILABLE;
}

PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvActiveDocumentStylesLive() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  const std::u16string path = pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
  if (path.empty()) return E_UNEXPECTED;
  const PVServerModule module{path, &LIBID_PVOutputEnablerLib, nullptr};
  HRESULT hr = S_OK;
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvRegisterServerClass(serverClass, module);
  return SUCCEEDED(hr) ? pvRegisterOutputTypeLib(path) : hr;
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() {
  HRESULT hr = S_OK;
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvUnregisterServerClass(serverClass);
  return SUCCEEDED(hr) ? pvUnregisterOutputTypeLib() : hr;
}
