// The entry points of the PVExtras server: its class objects, unloading and
// registration.
#include "macrodialogs/server/pvextrasclasses.h"
#include "macrodialogs/server/pvextrasobjects.h"
#include "macrodialogs/server/pvextrasregistration.h"
#include "macrodialogs/wx/pvwxextrasdialogs.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverentry.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<long> gServerLocks{0};

using Create = HRESULT (*)(REFIID riid, void** object);

class ClassObject final : public IClassFactory {
public:
  explicit ClassObject(Create create) : create_(create) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid != IID_IUnknown && riid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  // Class objects live as long as the module.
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
    pvInstallWxExtrasDialogs();
    return create_(riid, object);
  }

private:
  Create create_;
};

ClassObject gFileDlg(pvCreateFileDlg);
ClassObject gFolderDlg(pvCreateFolderDlg);
ClassObject gColorChooser(pvCreateColorChooser);
ClassObject gMethods(pvCreateMethods);

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  const std::pair<const CLSID&, IClassFactory*> classObjects[] = {
      {CLSID_FileDlg, &gFileDlg},
      {CLSID_FolderDlg, &gFolderDlg},
      {CLSID_ColorChooser, &gColorChooser},
      {CLSID_Methods, &gMethods},
  };
  for (const auto& [served, classObject] : classObjects)
    if (served == clsid) return classObject->QueryInterface(riid, object);
  return CLASS_E_CLASSNOTAVAILABLE;
}

PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvExtrasLiveObjects() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  return pvRegisterExtras(pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() { return pvUnregisterExtras(); }
