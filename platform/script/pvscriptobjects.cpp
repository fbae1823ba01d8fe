/*
 * Turns a class name into an IDispatch, either by creating an object or by finding a running one.
 * Both paths resolve the CLSID first, skip later steps after a failure and finish in the same
 * helper.
 */
#include "platform/script/pvscriptobjects.h"

#include "platform/com/pvclassobjects.h"
#include "platform/com/pvunknown.h"
#include "platform/com/pvrunningobjects.h"

#include <string>

namespace {

HRESULT answer(HRESULT hr, IDispatch* found, IDispatch** object) {
  // A success without an object becomes a failure, so callers may use the pointer whenever the
  // call succeeded.
  if (SUCCEEDED(hr) && !found) hr = E_NOINTERFACE;
  *object = SUCCEEDED(hr) ? found : nullptr;
  return hr;
}

}  // namespace

HRESULT pvScriptCreateObject(std::u16string_view className, IDispatch** object) {
  CLSID clsid;
  HRESULT hr = pvClassIdFromText(className, clsid);
  IDispatch* created = nullptr;
  if (SUCCEEDED(hr))
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&created));
  return answer(hr, created, object);
}

HRESULT pvScriptGetActiveObject(std::u16string_view className, IDispatch** object) {
  CLSID clsid;
  HRESULT hr = pvClassIdFromText(className, clsid);
  // This reference ends with the function; the caller keeps the one QueryInterface gave.
  PVComPtr<IUnknown> running;
  if (SUCCEEDED(hr)) hr = GetActiveObject(clsid, nullptr, running.Put());
  IDispatch* found = nullptr;
  if (SUCCEEDED(hr)) hr = running->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&found));
  return answer(hr, found, object);
}
