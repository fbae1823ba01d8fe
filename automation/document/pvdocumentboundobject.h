#pragma once

#include "automation/dom/pvautomationbase.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/pvautomationobject.h"

// The common part of the automation objects that stand for something of one
// document without being a node of it (the property collection and its
// entries): the binding to the document, which reads as no document once
// the document has closed (the Document object cuts off everything it
// handed out).
template <class T>
class PVDocumentBoundObject : public PVAutomationObject<T>, public PVAutomationBase {
public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    return PVAutomationObject<T>::QueryInterface(riid, object);
  }
  ULONG AddRef() override { return PVAutomationObject<T>::AddRef(); }
  ULONG Release() override { return PVAutomationObject<T>::Release(); }
  LONG GetNodeType() const override { return 0; }

  // The bound document's Document object; null without a document.
  PVDocumentObj* BoundDocument() const {
    PVDocLink* link = GetDocument();
    return link ? link->GetDocumentObject() : nullptr;
  }

protected:
  void* QueryOtherInterface(REFIID riid) override {
    return riid == IID_PVAutomationBase ? static_cast<PVAutomationBase*>(this) : nullptr;
  }
};

// Makes an object of the class, asks it for its interface and binds it to
// the document; E_FAIL without a document.
template <class T>
HRESULT pvCreateDocumentBound(PVDocLink* document, IDispatch** out, T** made = nullptr) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!document) return E_FAIL;
  const HRESULT hr = pvCreateAutomationObject<T>(T::kInterface, reinterpret_cast<void**>(out));
  if (FAILED(hr)) return hr;
  T* object = static_cast<T*>(*out);
  object->SetDocument(document);
  if (made) *made = object;
  return S_OK;
}
