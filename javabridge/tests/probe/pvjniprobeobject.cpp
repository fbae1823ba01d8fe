/*
 * Answers late-bound automation calls for one test object that offers no type information. A
 * caller turns a name into a number through GetIDsOfNames and passes that number to Invoke, which
 * switches on it. The small helpers convert arguments and build results. Between calls the object
 * keeps its reference count and the variant behind Value.
 */
#include "javabridge/tests/probe/pvjniprobeobject.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvsafearray.h"

#include <string>
#include <string_view>

namespace {

// A name's index plus one is its dispatch identifier, so the order must match the cases in Invoke:
// Raise at index 2 becomes 3.
constexpr std::u16string_view kNames[] = {u"Bounds", u"Matrix", u"Raise", u"Order", u"Value",
                                          u"Echo",   u"Self",   u"Count", u"Twice", u"TypeOf", u"Nothing"};

// An argument that cannot be converted counts as 0 and raises no error.
LONG longArgument(const VARIANT& value) {
  VARIANT number;
  VariantInit(&number);
  if (FAILED(VariantChangeType(&number, &value, 0, VT_I4))) return 0;
  return number.lVal;
}

// The converted string belongs to this function, so it is copied out before being cleared. A
// failed conversion yields "?", which keeps the argument's place visible in Order.
std::u16string textOf(const VARIANT& value) {
  VARIANT text;
  VariantInit(&text);
  if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return u"?";
  std::u16string copy(pvBstrView(text.bstrVal));
  VariantClear(&text);
  return copy;
}

// The variant takes over the array, so whoever clears the variant destroys the array too.
VARIANT arrayVariant(SAFEARRAY* array) {
  VARIANT made;
  VariantInit(&made);
  made.vt = VT_ARRAY | VT_I4;
  made.parray = array;
  return made;
}

// The description arrives only when the caller asks for it.
HRESULT fillInLate(EXCEPINFO* exception) {
  // Invoke's Raise case left this heap string here. It is deleted below and both deferred fields
  // are reset, so the record no longer points at freed memory.
  auto* text = static_cast<std::u16string*>(exception->pvReserved);
  exception->bstrDescription = text->empty() ? nullptr : pvAllocBstr(*text);
  exception->bstrSource = pvAllocBstr(u"JniProbe");
  delete text;
  exception->pvReserved = nullptr;
  exception->pfnDeferredFillIn = nullptr;
  return S_OK;
}

}  // namespace

PVJniProbeObject::~PVJniProbeObject() { VariantClear(&value_); }

HRESULT PVJniProbeObject::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

// The count starts at one for the creator. The new count is kept in a local because the member is
// gone after the delete.
ULONG PVJniProbeObject::Release() {
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVJniProbeObject::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

HRESULT PVJniProbeObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = nullptr;
  return DISP_E_BADINDEX;
}

// The lookup goes on after an unknown name, so every identifier is filled in even when the call
// fails. Names must match exactly, including case.
HRESULT PVJniProbeObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    for (DISPID id = 0; id < static_cast<DISPID>(std::size(kNames)); ++id)
      if (kNames[id] == names[i]) ids[i] = id + 1;
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

// Each case builds its result in made, which is handed over only at the end. The error returns
// leave before made owns anything.
HRESULT PVJniProbeObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                 EXCEPINFO* exception, UINT*) {
  const UINT count = params ? params->cArgs : 0;
  VARIANT made;
  VariantInit(&made);
  switch (member) {
    case 1: {
      if (count != 2) return DISP_E_BADPARAMCOUNT;
      // COM passes arguments last to first, so the first one has the highest index: Bounds(5, 3)
      // has 5 at index 1 and gives 5, 6, 7.
      const LONG lower = longArgument(params->rgvarg[1]);
      const LONG length = longArgument(params->rgvarg[0]);
      SAFEARRAY* array = SafeArrayCreateVector(VT_I4, lower, static_cast<ULONG>(length));
      if (!array) return E_OUTOFMEMORY;
      for (LONG i = 0; i < length; ++i) static_cast<LONG*>(array->pvData)[i] = lower + i;
      made = arrayVariant(array);
      break;
    }
    case 2: {
      // Each bound is an element count followed by a lower bound, so this is two by two, counted
      // from zero.
      SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
      SAFEARRAY* array = SafeArrayCreate(VT_I4, 2, bounds);
      if (!array) return E_OUTOFMEMORY;
      made = arrayVariant(array);
      break;
    }
    case 3:
      if (count != 2 || !exception) return DISP_E_BADPARAMCOUNT;
      *exception = EXCEPINFO{};
      exception->scode = longArgument(params->rgvarg[1]);
      exception->pvReserved = new std::u16string(textOf(params->rgvarg[0]));
      exception->pfnDeferredFillIn = fillInLate;
      return DISP_E_EXCEPTION;
    case 4: {
      std::u16string joined;
      // The walk goes up from index 0 without reversing, so it shows the argument block's own
      // order: a call with 1, 2, 3 gives 3,2,1.
      for (UINT i = 0; i < count; ++i) joined += (i ? u"," : u"") + textOf(params->rgvarg[i]);
      made.vt = VT_BSTR;
      made.bstrVal = pvAllocBstr(joined);
      break;
    }
    case 5:
      if (flags & DISPATCH_PROPERTYPUT) {
        if (count != 1 || params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
          return DISP_E_PARAMNOTFOUND;
        return VariantCopy(&value_, &params->rgvarg[0]);
      }
      // A get hands out a copy, so the caller can clear its result without touching the stored
      // value.
      VariantCopy(&made, &value_);
      break;
    case 6:
      if (count != 1) return DISP_E_BADPARAMCOUNT;
      VariantCopy(&made, &params->rgvarg[0]);
      break;
    case 7:
      // The returned variant carries its own reference, which clearing it releases.
      AddRef();
      made.vt = VT_DISPATCH;
      made.pdispVal = this;
      break;
    case 8:
      made = pvVariantLong(static_cast<LONG>(count));
      break;
    case 9: {
      if (count != 1) return DISP_E_BADPARAMCOUNT;
      VARIANT& reference = params->rgvarg[0];
      if (reference.vt == (VT_BYREF | VT_I4)) {
        *reference.plVal *= 2;
      } else if (reference.vt == (VT_BYREF | VT_BSTR)) {
        // The caller's variable owns its string, so the old one is freed before the pointer is
        // replaced.
        SysFreeString(*reference.pbstrVal);
        *reference.pbstrVal = pvAllocBstr(u"twice");
      } else {
        return DISP_E_TYPEMISMATCH;
      }
      break;
    }
    case 10:
      if (count != 1) return DISP_E_BADPARAMCOUNT;
      // The type is reported with its flag bits: a plain VT_I4 gives 3, a reference to one 16387.
      made = pvVariantLong(params->rgvarg[0].vt);
      break;
    case 11:
      made.vt = VT_DISPATCH;
      break;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
  // The caller now owns the result. If it wants none, clearing frees the string or array, or drops
  // the reference Self took.
  if (result)
    *result = made;
  else
    VariantClear(&made);
  return S_OK;
}
