/*
 * Resolves the top-level script names for outside script engines. The getters forward to free
 * functions, so the Application object can give the same answers. Application and ResourceManager
 * come from the start-up objects, Documents and Selection are created on each read, and
 * ActiveDocument is found through the active editor's document link. It also offers its class
 * information through a second interface.
 */
#include "automation/pvglobalobj.h"

#include "automation/documents/pvdocumentsobj.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvmemberkinds.h"
#include "automation/pvstartupobjects.h"
#include "automation/selection/pvselectionobj.h"
#include "engine/host/pvenginebase.h"

namespace {

// Adapts an object getter to a table row; the getter's reference is handed on to the invoke
// arguments.
template <HRESULT (PVGlobalObj::*Getter)(IDispatch**)>
HRESULT getObject(PVGlobalObj& self, PVInvokeArgs& args) {
  IDispatch* object = nullptr;
  const HRESULT hr = (self.*Getter)(&object);
  return args.GiveDispatch(hr, object);
}

}  // namespace

std::span<const PVMember<PVGlobalObj>> PVGlobalObj::Members() {
  static constexpr PVMember<PVGlobalObj> kMembers[] = {
      {1, kGet, getObject<&PVGlobalObj::get_Application>},
      {2, kGet, getObject<&PVGlobalObj::get_Documents>},
      {3, kGet, getObject<&PVGlobalObj::get_ActiveDocument>},
      {4, kGet, getObject<&PVGlobalObj::get_Selection>},
      {5, kGet, getObject<&PVGlobalObj::get_ResourceManager>},
  };
  return kMembers;
}

HRESULT pvGetStartupApplication(IDispatch** application) {
  if (!application) return E_POINTER;
  *application = nullptr;
  const PVComPtr<IUnknown>& held = pvStartupObjects().application.unknown;
  // The slot is empty before pvCreateAutomationObjects fills it and after
  // pvReleaseAutomationObjects. Scripts cannot do without the Application, so this is an error,
  // whereas a missing ResourceManager gives null with S_OK.
  if (!held) return E_FAIL;
  return held->QueryInterface(IID__Application, reinterpret_cast<void**>(application));
}

HRESULT PVGlobalObj::get_Application(IDispatch** application) { return pvGetStartupApplication(application); }

HRESULT PVGlobalObj::get_ActiveDocument(IDispatch** document) { return pvGetActiveDocument(document); }
HRESULT PVGlobalObj::get_Documents(IDispatch** documents) { return pvCreateDocuments(documents); }
HRESULT PVGlobalObj::get_Selection(IDispatch** selection) { return pvCreateSelection(selection); }
HRESULT PVGlobalObj::get_ResourceManager(IDispatch** manager) { return pvGetStartupResourceManager(manager); }

HRESULT pvGetActiveDocument(IDispatch** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  PVDocLink* link = pvDocLinkOfEditor(gActiveEditor);
  PVDocumentObj* object = link ? link->GetDocumentObject() : nullptr;
  // No active editor, no link or no document object all end here, with null and S_OK.
  if (!object) return S_OK;
  // The document object is tied to the current link before it is handed out.
  object->SetDocument(link);
  return object->QueryInterface(IID__Document, reinterpret_cast<void**>(document));
}

HRESULT pvCreateDocuments(IDispatch** documents) {
  // Needs no null check of its own: pvCreateAutomationObject tests the out-pointer and clears it.
  return pvCreateAutomationObject<PVDocumentsObj>(IID_Documents, reinterpret_cast<void**>(documents));
}

HRESULT pvCreateSelection(IDispatch** selection) {
  return pvCreateAutomationObject<PVSelectionObj>(IID_Selection, reinterpret_cast<void**>(selection));
}

HRESULT pvGetStartupResourceManager(IDispatch** manager) {
  if (!manager) return E_POINTER;
  *manager = nullptr;
  const PVComPtr<IUnknown>& held = pvStartupObjects().resourceManager.unknown;
  if (!held) return S_OK;
  return held->QueryInterface(IID__ResourceManager, reinterpret_cast<void**>(manager));
}

void* PVGlobalObj::QueryOtherInterface(REFIID riid) {
  // IProvideClassInfo is a second base with its own address inside the object. The cast makes that
  // adjustment, which a plain this converted to void* would lose.
  return riid == IID_IProvideClassInfo ? static_cast<IProvideClassInfo*>(this) : nullptr;
}

HRESULT PVGlobalObj::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = pvQuentaTypeInfo(CLSID_Global);
  // Null means that the library could not be loaded or does not describe the class. Otherwise the
  // pointer is borrowed from the library, so the caller's reference is added below.
  if (!*info) return TYPE_E_LIBNOTREGISTERED;
  (*info)->AddRef();
  return S_OK;
}
