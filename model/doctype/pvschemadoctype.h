#pragma once

#include "model/doctype/pvdoctype.h"
#include "schema/pvschemadecltable.h"

#include <memory>
#include <vector>

class PVSchemaGroupParticle;

// The document type of kind 1: answers from an XML Schema declaration
// table. Every element declaration that is neither abstract nor a wildcard
// becomes an element type, numbered in declaration order grammar by grammar;
// each gets its own run of attribute ids from its complex type's attribute
// uses. Adding elements, attributes or values at run time is not supported.
class PVSchemaDocType : public PVDocType {
public:
  PVSchemaDocType();
  ~PVSchemaDocType() override;

  PVSchemaDeclTable& Table() { return *table_; }
  // Numbers the table's declarations again, writing the ids into them; run
  // after the table is filled.
  void Renumber();

  PVInt32 GetKind() const override { return kSchema; }
  bool IsCaseSensitive() const override { return true; }
  bool IsGlobalElement(PVInt16 id) const override;
  PVInt32 GetLocalElementCount(PVInt16 id) const override;
  PVInt16 GetLocalElementId(PVInt16 id, PVInt32 n) const override;
  PVInt32 GetElementCount() const override { return PVInt32(entries_.size()); }
  PVInt16 ElementIdByName(const PVWChar* name) const override;
  PVInt16 ElementIdByQName(const PVQName& qname) const override;
  PVInt16 ElementIdByQNameUnder(PVInt16 parentId, const PVQName& qname) const override;
  PVInt16 ElementIdByNamespaceAndName(const PVWChar* uri, const PVWChar* localName,
                                      PVInt16 parentId) const override;
  const PVWChar* ElementName(PVInt16 id) const override;
  void ElementQName(PVQName& out, PVInt16 id) const override;
  PVUInt8 GetContentKind(PVInt16 id) const override;
  const PVInt16* GetChildren(PVInt16 id) const override;
  const PVInt16* GetParents(PVInt16 id) const override;

  const PVWChar* AttributeName(PVInt16 attr) const override;
  void AttributeQName(PVQName& out, PVInt16 attr) const override;
  PVInt16 AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const override;
  PVInt16 AttributeIdByNamespaceAndName(const PVWChar* uri, const PVWChar* name, PVInt16 id,
                                        bool matchCase) const override;
  PVInt16 FirstAttributeId(PVInt16 id) const override;
  PVInt32 GetAttributeCount(PVInt16 id) const override;
  PVUInt8 GetAttributeType(PVInt16 attr) const override;
  PVUInt8 GetDefaultKind(PVInt16 attr) const override;
  const PVWChar* GetDefaultValue(PVInt16 attr) const override;

  const PVWChar* GetElementNamespace(PVInt16 id) const override;
  const PVWChar* GetAttributeNamespace(PVInt16 attr) const override;
  const PVWChar* GetTargetNamespace() const override;
  PVInt32 GetNamespaceCount() const override { return PVInt32(table_->GetGrammarCount()); }
  const PVWChar* GetNamespaceUri(PVInt32 i) const override;
  const PVWChar* GetNamespacePrefix(PVInt32 i) const override;
  bool UsesOnlyOwnNamespace() const override { return onlyOwnNamespace_; }

  bool IsTextOnly(PVInt16 id) const override;
  PVInt32 ValidateAttributeValue(PVInt16 attr, const PVWChar* value, PVWChar* messageBuffer,
                                 std::size_t size) const override;
  PVInt32 ValidateElementText(PVInt16 id, const PVWChar* text, PVWChar* messageBuffer,
                              std::size_t size) const override;
  PVInt32 GetValueCount(PVInt16 attr) const override;
  const PVWChar* GetValue(PVInt16 attr, PVInt32 n) const override;

private:
  struct Entry {
    PVSchemaRef decl;  // the element declaration
    PVInt16 firstAttr;
    PVInt16 attrCount;
    mutable std::vector<PVInt16> children, parents;  // built on first request
    mutable bool childrenBuilt = false, parentsBuilt = false;
  };

  bool IsValid(PVInt16 id) const { return id >= 0 && std::size_t(id) < entries_.size(); }
  const PVSchemaElementDecl* Decl(PVInt16 id) const;
  const PVSchemaTypeDef* TypeOf(PVInt16 id) const;
  const PVSchemaComplexType* ComplexTypeOf(PVInt16 id) const;
  const PVSchemaAttributeDecl* Attr(PVInt16 attr) const;
  const PVSchemaSimpleType* SimpleTypeOf(const PVSchemaAttributeDecl* decl) const;
  // An empty or null URI matches declarations without namespace; "*" every one.
  bool NamespaceMatches(const PVSchemaElementDecl& decl, const PVWChar* uri) const;
  const PVSchemaSimpleType* SimpleTypeOfText(PVInt16 id) const;
  void CollectChildren(const PVSchemaGroupParticle& root, std::vector<PVInt16>& out) const;

  std::unique_ptr<PVSchemaDeclTable> table_;
  std::vector<Entry> entries_;
  std::vector<PVSchemaRef> attributes_;  // attribute uses by attribute id
  bool onlyOwnNamespace_ = false;
};
