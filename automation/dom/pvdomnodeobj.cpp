/*
 * Implements the shared base of the DOM node objects: which further interfaces an object answers
 * for its node type, what a member left out of the table returns, and how a destroyed object lets
 * go of its node.
 */
#include "automation/dom/pvdomnodeobj.h"

#include "automation/dom/pvdocumentobj.h"
#include "automation/dom/pvdomnodemembers.h"
#include "platform/com/pvbstr.h"

std::span<const PVMember<PVDOMNodeObj>> PVDOMNodeObj::Members() { return pvDOMNodeMembers<PVDOMNodeObj>(); }

PVDOMNodeObj::~PVDOMNodeObj() {
  if (PVDocumentObj* owner = DocumentObject()) owner->Forget(this);
  // The node is read before ClearNode unbinds it, and unbound before the release, so that this
  // object no longer counts as one that refers into the tree.
  if (PVNode* node = GetNode()) {
    ClearNode();
    PVDocumentObj::ReleaseScratchTreeOf(node);
  }
}

void* PVDOMNodeObj::QueryOtherInterface(REFIID riid) {
  if (riid == IID_DOMNode) return static_cast<IDispatch*>(this);
  // The interfaces the node's own one derives from: a CDATA section is a
  // text, and texts and comments are character data.
  const LONG type = GetNodeType();
  if (riid == IID_DOMText && type == 4) return static_cast<IDispatch*>(this);
  if (riid == IID_DOMCharacterData && (type == 3 || type == 4 || type == 8)) return static_cast<IDispatch*>(this);
  if (riid == IID_PVAutomationBase) return static_cast<PVAutomationBase*>(this);
  if (riid == kQFNamedChildInterface) return static_cast<IQFNamedChild*>(this);
  return nullptr;
}

HRESULT PVDOMNodeObj::MissingMember(ITypeInfo& type, DISPID id, WORD) { return pvUnbuiltMember(type, id); }

HRESULT pvUnbuiltMember(ITypeInfo& type, DISPID id) {
  BSTR name = nullptr;
  UINT count = 0;
  // An id that the type information can name gives E_NOTIMPL, any other DISP_E_MEMBERNOTFOUND.
  const bool declared = SUCCEEDED(type.GetNames(id, &name, 1, &count)) && count > 0;
  if (count > 0) SysFreeString(name);
  return declared ? E_NOTIMPL : DISP_E_MEMBERNOTFOUND;
}
