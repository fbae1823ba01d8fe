/*
 * Gives the automation objects of a document their shared DOM navigation over the model tree. The
 * model stores a node's text as positions between its child elements, so text nodes exist only as
 * markers, made when navigation first reaches a run of text. The navigation methods compare
 * anchors to decide whether a neighbour is a child or text, then pass through WrapNode or the two
 * text wrappers, which reuse an existing object before making one. Objects join their Document
 * object's list in SetDocument and leave it in the destructor.
 */
#include "automation/dom/pvautomationbase.h"

#include "automation/dom/pvdoclink.h"
#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomnodeclasses.h"
#include "automation/dom/pvdomnodelists.h"
#include "automation/dom/pvtextchains.h"
#include "automation/pvautomationsupport.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/nodes/pvtextmarker.h"

#include <new>

HRESULT pvNodeInvalid() { return pvReportAutomationError(u"Error: node invalid."); }

namespace {

// Finds the node's text property or pushes a new one; null means that memory ran out.
PVDOMTextNodeProperty* textPropertyOf(PVNode* node) {
  PVDOMTextNodeProperty* property = node->FindDOMTextNodeProperty();
  if (!property) {
    property = new (std::nothrow) PVDOMTextNodeProperty;
    if (property) node->PushProperty(property);
  }
  return property;
}

}  // namespace

PVAutomationBase::~PVAutomationBase() {
  // DocumentObject ignores the detached state, so a detached object leaves the list too. After
  // Orphan there is no document and nothing to leave.
  if (PVDocumentObj* owner = DocumentObject()) owner->Forget(this);
}

PVDocLink* PVAutomationBase::GetDocument() const { return detached_ ? nullptr : document_; }

// Clears the detached state, so code that copies that state from another object must call
// SetDetached after this, as ShareDocumentWith does.
void PVAutomationBase::SetDocument(PVDocLink* document) {
  document_ = document;
  detached_ = false;
  if (PVDocumentObj* owner = DocumentObject()) owner->Join(this);
}

// The flag tells that the node has an object. Binding null does not clear it on the node bound
// before.
void PVAutomationBase::BindNode(PVNode* node) {
  node_ = node;
  if (node) node->SetFlags(kNodeHasWrapper);
}

PVDocumentObj* PVAutomationBase::DocumentObject() const {
  return document_ ? document_->GetDocumentObject() : nullptr;
}

// Goes through GetDocument, so a detached object has no model document even though it still keeps
// its link.
PVDocument* PVAutomationBase::ModelDocument() const {
  PVDocLink* document = GetDocument();
  PVDocEditor* editor = document ? document->GetDocEditor() : nullptr;
  return editor ? editor->GetDocument() : nullptr;
}

bool PVAutomationBase::CanHaveChildren() const {
  switch (GetNodeType()) {
    // In DOM numbering 3 is text, 4 CDATA, 7 a processing instruction, 8 a comment, 10 a document
    // type and 12 a notation. A type not listed counts as able to hold children.
    case 3: case 4: case 7: case 8: case 10: case 12: case 505:
      return false;
    default:
      return true;
  }
}

PVAutomationBase* PVAutomationBase::OwnObject(IUnknown* object) {
  void* own = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_PVAutomationBase, &own))) return nullptr;
  auto* base = static_cast<PVAutomationBase*>(own);
  // The reference from QueryInterface is given back at once, so the result is valid only while the
  // caller holds its own reference to the object.
  base->Release();
  return base;
}

PVNode* PVAutomationBase::NodeOfInterface(PVDocLink* document, IDispatch* node, IDispatch** out) {
  if (out) *out = nullptr;
  if (!document || !node) return nullptr;
  PVAutomationBase* own = OwnObject(node);
  // A detached object reports no document and so never matches here, nor does an object of another
  // document.
  if (!own || own->GetDocument() != document) return nullptr;
  PVNode* found = nullptr;
  // A text object is resolved by the marker it is bound to; other objects are looked up by their
  // DOMNode interface in the Document object's map.
  if (own->GetNodeType() == 3 && pvAsTextMarker(own->GetNode())) {
    found = own->GetNode();
  } else if (PVDocumentObj* owner = document->GetDocumentObject()) {
    IDispatch* dual = nullptr;
    if (SUCCEEDED(own->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(&dual)))) {
      found = owner->NodeOf(dual);
      dual->Release();
    }
  }
  // The caller gets a reference in out only when the node was resolved, and must release it.
  if (found && out) node->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  return found;
}

HRESULT PVAutomationBase::CreateTextObject(PVTextMarker* marker, IDispatch** out) {
  auto* text = new (std::nothrow) PVDOMTextObj;
  if (!text) return E_OUTOFMEMORY;
  // This reference keeps the object alive while it is set up. The Release below leaves it to the
  // reference in out, or lets it go when the interface query failed.
  text->AddRef();
  const HRESULT hr = text->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) {
    text->SetDocument(document_);
    // Must follow SetDocument, which resets the detached state.
    text->SetDetached(detached_);
    text->BindMarker(marker);
  }
  text->Release();
  return hr;
}

HRESULT PVAutomationBase::WrapTextMarker(PVTextMarker* marker, IDispatch** out) {
  *out = nullptr;
  // The marker knows its object, so asking twice for the same text gives the same object.
  if (PVTextObject* existing = marker->GetObject())
    return static_cast<PVDOMTextObj*>(existing)->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  return CreateTextObject(marker, out);
}

HRESULT PVAutomationBase::WrapLeadingText(PVNode* node, bool first, IDispatch** out) {
  *out = nullptr;
  PVDOMTextNodeProperty* property = textPropertyOf(node);
  if (!property) return E_OUTOFMEMORY;
  // A node's leading text may be split among several markers in one chain: first picks its head,
  // otherwise its last marker is taken. A new chain has just one marker, so the choice does not
  // matter there.
  PVTextMarker* chain = property->GetStartChain();
  if (!chain) {
    chain = new (std::nothrow) PVTextMarker(0);
    if (!chain) return E_OUTOFMEMORY;
    chain->AttachChainAtStart(node);
    return WrapTextMarker(chain, out);
  }
  return WrapTextMarker(first ? chain : pvLastOfChain(chain), out);
}

HRESULT PVAutomationBase::WrapTrailingText(PVNode* node, bool first, IDispatch** out) {
  *out = nullptr;
  PVDOMTextNodeProperty* property = textPropertyOf(node);
  if (!property) return E_OUTOFMEMORY;
  PVTextMarker* chain = property->GetAfterChain();
  if (!chain) {
    // A child takes up one position in its parent, so text after a child at anchor 4 begins at 5.
    chain = new (std::nothrow) PVTextMarker(node->GetAnchor() + 1);
    if (!chain) return E_OUTOFMEMORY;
    chain->AttachChainAfter(node);
    return WrapTextMarker(chain, out);
  }
  return WrapTextMarker(first ? chain : pvLastOfChain(chain), out);
}

HRESULT PVAutomationBase::WrapNode(PVNode* node, IDispatch** out) {
  *out = nullptr;
  // A null node is a successful null and is tested before the document, so a missing parent gives
  // no error even on a detached object.
  if (!node) return S_OK;
  PVDocumentObj* owner = GetDocument() ? DocumentObject() : nullptr;
  if (!owner) return pvReportAutomationError(u"Error: Invalid document.");
  if (PVTextMarker* marker = pvAsTextMarker(node)) return WrapTextMarker(marker, out);
  // Only the open document's own root is shown as the Document object. The root of a free-standing
  // tree gives null, so the top node there appears to have no parent.
  if (node->GetKind() == kKindDocRoot) {
    PVDocument* model = ModelDocument();
    if (model && node == model->GetRoot())
      return owner->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
    return S_OK;
  }
  // Looking for an existing object first keeps one object per node, so that scripts can compare
  // nodes by identity.
  if (PVDOMNodeObj* existing = owner->ObjectOf(node))
    return existing->QueryInterface(IID_DOMNode, reinterpret_cast<void**>(out));
  return owner->CreateNodeObject(node, out);
}

HRESULT PVAutomationBase::GetParentNode(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  return WrapNode(node->GetParent(), out);
}

HRESULT PVAutomationBase::HasChildNodes(VARIANT_BOOL* out) {
  if (!out) return E_POINTER;
  *out = VARIANT_FALSE;
  if (!CanHaveChildren()) return S_OK;
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  // Text without child elements counts through the length, and a marker counts even when the node
  // has no characters.
  if (node->FirstChildWithMarkers() || node->GetLength() > 0) *out = VARIANT_TRUE;
  return S_OK;
}

HRESULT PVAutomationBase::GetFirstChild(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!CanHaveChildren()) return S_OK;
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  PVNode* first = node->FirstChildWithMarkers();
  // A first child at anchor 0 has no text before it. At anchor 3, positions 0 to 2 are text, and
  // that run is returned as the first child.
  if (first && (first->IsTextMarker() || first->GetAnchor() == 0)) return WrapNode(first, out);
  if (!first && node->GetLength() == 0) return S_OK;
  return WrapLeadingText(node, true, out);
}

HRESULT PVAutomationBase::GetLastChild(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!CanHaveChildren()) return S_OK;
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  // With no child element, an existing leading chain is used even if its text is empty; otherwise
  // the node's length decides between null and a new marker.
  PVNode* last = node->LastChild();
  if (!last) {
    if (PVTextMarker* chain = pvLeadingChainOf(node)) return WrapNode(pvLastOfChain(chain), out);
    if (node->GetLength() == 0) return S_OK;
    return WrapLeadingText(node, false, out);
  }
  // Markers after the last child come later in order than the child itself, so they are tested
  // before the length.
  if (PVTextMarker* chain = pvTrailingChainOf(last)) return WrapNode(pvLastOfChain(chain), out);
  // In a node of length 10, a last child at anchor 9 ends the content; at anchor 6, positions 7 to
  // 9 are trailing text.
  if (last->GetAnchor() + 1 == node->GetLength()) return WrapNode(last, out);
  return WrapTrailingText(last, false, out);
}

HRESULT PVAutomationBase::GetNextSibling(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  PVNode* parent = node->GetParent();
  if (!parent) return S_OK;
  PVNode* next = node->NextSiblingWithMarkers();
  // From a node at anchor 4, a sibling at 5 is adjacent, while one at 8 leaves text at 5 to 7,
  // which is returned instead.
  if (next && (next->IsTextMarker() || next->GetAnchor() == node->GetAnchor() + 1)) return WrapNode(next, out);
  if (node->GetAnchor() + 1 >= parent->GetLength()) return S_OK;
  return WrapTrailingText(node, true, out);
}

HRESULT PVAutomationBase::GetPreviousSibling(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVNode* node = GetNode();
  if (!node) return pvNodeInvalid();
  PVNode* parent = node->GetParent();
  if (!parent) return S_OK;
  PVNode* prev = node->PrevSiblingWithMarkers();
  if (prev && (prev->IsTextMarker() || prev->GetAnchor() + 1 == node->GetAnchor())) return WrapNode(prev, out);
  // Text between two children belongs to the chain after the earlier one; its last marker is the
  // nearest to this node.
  if (prev) return WrapTrailingText(prev, false, out);
  if (node->GetAnchor() == 0) return S_OK;
  // No earlier sibling and an anchor above 0 mean that the parent's leading text comes before this
  // node.
  return WrapLeadingText(parent, false, out);
}

HRESULT PVAutomationBase::GetOwnerDocument(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // A detached object reports an error here and not a null document.
  PVDocumentObj* owner = GetDocument() ? DocumentObject() : nullptr;
  if (!owner) return pvReportAutomationError(u"Error: invalid document.");
  return owner->QueryInterface(IID__Document, reinterpret_cast<void**>(out));
}

HRESULT PVAutomationBase::GetChildNodes(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // A leaf answers with an empty list and not null, so scripts can read its length without a test.
  if (!CanHaveChildren()) return GiveEmptyChildNodes(out);
  return pvGiveNodeList(*this, new (std::nothrow) PVDOMNodeListObj3, out);
}

HRESULT PVAutomationBase::GiveEmptyChildNodes(IDispatch** out) {
  *out = nullptr;
  PVDOMNodeList* list = new (std::nothrow) PVDOMNodeListObj3;
  if (!list) return E_OUTOFMEMORY;
  // The list has no root: it stays empty.
  list->AddRef();
  const HRESULT hr = list->QueryInterface(IID_DOMNodeList, reinterpret_cast<void**>(out));
  if (SUCCEEDED(hr)) ShareDocumentWith(*list);
  list->Release();
  return hr;
}

HRESULT PVAutomationBase::GetAttributes(IDispatch** out) {
  // Here and in the name and value bodies below, success with a null out is the answer for kinds
  // of node that do not override them.
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

HRESULT PVAutomationBase::GetNodeName(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

HRESULT PVAutomationBase::GetNodeValue(BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

HRESULT PVAutomationBase::PutNodeValue(BSTR) { return S_OK; }
