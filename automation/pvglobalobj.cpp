#include "automation/pvglobalobj.h"

#include "automation/pvmemberkinds.h"
#include "automation/pvstartupobjects.h"
#include "engine/host/pvenginebase.h"

namespace {

template <HRESULT (PVGlobalObj::*Getter)(IDispatch**)>
HRESULT getObject(PVGlobalObj& self, PVInvokeArgs& args) {
  IDispatch* object = nullptr;
  const HRESULT hr = (self.*Getter)(&object);
  return args.GiveDispatch(hr, object);
}

}  // namespace

std::span<const PVMember<PVGlobalObj>> PVGlobalObj::Members() {
  // The Documents and Selection objects come with later parts of the object model.
  static constexpr PVMember<PVGlobalObj> kMembers[] = {
      {1, kGet, getObject<&PVGlobalObj::get_Application>},
      {2, kGet, nullptr},  // Documents
      {3, kGet, getObject<&PVGlobalObj::get_ActiveDocument>},
      {4, kGet, nullptr},  // Selection
      {5, kGet, getObject<&PVGlobalObj::get_ResourceManager>},
  };
  return kMembers;
}

HRESULT pvGetStartupApplication(IDispatch** application) {
  if (!application) return E_POINTER;
  *application = nullptr;
  const PVComPtr<IUnknown>& held = pvStartupObjects().application.unknown;
  if (!held) return E_FAIL;
  return held->QueryInterface(IID__Application, reinterpret_cast<void**>(application));
}

HRESULT PVGlobalObj::get_Application(IDispatch** application) { return pvGetStartupApplication(application); }

HRESULT PVGlobalObj::get_ActiveDocument(IDispatch** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  // Documents have no automation objects yet: with one active there is
  // nothing to hand out.
  return gActiveEditor ? E_NOTIMPL : S_OK;
}

HRESULT PVGlobalObj::get_ResourceManager(IDispatch** manager) {
  if (!manager) return E_POINTER;
  *manager = nullptr;
  const PVComPtr<IUnknown>& held = pvStartupObjects().resourceManager.unknown;
  if (!held) return S_OK;
  return held->QueryInterface(IID__ResourceManager, reinterpret_cast<void**>(manager));
}

void* PVGlobalObj::QueryOtherInterface(REFIID riid) {
  return riid == IID_IProvideClassInfo ? static_cast<IProvideClassInfo*>(this) : nullptr;
}

HRESULT PVGlobalObj::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = pvQuentaTypeInfo(CLSID_Global);
  if (!*info) return TYPE_E_LIBNOTREGISTERED;
  (*info)->AddRef();
  return S_OK;
}
