// The entry points of the output sheet server: its class object, unloading,
// and the registration of its classes and type library.
#include "output/server/pvactivedocumentstyles.h"
#include "output/server/pvfopshell.h"
#include "output/server/pvoutputclasses.h"
#include "output/server/pvoutputtypelib.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <new>

namespace {

std::atomic<long> gServerLocks{0};

template <class Made>
class ClassObject final : public PVServerClassObject {
public:
  ClassObject() : PVServerClassObject(gServerLocks) {}

private:
  HRESULT Create(REFIID riid, void** object) override {
    auto* made = new (std::nothrow) Made;
    if (!made) return E_OUTOFMEMORY;
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
};

ClassObject<ActiveDocumentStyles> gStylesClassObject;
ClassObject<FOPShell> gShellClassObject;

const PVServerClass kClasses[] = {
    {CLSID_ActiveDocumentStyles, u"PVOutputEnabler.ActiveDocumentStyles.1", u"PVOutputEnabler.ActiveDocumentStyles",
     u"ActiveDocumentStyles Class", {}, true},
    {CLSID_FOPShell, u"PVOutputEnabler.FOPShell.1", u"PVOutputEnabler.FOPShell", u"FOPShell Class", {}, true},
};

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  return pvServeClassObject(clsid, riid, object, {{CLSID_ActiveDocumentStyles, &gStylesClassObject}, {CLSID_FOPShell, &gShellClassObject}});
}

PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvActiveDocumentStylesLive() == 0 && pvFOPShellsLive() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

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
