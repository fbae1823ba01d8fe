// The entry points of the forms data source server: its class objects,
// unloading, and the registration of both classes and the type library.
#include "formsdata/datasource/server/pvdatasourceclasses.h"
#include "formsdata/datasource/server/pvdatasourcetypelib.h"
#include "formsdata/datasource/server/pvqfdatasource.h"
#include "formsdata/datasource/server/pvqfdatawizard.h"
#include "formsdata/wx/pvwxdatawizard.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <new>

namespace {

// Shared by both class objects through their base. Together with the count of live objects it
// decides whether the module may be unloaded.
std::atomic<long> gServerLocks{0};

// The toolkit's sheet is lent to the wizard when the first object is made.
template <class Made>
class ClassObject final : public PVServerClassObject {
public:
  ClassObject() : PVServerClassObject(gServerLocks) {}

private:
  HRESULT Create(REFIID riid, void** object) override {
    // Runs once per instantiation of the template, so at most twice in the process; the second
    // time stores the same function again.
    static const bool lent = (pvSetDataWizardRunner(pvRunWxDataWizard), true);
    (void)lent;
    auto* made = new (std::nothrow) Made;
    if (!made) return E_OUTOFMEMORY;
    // The temporary reference keeps the object alive during QueryInterface. Release then leaves
    // the caller's reference as the only one, or destroys the object if the interface was refused.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(riid, object);
    made->Release();
    return hr;
  }
};

ClassObject<QFDataSource> gSourceClassObject;
ClassObject<QFDataWizard> gWizardClassObject;

const PVServerClass kClasses[] = {
    {CLSID_QFDataSource, u"QFDataSourceLib.QFDataSource.1", u"QFDataSourceLib.QFDataSource", u"QFDataSource Class",
     {}, true},
    {CLSID_QFDataWizard, u"QFDataSourceLib.QFDataWizard.1", u"QFDataSourceLib.QFDataWizard", u"QFDataWizard Class",
     {}, true},
};

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  return pvServeClassObject(clsid, riid, object,
                            {{CLSID_QFDataSource, &gSourceClassObject}, {CLSID_QFDataWizard, &gWizardClassObject}});
}

// Both counts must be zero: a client may hold objects without a lock, or a lock without objects.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvDataSourceObjectsLive() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  // The function's own address identifies this module, so the path is that of the server and not
  // of the process that loaded it.
  const std::u16string path = pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
  if (path.empty()) return E_UNEXPECTED;
  const PVServerModule module{path, &LIBID_QFDataSourceLib, nullptr};
  HRESULT hr = S_OK;
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvRegisterServerClass(serverClass, module);
  return SUCCEEDED(hr) ? pvRegisterDataSourceTypeLib(path) : hr;
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() {
  HRESULT hr = S_OK;
  // Stops at the first failure in the same way, so the type library is removed only after both
  // classes are gone.
  for (const PVServerClass& serverClass : kClasses)
    if (SUCCEEDED(hr)) hr = pvUnregisterServerClass(serverClass);
  return SUCCEEDED(hr) ? pvUnregisterDataSourceTypeLib() : hr;
}
