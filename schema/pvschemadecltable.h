#pragma once

#include "schema/pvschemagrammar.h"
#include "schema/pvschemaref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PVSchemaResolver;
class PVStream;

// The compiled form of one XML Schema: its components grouped by target
// namespace into grammars. Components name each other by PVSchemaRef, so
// that the table holds no pointers between them. Look-ups of an index or a
// reference out of range answer null or none.
class PVSchemaDeclTable {
public:
  static constexpr std::u16string_view kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";

  // Reads the schema document at the path with everything it includes and
  // imports, then finishes the table. False after a failure, which the user
  // was told of; the table is then to be discarded. The documents read (the
  // main one first) go to documentsRead when asked for.
  bool Load(std::u16string_view path, std::u16string_view name, PVSchemaResolver* resolver,
            std::vector<std::u16string>* documentsRead = nullptr);
  // Derives the complex types and refuses circular simple types, grammar by grammar.
  void Finish();

  // Grammars and namespaces.
  std::size_t GetGrammarCount() const { return grammars_.size(); }
  PVSchemaGrammar* GetGrammar(PVUInt16 grammar) const;
  // The first grammar of that URI (whole string, case-sensitive), else 0xFFFF.
  PVUInt16 FindGrammar(std::u16string_view uri) const;
  // FindGrammar, or a new grammar of that URI at the end; the XML namespace's
  // grammar becomes the XML-namespace grammar.
  PVUInt16 GetOrAddGrammar(std::u16string_view uri);
  // Makes the grammar of the XML Schema namespace with the built-in types, once.
  void AddSchemaNamespace(std::u16string_view uri);
  // Makes the grammar of the XML namespace with the global attributes space,
  // lang and base, once; nothing when that grammar exists already.
  void AddXmlNamespace(std::u16string_view uri);

  PVUInt16 GetSchemaNamespaceIndex() const { return schemaNamespaceIndex_; }
  PVUInt16 GetXmlNamespaceIndex() const { return xmlNamespaceIndex_; }
  PVUInt16 GetMainGrammarIndex() const { return mainGrammarIndex_; }
  void SetMainGrammarIndex(PVUInt16 grammar) { mainGrammarIndex_ = grammar; }

  PVInt32 GetElementFormDefault(PVUInt16 grammar) const { return GetGrammar(grammar)->elementFormDefault; }
  void SetElementFormDefault(PVInt32 form, PVUInt16 grammar) { GetGrammar(grammar)->elementFormDefault = form; }
  PVInt32 GetAttributeFormDefault(PVUInt16 grammar) const { return GetGrammar(grammar)->attributeFormDefault; }
  void SetAttributeFormDefault(PVInt32 form, PVUInt16 grammar) { GetGrammar(grammar)->attributeFormDefault = form; }

  // The first global element declaration from the main grammar on; empty
  // when there is none.
  std::u16string GetDefaultRootName() const;

  // The compiled record (a stream whose format tag says the record's form).
  // Read expects a table fresh from the constructor and refuses, as damaged
  // data, a record whose references do not all resolve in it.
  static const char* GetFormatTag();
  void Write(PVStream& stream) const;
  void Read(PVStream& stream);
  // Whether the record at the stream's position has this program's own
  // version (since 3 its wildcards keep their processContents, since 4 its
  // complex types their attribute wildcards, since 5 its simple types which
  // facets were given, an empty pattern among them); one older,
  // newer or unreadable is compiled again. Reads the version only.
  static bool IsCurrentRecord(PVStream& stream);
  static constexpr PVInt32 kRecordVersion = 5;
  // The namespace of a declaration; null when it is local and unqualified or
  // its grammar has no namespace.
  const PVWChar* GetNamespaceURI(const PVSchemaDecl& decl) const;
  // 0xFFFF for a local unqualified declaration, else its grammar index.
  PVUInt16 NamespaceIndexOf(const PVSchemaDecl& decl) const;

  // Components: appended to the grammar (no duplicate check).
  PVSchemaRef AddElementDecl(std::unique_ptr<PVSchemaElementDecl> decl, PVUInt16 grammar);
  PVSchemaRef AddAttributeDecl(std::unique_ptr<PVSchemaAttributeDecl> decl, PVUInt16 grammar);
  PVSchemaRef AddTypeDef(std::unique_ptr<PVSchemaTypeDef> type, PVUInt16 grammar);
  void AddNotation(std::unique_ptr<PVSchemaNotationDecl> notation, PVUInt16 grammar);

  PVSchemaElementDecl* GetElementDecl(PVSchemaRef ref) const;
  PVSchemaAttributeDecl* GetAttributeDecl(PVSchemaRef ref) const;
  PVSchemaTypeDef* GetTypeDef(PVSchemaRef ref) const;

  // By name (case-sensitive) and scope, in one grammar; none for global look-ups.
  PVSchemaElementDecl* FindElementDecl(std::u16string_view name, PVUInt16 grammar, PVSchemaRef scope) const;
  PVSchemaRef FindElementRef(std::u16string_view name, PVUInt16 grammar, PVSchemaRef scope) const;
  PVSchemaAttributeDecl* FindAttributeDecl(std::u16string_view name, PVUInt16 grammar, PVSchemaRef scope) const;
  PVSchemaRef FindAttributeRef(std::u16string_view name, PVUInt16 grammar, PVSchemaRef scope) const;
  PVSchemaRef FindTypeRef(std::u16string_view name, PVUInt16 grammar) const;

  // Notations of one grammar, or with 0xFFFF of every grammar numbered in
  // grammar order.
  std::size_t GetNotationCount(PVUInt16 grammar) const;
  const PVSchemaNotationDecl* GetNotation(PVInt32 n, PVUInt16 grammar) const;
  PVInt32 FindNotation(std::u16string_view name, PVUInt16 grammar) const;

private:
  // The main grammar of a record too old to store it.
  PVUInt16 InferMainGrammarIndex() const;
  // Damaged data unless every stored reference, state target and index resolves.
  void CheckReferences(PVStream& stream) const;

  std::vector<std::unique_ptr<PVSchemaGrammar>> grammars_;
  PVUInt16 schemaNamespaceIndex_ = kPVSchemaNoGrammar;
  PVUInt16 xmlNamespaceIndex_ = kPVSchemaNoGrammar;
  PVUInt16 mainGrammarIndex_ = kPVSchemaNoGrammar;
};
