/*
 * Stores, converts and compares script values and calls members of objects through IDispatch. The
 * conversions meet in pvVbConvert, which turns a failed VariantChangeType into an error of the
 * language. pvVbDispatchCall finds the member's id, lays out the arguments and invokes;
 * pvVbCheckCall then lets a success pass or throws a PVVbFailure, with numberOfFailure translating
 * the HRESULT.
 */
#include "platform/script/vbscript/pvvbvalues.h"

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvbarrays.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfailure.h"

#include <vector>

namespace {

// Errors raised with the language's numbers travel as this facility's codes.
constexpr unsigned long kControlFacility = 0x800A0000UL;

long numberOfFailure(HRESULT hr) {
  const auto code = static_cast<unsigned long>(hr);
  // The low 16 bits are the language's number: 0x800A01A8 gives 0x1A8, which is 424.
  if ((code & 0xFFFF0000UL) == kControlFacility) return static_cast<long>(code & 0xFFFF);
  if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME) return pvvberr::kMemberNotSupported;
  if (hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_PARAMNOTOPTIONAL || hr == DISP_E_NONAMEDARGS)
    return pvvberr::kWrongArguments;
  if (hr == DISP_E_TYPEMISMATCH || hr == DISP_E_BADVARTYPE) return pvvberr::kTypeMismatch;
  if (hr == DISP_E_OVERFLOW) return pvvberr::kOverflow;
  if (hr == DISP_E_BADINDEX) return pvvberr::kSubscriptOutOfRange;
  if (hr == DISP_E_ARRAYISLOCKED) return pvvberr::kArrayFixed;
  if (hr == E_OUTOFMEMORY) return 7;
  return static_cast<long>(hr);
}

}  // namespace

void pvVbStore(VARIANT& slot, PVVbVariant value) {
  // Checked before the slot is touched, so a refused store leaves the old array in place.
  if (SAFEARRAY* array = pvVbArrayOf(slot); array && array->cLocks > 0) pvVbFail(pvvberr::kArrayFixed);
  // A bitwise copy: ownership of the old value passes to this local, and the slot is filled
  // without clearing it first.
  VARIANT old = slot;
  slot = value.Release();
  // Last: clearing may end an object whose Class_Terminate runs script.
  VariantClear(&old);
}

LONG pvVbToLong(const VARIANT& value) {
  if (value.vt == VT_NULL) pvVbFail(pvvberr::kInvalidUseOfNull);
  if (value.vt == VT_I4) return value.lVal;
  if (value.vt == VT_I2) return value.iVal;
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return pvVbConvert(value, VT_I4).Get().lVal;
}

bool pvVbToBoolean(const VARIANT& value) {
  if (value.vt == VT_BOOL) return value.boolVal != 0;
  // Has to be answered here, since pvVbConvert fails for Null.
  if (value.vt == VT_NULL) return false;
  return pvVbConvert(value, VT_BOOL).Get().boolVal != 0;
}

PVVbVariant pvVbToText(const VARIANT& value) { return pvVbConvert(value, VT_BSTR); }

PVVbVariant pvVbConvert(const VARIANT& value, VARTYPE type) {
  if (value.vt == VT_NULL) pvVbFail(pvvberr::kInvalidUseOfNull);
  if (pvVbArrayOf(value)) pvVbFail(pvvberr::kTypeMismatch);
  VARIANT converted;
  VariantInit(&converted);
  // VARIANT_ALPHABOOL makes a Boolean's text a word; without it the text would be -1 or 0.
  const HRESULT hr = VariantChangeType(&converted, &value, type == VT_BSTR ? VARIANT_ALPHABOOL : 0, type);
  if (hr == DISP_E_OVERFLOW) pvVbFail(pvvberr::kOverflow);
  if (FAILED(hr)) pvVbFail(pvvberr::kTypeMismatch);
  return PVVbVariant::Adopt(converted);
}

PVVbVariant pvVbObjectValue(IDispatch* object) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_DISPATCH;
  // Borrowed without a new reference, so this local must not be cleared; the copy made by the
  // PVVbVariant constructor takes the reference.
  value.pdispVal = object;
  return PVVbVariant(value);
}

IDispatch* pvVbDispatchOf(const VARIANT& value) {
  if (value.vt == VT_DISPATCH) return value.pdispVal;
  if (value.vt == (VT_BYREF | VT_DISPATCH) && value.ppdispVal) return *value.ppdispVal;
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal) return pvVbDispatchOf(*value.pvarVal);
  return nullptr;
}

IDispatch* pvVbRequireObject(const VARIANT& value) {
  if (IDispatch* object = pvVbDispatchOf(value)) return object;
  // pvVbDispatchOf gave null, so a VT_DISPATCH here holds a null pointer, which is Nothing.
  if (value.vt == VT_DISPATCH) pvVbFail(pvvberr::kObjectVariableNotSet);
  pvVbFail(pvvberr::kObjectRequired);
}

bool pvVbSameObject(const VARIANT& left, const VARIANT& right) {
  // COM requires an object to answer IID_IUnknown with the same pointer each time, whichever of
  // its interfaces is asked, so these pointers can be compared where others could differ for one
  // object.
  auto identity = [](const VARIANT& v) -> IUnknown* {
    if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN) pvVbFail(pvvberr::kObjectRequired);
    if (!v.punkVal) return nullptr;
    IUnknown* unknown = nullptr;
    if (FAILED(v.punkVal->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)))) return v.punkVal;
    // Released at once, as the pointer is only compared and the operand still holds the object.
    unknown->Release();
    return unknown;
  };
  return identity(left) == identity(right);
}

void pvVbCheckCall(HRESULT hr, EXCEPINFO& exception, const std::u16string& name) {
  if (SUCCEEDED(hr)) return;
  PVVbFailure failure;
  if (hr == DISP_E_EXCEPTION) {
    // A callee may postpone filling the structure, so this has to run before the fields are read.
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    failure.number = exception.wCode ? exception.wCode : numberOfFailure(exception.scode);
    failure.description = pvBstrView(exception.bstrDescription);
    failure.source = pvBstrView(exception.bstrSource);
  } else {
    failure.number = numberOfFailure(hr);
    if (failure.number == pvvberr::kMemberNotSupported) failure.name = name;
  }
  // The caller of Invoke owns these strings, and the throw below leaves no later chance to free
  // them. The reset drops the freed pointers from the caller's structure.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  exception = EXCEPINFO{};
  throw failure;
}

PVVbVariant pvVbDispatchCall(IDispatch& object, const std::u16string& name, WORD flags, PVVbArguments& arguments,
                             const VARIANT* putValue) {
  DISPID id = DISPID_VALUE;
  if (!name.empty()) {
    // GetIDsOfNames takes pointers to writable text, hence a copy of the name.
    std::u16string buffer = name;
    LPOLESTR names[] = {buffer.data()};
    if (FAILED(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
      pvVbFailNamed(pvvberr::kMemberNotSupported, name);
  }
  // The last argument first. A variable goes by reference (VT_BYREF | VT_VARIANT),
  // so that what the callee writes there is the variable's; other values as
  // they stand, only to be read.
  std::vector<VARIANT> passed;
  // These entries are plain copies that own nothing: they are not cleared, and the arguments must
  // outlive the call. For arguments 1, 2 and a put value 9 the order is 9, 2, 1.
  passed.reserve(arguments.Size() + 1);
  if (putValue) passed.push_back(*putValue);
  for (std::size_t i = arguments.Size(); i-- > 0;) {
    if (VARIANT* variable = arguments.references[i]) {
      VARIANT reference;
      VariantInit(&reference);
      reference.vt = VT_BYREF | VT_VARIANT;
      reference.pvarVal = variable;
      passed.push_back(reference);
    } else {
      passed.push_back(arguments.values[i].Get());
    }
  }
  // A property put has to name its value with this id, and named arguments stand first in the
  // array, which is why putValue was pushed before the others.
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params{passed.data(), putValue ? &putId : nullptr, static_cast<UINT>(passed.size()), putValue ? 1u : 0u};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO exception{};
  HRESULT hr = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, putValue ? nullptr : &result,
                             &exception, nullptr);
  // An object that knows no put by reference gets the same arguments once more as a plain put.
  if (hr == DISP_E_MEMBERNOTFOUND && flags == DISPATCH_PROPERTYPUTREF)
    hr = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, &exception, nullptr);
  pvVbCheckCall(hr, exception, name);
  // The copying constructor follows the reference and takes the value itself; adopting it would
  // keep a pointer into storage that the callee may change or free.
  if (result.vt & VT_BYREF) {
    PVVbVariant value(result);
    return value;
  }
  return PVVbVariant::Adopt(result);
}
