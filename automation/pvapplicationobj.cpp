#include "automation/pvapplicationobj.h"

#include "automation/application/pvappmembers.h"
#include "automation/pvstartupobjects.h"

#include <vector>

std::span<const PVMember<PVApplicationObj>> PVApplicationObj::Members() {
  static const std::vector<PVAppMember> kMembers = [] {
    std::vector<PVAppMember> all;
    for (PVAppMembers group : {pvAppObjectMembers(), pvAppProgramMembers(), pvAppMacroMembers(),
                               pvAppDialogMembers(), pvAppFileMembers(), pvAppEventMembers()})
      all.insert(all.end(), group.begin(), group.end());
    return all;
  }();
  return kMembers;
}

PVApplicationObj* pvStartupApplicationObj() {
  IDispatch* held = pvStartupObjects().application.dispatch.Get();
  return held ? static_cast<PVApplicationObj*>(held) : nullptr;
}

PVApplicationObj::PVApplicationObj() : events_(*this, IID_ApplicationEvents) {}

PVApplicationObj::~PVApplicationObj() { events_.UnadviseAll(); }

// The object's life is its class object's: references lock the module only.
ULONG PVApplicationObj::AddRef() {
  pvLockModule();
  return 2;
}

ULONG PVApplicationObj::Release() {
  pvUnlockModule();
  return 1;
}

void* PVApplicationObj::QueryOtherInterface(REFIID riid) {
  if (riid == IID_IConnectionPointContainer) return static_cast<IConnectionPointContainer*>(this);
  if (riid == IID_IProvideClassInfo) return static_cast<IProvideClassInfo*>(this);
  return nullptr;
}

HRESULT PVApplicationObj::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (points) *points = nullptr;
  return E_NOTIMPL;
}

HRESULT PVApplicationObj::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (riid != events_.GetEventInterface()) return CONNECT_E_NOCONNECTION;
  events_.AddRef();
  *point = &events_;
  return S_OK;
}

HRESULT PVApplicationObj::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = pvQuentaTypeInfo(CLSID_Application);
  if (!*info) return TYPE_E_LIBNOTREGISTERED;
  (*info)->AddRef();
  return S_OK;
}

void PVApplicationObj::FireQuit() {
  std::lock_guard<std::mutex> lock(CriticalSection());
  events_.Fire(DISPID_ApplicationEvents_Quit);
}
