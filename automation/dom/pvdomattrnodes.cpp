// Attribute nodes: the model keeps attribute values inside their elements,
// the DOM hands out attribute objects. Each object stands on a free-standing
// attribute node of its own, listed with its owner element so that asking
// twice for one attribute gives one object.
#include "automation/dom/pvautomationbase.h"

#include "automation/dom/pvattrnamescope.h"
#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomcommands.h"
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/pvautomationsupport.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvattrnode.h"
#include "model/nodes/pvdocroot.h"

#include <memory>
#include <new>

// With an owner, the node already listed for that owner and name is reused, so repeated requests
// reach one object. Without an owner a new free attribute is made each time.
HRESULT PVAutomationBase::MakeAttrNode(const PVQName& given, PVNode* owner, IDispatch** out) {
  *out = nullptr;
  PVDocument* model = ModelDocument();
  // The resolved name is used for both lookup and listing; with the unresolved one, a second
  // request could miss the listed node.
  const PVQName name = owner && model ? pvAttributeNameInScope(*owner, given, model->GetDocType()) : given;
  PVDocumentObj* record = GetDocument() ? DocumentObject() : nullptr;
  if (!model || !record) return pvReportAutomationError(u"Error: invalid document.");
  if (owner)
    if (PVAttrNode* listed = record->FindAttrNode(owner, name)) return WrapAttrNode(listed, out);
  // Until the object exists, the scratch document belongs to this pointer, so each early return
  // below frees it together with the node inserted in it.
  std::unique_ptr<PVDocument> scratch = pvNewScratchDocument(*model);
  auto* node = new (std::nothrow) PVAttrNode(name);
  if (!node) return E_OUTOFMEMORY;
  PVSpan(scratch->GetRoot(), 0, 0).InsertNode(node);
  if (owner) {
    // The owner is set before listing, because ListAttrNode compares owners. The flag marks the
    // element as one that automation refers to.
    node->SetOwnerElement(owner);
    owner->SetFlags(kNodeHasWrapper);
    record->ListAttrNode(node);
    const std::optional<std::u16string> value = GetAttributeValue(owner, name);
    node->SetValue(value ? value->c_str() : nullptr);
  }
  const HRESULT hr = WrapAttrNode(node, out);
  if (FAILED(hr)) {
    // The list holds a plain pointer, so the entry must go before the scratch document is
    // destroyed on return. For a node that was never listed this does nothing.
    record->UnlistAttrNode(node);
    return hr;
  }
  scratch.release();  // the attribute object's from here on
  return hr;
}

HRESULT PVAutomationBase::WrapAttrNode(PVAttrNode* node, IDispatch** out) {
  *out = nullptr;
  // QueryInterface adds the caller's reference to the existing object, so no second object is made
  // for the node.
  if (PVAttrObject* existing = node->GetObject())
    return static_cast<PVDOMAttrObj*>(existing)->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  PVDocumentObj* record = GetDocument() ? DocumentObject() : nullptr;
  if (!record) return pvReportAutomationError(u"Error: invalid document.");
  auto* made = pvAutomationAllocationFails() ? nullptr : new (std::nothrow) PVDOMAttrObj;
  if (!made) return E_OUTOFMEMORY;
  made->AddRef();
  const HRESULT hr = made->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) {
    ShareDocumentWith(*made);
    made->Bind(node);
    node->SetObject(made);
    record->Enter(node, made);
  }
  made->Release();
  return hr;
}

// A free attribute has no element to write to and succeeds at once. Otherwise the node's whole
// text becomes the attribute's value; empty text is sent as an empty string, not as null.
HRESULT PVAutomationBase::SyncAttrNode(PVAttrNode* node) {
  if (!node) return pvReportAutomationError(u"Error: invalid attr node.");
  PVNode* owner = node->GetOwnerElement();
  if (!owner) return S_OK;
  const std::u16string value = node->GetLength() ? std::u16string(node->GetText(), node->GetLength()) : u"";
  // Without the pause, the change to the element could refresh this same node while its value is
  // being written back.
  PVAttrRefreshPause pause;
  return SetAttributeValue(owner, node->GetName(), value.c_str());
}
