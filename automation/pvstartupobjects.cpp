/*
 * Creates the long-lived automation objects at start-up and drops them at exit. The Application
 * comes first, through its class object, and is entered in the running object table; the other
 * named objects are created directly. All are kept in one process-wide record that the Global
 * object also reads.
 */
#include "automation/pvstartupobjects.h"

#include "automation/documents/pvactivedocumentobj.h"
#include "automation/pvapplicationobj.h"
#include "automation/documents/pvdocumentsobj.h"
#include "automation/pvautomationids.h"
#include "automation/resources/pvresourcemanagerobj.h"
#include "automation/selection/pvselectionobj.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvrunningobjects.h"

PVStartupObjects& pvStartupObjects() {
  static PVStartupObjects objects;
  return objects;
}

namespace {

// One of the objects the scripts know by name from the start.
template <class T>
HRESULT makeNamedObject(PVStartupObject& into) {
  // Built in a local first, so a failure releases the half-made object and leaves the slot
  // unchanged.
  PVStartupObject made;
  HRESULT hr = pvCreateAutomationObject<T>(T::kInterface, made.dispatch.PutVoid());
  if (SUCCEEDED(hr)) hr = made.dispatch->QueryInterface(IID_IUnknown, made.unknown.PutVoid());
  if (SUCCEEDED(hr)) into = std::move(made);
  return hr;
}

}  // namespace

HRESULT pvCreateAutomationObjects() {
  PVStartupObjects& objects = pvStartupObjects();
  PVStartupObject application;
  HRESULT hr = CoCreateInstance(CLSID_Application, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                application.unknown.PutVoid());
  if (FAILED(hr)) return hr;
  hr = application.unknown->QueryInterface(IID_IDispatch, application.dispatch.PutVoid());
  if (FAILED(hr)) return hr;
  // A strong registration makes the running object table hold its own reference, which keeps the
  // Application alive until the entry is revoked.
  hr = RegisterActiveObject(application.unknown.Get(), CLSID_Application, ACTIVEOBJECT_STRONG,
                            &objects.activeRegistration);
  if (FAILED(hr)) return hr;
  objects.application = std::move(application);
  // A failure from here on leaves the objects made so far in place; pvReleaseAutomationObjects
  // lets them go.
  if (FAILED(hr = makeNamedObject<PVDocumentsObj>(objects.documents))) return hr;
  if (FAILED(hr = makeNamedObject<PVSelectionObj>(objects.selection))) return hr;
  if (FAILED(hr = makeNamedObject<PVResourceManagerObj>(objects.resourceManager))) return hr;
  return makeNamedObject<PVActiveDocumentObj>(objects.activeDocument);
}

void pvReleaseAutomationObjects() {
  PVStartupObjects& objects = pvStartupObjects();
  if (objects.activeRegistration) RevokeActiveObject(objects.activeRegistration, nullptr);
  // Has to run while the Application is still held, before the record is emptied below.
  if (PVApplicationObj* application = pvStartupApplicationObj()) application->CustomProperties().Clear();
  // This also sets activeRegistration back to 0, so a second call has nothing to revoke.
  objects = PVStartupObjects();
}
