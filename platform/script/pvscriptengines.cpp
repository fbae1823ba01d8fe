#include "platform/script/pvscriptengines.h"

#include "platform/com/pvclassfactory.h"
#include "platform/com/pvclassobjects.h"
#include "platform/com/pvcomobject.h"
#include "platform/registry/pvregistry.h"
#include "platform/script/jscript/pvjscriptengine.h"

#include <new>

namespace {

class JScriptFactory final : public PVComObject<IClassFactory, IID_IClassFactory> {
public:
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto* engine = new (std::nothrow) PVJScriptEngine();
    if (!engine) return E_OUTOFMEMORY;
    const HRESULT hr = engine->QueryInterface(riid, object);
    engine->Release();
    return hr;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

DWORD gJScriptCookie = 0;

void writeProgId(std::u16string_view progId, REFCLSID clsid) {
  PVRegistry* registry = pvClassRegistry();
  if (!registry) return;
  registry->SetString(pvProgIdKey(progId) + u"\\CLSID", u"", pvFormatGuid(clsid));
  registry->SetString(pvClassKey(clsid) + u"\\ProgID", u"", progId);
}

}  // namespace

HRESULT pvRegisterScriptEngines() {
  if (gJScriptCookie != 0) return S_OK;
  auto* factory = new (std::nothrow) JScriptFactory();
  if (!factory) return E_OUTOFMEMORY;
  factory->AddRef();
  const HRESULT hr = CoRegisterClassObject(CLSID_JScript, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                           &gJScriptCookie);
  factory->Release();
  if (FAILED(hr)) return hr;
  writeProgId(u"JScript", CLSID_JScript);
  return S_OK;
}

void pvRevokeScriptEngines() {
  if (gJScriptCookie == 0) return;
  CoRevokeClassObject(gJScriptCookie);
  gJScriptCookie = 0;
}
