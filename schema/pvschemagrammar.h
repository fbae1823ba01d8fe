#pragma once

#include "schema/pvschemaattributedecl.h"
#include "schema/pvschemaelementdecl.h"
#include "schema/pvschemanotationdecl.h"
#include "schema/pvschematypedef.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVSchemaDeclTable;
class PVStream;

// The components of one target namespace: element, attribute and type lists
// and notations, each in insertion order. Indexes never change once given;
// 0xFFFF is no index, so a list holds at most 65,535 components.
class PVSchemaGrammar {
public:
  static constexpr PVUInt16 kNoIndex = 0xFFFF;

  PVSchemaGrammar(std::u16string_view uri, PVInt16 ownIndex) : namespaceUri(uri), index(ownIndex) {}

  // Appends and returns the new index; a full list raises a schema error
  // (and the component is destroyed).
  PVUInt16 AddElementDecl(std::unique_ptr<PVSchemaElementDecl> decl);
  PVUInt16 AddAttributeDecl(std::unique_ptr<PVSchemaAttributeDecl> decl);
  PVUInt16 AddTypeDef(std::unique_ptr<PVSchemaTypeDef> type);
  PVUInt16 AddNotation(std::unique_ptr<PVSchemaNotationDecl> notation);

  std::size_t GetElementCount() const { return elements_.size(); }
  std::size_t GetAttributeCount() const { return attributes_.size(); }
  std::size_t GetTypeCount() const { return types_.size(); }
  std::size_t GetNotationCount() const { return notations_.size(); }

  // Null for an index out of range.
  PVSchemaElementDecl* GetElementDecl(PVUInt16 item) const;
  PVSchemaAttributeDecl* GetAttributeDecl(PVUInt16 item) const;
  PVSchemaTypeDef* GetTypeDef(PVUInt16 item) const;
  PVSchemaNotationDecl* GetNotation(std::size_t n) const;

  // The first declaration of that name (case-sensitive) and scope.
  PVUInt16 IndexOfElementDecl(std::u16string_view name, PVSchemaRef scope) const;
  PVSchemaElementDecl* FindElementDecl(std::u16string_view name, PVSchemaRef scope) const;
  PVUInt16 IndexOfAttributeDecl(std::u16string_view name, PVSchemaRef scope) const;
  PVSchemaAttributeDecl* FindAttributeDecl(std::u16string_view name, PVSchemaRef scope) const;
  // Anonymous types match only the empty name.
  PVUInt16 IndexOfTypeDef(std::u16string_view name) const;

  // Derives every complex type; a named simple type that depends on itself
  // raises a schema error.
  void FinishTypes(const PVSchemaDeclTable& table);

  // The grammar's record; Read fills a grammar made for reading.
  void Write(PVStream& stream) const;
  void Read(PVStream& stream);

  std::u16string namespaceUri;   // empty for no namespace
  std::u16string defaultPrefix;  // the first non-empty prefix bound to the namespace
  PVInt16 index;                 // its own index in the table
  PVInt32 elementFormDefault = PVSchemaDecl::kUnqualified;
  PVInt32 attributeFormDefault = PVSchemaDecl::kUnqualified;

private:
  std::vector<std::unique_ptr<PVSchemaElementDecl>> elements_;
  std::vector<std::unique_ptr<PVSchemaAttributeDecl>> attributes_;
  std::vector<std::unique_ptr<PVSchemaTypeDef>> types_;
  std::vector<std::unique_ptr<PVSchemaNotationDecl>> notations_;
};
