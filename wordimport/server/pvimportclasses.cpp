/*
 * Keeps the import's COM classes in one table and derives the rest from it: the registry entries,
 * their removal, and the class objects registered in this process. A class object is a Factory
 * holding only a maker's function pointer, and the maker creates the object and asks it for the
 * wanted interface. In-process registrations share one cookie list, which pvRegisterImportClasses
 * fills and pvRevokeImportClasses empties.
 */
#include "wordimport/server/pvimportclasses.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/com/pvregistrar.h"
#include "wordimport/chooser/pvwordopenui.h"
#include "wordimport/driver/pvopencontroller.h"
#include "wordimport/driver/pvwordconvert.h"
#include "wordimport/model/pvwordapplication.h"
#include "wordimport/script/pvopeneventhandler.h"
#include "wordimport/script/pvscriptglobals.h"
#include "wordimport/typelib/pvimporttypelib.h"
#include "wordimport/walker/pvworddocumentiterator.h"
#include "wordimport/walker/pvwordobject.h"

#include <new>
#include <vector>

namespace {

// A new object is treated as having no references yet. The one taken here keeps it alive through
// QueryInterface; the Release then leaves the caller's reference as the only one, or destroys the
// object if it does not support riid.
template <class T>
HRESULT make(REFIID riid, void** object) {
  T* made = new (std::nothrow) T();
  if (!made) return E_OUTOFMEMORY;
  made->AddRef();
  const HRESULT hr = made->QueryInterface(riid, object);
  made->Release();
  return hr;
}

// The created application already comes with a reference, so unlike make this takes none and only
// gives that one back.
HRESULT makeWordApplication(REFIID riid, void** object) {
  IDispatch* made = pvCreateWordApplication();
  if (!made) return E_OUTOFMEMORY;
  const HRESULT hr = made->QueryInterface(riid, object);
  made->Release();
  return hr;
}

// In the order they are registered.
const PVImportClass kClasses[] = {
    {CLSID_OpenController, u"QnWdExc.OpenController.1", u"QnWdExc.OpenController", u"OpenController Class",
     make<OpenController>},
    {CLSID_WordObject, u"QnWdExc.WordObject.1", u"QnWdExc.WordObject", u"WordObject Class", make<WordObject>},
    {CLSID_ScriptGlobals, u"QnWdExc.ScriptGlobals.1", u"QnWdExc.ScriptGlobals", u"ScriptGlobals Class",
     make<ScriptGlobals>},
    {CLSID_OpenEventHandler, u"QnWdExc.OpenEventHandler.1", u"QnWdExc.OpenEventHandler", u"OpenEventHandler Class",
     make<OpenEventHandler>},
    {CLSID_WordDocumentIterator, u"QnWdExc.WordDocumentIterator.1", u"QnWdExc.WordDocumentIterator",
     u"WordDocumentIterator Class", make<WordDocumentIterator>},
    {CLSID_WordOpen, u"qnWdExc.WordOpen.1", u"qnWdExc.WordOpen", u"WordOpen Class", make<WordOpen>},
    {CLSID_WordConvert, u"QnWdExc.WordConvert.1", u"QnWdExc.WordConvert", u"WordConvert Class", make<WordConvert>},
    {CLSID_PVWordApplication, u"QnWdExc.WordApplication.1", u"QnWdExc.WordApplication", u"WordApplication Class",
     makeWordApplication},
};

class Factory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  explicit Factory(HRESULT (*make)(REFIID, void**)) : make_(make) {}
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    // Aggregation is refused because a maker has no parameter through which an outer object could
    // reach the new one.
    if (outer) return CLASS_E_NOAGGREGATION;
    return make_(riid, object);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

private:
  HRESULT (*make_)(REFIID, void**);
};

std::vector<DWORD>& cookies() {
  static std::vector<DWORD> registered;
  return registered;
}

}  // namespace

std::span<const PVImportClass> pvImportClasses() { return kClasses; }

// An empty path is turned away before anything is written. The type library comes last, so it is
// registered only once every class entry has succeeded; the first failure is returned as it is.
HRESULT pvRegisterImportServer(std::u16string_view modulePath) {
  if (modulePath.empty()) return E_UNEXPECTED;
  PVServerModule module{modulePath};
  module.typeLib = &LIBID_QNWDEXCLib;
  for (const PVImportClass& served : kClasses) {
    PVServerClass entry{served.clsid, served.progId, served.independentProgId, served.description};
    entry.programmable = true;
    if (const HRESULT hr = pvRegisterServerClass(entry, module); FAILED(hr)) return hr;
  }
  return pvRegisterImportTypeLib(modulePath);
}

HRESULT pvUnregisterImportServer() {
  for (const PVImportClass& served : kClasses) {
    const PVServerClass entry{served.clsid, served.progId, served.independentProgId, served.description};
    if (const HRESULT hr = pvUnregisterServerClass(entry); FAILED(hr)) return hr;
  }
  return pvUnregisterImportTypeLib();
}

// After a successful call the cookie list is filled, so calling again before a revoke registers
// nothing and returns S_OK.
HRESULT pvRegisterImportClasses() {
  if (!cookies().empty()) return S_OK;
  for (const PVImportClass& served : kClasses) {
    auto* factory = new (std::nothrow) Factory(served.make);
    if (!factory) return E_OUTOFMEMORY;
    factory->AddRef();
    DWORD cookie = 0;
    const HRESULT hr = CoRegisterClassObject(served.clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    // COM holds its own reference to a registered factory until the cookie is revoked. If
    // registration failed, this Release destroys the factory.
    factory->Release();
    if (FAILED(hr)) return hr;
    cookies().push_back(cookie);
  }
  return S_OK;
}

void pvRevokeImportClasses() {
  for (DWORD cookie : cookies()) CoRevokeClassObject(cookie);
  // The list must be emptied, or the next pvRegisterImportClasses would take the classes for
  // registered and return early.
  cookies().clear();
}
