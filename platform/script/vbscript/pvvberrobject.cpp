/*
 * Answers late-bound calls on the script's Err object: GetIDsOfNames turns a member name into its
 * index in kMembers, and Invoke switches on that index to read or change the state behind the
 * interpreter's Err(). The object keeps no error data itself, only a raw pointer that Detach
 * nulls, after which Invoke answers E_UNEXPECTED. Raise leaves that state alone and reports a
 * PVVbFailure through the EXCEPINFO, the same way out that failures thrown inside the switch take.
 */
#include "platform/script/vbscript/pvvberrobject.h"

#include "platform/com/pvbstr.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbexcepinfo.h"
#include "platform/script/vbscript/pvvbinterpreter.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/script/vbscript/pvvbvalues.h"

#include <iterator>

namespace {

// The members by dispatch id: Number (the default member) is 0.
constexpr const char16_t* kMembers[] = {u"number", u"description", u"source", u"helpfile", u"helpcontext",
                                        u"raise", u"clear"};
// Must keep the order of kMembers, because GetIDsOfNames hands out the array index as the id:
// "raise" is entry 5, so kRaise is 5.
enum Member : DISPID { kNumber, kDescription, kSource, kHelpFile, kHelpContext, kRaise, kClear };

std::u16string textOf(const VARIANT& value) {
  const PVVbVariant text = pvVbToText(value);
  return std::u16string(pvBstrView(text.Get().bstrVal));
}

}  // namespace

HRESULT PVVbErrObject::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
  *object = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

ULONG PVVbErrObject::Release() {
  // Kept in a local because count_ no longer exists once the object has deleted itself.
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVVbErrObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PVVbErrObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT PVVbErrObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Names after the first stand for named arguments, which get no ids here, so a count above 1
  // ends in DISP_E_UNKNOWNNAME even when ids[0] was found.
  for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const std::u16string key = pvVbKey(names[0] ? names[0] : u"");
  for (std::size_t i = 0; i < std::size(kMembers); ++i)
    if (key == kMembers[i]) return ids[0] = static_cast<DISPID>(i), count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
  ids[0] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT PVVbErrObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO* exception, UINT*) {
  if (result) VariantInit(result);
  if (!interpreter_) return E_UNEXPECTED;
  PVVbInterpreter::ErrState& err = interpreter_->Err();
  const UINT count = params ? params->cArgs : 0;
  // A variable comes by reference.
  auto argument = [&](UINT i) -> const VARIANT& {
    // Arguments arrive last to first: of three, argument(0) is rgvarg[2]. The count must be
    // checked before the call, since the unsigned index would wrap.
    const VARIANT& given = params->rgvarg[count - 1 - i];
    return given.vt == (VT_BYREF | VT_VARIANT) ? *given.pvarVal : given;
  };
  const bool put = (flags & DISPATCH_PROPERTYPUT) != 0;
  try {
    switch (member) {
      case kNumber:
        // The new value is the last argument, so argument(count - 1) reads rgvarg[0].
        if (put) return count ? (err.number = pvVbToLong(argument(count - 1)), S_OK) : DISP_E_BADPARAMCOUNT;
        if (result) *result = pvVariantLong(err.number);
        return S_OK;
      case kDescription:
      case kSource: {
        std::u16string& text = member == kDescription ? err.description : err.source;
        if (put) return count ? (text = textOf(argument(count - 1)), S_OK) : DISP_E_BADPARAMCOUNT;
        if (result) *result = PVVbVariant::String(text).Release();
        return S_OK;
      }
      case kHelpFile:
        if (!put && result) *result = PVVbVariant::String(u"").Release();
        return S_OK;
      case kHelpContext:
        if (!put && result) *result = pvVariantLong(0);
        return S_OK;
      case kRaise: {
        if (count < 1 || count > 5) return DISP_E_BADPARAMCOUNT;
        // An omitted argument in the middle arrives as VT_ERROR; it and Empty leave the field
        // blank, so pvVbFailureToException fills in the default source or text.
        auto given = [&](UINT i) { return count > i && argument(i).vt != VT_ERROR && argument(i).vt != VT_EMPTY; };
        PVVbFailure raised;
        raised.number = pvVbToLong(argument(0));
        if (given(1)) raised.source = textOf(argument(1));
        if (given(2)) raised.description = textOf(argument(2));
        if (raised.number == 0) raised.number = pvvberr::kInvalidProcedureCall;
        return pvVbFailureToException(raised, exception);
      }
      case kClear:
        err = {};
        return S_OK;
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  } catch (const PVVbFailure& failure) {
    return pvVbFailureToException(failure, exception);
  }
}
