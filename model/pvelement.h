#pragma once

#include "model/pvcontentnode.h"

#include <memory>

class PVExtraAttrs;

// An element (kind 8): a text holder with an element-type id of its document
// type. It has no store for declared attribute values (see PVAttrElement);
// the attributes that namespace processing knows live in its owned
// extra-attribute record.
class PVElement : public PVContentNode {
public:
  explicit PVElement(PVInt16 elementId = -1);
  PVElement(const PVElement& other);
  ~PVElement() override;

  PVElement* Clone() const override;
  void Write(PVStream& stream) override;
  void Read(PVStream& stream) override;
  PVUInt32 WrittenSize() const override;
  PVInt32 GetKind() const override { return kKindElement; }
  PVInt16 GetElementId() const override { return elementId_; }
  bool IsElement() const override { return true; }
  int Accept(PVNodeFilter& filter) override;
  bool AcceptsAttr(const PVQName& name, PVDocType* doctype) override;

  // ---- Attribute operations ----
  virtual PVUInt16 GetAttrCount() const { return 0; }
  virtual PVInt16 GetAttrIdAt(PVUInt16) const { return -1; }
  virtual const PVWChar* GetAttrValueAt(PVUInt16) const { return nullptr; }
  virtual bool SetUndeclaredAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value);
  virtual bool GetAttr(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  virtual bool GetAttrOrDefault(const PVQName& name, PVDocType* doctype, const PVWChar** value);
  virtual bool SetAttr(const PVQName& name, PVDocType* doctype, const PVWChar* value,
                       PVNode* otherNode = nullptr);
  virtual bool RemoveAttr(const PVQName& name, PVDocType* doctype, PVNode* otherNode = nullptr);
  virtual void CopyAttrsFrom(PVElement* source, PVDocType* doctype, PVDocType* sourceDoctype);
  virtual void TakeAttrsFrom(PVElement* source);

  void SetElementId(PVInt16 id) { elementId_ = id; }
  // The special-attribute class of a name at this element (0: not special).
  PVUInt32 SpecialAttrKind(const PVQName& name, PVDocType* doctype) const;
  PVExtraAttrs* GetExtraAttrs();
  const PVExtraAttrs* PeekExtraAttrs() const { return Extra(); }
  // Replaces the extra record with the one given (taken over; may be null).
  void SetExtraAttrs(PVExtraAttrs* extra);

  const PVWChar* GetDeclaredNamespace(PVDocType* doctype) const;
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

private:
  // The record lives in a property of its own (null when the element has none).
  PVExtraAttrs* Extra() const;

  PVInt16 elementId_;  // placed right after the text record
};
