#include "automation/pvautomationclassobjects.h"

#include "automation/pvapplicationobj.h"
#include "automation/pvautomationids.h"
#include "automation/pvglobalobj.h"
#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"

#include <memory>

namespace {

// What both class objects share: their identity and the server lock.
class ClassObject : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  HRESULT LockServer(BOOL lock) override {
    if (lock)
      pvLockModule();
    else
      pvUnlockModule();
    return S_OK;
  }
};

class ApplicationClassObject final : public ClassObject {
public:
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return application.QueryInterface(riid, object);
  }

  PVApplicationObj application;
};

class GlobalClassObject final : public ClassObject {
public:
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return pvCreateAutomationObject<PVGlobalObj>(riid, object);
  }
};

struct Registered {
  DWORD application = 0;
  DWORD global = 0;
  ApplicationClassObject* applicationClass = nullptr;  // held by its registration
};

Registered& registered() {
  static Registered r;
  return r;
}

HRESULT registerClass(REFCLSID clsid, ClassObject* classObject, DWORD& cookie) {
  classObject->AddRef();
  const HRESULT hr = CoRegisterClassObject(clsid, classObject, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie);
  classObject->Release();
  return hr;
}

}  // namespace

HRESULT pvRegisterAutomationClassObjects() {
  Registered& r = registered();
  if (r.application) return S_OK;
  auto* application = new (std::nothrow) ApplicationClassObject;
  if (!application) return E_OUTOFMEMORY;
  HRESULT hr = registerClass(CLSID_Application, application, r.application);
  if (FAILED(hr)) return hr;
  r.applicationClass = application;
  auto* global = new (std::nothrow) GlobalClassObject;
  hr = global ? registerClass(CLSID_Global, global, r.global) : E_OUTOFMEMORY;
  if (FAILED(hr)) pvRevokeAutomationClassObjects();
  return hr;
}

void pvRevokeAutomationClassObjects() {
  Registered& r = registered();
  if (r.global) CoRevokeClassObject(r.global);
  if (r.application) CoRevokeClassObject(r.application);
  r = Registered();
}

PVApplicationObj* pvApplicationObject() {
  ApplicationClassObject* holder = registered().applicationClass;
  return holder ? &holder->application : nullptr;
}
