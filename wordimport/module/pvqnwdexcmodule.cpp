// The entry points of the qnWdExc server: its class objects, unloading and
// registration.
#include "platform/com/pvmodulelock.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"
#include "wordimport/server/pvimportclasses.h"
#include "wordimport/wx/pvwximport.h"

#include <atomic>
#include <deque>

namespace {

std::atomic<long> gServerLocks{0};

class ClassObject final : public PVServerClassObject {
public:
  explicit ClassObject(const PVImportClass& served) : PVServerClassObject(gServerLocks), served_(served) {}
  bool Serves(REFCLSID clsid) const { return served_.clsid == clsid; }

private:
  // The toolkit's faces are lent to the objects when the first is made.
  HRESULT Create(REFIID riid, void** object) override {
    pvInstallWxImport();
    return served_.make(riid, object);
  }

  const PVImportClass& served_;
};

// One class object a class, living as long as the module.
std::deque<ClassObject>& classObjects() {
  static std::deque<ClassObject> objects = [] {
    std::deque<ClassObject> made;
    for (const PVImportClass& served : pvImportClasses()) made.emplace_back(served);
    return made;
  }();
  return objects;
}

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  for (ClassObject& classObject : classObjects())
    if (classObject.Serves(clsid)) return classObject.QueryInterface(riid, object);
  return CLASS_E_CLASSNOTAVAILABLE;
}

PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvModuleLockCount() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  return pvRegisterImportServer(pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() { return pvUnregisterImportServer(); }
