/*
 * Calls members of automation objects by name and converts what they return. The typed getters go
 * through call, which asks for a property get or a method and drops the exception texts, and call
 * goes through invoke, which looks up the id and builds the parameters. Each getter empties its
 * output first, so a failed call never leaves an old value there.
 */
#include "platform/com/pvlatebound.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvcomtypes.h"
#include "platform/com/pvvariant.h"

#include <vector>

namespace latebound {
namespace {

// A VARIANT cleared when it goes.
struct Result {
  VARIANT value;
  Result() { VariantInit(&value); }
  ~Result() { VariantClear(&value); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
};

HRESULT call(IDispatch* object, std::u16string_view name, std::initializer_list<VARIANT> arguments, VARIANT& result) {
  EXCEPINFO exception{};
  const HRESULT hr = invoke(object, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                            std::span<const VARIANT>(arguments.begin(), arguments.size()), &result, &exception);
  // The texts belong to the receiver of the EXCEPINFO; those left null by the member are harmless
  // to free.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  return hr;
}

}  // namespace

HRESULT invoke(IDispatch* object, std::u16string_view name, WORD flags, std::span<const VARIANT> arguments,
               VARIANT* result, EXCEPINFO* exception, LCID locale) {
  if (!object) return E_POINTER;
  // GetIDsOfNames takes a writable, terminated string, which a view does not give.
  std::u16string member(name);
  LPOLESTR names[] = {member.data()};
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, locale, &id);
  if (FAILED(hr)) return hr;
  // DISPPARAMS wants the last argument first: (index, value) becomes (value, index), which puts a
  // put's value at place 0, where its named id belongs. These are plain copies, so the caller
  // still owns and clears the contents.
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPID put = DISPID_PROPERTYPUT;
  const bool puts = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0 && !reversed.empty();
  DISPPARAMS params{reversed.data(), puts ? &put : nullptr, static_cast<UINT>(reversed.size()), puts ? 1u : 0u};
  return object->Invoke(id, IID_NULL, locale, flags, &params, result, exception, nullptr);
}

HRESULT getObject(IDispatch* object, std::u16string_view name, PVComPtr<IDispatch>& out,
                  std::initializer_list<VARIANT> arguments) {
  out.Reset();
  Result result;
  const HRESULT hr = call(object, name, arguments, result.value);
  if (FAILED(hr)) return hr;
  const VARTYPE type = result.value.vt;
  // No value is a success with out left null, so callers must test out as well as the result.
  if (type == VT_EMPTY || type == VT_NULL) return S_OK;
  if (type != VT_DISPATCH && type != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
  if (!result.value.punkVal) return S_OK;
  if (type == VT_DISPATCH) {
    // The variant's reference goes when result is cleared on return, so out needs one of its own.
    out = PVComPtr<IDispatch>::Share(result.value.pdispVal);
    return S_OK;
  }
  return result.value.punkVal->QueryInterface(IID_IDispatch, out.PutVoid());
}

HRESULT getText(IDispatch* object, std::u16string_view name, std::u16string& out,
                std::initializer_list<VARIANT> arguments) {
  out.clear();
  Result result;
  HRESULT hr = call(object, name, arguments, result.value);
  if (FAILED(hr)) return hr;
  // An empty value reads as empty text; other types go through conversion, so a long of 42 gives
  // "42".
  if (result.value.vt == VT_EMPTY) return S_OK;
  Result text;
  hr = VariantChangeType(&text.value, &result.value, 0, VT_BSTR);
  if (FAILED(hr)) return hr;
  out = pvBstrView(text.value.bstrVal);
  return S_OK;
}

HRESULT getLong(IDispatch* object, std::u16string_view name, LONG& out) {
  out = 0;
  Result result;
  HRESULT hr = call(object, name, {}, result.value);
  if (FAILED(hr)) return hr;
  Result number;
  hr = VariantChangeType(&number.value, &result.value, 0, VT_I4);
  if (FAILED(hr)) return hr;
  out = number.value.lVal;
  return S_OK;
}

}  // namespace latebound
