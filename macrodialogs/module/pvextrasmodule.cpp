// The entry points of the PVExtras server: its class objects, unloading and
// registration.
#include "macrodialogs/server/pvextrasclasses.h"
#include "macrodialogs/server/pvextrasobjects.h"
#include "macrodialogs/server/pvextrasregistration.h"
#include "macrodialogs/wx/pvwxextrasdialogs.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

#include <atomic>

namespace {

// Shared by the class objects below. It is separate from the count of live objects, and
// DllCanUnloadNow looks at both.
std::atomic<long> gServerLocks{0};

using MakeObject = HRESULT (*)(REFIID riid, void** object);

// The toolkit's dialogs are lent to the objects when the first is made.
class ClassObject final : public PVServerClassObject {
public:
  explicit ClassObject(MakeObject make) : PVServerClassObject(gServerLocks), make_(make) {}

private:
  HRESULT Create(REFIID riid, void** object) override {
    // Runs on each creation, before make_, so that the object finds its dialogs in place from its
    // first call.
    pvInstallWxExtrasDialogs();
    return make_(riid, object);
  }

  MakeObject make_;
};

// One static class object per class, each differing just in the function that makes its objects.
ClassObject gFileDlg(pvCreateFileDlg);
ClassObject gFolderDlg(pvCreateFolderDlg);
ClassObject gColorChooser(pvCreateColorChooser);
ClassObject gMethods(pvCreateMethods);

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  return pvServeClassObject(clsid, riid, object,
                            {{CLSID_FileDlg, &gFileDlg},
                             {CLSID_FolderDlg, &gFolderDlg},
                             {CLSID_ColorChooser, &gColorChooser},
                             {CLSID_Methods, &gMethods}});
}

// A live object or a held lock still needs this module's code, so either one keeps it loaded.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return pvExtrasLiveObjects() == 0 && gServerLocks == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  // The function's own address tells which module it lies in; that module's path is what gets
  // registered for the classes and the type library.
  return pvRegisterExtras(pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() { return pvUnregisterExtras(); }
