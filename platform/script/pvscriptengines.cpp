/*
 * Makes the engine classes creatable through COM. One table drives both directions: registering
 * creates a factory per entry, hands it to COM and writes the registry names, while revoking uses
 * the cookie kept in the same entry.
 */
#include "platform/script/pvscriptengines.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/jscript/pvjscriptengine.h"
#include "platform/script/vbscript/pvvbscriptengine.h"

#include <new>

namespace {

// The class object of an engine class.
template <class Engine>
class EngineFactory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* engine = new (std::nothrow) Engine();
    if (!engine) return E_OUTOFMEMORY;
    // A new engine starts with one reference. QueryInterface adds the caller's, and the Release
    // drops the first, which destroys the engine if the interface was refused.
    const HRESULT hr = engine->QueryInterface(riid, object);
    engine->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

// A cookie of 0 marks a class that is not registered; both functions below rely on it.
struct EngineClass {
  const char16_t* progId;
  const CLSID& clsid;
  IClassFactory* (*makeFactory)();
  DWORD cookie;
};

template <class Engine>
IClassFactory* makeFactory() {
  return new (std::nothrow) EngineFactory<Engine>();
}

EngineClass gEngines[] = {
    {u"JScript", CLSID_JScript, makeFactory<PVJScriptEngine>, 0},
    {u"VBScript", CLSID_VBScript, makeFactory<PVVbScriptEngine>, 0},
};

void writeProgId(std::u16string_view progId, REFCLSID clsid) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return;
  // Written both ways: the ProgID leads to the CLSID, and the CLSID back to the ProgID.
  registry->SetString(pvProgIdKey(progId) + u"\\CLSID", u"", pvFormatGuid(clsid));
  registry->SetString(pvClassKey(clsid) + u"\\ProgID", u"", progId);
}

}  // namespace

HRESULT pvRegisterScriptEngines() {
  for (EngineClass& engine : gEngines) {
    // Makes repeated calls harmless. After a failure partway, the classes registered earlier stay
    // so, and a later call continues with the rest.
    if (engine.cookie != 0) continue;
    IClassFactory* factory = engine.makeFactory();
    if (!factory) return E_OUTOFMEMORY;
    factory->AddRef();
    const HRESULT hr =
        CoRegisterClassObject(engine.clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &engine.cookie);
    factory->Release();
    if (FAILED(hr)) return hr;
    writeProgId(engine.progId, engine.clsid);
  }
  return S_OK;
}

void pvRevokeScriptEngines() {
  for (EngineClass& engine : gEngines) {
    if (engine.cookie == 0) continue;
    CoRevokeClassObject(engine.cookie);
    // Clearing the cookie lets the class be registered again. The registry strings stay.
    engine.cookie = 0;
  }
}
