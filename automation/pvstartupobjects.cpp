#include "automation/pvstartupobjects.h"

#include "automation/pvautomationids.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvrunningobjects.h"

PVStartupObjects& pvStartupObjects() {
  static PVStartupObjects objects;
  return objects;
}

HRESULT pvCreateAutomationObjects() {
  PVStartupObjects& objects = pvStartupObjects();
  PVStartupObject application;
  HRESULT hr = CoCreateInstance(CLSID_Application, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                application.unknown.PutVoid());
  if (FAILED(hr)) return hr;
  hr = application.unknown->QueryInterface(IID_IDispatch, application.dispatch.PutVoid());
  if (FAILED(hr)) return hr;
  hr = RegisterActiveObject(application.unknown.Get(), CLSID_Application, ACTIVEOBJECT_STRONG,
                            &objects.activeRegistration);
  if (FAILED(hr)) return hr;
  objects.application = std::move(application);
  return S_OK;
}

void pvReleaseAutomationObjects() {
  PVStartupObjects& objects = pvStartupObjects();
  if (objects.activeRegistration) RevokeActiveObject(objects.activeRegistration, nullptr);
  objects = PVStartupObjects();
}
