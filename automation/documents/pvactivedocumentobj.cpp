/*
 * Stands in for whichever document is active by choosing the target afresh on each call, so a
 * script that keeps this object follows the user from one document to another.
 */
#include "automation/documents/pvactivedocumentobj.h"

#include "automation/document/pveditgroup.h"
#include "automation/documents/pvdocumentsobj.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "engine/host/pvenginebase.h"

// Made without a document, this object answers while no editor is active.
PVActiveDocumentObj::PVActiveDocumentObj() {
  pvCreateAutomationObject<PVDocumentObj>(IID__Document, none_.PutVoid(), nullptr);
}

IDispatch* PVActiveDocumentObj::Target() const {
  PVDocLink* link = pvDocLinkOfEditor(gActiveEditor);
  PVDocumentObj* object = link ? link->GetDocumentObject() : nullptr;
  if (!object) return none_.Get();
  // Binds the object to the active link before it is handed out.
  object->SetDocument(link);
  return static_cast<IDispatch*>(object);
}

HRESULT PVActiveDocumentObj::Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                                    VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
  IDispatch* target = Target();
  if (!target) return E_OUTOFMEMORY;
  target->AddRef();  // the call may close the document
  const HRESULT hr = target->Invoke(id, riid, locale, flags, params, result, exception, argumentError);
  target->Release();
  return hr;
}

// The pointer given out belongs to the document active now, so a group begun and ended through it
// stays with that document even if another becomes active meanwhile.
void* PVActiveDocumentObj::QueryOtherInterface(REFIID riid) {
  if (riid != IID_IPVEditGroup) return nullptr;
  void* group = nullptr;
  if (FAILED(Target()->QueryInterface(riid, &group)) || !group) return nullptr;
  // The caller's reference is added by the common QueryInterface.
  static_cast<IUnknown*>(group)->Release();
  return group;
}
