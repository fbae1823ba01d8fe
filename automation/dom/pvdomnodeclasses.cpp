#include "automation/dom/pvdomnodeclasses.h"

#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomnodemembers.h"
#include "model/nodes/pvtextmarker.h"

namespace {

HRESULT noNode(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return S_OK;
}

}  // namespace

HRESULT PVDOMAttrObj::GetParentNode(IDispatch** out) { return noNode(out); }
HRESULT PVDOMAttrObj::GetNextSibling(IDispatch** out) { return noNode(out); }
HRESULT PVDOMAttrObj::GetPreviousSibling(IDispatch** out) { return noNode(out); }

HRESULT PVDOMDocumentFragmentObj::GetParentNode(IDispatch** out) { return noNode(out); }
HRESULT PVDOMDocumentFragmentObj::GetNextSibling(IDispatch** out) { return noNode(out); }
HRESULT PVDOMDocumentFragmentObj::GetPreviousSibling(IDispatch** out) { return noNode(out); }

PVDOMTextObj::~PVDOMTextObj() {
  PVTextMarker* marker = Marker();
  if (!marker) return;
  ClearNode();
  PVNode* parent = marker->GetParent();
  marker->ReleaseObject();
  // The last object of a free-standing tree may be a text node's.
  if (parent) PVDocumentObj::ReleaseScratchTreeOf(parent);
}

PVTextMarker* PVDOMTextObj::Marker() const {
  PVNode* node = GetNode();
  return node && node->IsTextMarker() ? static_cast<PVTextMarker*>(node) : nullptr;
}

void PVDOMTextObj::BindMarker(PVTextMarker* marker) {
  Bind(marker);
  marker->SetObject(this);
}

void PVDOMTextObj::Orphan() {
  if (PVTextMarker* marker = Marker()) marker->SetObject(nullptr);
  PVDOMNodeObj::Orphan();
}

void PVDOMTextObj::SetNode(PVNode* node) {
  if (!node) ClearNode();
}

HRESULT PVDOMTextObj::GetParentNode(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!GetNode()) return pvNodeInvalid();
  return WrapNode(GetNode()->GetParent(), out);
}

HRESULT PVDOMTextObj::GetAdjacentText(bool after, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  PVTextMarker* marker = Marker();
  if (!marker) return after ? PVDOMNodeObj::GetNextSibling(out) : PVDOMNodeObj::GetPreviousSibling(out);
  if (!marker->GetParent()) return S_OK;
  return WrapNode(after ? marker->GetNext() : marker->GetPrev(), out);
}

HRESULT PVDOMTextObj::GetNextSibling(IDispatch** out) { return GetAdjacentText(true, out); }
HRESULT PVDOMTextObj::GetPreviousSibling(IDispatch** out) { return GetAdjacentText(false, out); }
