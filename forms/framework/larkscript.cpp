#include "forms/framework/larkscript.h"

#include "forms/framework/larktext.h"
#include "platform/script/pvactivescript.h"
#include "script/cmdtarget/sleventargs.h"
#include "script/engine/slengine.h"


std::string LarkScriptKeyword(const CSLEngine*, int code) {
  // Both languages of the script library join an object and its event with "_".
  return code == kLarkKeywordEventSeparator ? "_" : "";
}

HRESULT LarkRunProcedure(CSLEngine& engine, std::string_view name, SLEventArgs* args, VARIANT* result) {
  IActiveScript* script = engine.GetActiveScript();
  if (!script) return E_UNEXPECTED;
  PVComPtr<IDispatch> globals;
  HRESULT hr = script->GetScriptDispatch(nullptr, globals.Put());
  if (FAILED(hr)) return hr;
  std::u16string wide = LarkToUtf16(name);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  hr = globals->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  DISPPARAMS params = args ? args->Params() : none;
  return globals->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result, nullptr, nullptr);
}
