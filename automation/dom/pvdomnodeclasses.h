#pragma once

#include "automation/dom/pvdomnodeobj.h"
#include "model/nodes/pvnodeobserver.h"
#include "platform/com/pvunknown.h"

class PVAttrNode;
class PVQName;
class PVTextMarker;

// The node classes, by the model node each wraps, each with the members of
// its own interface beyond DOMNode.

class PVDOMAttrObj;

// Any element node (pvdomelementobj.cpp).
class PVDOMElementObj final : public PVDOMNodeClass<IID_DOMElement, 1> {
public:
  HRESULT GetAttributes(IDispatch** out) override;
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

  // The checks of the members that read attributes: a document and a node,
  // structure edits.
  HRESULT CheckReadable() const;
  // The attribute object for the name with this element as owner; null
  // when the element has neither a value nor a default for it.
  HRESULT GetAttributeNode(const PVQName& name, IDispatch** out);
  HRESULT SetAttributeNode(IDispatch* attr, bool byParts, IDispatch** out);
  HRESULT RemoveAttributeNode(IDispatch* attr, IDispatch** out);
  // The attribute object takes the name's value to this element and
  // replaces the one bound before (null when none); the element changes
  // first, and a refused change leaves every binding as it was.
  HRESULT BindAttrNode(PVDOMAttrObj& given, const PVQName& name, PVComPtr<IDispatch>& replaced);
  // Removes the attribute of the name; the object goes free when the
  // removal succeeded.
  HRESULT UnbindAttrNode(PVDOMAttrObj& attr, const PVQName& name);
  HRESULT GetElementsByTagName(const PVQName& pattern, IDispatch** out);
  HRESULT Normalize();
  // The element's name under the document type, for the name getters;
  // false when there is none to ask.
  bool GetQName(PVQName& name) const;

protected:
  std::span<const PVMember<PVDOMNodeObj>> OwnMembers() const override;
};

// An attribute node: it stands beside the tree, without parent or siblings
// (pvdomattrobj.cpp). Its node points back at it.
class PVDOMAttrObj final : public PVDOMNodeClass<IID_DOMAttr, 2>, public PVAttrObject {
public:
  ~PVDOMAttrObj() override;
  // The attribute object behind a caller's argument when this program made
  // it; null otherwise.
  static PVDOMAttrObj* Of(IUnknown* object);

  PVAttrNode* AttrNode() const;
  // Binds the node to the element, or frees it (null); the document's list
  // of attribute nodes follows. A node that leaves its owner keeps the
  // value it had.
  void SetOwnerElement(PVNode* element);
  // The node's own value from its owner's current one.
  void RefreshValue();

  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
  HRESULT CloneNode(bool deep, IDispatch** out) override;
  HRESULT InsertBefore(IDispatch* newChild, IDispatch* refChild, IDispatch** out) override;
  HRESULT RemoveChild(IDispatch* child, IDispatch** out) override;
  HRESULT ReplaceChild(IDispatch* newChild, IDispatch* oldChild, IDispatch** out) override;
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetNodeValue(BSTR* out) override;
  HRESULT PutNodeValue(BSTR value) override;
  HRESULT GetSpecified(VARIANT_BOOL* out);
  HRESULT GetOwnerElementObject(IDispatch** out);

protected:
  std::span<const PVMember<PVDOMNodeObj>> OwnMembers() const override;

private:
  // Only text may become an attribute's child.
  HRESULT CheckChild(IDispatch* newChild);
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
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetNodeValue(BSTR* out) override;
  HRESULT PutNodeValue(BSTR value) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;
  // A second text node from the offset on; the text is not changed.
  HRESULT SplitText(LONG offset, IDispatch** out);

protected:
  std::span<const PVMember<PVDOMNodeObj>> OwnMembers() const override;

private:
  PVTextMarker* Marker() const;
  // The node before or after the run along the marker's links.
  HRESULT GetAdjacentText(bool after, IDispatch** out);
};

// The leaves that hold character data (pvdomcharacterdataobj.cpp).
class PVDOMCDATASectionObj final : public PVDOMNodeClass<IID_DOMCDATASection, 4> {
public:
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetNodeValue(BSTR* out) override;
  HRESULT PutNodeValue(BSTR value) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;
  // The section divided at the offset into two sections; the second one.
  HRESULT SplitText(LONG offset, IDispatch** out);

protected:
  std::span<const PVMember<PVDOMNodeObj>> OwnMembers() const override;
};

class PVDOMCommentObj final : public PVDOMNodeClass<IID_DOMComment, 8> {
public:
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetNodeValue(BSTR* out) override;
  HRESULT PutNodeValue(BSTR value) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

protected:
  std::span<const PVMember<PVDOMNodeObj>> OwnMembers() const override;
};

// Its name is the target; its value the text after the target word.
class PVDOMProcessingInstructionObj final : public PVDOMNodeClass<IID_DOMProcessingInstruction, 7> {
public:
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetNodeValue(BSTR* out) override;
  HRESULT PutNodeValue(BSTR value) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;

protected:
  std::span<const PVMember<PVDOMNodeObj>> OwnMembers() const override;
};

class PVDOMEntityReferenceObj final : public PVDOMNodeClass<IID_DOMEntityReference, 5> {
public:
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;
};

// Its value is the character's code point in decimal.
class PVDOMCharacterReferenceObj final : public PVDOMNodeClass<IID_DOMCharacterReference, 505> {
public:
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT GetNodeValue(BSTR* out) override;
  HRESULT PutNodeValue(BSTR value) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;
};

// A document fragment: a tree top of its own, without parent or siblings.
class PVDOMDocumentFragmentObj final : public PVDOMNodeClass<IID_DOMDocumentFragment, 11> {
public:
  HRESULT GetNodeName(BSTR* out) override;
  HRESULT InterfaceSupportsErrorInfo(REFIID riid) override;
  HRESULT GetParentNode(IDispatch** out) override;
  HRESULT GetNextSibling(IDispatch** out) override;
  HRESULT GetPreviousSibling(IDispatch** out) override;
};
