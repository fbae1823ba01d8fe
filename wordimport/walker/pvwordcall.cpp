/*
 * Calls members of automation objects by name and turns a failed call into a thrown
 * PVWordCallFailure. The typed readers and pvWordPut all go through pvWordInvoke, which looks up
 * the member's id, makes the call and lets the answer land in a PVWordValue. The readers then
 * convert that answer to the type they return, and a failed conversion throws in the same way.
 */
#include "wordimport/walker/pvwordcall.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"

#include <algorithm>
#include <vector>

namespace {

// A value is read as a script reads obj.Member: a property or a method.
constexpr WORD kGetOrCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

[[noreturn]] void fail(HRESULT code, EXCEPINFO* exception) {
  PVWordCallFailure failure;
  failure.code = code;
  if (exception) {
    // A server may put off writing the error texts until they are asked for, so this callback has
    // to run before the fields are read.
    if (exception->pfnDeferredFillIn) exception->pfnDeferredFillIn(exception);
    // The general DISP_E_EXCEPTION gives way to the object's own code. If scode holds no failure,
    // the general code stays.
    if (code == DISP_E_EXCEPTION && FAILED(exception->scode)) failure.code = exception->scode;
    if (exception->bstrDescription) failure.description = pvBstrView(exception->bstrDescription);
    // The caller of Invoke owns these three strings. The description has been copied by now, and
    // SysFreeString accepts null.
    SysFreeString(exception->bstrSource);
    SysFreeString(exception->bstrDescription);
    SysFreeString(exception->bstrHelpFile);
  }
  // With no text from the exception, the thread's error object is asked. GetErrorInfo also takes
  // it off the thread, so a later failure can't pick up this text again.
  if (failure.description.empty()) {
    PVComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) == S_OK) {
      BSTR description = nullptr;
      if (SUCCEEDED(info->GetDescription(&description)) && description) failure.description = pvBstrView(description);
      SysFreeString(description);
    }
  }
  throw failure;
}

}  // namespace

VARIANT pvWordLongArg(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT pvWordTextArg(std::u16string_view value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return v;
}

VARIANT pvWordBoolArg(bool value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

void pvWordInvoke(IDispatch* object, std::u16string_view member, WORD kind, std::initializer_list<VARIANT> args,
                  PVWordValue* result) {
  if (!object) fail(E_POINTER, nullptr);
  std::u16string name(member);
  LPOLESTR names[] = {name.data()};
  DISPID id = 0;
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) fail(hr, nullptr);
  // The dispatch convention passes arguments last first.
  std::vector<VARIANT> reversed(args.begin(), args.end());
  std::reverse(reversed.begin(), reversed.end());
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  // A property put has to name its value argument DISPID_PROPERTYPUT, or Invoke can't tell the
  // value from an index.
  if (kind == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  EXCEPINFO exception{};
  UINT argumentError = 0;
  PVWordValue ignored;
  hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result ? result->Put() : ignored.Put(),
                      &exception, &argumentError);
  // Cleared before the result is checked, so that text arguments are freed when the call fails
  // too.
  for (VARIANT& arg : reversed) VariantClear(&arg);
  if (FAILED(hr)) fail(hr, &exception);
}

PVComPtr<IDispatch> pvWordObject(IDispatch* object, std::u16string_view member, std::initializer_list<VARIANT> args) {
  PVWordValue value;
  pvWordInvoke(object, member, kGetOrCall, args,
               &value);
  const VARIANT& v = value.Get();
  // An answer that is no object, or a null one, gives a null pointer and no failure; callers have
  // to test for it.
  if ((v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN) || !v.pdispVal) return PVComPtr<IDispatch>();
  if (v.vt == VT_UNKNOWN) {
    PVComPtr<IDispatch> asked;
    v.punkVal->QueryInterface(IID_IDispatch, asked.PutVoid());
    return asked;
  }
  return PVComPtr<IDispatch>::Share(v.pdispVal);
}

LONG pvWordLong(IDispatch* object, std::u16string_view member) {
  PVWordValue value;
  pvWordInvoke(object, member, kGetOrCall, {}, &value);
  PVWordValue converted;
  // The server may answer in another type: a VT_I2 of 7 becomes the LONG 7, while text that is no
  // number fails here and throws.
  const HRESULT hr = VariantChangeType(converted.Put(), &value.Get(), 0, VT_I4);
  if (FAILED(hr)) fail(hr, nullptr);
  return converted.Get().lVal;
}

bool pvWordBool(IDispatch* object, std::u16string_view member) {
  PVWordValue value;
  pvWordInvoke(object, member, kGetOrCall, {}, &value);
  PVWordValue converted;
  const HRESULT hr = VariantChangeType(converted.Put(), &value.Get(), 0, VT_BOOL);
  if (FAILED(hr)) fail(hr, nullptr);
  return converted.Get().boolVal != VARIANT_FALSE;
}

std::u16string pvWordText(IDispatch* object, std::u16string_view member) {
  PVWordValue value;
  pvWordInvoke(object, member, kGetOrCall, {}, &value);
  PVWordValue converted;
  const HRESULT hr = VariantChangeType(converted.Put(), &value.Get(), 0, VT_BSTR);
  if (FAILED(hr)) fail(hr, nullptr);
  return std::u16string(pvBstrView(converted.Get().bstrVal));
}

void pvWordPut(IDispatch* object, std::u16string_view member, VARIANT value) {
  pvWordInvoke(object, member, DISPATCH_PROPERTYPUT, {value}, nullptr);
}
