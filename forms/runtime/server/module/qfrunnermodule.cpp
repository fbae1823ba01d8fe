// The entry points of the forms runtime's server: the class objects of
// QFTForm and QFTCtrl, unloading and registration. The module puts the
// server together: the toolkit's windows and every kind of form object the
// forms it opens may hold.
#include "forms/designer/wx/larkwxdesignwindow.h"
#include "forms/framework/boundkinds/qfboundkindclasses.h"
#include "forms/runtime/hosted/qft/qftrunview.h"
#include "forms/runtime/pviqftctrl.h"
#include "forms/runtime/pviqftform.h"
#include "forms/runtime/server/qfmodulestate.h"
#include "forms/runtime/server/qfregistration.h"
#include "forms/runtime/server/qftctrl.h"
#include "forms/runtime/server/qftform.h"
#include "forms/runtime/server/wx/qfwxwindowsystem.h"
#include "platform/com/pvregistrar.h"
#include "platform/com/pvserverclassobject.h"
#include "platform/com/pvserverentry.h"

namespace {

// Made standalone (outer null) or as a part of the outer object.
using MakeObject = HRESULT (*)(REFIID riid, void** object, IUnknown* outer);

// The toolkit's windows are lent to the control, the kinds of form objects
// registered and the view forms run in given, when the first object is made.
void prepareServer() {
  static const bool kindsRegistered = (QFRegisterBoundKindClasses(), true);
  (void)kindsRegistered;
  QftSetRunViewFactory(&CQftRunView::Create);
  LarkWxInstallKeyStateReader();
  qfInstallWxWindowSystem();
}

class ClassObject final : public PVServerClassObject {
public:
  explicit ClassObject(MakeObject make) : PVServerClassObject(qfModuleLocks()), make_(make) {}

private:
  HRESULT Create(REFIID riid, void** object) override {
    prepareServer();
    return make_(riid, object, nullptr);
  }
  HRESULT CreateAggregated(IUnknown* outer, void** inner) override {
    prepareServer();
    return make_(IID_IUnknown, inner, outer);
  }

  MakeObject make_;
};

ClassObject gForms(CQFTForm::Create);
ClassObject gCtrls(CQFTCtrl::Create);

}  // namespace

PV_SERVER_ENTRY HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
  if (object) *object = nullptr;
  const HRESULT attached = qfAttachModule();
  if (FAILED(attached)) return attached;
  return pvServeClassObject(clsid, riid, object, {{CLSID_QFTForm, &gForms}, {CLSID_QFTCtrl, &gCtrls}});
}

// The lock the module took when it started is never released: once loaded, it stays.
PV_SERVER_ENTRY HRESULT DllCanUnloadNow() { return qfModuleLocks() == 0 ? S_OK : S_FALSE; }

PV_SERVER_ENTRY HRESULT DllRegisterServer() {
  return qfRegisterServer(pvModulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)));
}

PV_SERVER_ENTRY HRESULT DllUnregisterServer() { return qfUnregisterServer(); }
