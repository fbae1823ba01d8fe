// The entry points of the page set-up server: its class object, unloading,
// and the registration of its class and type library.
#include "output/pagesmith/pvpagesmithclasses.h"
#include "output/pagesmith/pvpagesmithtypelib.h"
#include "output/pagesmith/pvsetup.h"
#include "output/pagesetup/wx/pvwxpagesetupdialog.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <new>

namespace {

// Shared with the class object's base and read by DllCanUnloadNow.
std::atomic<long> gServerLocks{0};

class SetupClassObject final : public PVServerClassObject {
public:
  SetupClassObject() : PVServerClassObject(gServerLocks) {}

private:
  // The toolkit's dialog is lent to the objects when the first is made.
  HRESULT Create(REFIID riid, void** object) override {
    pvInstallWxPageSetupWindows();
    // The nothrow form turns a failed allocation into an HRESULT instead of an exception that
    // would cross the COM boundary.
    auto* made = new (std::nothrow) Setup;
    if (!made) return E_OUTOFMEMORY;
    // Holding a reference across QueryInterface lets the Release below destroy the object when the
    // interface is refused; on success the caller's reference keeps it alive.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
};

SetupClassObject gSetupClassObject;

// Registration and unregistration both use this one description, so they work on the same class
// and names.
const PVServerClass kSetupClass = {CLSID_Setup, u"Pagesmith.Setup.1", u"Pagesmith.Setup", u"Setup Class", {}, true};

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  return pvServeClassObject(clsid, riid, object, {{CLSID_Setup, &gSetupClassObject}});
}

// Both counts must be zero: a live object or a held lock alone keeps the module loaded.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvSetupObjectsLive() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  // The address of a function in this module identifies the module whose path is registered.
  const std::u16string path = pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
  if (path.empty()) return E_UNEXPECTED;
  const PVServerModule module{path, &LIBID_PAGESMITHLib, nullptr};
  const HRESULT hr = pvRegisterServerClass(kSetupClass, module);
  // The type library is registered only after the class succeeded; otherwise the class's error is
  // returned.
  return SUCCEEDED(hr) ? pvRegisterPagesmithTypeLib(path) : hr;
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() {
  const HRESULT hr = pvUnregisterServerClass(kSetupClass);
  return SUCCEEDED(hr) ? pvUnregisterPagesmithTypeLib() : hr;
}
