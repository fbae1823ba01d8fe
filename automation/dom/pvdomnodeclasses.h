#pragma once

#include "automation/dom/pvdomnodeobj.h"
#include "model/nodes/pvnodeobserver.h"

class PVTextMarker;

// The node classes, by the model node each wraps. The members each class
// has beyond DOMNode (names, values, data, attributes) are not built yet and
// answer E_NOTIMPL.

// Any element node.
class PVDOMElementObj final : public PVDOMNodeClass<IID_DOMElement, 1> {
public:
  HRESULT GetAttributes(IDispatch** out) override;
};

// An attribute node: it stands beside the tree, without parent or siblings.
class PVDOMAttrObj final : public PVDOMNodeClass<IID_DOMAttr, 2> {
public:
  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
};

// A run of text, through its marker (or a content node). Its parent and
// siblings follow the marker's links; it is not entered into the maps: the
// marker, which points back to it, is its identity.
class PVDOMTextObj final : public PVDOMNodeClass<IID_DOMText, 3>, public PVTextObject {
public:
  ~PVDOMTextObj() override;

  void BindMarker(PVTextMarker* marker);
  // The marker is going.
  void SetNode(PVNode* node) override;
  void Orphan() override;

  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;

private:
  PVTextMarker* Marker() const;
  // The node before or after the run along the marker's links.
  HRESULT GetAdjacentText(bool after, IDispatch** out);
};

class PVDOMCDATASectionObj final : public PVDOMNodeClass<IID_DOMCDATASection, 4> {};
class PVDOMEntityReferenceObj final : public PVDOMNodeClass<IID_DOMEntityReference, 5> {};
class PVDOMProcessingInstructionObj final : public PVDOMNodeClass<IID_DOMProcessingInstruction, 7> {};
class PVDOMCommentObj final : public PVDOMNodeClass<IID_DOMComment, 8> {};
class PVDOMCharacterReferenceObj final : public PVDOMNodeClass<IID_DOMCharacterReference, 505> {};

// A document fragment: a tree top of its own, without parent or siblings.
class PVDOMDocumentFragmentObj final : public PVDOMNodeClass<IID_DOMDocumentFragment, 11> {
public:
  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
};

// The list that childNodes answers: it keeps the object of its node (none
// for nodes that cannot have children). Its item and length are not built
// yet.
class PVDOMNodeListObj3 final : public PVAutomationObject<PVDOMNodeListObj3>, public PVAutomationBase {
public:
  static constexpr IID kInterface = IID_DOMNodeList;
  static std::span<const PVMember<PVDOMNodeListObj3>> Members() { return {}; }

  ~PVDOMNodeListObj3() override;

  HRESULT QueryInterface(REFIID riid, void** object) override { return PVAutomationObject::QueryInterface(riid, object); }
  ULONG AddRef() override { return PVAutomationObject::AddRef(); }
  ULONG Release() override { return PVAutomationObject::Release(); }

  LONG GetNodeType() const override { return 0; }
  PVNode* GetNode() const override;
  // The object whose children the list holds; one reference is kept.
  void BindList(IDispatch* owner);

protected:
  void* QueryOtherInterface(REFIID riid) override;
  HRESULT MissingMember(ITypeInfo& type, DISPID id, WORD) override;

private:
  IDispatch* owner_ = nullptr;
};
