/*
 * Carries the late binding, class information and events of forms objects, leaving the member
 * table and the behaviour of members to derived classes. A caller turns a name into an id with
 * GetIDsOfNames and passes it to Invoke, which puts the arguments in call order and hands them to
 * CallMember; FireEvent reverses them again on the way out to the sinks. The reference count
 * starts at zero, so whoever creates an object must take a reference before using it, or the
 * temporary reference inside Invoke or FireEvent would be the last one and delete it.
 */
#include "platform/forms2/pvfmobject.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvenumconnectionpoints.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/text/pvcase.h"

#include <vector>

PVFmObject::PVFmObject(const CLSID& clsid, const IID& primary, const IID& events)
    : clsid_(clsid), primary_(primary), point_(*this, events) {}

PVFmObject::~PVFmObject() = default;

// IUnknown is answered with the IDispatch pointer, whichever interface the question came through,
// because COM compares that pointer to tell whether two interfaces belong to one object.
HRESULT PVFmObject::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid == IID_IUnknown || riid == IID_IDispatch || AnswersInterface(riid))
    *object = static_cast<IDispatch*>(this);
  else if (riid == IID_IConnectionPointContainer)
    *object = static_cast<IConnectionPointContainer*>(this);
  else if (riid == IID_IProvideClassInfo || riid == IID_IProvideClassInfo2)
    *object = static_cast<IProvideClassInfo2*>(this);
  else if (!(*object = OtherInterface(riid)))
    return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG PVFmObject::Release() {
  // The new count is kept in a local because the member is gone after the delete.
  const ULONG left = --count_;
  if (left == 0) delete this;
  return left;
}

HRESULT PVFmObject::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT PVFmObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  return pvFmTypeInfoOf(primary_, info);
}

HRESULT PVFmObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    ids[i] = DISPID_UNKNOWN;
    // Only the first name is a member; later ones name its arguments, which are not supported. A
    // known member plus one argument name gives its id, then DISPID_UNKNOWN, and the call returns
    // DISP_E_UNKNOWNNAME. The loop goes on so that each id is filled in.
    if (i > 0 || !names[i]) {
      hr = DISP_E_UNKNOWNNAME;
      continue;
    }
    for (const PVFmMemberName& member : MemberNames())
      if (pvEqualNoCase(member.name, names[i])) ids[i] = member.id;
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT PVFmObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO*, UINT*) {
  // COM passes the last argument first: f(1, 2) arrives as {2, 1} and goes on as {1, 2}, which
  // puts the new value of a property put at the end. These are copies owned here, so they are
  // cleared on both ways out.
  std::vector<VARIANT> arguments;
  const UINT count = params ? params->cArgs : 0;
  arguments.reserve(count);
  // Reverse to call order, and look through references.
  for (UINT i = count; i-- > 0;) {
    VARIANT value;
    VariantInit(&value);
    const HRESULT hr = VariantCopyInd(&value, &params->rgvarg[i]);
    if (FAILED(hr)) {
      for (VARIANT& v : arguments) VariantClear(&v);
      return hr;
    }
    arguments.push_back(value);
  }
  // Must precede the call, because pvFmSetText and pvFmSetObject overwrite the result without
  // clearing it.
  if (result) VariantInit(result);
  // A member may run code that drops the last outside reference, so the object holds itself until
  // the call is over.
  const PVComPtr<IDispatch> keepAlive = PVComPtr<IDispatch>::Share(this);
  const HRESULT hr = CallMember(member, flags, arguments, result);
  for (VARIANT& v : arguments) VariantClear(&v);
  return hr;
}

HRESULT PVFmObject::EnumConnectionPoints(IEnumConnectionPoints** points) {
  return pvCreateEnumConnectionPoints({PVComPtr<IConnectionPoint>::Share(&point_)}, points);
}

HRESULT PVFmObject::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (riid != point_.GetEventInterface()) return CONNECT_E_NOCONNECTION;
  *point = &point_;
  point_.AddRef();
  return S_OK;
}

HRESULT PVFmObject::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  return pvFmTypeInfoOf(clsid_, info);
}

HRESULT PVFmObject::GetGUID(DWORD kind, GUID* guid) {
  if (!guid) return E_POINTER;
  *guid = GUID_NULL;
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
  *guid = point_.GetEventInterface();
  return S_OK;
}

void PVFmObject::FireEvent(DISPID event, std::span<VARIANT> arguments) {
  // Bitwise copies: strings and objects in the arguments still belong to the caller and are not
  // cleared here.
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPPARAMS params{reversed.data(), nullptr, UINT(reversed.size()), 0};
  const PVComPtr<IDispatch> keepAlive = PVComPtr<IDispatch>::Share(this);
  for (const PVComPtr<IDispatch>& sink : point_.Sinks()) {
    VARIANT ignored;
    VariantInit(&ignored);
    // The sink's result code is ignored, so one failing sink does not keep the next from getting
    // the event.
    sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &ignored, nullptr, nullptr);
    VariantClear(&ignored);
  }
}

// On failure the output keeps its old value. The converted string is a temporary of its own and is
// cleared after copying; the numeric helpers below hold nothing to free.
HRESULT pvFmArgText(const VARIANT& value, std::u16string& out) {
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT hr = VariantChangeType(&converted, &value, 0, VT_BSTR);
  if (FAILED(hr)) return hr;
  out.assign(pvBstrView(converted.bstrVal));
  VariantClear(&converted);
  return S_OK;
}

HRESULT pvFmArgLong(const VARIANT& value, LONG& out) {
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT hr = VariantChangeType(&converted, &value, 0, VT_I4);
  if (SUCCEEDED(hr)) out = converted.lVal;
  return hr;
}

HRESULT pvFmArgDouble(const VARIANT& value, double& out) {
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT hr = VariantChangeType(&converted, &value, 0, VT_R8);
  if (SUCCEEDED(hr)) out = converted.dblVal;
  return hr;
}

HRESULT pvFmArgBool(const VARIANT& value, bool& out) {
  VARIANT converted;
  VariantInit(&converted);
  const HRESULT hr = VariantChangeType(&converted, &value, 0, VT_BOOL);
  if (SUCCEEDED(hr)) out = converted.boolVal != 0;
  return hr;
}

// The result must own nothing on entry, and its receiver frees the string. A null result means the
// caller does not want the value.
void pvFmSetText(VARIANT* result, std::u16string_view text) {
  if (!result) return;
  result->vt = VT_BSTR;
  result->bstrVal = pvAllocBstr(text);
}

void pvFmSetObject(VARIANT* result, IDispatch* object) {
  if (!result) return;
  result->vt = VT_DISPATCH;
  result->pdispVal = object;
  // The result carries its own reference. A null object still gives VT_DISPATCH, which scripts see
  // as an object variable holding nothing.
  if (object) object->AddRef();
}
