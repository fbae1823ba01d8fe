/*
 * Carries IDispatch calls over to the Run of a derived class and its failures back. A caller first
 * turns a name into an id with GetIDsOfNames, then passes that id to Invoke, which puts the
 * arguments in order, calls Run and turns a PVVbFailure into an HRESULT.
 */
#include "platform/script/vbscript/pvvblibraryobject.h"

#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbexcepinfo.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/script/vbscript/pvvbvalues.h"

void PVVbLibraryObject::Call::Expect(std::size_t least, std::size_t most) const {
  if (arguments.size() < least || arguments.size() > most) pvVbFail(pvvberr::kWrongArguments);
}

HRESULT PVVbLibraryObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PVVbLibraryObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT PVVbLibraryObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Only names[0] is looked up. Further names would be those of arguments, which these members do
  // not have, so they stay DISPID_UNKNOWN.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const std::u16string key = pvVbKey(names[0] ? names[0] : u"");
  for (const Member& member : members_)
    if (key == member.key) return ids[0] = member.id, count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
  return DISP_E_UNKNOWNNAME;
}

HRESULT PVVbLibraryObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO* exception, UINT*) {
  // Done first, so that a failing call leaves an empty result.
  if (result) VariantInit(result);
  try {
    Call call;
    call.flags = flags;
    const UINT count = params ? params->cArgs : 0;
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (put && count == 0) return DISP_E_BADPARAMCOUNT;
    // The arguments come last first; a put's value is the first of them.
    const UINT positional = put ? count - 1 : count;
    // For x(1) = 5 rgvarg holds 5, 1: the arguments become just 1, and value points at the 5 in
    // the caller's array.
    for (UINT i = 0; i < positional; ++i) call.arguments.emplace_back(params->rgvarg[count - 1 - i]);
    if (put) call.value = &params->rgvarg[0];
    PVVbVariant value = Run(member, call);
    if (result) *result = value.Release();
    return S_OK;
  } catch (const PVVbFailure& failure) {
    return pvVbFailureToException(failure, exception);
  }
}

PVVbVariant pvVbLibraryValue(PVVbLibraryObject& object) { return pvVbObjectValue(&object); }
