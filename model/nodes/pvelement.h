#pragma once

#include "model/nodes/pvcontentnode.h"

#include <memory>
#include <string>
#include <vector>

class PVExtraAttrs;

// An element (kind 8): a text holder with an element-type id of its document
// type. It has no store for declared attribute values (see PVAttrElement);
// the attributes that namespace processing knows live in its owned
// extra-attribute record.
class PVElement : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  static constexpr PVUInt32 kKinds = kElementKinds;

  explicit PVElement(PVInt16 elementId = -1);
  PVElement(const PVElement& other);
  ~PVElement();

  // ---- Attribute operations (attribute elements refine them) ----
  PVUInt16 GetAttrCount() const;
  // The document type's id of value i's attribute: the element type's first
  // attribute id there plus the value's place among the type's attributes.
  // The first ids move up as attributes are added to the element types
  // before it, so it is asked of the document type the values belong to.
  PVInt16 GetAttrIdAt(PVUInt16 i, PVDocType* doctype) const;
  const PVWChar* GetAttrValueAt(PVUInt16 i) const;
  bool SetUndeclaredAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value);
  bool GetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  bool GetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  bool SetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode = nullptr);
  bool RemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode = nullptr);
  void CopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype);
  void TakeAttrsFrom(PVElement* source);

  void SetElementId(PVInt16 id) { elementId_ = id; }
  // The special-attribute class of a name at this element (0: not special).
  PVUInt32 SpecialAttrKind(const PVQName& name, PVDocType* doctype) const;
  PVExtraAttrs* GetExtraAttrs();
  const PVExtraAttrs* PeekExtraAttrs() const { return Extra(); }
  // Replaces the extra record with the one given (taken over; may be null).
  void SetExtraAttrs(PVExtraAttrs* extra);

  const PVWChar* GetDeclaredNamespace(PVDocType* doctype) const;
  // One namespace declaration: its name as written (xmlns, xmlns:prefix)
  // and the URI it binds.
  struct NamespaceDecl {
    std::u16string name;
    std::u16string uri;
  };
  // The namespace declarations in scope at the element: its own, then those
  // of its ancestors that no nearer one hides, each element's in start-tag
  // order.
  std::vector<NamespaceDecl> GetNamespaceScope() const;
  bool UsesNamespace(const PVWChar* uri, PVDocType* doctype) const;
  // Declares a prefix for the URI on this element and returns it.
  const PVWChar* DeclarePrefix(const PVWChar* uri, PVDocType* doctype, const PVWChar* proposed);
  void RemoveNamespaceDecls();
  // The declarations (classes 1 and 2) of this element and its ancestors,
  // nearest first: the default one once, a prefixed one once per prefix.
  void NamespaceDeclsInScope(PVExtraAttrs& out) const;
  // The element type's name; under a compiled DTD the part after the first ":".
  const PVWChar* GetQualifiedElementName(PVDocType* doctype) const;

  // ---- Attribute texts ----
  // Every attribute in start-tag order as name="value" (apostrophes when the
  // value holds a double quote), separated by the separator. The answer lies
  // in a buffer shared with NamespaceDeclsText, valid until the next call.
  const PVWChar* FormatAttrList(PVDocType* doctype, PVWChar separator);
  // The declarations in scope that this element does not carry itself, as
  // FormatAttrList writes them, separated by a space; in the shared buffer.
  const PVWChar* NamespaceDeclsText(PVDocType* doctype) const;
  // The element type's fixed attributes with their values; new heap string.
  PVWChar* FixedAttrsText(PVDocType* doctype, PVWChar separator) const;
  // The fixed attributes (when asked), then the label and the specified
  // declared attributes, one a line; new heap string.
  PVWChar* AttrSummary(PVDocType* doctype, const PVWChar* label, bool withFixed) const;

protected:
  PVExtraAttrs* MutableExtra() { return Extra(); }
  PVExtraAttrs& EnsureExtra();
  void ExchangeExtra(PVElement& other);
  void MergeHolderDeclarations();

  // The plain element's forms of the attribute operations: it keeps only
  // the attributes of its extra record.
  PVUInt16 DoGetAttrCount() const { return 0; }
  PVInt16 DoGetAttrIdAt(PVUInt16, PVDocType*) const { return -1; }
  const PVWChar* DoGetAttrValueAt(PVUInt16) const { return nullptr; }
  bool DoGetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  bool DoGetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  bool DoSetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value, PVNode* otherNode);
  bool DoRemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode);
  void DoCopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype);
  void DoTakeAttrsFrom(PVElement* source);

  // Refinements of the node operations.
  PVElement* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  PVInt16 DoGetElementId() const { return elementId_; }
  int DoAccept(PVNodeFilter& filter);
  bool DoAcceptsAttr(const PVQName& name, PVDocType* doctype);

private:
  // The record lives in a property of its own (null when the element has none).
  PVExtraAttrs* Extra() const;

  PVInt16 elementId_;  // placed right after the text record
};
