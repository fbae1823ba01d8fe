#pragma once

#include "forms/runtime/xpath/qfnamedchild.h"
#include "platform/com/pvdispatch.h"
#include "platform/com/pvguid.h"

#include <optional>
#include <string>
#include <string_view>

class PVAttrNode;
class PVDocLink;
class PVDocument;
class PVDocumentObj;
class PVNode;
class PVQName;
class PVTextMarker;

// The private interface by which this program recognises its own document
// objects among the interfaces a caller passes: QueryInterface with it gives
// the object's PVAutomationBase (with a new reference).
inline constexpr IID IID_PVAutomationBase = pvGuid("6E1C0B52-93A4-4F0E-9B7D-2C5A1D4E8F31");

// The part of every automation object bound to one document (the node
// objects, the Document object, node lists): its document link, whether it
// is cut off from that document, and its model node (for a text node its
// marker; null once the node is gone). The DOMNode bodies that the node
// classes and the Document object share are its virtual operations, in this
// order; every result is a DOMNode (an IDispatch) with a new reference.
// Its IUnknown is the object's own: the concrete classes answer it. The
// step of a binding path (IQFNamedChild) is answered by the node objects and
// the Document object (pvdomnamedchild.cpp).
class PVAutomationBase : public IQFNamedChild {
public:
  PVAutomationBase() = default;
  PVAutomationBase(const PVAutomationBase&) = delete;
  PVAutomationBase& operator=(const PVAutomationBase&) = delete;
  // Leaves the document's list.
  virtual ~PVAutomationBase();

  virtual PVNode* GetNode() const { return node_; }
  // Null while detached.
  virtual PVDocLink* GetDocument() const;
  // Stores the document, clears the detached byte and joins the document's
  // list of objects.
  virtual void SetDocument(PVDocLink* document);
  virtual void SetDetached(bool detached) { detached_ = detached; }
  virtual HRESULT WrapLeadingText(PVNode* node, bool first, IDispatch** out);
  virtual HRESULT WrapTrailingText(PVNode* node, bool first, IDispatch** out);
  virtual HRESULT WrapTextMarker(PVTextMarker* marker, IDispatch** out);
  virtual HRESULT WrapNode(PVNode* node, IDispatch** out);
  virtual HRESULT GetParentNode(IDispatch** out);
  virtual HRESULT HasChildNodes(VARIANT_BOOL* out);
  virtual HRESULT GetPreviousSibling(IDispatch** out);
  virtual HRESULT GetNextSibling(IDispatch** out);
  virtual HRESULT GetLastChild(IDispatch** out);
  virtual HRESULT GetFirstChild(IDispatch** out);
  virtual HRESULT GetOwnerDocument(IDispatch** out);
  virtual HRESULT GetChildNodes(IDispatch** out);
  virtual HRESULT GetAttributes(IDispatch** out);
  // The tree operations (pvdomtreeops.cpp): changes to the open document
  // run as commands, one undoable step each; changes in free-standing trees
  // are made directly.
  virtual HRESULT InsertBeforeVariant(IDispatch* newChild, VARIANT refChild, IDispatch** out);
  virtual HRESULT InsertBefore(IDispatch* newChild, IDispatch* refChild, IDispatch** out);
  virtual HRESULT AppendChild(IDispatch* newChild, IDispatch** out);
  virtual HRESULT RemoveChild(IDispatch* child, IDispatch** out);
  virtual HRESULT ReplaceChild(IDispatch* newChild, IDispatch* oldChild, IDispatch** out);
  virtual HRESULT CloneNode(bool deep, IDispatch** out);
  virtual LONG GetNodeType() const = 0;
  // nodeName and nodeValue: a null text stands for null. Here: no name, no
  // value, a value put accepted and ignored.
  virtual HRESULT GetNodeName(BSTR* out);
  virtual HRESULT GetNodeValue(BSTR* out);
  virtual HRESULT PutNodeValue(BSTR value);

  // The named child as firstChild, nextSibling and nodeName would find it;
  // an element's or the document's children are looked at in the model
  // without objects for the children passed, unless the name is one of the
  // "#" names of text and the like.
  HRESULT NamedChild(std::u16string_view name, long position, IDispatch** out) override;

  // Whether the object's kind of node may hold children (piece of the
  // shared bodies; node lists and the like answer false).
  bool CanHaveChildren() const;
  bool MayHaveChildren() const { return CanHaveChildren(); }

  // The model node of a DOMNode argument of a caller: only objects of this
  // program that belong to the document resolve (through the Document
  // object's maps; text nodes through their marker). out, when given,
  // receives a new reference to the argument.
  static PVNode* NodeOfInterface(PVDocLink* document, IDispatch* node, IDispatch** out);
  // The object behind an interface, when this program made it; no reference.
  static PVAutomationBase* OwnObject(IUnknown* object);

  // Called when the model node goes.
  void ClearNode() { node_ = nullptr; }
  // The Document object went: the object keeps neither document nor node.
  virtual void Orphan() {
    document_ = nullptr;
    detached_ = true;
    node_ = nullptr;
  }
  bool IsDetached() const { return detached_; }
  // Another object made for this one's document: the same link and
  // detached byte.
  void ShareDocumentWith(PVAutomationBase& other) const {
    other.SetDocument(document_);
    other.SetDetached(detached_);
  }

  // The character data of a text-holding node (text, comment, processing
  // instruction, CDATA section): count characters at offset become the
  // text (pvdomcharacterdata.cpp).
  HRESULT ReplaceData(LONG offset, LONG count, std::u16string_view text);
  // The node's own text: a text node's run, else its content.
  std::u16string GetNodeText() const;
  // Sets (or, with no value, removes) one attribute of an element of this
  // object's document (pvdomattributes.cpp).
  HRESULT SetAttributeValue(PVNode* element, const PVQName& name, const char16_t* value);
  // The element's value of the attribute; none without a document type,
  // structure edits or for a node that is no element.
  std::optional<std::u16string> GetAttributeValue(PVNode* element, const PVQName& name) const;

  // Whether the element takes the attribute: a document type, structure
  // edits, an element type id of it and the element's acceptance test.
  bool AcceptsAttribute(PVNode* element, const PVQName& name) const;

  // ---- Attribute nodes (pvdomattrnodes.cpp) ----
  // The attribute object of the name: with an owner element the one listed
  // for that owner and name (made and listed when there is none), without
  // one a new free attribute. Each lives in a free-standing tree of its own.
  HRESULT MakeAttrNode(const PVQName& name, PVNode* owner, IDispatch** out);
  // The node's attribute object, made when it has none.
  HRESULT WrapAttrNode(PVAttrNode* node, IDispatch** out);
  // Writes the node's value to its owner element (nothing without one).
  HRESULT SyncAttrNode(PVAttrNode* node);

  // The copy of removeChild and cloneNode, named by the operation: the
  // node's subtree (or, shallow, the node alone) in a new free-standing
  // tree; moving, this object and those below it go to the copies.
  HRESULT CopyForRemoval(const char16_t* name, bool deep, bool moving, IDispatch** out);

protected:
  void BindNode(PVNode* node);
  // A childNodes list that stays empty: a leaf's, or an object's with no
  // model node behind it.
  HRESULT GiveEmptyChildNodes(IDispatch** out);
  // The document's Document object, or null.
  PVDocumentObj* DocumentObject() const;
  // The model document of the link's editor, or null.
  PVDocument* ModelDocument() const;
  // A new text node object for the marker, bound to it.
  HRESULT CreateTextObject(PVTextMarker* marker, IDispatch** out);
  // NamedChild's two ways: over the objects of the children, and over an
  // element's or the document's model children.
  HRESULT NamedChildBySiblings(std::u16string_view name, long position, IDispatch** out);
  HRESULT NamedModelChild(std::u16string_view name, long position, IDispatch** out);

private:
  PVDocLink* document_ = nullptr;
  bool detached_ = false;
  PVNode* node_ = nullptr;
};

// "Error: node invalid." reported as the calling thread's error info.
HRESULT pvNodeInvalid();

// "Unable to <verb> unknown attribute "<name>"." with the qualified name,
// or {namespace}local without one.
std::u16string pvUnknownAttributeText(const PVQName& name, std::u16string_view verb);

// At most count characters of a text from offset, as a new string.
HRESULT pvSubstringData(std::u16string_view text, LONG offset, LONG count, BSTR* out);
