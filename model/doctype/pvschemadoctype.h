#pragma once

#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvschemacontentmatcher.h"
#include "model/doctype/pvschemaelementindex.h"
#include "schema/pvschemadecltable.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PVSchemaGroupParticle;
class PVSchemaWildcard;
class PVStream;

// The document type of kind 1: answers from an XML Schema declaration
// table. Every element declaration that is neither abstract nor a wildcard
// becomes an element type, numbered in declaration order grammar by grammar;
// each gets its own run of attribute ids from its complex type's attribute
// uses. Element types that the markup uses without a declaration in scope
// follow the declared ones (AddUndeclaredElement); adding attributes or
// values at run time is not supported.
class PVSchemaDocType : public PVDocType {
public:
  PVSchemaDocType();
  ~PVSchemaDocType() override;

  PVSchemaDeclTable& Table() { return *table_; }
  const PVSchemaDeclTable& GetTable() const { return *table_; }
  // Reads the compiled record into a fresh table and numbers it; a record
  // refused (damaged, or of a newer version: message 8604) leaves the table
  // as it was and the failure goes on.
  void Read(PVStream& stream);
  // Numbers the table's declarations again, writing the ids into them; run
  // after the table is filled.
  void Renumber();

  // The element declaration of an element-type id, none for other ids; and back.
  PVSchemaRef ElementDeclRef(PVInt16 id) const;
  PVInt16 ElementIdOfDecl(PVSchemaRef decl) const;

  // An element the markup uses but no declaration in scope knows: kept with
  // any content, so that its markup survives and what a wildcard of its
  // namespace allows stands. Its id follows every other one; -1 past the
  // last 16-bit id. Renumbering forgets them.
  PVInt16 AddUndeclaredElement(std::u16string_view uri, std::u16string_view localName);
  PVInt16 AddUndeclaredElement(const PVWChar* name) override;
  bool IsUndeclaredElement(PVInt16 id) const override;
  // Whether an element type's content takes the element (a lax or skip
  // wildcard of the undeclared element's namespace does).
  bool LabelTakes(PVSchemaRef label, PVInt16 id) const;
  // Whether a content-model label is a wildcard that skips what it takes.
  bool IsSkippingWildcard(PVSchemaRef label) const;
  // Whether any wildcard of the schema skips the content it takes.
  bool HasSkippingWildcards() const { return hasSkippingWildcards_; }
  // Whether the attribute wildcard of the element type's complex type takes
  // an attribute it does not declare: lax and skip take every one of the
  // namespaces it allows, strict one that a global declaration knows.
  bool WildcardTakesAttribute(PVInt16 id, std::u16string_view uri, std::u16string_view name) const;
  // The value of an attribute the wildcard took, checked against the global
  // declaration of its name where the wildcard is strict or lax and one
  // knows it (as ValidateAttributeValue); skip and unknown names pass.
  PVInt32 ValidateWildcardAttributeValue(PVInt16 id, std::u16string_view uri, std::u16string_view name,
                                         const PVWChar* value, PVWChar* messageBuffer, std::size_t size) const;

  // By the element's type: anything for the any type and elements without
  // one, text only for simple types and simple content, the all-group or
  // automaton matcher for complex types.
  PVModelMatcher* CreateContentMatcher(PVInt16 id, PVValidator* validator) override;
  // The automaton matcher of the element type made in place, where its
  // content takes one (nearly every type: all the others but all groups);
  // false, and out left empty, where CreateContentMatcher makes another or
  // none. A parse opens one for every element.
  bool MakeContentMatcher(PVInt16 id, std::optional<PVSchemaContentMatcher>& out) const;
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
    PVSchemaRef decl;  // the element declaration; none for an undeclared element
    std::u16string_view undeclaredUri, undeclaredName;  // an undeclared element's names (undeclaredNames_)
    PVInt16 firstAttr;
    PVInt16 attrCount;
    mutable std::vector<PVInt16> children, parents;  // built on first request
    mutable bool childrenBuilt = false, parentsBuilt = false;
    // The element's type, its complex type and the simple type of its text,
    // looked for once: asked at every start tag.
    const PVSchemaTypeDef* type = nullptr;
    const PVSchemaComplexType* complexType = nullptr;
    const PVSchemaSimpleType* textType = nullptr;
  };

  bool IsValid(PVInt16 id) const { return id >= 0 && std::size_t(id) < entries_.size(); }
  const PVSchemaElementDecl* Decl(PVInt16 id) const;
  const PVSchemaTypeDef* TypeOf(PVInt16 id) const;
  const PVSchemaComplexType* ComplexTypeOf(PVInt16 id) const;
  const PVSchemaAttributeDecl* Attr(PVInt16 attr) const;
  const PVSchemaSimpleType* SimpleTypeOf(const PVSchemaAttributeDecl* decl) const;
  // The attribute wildcard of the element type's complex type, where it
  // allows the namespace.
  const PVSchemaWildcard* AttributeWildcardFor(PVInt16 id, std::u16string_view uri) const;
  const PVSchemaAttributeDecl* GlobalAttributeDecl(std::u16string_view uri, std::u16string_view name) const;
  // An empty or null URI matches declarations without namespace; "*" every one.
  bool NamespaceMatches(const PVSchemaElementDecl& decl, const PVWChar* uri) const;
  bool UndeclaredNamespaceMatches(PVInt16 id, const PVWChar* uri) const;
  std::u16string_view LocalNameOf(PVInt16 id) const;
  // Fills the name index from the numbered declarations: the globals, and
  // for every element's complex type the local declarations in scope.
  void IndexElementNames();
  void IndexLocalDeclarations(const PVSchemaComplexType& scope);
  template <typename Visitor>
  void ForEachLocalDeclaration(const PVSchemaComplexType& scope, Visitor visit) const;
  // The look-up for the URI "*", which matches every namespace.
  PVInt16 ElementIdInAnyNamespace(std::u16string_view localName, PVInt16 parentId) const;
  const PVSchemaSimpleType* SimpleTypeOfText(PVInt16 id) const;
  const PVSchemaSimpleType* FindSimpleTypeOfText(const Entry& entry) const;
  void CollectChildren(const PVSchemaGroupParticle& root, std::vector<PVInt16>& out) const;

  std::unique_ptr<PVSchemaDeclTable> table_;
  std::vector<Entry> entries_;
  // The names of the undeclared elements, which the entries and the index
  // view: a deque, so that they stay put as names are added.
  std::deque<std::u16string> undeclaredNames_;
  PVSchemaElementIndex elementIds_;
  // Attribute uses by attribute id, with the declaration's local name at
  // hand: an element's attributes are told apart without reaching into the
  // declarations.
  struct AttributeUse {
    PVSchemaRef use;
    std::u16string_view name;
  };
  std::vector<AttributeUse> attributes_;
  // The first attribute id of each local name among an element type's
  // attributes: a start tag's attributes are found without walking the
  // type's many declarations.
  struct AttributeKey {
    PVInt16 element;
    std::u16string_view name;
    bool operator==(const AttributeKey&) const = default;
  };
  struct AttributeKeyHash {
    std::size_t operator()(const AttributeKey& key) const;
  };
  std::unordered_map<AttributeKey, PVInt16, AttributeKeyHash> attributeIds_;
  bool onlyOwnNamespace_ = false;
  bool hasSkippingWildcards_ = false;
};
