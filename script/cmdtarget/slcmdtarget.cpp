/*
 * Provides the COM plumbing that script objects share: reference counting, interface lookup, calls
 * by name or id, type information and events. A script call goes from GetIDsOfNames, which turns a
 * name into an id, to Invoke, which finds the matching entry of the dispatch map and runs its
 * thunk. Events travel the other way, from FireEvent to the sinks that were connected through the
 * embedded event point. SetIIDs has to come first where type information or event connections are
 * wanted, since both depend on the stored IID pointers. The embedded class information and event
 * point use this object's reference count, so holding either keeps the whole object alive.
 */
#include "script/cmdtarget/slcmdtarget.h"

#include "platform/text/pvcase.h"
#include "platform/text/pvutf.h"
#include "script/cmdtarget/sleventargs.h"

CSLCmdTarget::CSLCmdTarget() = default;

// This goes straight to the inner connection point, so OnAdvise is not called for the sinks
// dropped here.
CSLCmdTarget::~CSLCmdTarget() { m_connectionPoint.UnadviseAll(); }

ULONG CSLCmdTarget::Release() {
  // The new count is kept in a local because OnFinalRelease may delete the object, after which
  // m_count must not be read. A new object starts at 0, so its first holder has to call AddRef
  // before any Release.
  const ULONG left = --m_count;
  if (left == 0) OnFinalRelease();
  return left;
}

void CSLCmdTarget::SetIIDs(const IID* primary, const IID* events) {
  m_pPrimaryIID = primary;
  m_pEventIID = events;
  m_connectionPoint.SetInterface(events ? *events : GUID_NULL);
}

bool CSLCmdTarget::GetDispatchIID(IID& out) const {
  if (!m_pPrimaryIID) return false;
  out = *m_pPrimaryIID;
  return true;
}

HRESULT CSLCmdTarget::FireEvent(DISPID event, SLEventArgs& args) {
  // Each sink is held while it runs: it may unadvise itself, or drop the
  // last reference to this object, inside its handler.
  const PVComPtr<IDispatch> self = PVComPtr<IDispatch>::Share(this);
  // Sinks() returns a copy of the list, so a sink that connects during the firing waits for the
  // next event, and one that is disconnected meanwhile is still called this time.
  for (const PVComPtr<IDispatch>& sink : m_connectionPoint.Sinks()) {
    DISPPARAMS params = args.Params();
    const HRESULT hr = sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                                    nullptr, nullptr);
    // With the rethrow flag set, E_FAIL from the second of three sinks ends the loop and the third
    // is not called. DISP_E_MEMBERNOTFOUND from the second would let the third run.
    if (SUCCEEDED(hr) || !m_bRethrow || hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND) continue;
    return hr;
  }
  return S_OK;
}

bool CSLCmdTarget::OnCmdMsg(int id, int code, SLCommandState* state) {
  if (code == 0) return OnCommand(id);
  if (code == -1 && state) return OnUpdateCommand(id, *state);
  return false;
}

HRESULT CSLCmdTarget::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // IUnknown and IDispatch yield the same pointer, as COM identity requires. The explicit casts
  // matter because both base interfaces bring their own IUnknown. A derived class is asked after
  // these common interfaces but before the class information, so it can replace only the latter.
  if (riid == IID_IUnknown || riid == IID_IDispatch || (m_pPrimaryIID && riid == *m_pPrimaryIID))
    *object = static_cast<IDispatch*>(this);
  else if (riid == IID_IConnectionPointContainer)
    *object = static_cast<IConnectionPointContainer*>(this);
  else if (void* other = QueryOtherInterface(riid))
    *object = other;
  else if (riid == IID_IProvideClassInfo || riid == IID_IProvideClassInfo2)
    *object = static_cast<IProvideClassInfo2*>(&m_classInfo);
  if (!*object) return E_NOINTERFACE;
  // The void pointer is taken as an IUnknown here, so QueryOtherInterface has to return a pointer
  // already converted to the interface, not to the class.
  static_cast<IUnknown*>(*object)->AddRef();
  return S_OK;
}

void* CSLCmdTarget::QueryOtherInterface(REFIID) { return nullptr; }

HRESULT CSLCmdTarget::GetTypeLib(LCID, ITypeLib** library) {
  if (library) *library = nullptr;
  return TYPE_E_LIBNOTREGISTERED;
}

HRESULT CSLCmdTarget::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  PVComPtr<ITypeInfo> info;
  *count = SUCCEEDED(GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put())) ? 1 : 0;
  return S_OK;
}

HRESULT CSLCmdTarget::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  if (!m_pPrimaryIID) return E_NOTIMPL;
  PVComPtr<ITypeLib> library;
  const HRESULT hr = GetTypeLib(locale, library.Put());
  if (FAILED(hr)) return hr;
  return library->GetTypeInfoOfGuid(*m_pPrimaryIID, info);
}

HRESULT CSLCmdTarget::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids || count == 0) return E_POINTER;
  // Later names stay DISPID_UNKNOWN. For a known member plus one parameter name, ids[0] is filled,
  // ids[1] stays unknown and the result is DISP_E_UNKNOWNNAME.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  for (const SLDispatchMember& member : DispatchMap()) {
    if (!pvEqualNoCase(member.name, pvU16View(names[0]))) continue;
    ids[0] = member.id;
    // The map names no parameters.
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
  }
  return DISP_E_UNKNOWNNAME;
}

// One shared flag bit is enough, so a request for method or property get matches either kind, and
// the first such entry in the map wins. Entries with the same id can thus serve get and put
// separately.
const SLDispatchMember* CSLCmdTarget::FindMember(DISPID id, WORD flags) const {
  for (const SLDispatchMember& member : DispatchMap())
    if (member.id == id && (member.flags & flags)) return &member;
  return nullptr;
}

HRESULT CSLCmdTarget::Invoke(DISPID member, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                             EXCEPINFO*, UINT*) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!params) return E_INVALIDARG;
  const SLDispatchMember* found = FindMember(member, flags);
  if (!found) return DISP_E_MEMBERNOTFOUND;
  return found->call(*this, *params, result);
}

HRESULT CSLCmdTarget::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (points) *points = nullptr;
  return E_NOTIMPL;
}

HRESULT CSLCmdTarget::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (!m_pEventIID || riid != *m_pEventIID) return CONNECT_E_NOCONNECTION;
  *point = &m_connectionPoint;
  // The event point forwards its counting to this object, so this is the reference the caller
  // gives back through the returned pointer.
  AddRef();
  return S_OK;
}

HRESULT CSLCmdTarget::GetClassID(CLSID& out) {
  out = CLSID{};
  return E_NOTIMPL;
}

HRESULT CSLCmdTarget::GetStaticClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  CLSID clsid{};
  HRESULT hr = GetClassID(clsid);
  if (FAILED(hr)) return hr;
  PVComPtr<ITypeLib> library;
  hr = GetTypeLib(LOCALE_USER_DEFAULT, library.Put());
  if (FAILED(hr)) return hr;
  return library->GetTypeInfoOfGuid(clsid, info);
}

HRESULT CSLCmdTarget::GetGUID(DWORD kind, GUID* guid) {
  if (!guid) return E_POINTER;
  *guid = GUID{};
  if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID || !m_pEventIID) return E_INVALIDARG;
  *guid = *m_pEventIID;
  return S_OK;
}

// The event point answers for itself instead of forwarding to the outer object, so the container
// is reached through GetConnectionPointContainer and not by a query.
HRESULT CSLCmdTarget::EventPoint::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (riid != IID_IUnknown && riid != IID_IConnectionPoint) return E_NOINTERFACE;
  *object = static_cast<IConnectionPoint*>(this);
  AddRef();
  return S_OK;
}

HRESULT CSLCmdTarget::EventPoint::Advise(IUnknown* sink, DWORD* cookie) {
  const HRESULT hr = m_point.Advise(sink, cookie);
  // The hook runs only after the sink was really added, so a failed attempt does not upset a class
  // that counts its listeners.
  if (SUCCEEDED(hr)) m_outer.OnAdvise(true);
  return hr;
}

HRESULT CSLCmdTarget::EventPoint::Unadvise(DWORD cookie) {
  const HRESULT hr = m_point.Unadvise(cookie);
  if (SUCCEEDED(hr)) m_outer.OnAdvise(false);
  return hr;
}
