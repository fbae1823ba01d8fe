#pragma once

#include "platform/msxml/pvxmldom.h"
#include "schema/pvschemaqname.h"
#include "schema/pvschemaref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVSchemaAtomicType;
class PVSchemaComplexType;
class PVSchemaContentModel;
class PVSchemaDecl;
class PVSchemaAttributeDecl;
class PVSchemaDeclTable;
class PVSchemaListType;
class PVSchemaSet;
class PVSchemaSimpleType;
class PVSchemaUnionType;
class PVSchemaWildcard;

inline constexpr std::u16string_view kPVXmlSchemaNamespace = u"http://www.w3.org/2001/XMLSchema";
inline constexpr std::u16string_view kPVXmlSchemaDraftNamespace = u"http://www.w3.org/2000/10/XMLSchema";

// The target namespaces for which a schema may still use the draft XML
// Schema namespace: those that begin with the prefix and end with the word.
// Both empty (the default) accept no draft schema at all.
struct PVSchemaDraftVendor {
  std::u16string uriPrefix;
  std::u16string endWord;
};
PVSchemaDraftVendor& pvSchemaDraftVendor();
bool pvIsDraftVendorNamespace(std::u16string_view uri);

// Reads one schema document into the set's table: a first pass registers the
// global components (and reads includes and imports at once), a second pass
// reads their bodies. Model groups and attribute groups are kept as DOM
// nodes and read afresh wherever they are referenced. Errors raise
// PVSchemaError.
class PVSchemaReader {
public:
  enum Kind { kMain = 0, kIncluded = 1, kImported = 2 };
  // Kinds of named definitions.
  static constexpr int kModelGroup = 4;
  static constexpr int kAttributeGroup = 6;

  PVSchemaReader(PVSchemaSet& set, Kind kind = kMain, PVUInt16 grammar = kPVSchemaNoGrammar);
  ~PVSchemaReader();
  PVSchemaReader(const PVSchemaReader&) = delete;
  PVSchemaReader& operator=(const PVSchemaReader&) = delete;

  void ReadDocument(std::u16string_view location, std::u16string_view path);
  void ReadGlobalDeclarations();

  PVUInt16 GetGrammar() const { return grammar_; }
  const std::u16string& GetTargetNamespace() const { return targetNamespace_; }
  bool IsDraft() const { return draft_; }
  // The kept definition of that kind and name; null when this document has none.
  const PVXmlDomNode* FindKeptDefinition(std::u16string_view name, int kind) const;

private:
  // Document and names (pvschemareader.cpp).
  void LoadDom(std::u16string_view path);
  void DetectSchemaNamespace(const PVXmlDomNode& root);
  void ReadSchemaAttributes(const PVXmlDomNode& root);
  void ApplyTargetNamespace();
  std::u16string PrefixBoundTo(std::u16string_view uri) const;
  void AddPrefix(PVUInt16 grammar, std::u16string_view prefix);
  void ReadGlobalNames(const PVXmlDomNode& root);
  void DeclareGlobalComplexType(std::u16string_view name);
  void DeclareGlobalElement(std::u16string_view name);
  void DeclareGlobalAttribute(std::u16string_view name);
  void ReadNotation(const PVXmlDomNode& node, std::u16string_view name);
  void ReadInclude(const PVXmlDomNode& node);
  void ReadImport(const PVXmlDomNode& node);
  void ReadReferencedDocument(PVSchemaReader& reader, std::u16string_view namespaceUri, std::u16string_view location);
  std::u16string ResolveLocation(std::u16string_view location) const;

  PVXmlDomNode NextSchemaChild(const PVXmlDomNodeList& children, std::size_t& index) const;
  PVXmlDomNode FirstSchemaChild(const PVXmlDomNode& node) const;
  std::u16string GetNodeAttribute(const PVXmlDomNode& node, std::u16string_view name, bool* found = nullptr) const;
  PVSchemaQName GetQNameAttribute(const PVXmlDomNode& node, std::u16string_view name, bool* found = nullptr) const;
  bool GetBooleanAttribute(const PVXmlDomNode& node, std::u16string_view name, bool byDefault) const;
  PVUInt16 ResolvePrefix(std::u16string_view prefix);
  PVSchemaRef ResolveElementRef(const PVSchemaQName& name);
  PVSchemaRef ResolveAttributeRef(const PVSchemaQName& name);
  PVSchemaRef ResolveTypeRef(const PVSchemaQName& name);
  const PVXmlDomNode* ResolveDefinitionRef(const PVSchemaQName& name, int kind, PVSchemaReader** owner);
  PVSchemaComplexType& ComplexTypeOf(PVSchemaRef ref) const;
  // Whether the scope's type declares a local attribute of the name already.
  bool HasLocalAttribute(PVSchemaRef scope, std::u16string_view name) const;

  // Element and attribute declarations (pvschemareaderdecls.cpp).
  PVSchemaRef ReadElementDecl(const PVXmlDomNode& node, PVSchemaRef scope);
  PVSchemaRef ReadElementType(const PVXmlDomNode& node);
  void ReadElementParticle(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node);
  PVSchemaRef ReadAttributeDecl(const PVXmlDomNode& node, PVSchemaRef scope);
  void ReadAttributeType(PVSchemaAttributeDecl& decl, const PVXmlDomNode& node);
  // inGroup: the uses of an attribute group the type refers to.
  void ReadAttributeUses(PVSchemaComplexType& type, PVSchemaRef scope, const PVXmlDomNode& node,
                         bool inGroup = false);
  void ReadAttributeGroupRef(PVSchemaComplexType& type, PVSchemaRef scope, const PVXmlDomNode& node);
  void AddAttributeWildcard(PVSchemaComplexType& type, const PVSchemaWildcard& wildcard, bool typesOwn) const;
  void ReadAny(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node);
  // The namespace constraint and processContents of an any or anyAttribute.
  PVSchemaWildcard ReadWildcard(const PVXmlDomNode& node) const;
  void ReadValueConstraint(PVSchemaDecl& decl, const PVXmlDomNode& node, PVInt32 formDefault, bool readForm) const;
  PVInt32 ReadOccurs(const PVXmlDomNode& node, std::u16string_view name) const;
  void ReadMinMaxOccurs(const PVXmlDomNode& node, PVInt32& minOccurs, PVInt32& maxOccurs) const;

  // Complex types and particles (pvschemareadercomplex.cpp).
  void ReadGlobalTypeBody(const PVXmlDomNode& node);
  PVSchemaRef ReadComplexTypeBody(PVSchemaRef ref, const PVXmlDomNode& node);
  void ReadComplexContent(PVSchemaRef ref, const PVXmlDomNode& node);
  void ReadComplexDerivation(PVSchemaRef ref, const PVXmlDomNode& node, bool extension);
  void ReadParticles(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node, bool elements,
                     bool groups, bool wildcards);
  void ReadCompositor(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node, PVInt32 compositor);
  void ReadAll(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node);
  void ReadGroupRef(PVSchemaContentModel& model, PVSchemaRef scope, const PVXmlDomNode& node);

  // Simple types and simple content (pvschemareadersimple.cpp).
  void DeclareGlobalSimpleType(std::u16string_view name, const PVXmlDomNode& node);
  PVSchemaRef ReadSimpleTypeBody(PVSchemaRef ref, const PVXmlDomNode& node);
  PVSchemaRef ReadInlineSimpleType(const PVXmlDomNode& node);
  void ReadRestriction(PVSchemaAtomicType& type, PVSchemaRef ref, const PVXmlDomNode& node, bool simpleContent);
  void ReadFacets(PVSchemaAtomicType& type, const PVXmlDomNode& node) const;
  void ReadList(PVSchemaListType& type, PVSchemaRef ref, const PVXmlDomNode& node);
  void ReadUnion(PVSchemaUnionType& type, PVSchemaRef ref, const PVXmlDomNode& node);
  void ReadSimpleContent(PVSchemaRef ref, const PVXmlDomNode& node);
  void ReadSimpleContentExtension(PVSchemaRef ref, const PVXmlDomNode& node);
  void ReadSimpleContentRestriction(PVSchemaRef ref, const PVXmlDomNode& node);
  void SetSimpleContentBase(PVSchemaComplexType& type, const PVSchemaQName& base);
  PVSchemaSimpleType* SimpleTypeOf(PVSchemaRef ref) const;

  struct PrefixEntry {
    PVUInt16 grammar;
    std::u16string prefix;
  };

  PVSchemaSet& set_;
  PVSchemaDeclTable& table_;
  Kind kind_;
  PVUInt16 grammar_;
  std::u16string targetNamespace_;
  PVUInt16 schemaGrammar_ = kPVSchemaNoGrammar;
  std::u16string schemaPrefix_;
  std::u16string location_;
  std::u16string fileUrl_;
  std::unique_ptr<PVXmlDomDocument> document_;
  PVXmlDomNode root_;
  std::vector<PrefixEntry> prefixes_;
  std::map<std::u16string, PVXmlDomNode, std::less<>> groups_;
  std::map<std::u16string, PVXmlDomNode, std::less<>> attributeGroups_;
  std::vector<const PVXmlDomNode*> groupsInProgress_;
  std::vector<const PVXmlDomNode*> attributeGroupsInProgress_;
  bool draft_ = false;
};
