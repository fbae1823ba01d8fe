/*
 * Turns the arguments of a dispatch call into an array in declaration order and carries the
 * member's result and error back. Prepare has to run first: it finds the member's description,
 * points result_ at the caller's variant or at ownResult_, and fills args_ with pointers to
 * converted copies or to the caller's out-variants. The Give methods then store the member's value
 * in result_, and Finish turns a failure with error info into exception data.
 */
#include "platform/com/pvinvokeargs.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pverrorinfo.h"
#include "platform/com/pvtypemembers.h"

#include <map>
#include <tuple>

namespace {

// Member descriptions by type, id and kind, found once.
const FUNCDESC* describe(ITypeInfo& type, DISPID id, INVOKEKIND kind) {
  static std::map<std::tuple<ITypeInfo*, DISPID, INVOKEKIND>, const FUNCDESC*> known;
  const auto key = std::make_tuple(&type, id, kind);
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  // A member that is not found is stored as null, so a repeated miss is answered from the map too.
  return known[key] = pvFindMember(type, id, kind);
}

// The type an argument is converted to; VT_EMPTY for none (taken as it is).
VARTYPE conversionOf(const TYPEDESC& type) {
  switch (type.vt) {
    case VT_USERDEFINED: return VT_I4;  // the library's enumerations
    // A pointer to a user-defined type counts as an interface; a pointer to anything else is not
    // converted.
    case VT_PTR: return type.lptdesc->vt == VT_USERDEFINED ? VT_DISPATCH : VT_EMPTY;
    case VT_VARIANT: return VT_EMPTY;
    default: return type.vt;
  }
}

// A pointer without the out flag still counts as out unless it points to a user-defined type: a
// BSTR* is out, an interface pointer is in.
bool isOutParameter(const ELEMDESC& param) {
  return (param.paramdesc.wParamFlags & PARAMFLAG_FOUT) || (param.tdesc.vt == VT_PTR &&
                                                             param.tdesc.lptdesc->vt != VT_USERDEFINED);
}

}  // namespace

std::array<INVOKEKIND, 2> pvInvokeKindsOf(WORD flags) {
  const auto none = static_cast<INVOKEKIND>(0);
  if (flags & DISPATCH_PROPERTYPUTREF) return {INVOKE_PROPERTYPUTREF, INVOKE_PROPERTYPUT};
  if (flags & DISPATCH_PROPERTYPUT) return {INVOKE_PROPERTYPUT, none};
  // With both the method and the property get flag, the function is tried before the get.
  if (flags & DISPATCH_METHOD) return {INVOKE_FUNC, (flags & DISPATCH_PROPERTYGET) ? INVOKE_PROPERTYGET : none};
  return {INVOKE_PROPERTYGET, none};
}

// Clears the variants this object owns; those args_ borrows from the caller stay as they are.
PVInvokeArgs::~PVInvokeArgs() {
  for (VARIANT& v : converted_) VariantClear(&v);
  VariantClear(&ownResult_);
}

HRESULT PVInvokeArgs::Prepare(ITypeInfo& type, DISPID id, INVOKEKIND kind, const DISPPARAMS& params, VARIANT* result,
                              UINT* argumentError) {
  result_ = result ? result : &ownResult_;
  VariantInit(&ownResult_);
  if (result) VariantInit(result);
  const FUNCDESC* func = describe(type, id, kind);
  if (!func) return DISP_E_MEMBERNOTFOUND;
  const std::size_t declared = static_cast<std::size_t>(func->cParams);
  // The second test keeps the subtraction for positional from wrapping below zero.
  if (params.cArgs > declared || params.cNamedArgs > params.cArgs) return DISP_E_BADPARAMCOUNT;
  // The place in rgvarg of each parameter's argument; -1 for none.
  std::vector<long> places(declared, -1);
  const UINT positional = params.cArgs - params.cNamedArgs;
  // rgvarg holds the named arguments first, then the positional ones from last to first. With
  // cArgs 3 and one named, parameter 0 is at place 2, parameter 1 at place 1, and the named one at
  // place 0.
  for (UINT i = 0; i < positional; ++i) places[i] = static_cast<long>(params.cArgs - 1 - i);
  for (UINT n = 0; n < params.cNamedArgs; ++n) {
    DISPID named = params.rgdispidNamedArgs[n];
    // A put's value is its last parameter.
    if (named == DISPID_PROPERTYPUT && (kind == INVOKE_PROPERTYPUT || kind == INVOKE_PROPERTYPUTREF))
      named = static_cast<DISPID>(declared - 1);
    if (named < 0 || static_cast<std::size_t>(named) >= declared) {
      if (argumentError) *argumentError = n;
      return DISP_E_PARAMNOTFOUND;
    }
    places[named] = static_cast<long>(n);
  }
  // args_ keeps addresses into converted_, which therefore gets its full size here and must not
  // grow afterwards.
  converted_.resize(declared);
  for (VARIANT& v : converted_) VariantInit(&v);
  args_.resize(declared);
  for (std::size_t p = 0; p < declared; ++p) {
    const ELEMDESC& param = func->lprgelemdescParam[p];
    args_[p] = &converted_[p];
    if (places[p] < 0) {
      const USHORT flags = param.paramdesc.wParamFlags;
      if (!(flags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT))) return DISP_E_BADPARAMCOUNT;
      if (!(flags & PARAMFLAG_FHASDEFAULT)) {
        converted_[p] = pvVariantMissing();
        continue;
      }
      // A left-out argument with a default takes it, as if it had been given.
      const HRESULT hr = VariantCopy(&converted_[p], &param.paramdesc.pparamdescex->varDefaultValue);
      if (FAILED(hr)) return hr;
      continue;
    }
    VARIANT& given = params.rgvarg[places[p]];
    if (isOutParameter(param)) {
      // The member writes straight into the caller's storage: a by-reference VARIANT is followed
      // to its target, another argument is passed as the variant itself.
      args_[p] = (given.vt == (VT_BYREF | VT_VARIANT)) ? given.pvarVal : &given;
      continue;
    }
    const VARTYPE to = conversionOf(param.tdesc);
    const HRESULT hr = to == VT_EMPTY ? VariantCopyInd(&converted_[p], &given)
                                      : VariantChangeType(&converted_[p], &given, 0, to);
    if (FAILED(hr)) {
      // The place is the index in rgvarg, not the parameter's position in the declaration.
      if (argumentError) *argumentError = static_cast<UINT>(places[p]);
      return hr == E_OUTOFMEMORY ? hr : (hr == DISP_E_OVERFLOW ? hr : DISP_E_TYPEMISMATCH);
    }
  }
  return S_OK;
}

HRESULT PVInvokeArgs::Finish(HRESULT hr, EXCEPINFO* exception) {
  if (SUCCEEDED(hr) || !exception) return hr;
  PVComPtr<IErrorInfo> info;
  // Fetching the error info also takes it from the thread; when there is none, the member's own
  // code goes back unchanged.
  if (GetErrorInfo(0, info.Put()) != S_OK) return hr;
  *exception = EXCEPINFO{};
  info->GetSource(&exception->bstrSource);
  info->GetDescription(&exception->bstrDescription);
  info->GetHelpFile(&exception->bstrHelpFile);
  info->GetHelpContext(&exception->dwHelpContext);
  exception->scode = hr;
  return DISP_E_EXCEPTION;
}

HRESULT PVInvokeArgs::Give(HRESULT hr, const VARIANT& value) {
  // Takes over what value holds without copying it, so the giver must not free it afterwards. The
  // value is stored even when hr is a failure.
  VariantClear(result_);
  *result_ = value;
  return hr;
}

namespace {

// A variant holding a pointer value of that type.
template <class T>
VARIANT holding(VARTYPE type, T* value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = type;
  // byref shares its storage with bstrVal, pdispVal and punkVal, so this one write serves each
  // pointer type used here.
  v.byref = value;
  return v;
}

}  // namespace

HRESULT PVInvokeArgs::GiveString(HRESULT hr, BSTR value) { return Give(hr, holding(VT_BSTR, value)); }

HRESULT PVInvokeArgs::GiveLong(HRESULT hr, LONG value) { return Give(hr, pvVariantLong(value)); }

HRESULT PVInvokeArgs::GiveBool(HRESULT hr, VARIANT_BOOL value) {
  VARIANT v = pvVariantBool(false);
  v.boolVal = value;
  return Give(hr, v);
}

HRESULT PVInvokeArgs::GiveDispatch(HRESULT hr, IDispatch* value) { return Give(hr, holding(VT_DISPATCH, value)); }

HRESULT PVInvokeArgs::GiveUnknown(HRESULT hr, IUnknown* value) { return Give(hr, holding(VT_UNKNOWN, value)); }

HRESULT PVInvokeArgs::GiveVariant(HRESULT hr, VARIANT& value) {
  const VARIANT moved = value;
  // Init rather than clear: the contents now belong to moved, and clearing would free them.
  VariantInit(&value);
  return Give(hr, moved);
}
