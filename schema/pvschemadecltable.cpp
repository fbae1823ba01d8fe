/*
 * Keeps the grammars of a schema in a vector and turns references, pairs of grammar and item, into
 * the components those grammars own. Look-ups by index or reference pass through GetGrammar, whose
 * range check turns the no-grammar value into null, so the finders can answer null or none. The
 * adders use its result unchecked: their grammar must exist. A grammar's index is its position in
 * the vector, so new ones go at the end. The schema namespace has to be added before the XML
 * namespace, whose attributes take built-in types from it.
 */
#include "schema/pvschemadecltable.h"

#include "schema/pvschemaatomictype.h"
#include "schema/pvschemabuiltintypes.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"

namespace {

// Without this step a failed search would give a reference with a real grammar and an item that
// does not exist.
PVSchemaRef RefOrNone(PVUInt16 grammar, PVUInt16 item) {
  return item == PVSchemaGrammar::kNoIndex ? PVSchemaRef::None() : PVSchemaRef(grammar, item);
}

}  // namespace

PVSchemaGrammar* PVSchemaDeclTable::GetGrammar(PVUInt16 grammar) const {
  return grammar < grammars_.size() ? grammars_[grammar].get() : nullptr;
}

PVUInt16 PVSchemaDeclTable::FindGrammar(std::u16string_view uri) const {
  for (std::size_t k = 0; k < grammars_.size(); ++k) {
    if (grammars_[k]->namespaceUri == uri) return PVUInt16(k);
  }
  return kPVSchemaNoGrammar;
}

PVUInt16 PVSchemaDeclTable::GetOrAddGrammar(std::u16string_view uri) {
  if (const PVUInt16 found = FindGrammar(uri); found != kPVSchemaNoGrammar) return found;
  // The highest index handed out is 0xFFFE, because 0xFFFF stands for no grammar.
  if (grammars_.size() >= kPVSchemaNoGrammar) pvThrowSchemaError(kPVSchemaTooManyGrammars);
  const auto index = PVUInt16(grammars_.size());
  grammars_.push_back(std::make_unique<PVSchemaGrammar>(uri, PVInt16(index)));
  // Recorded at creation, whoever asked for the grammar; a later AddXmlNamespace then returns at
  // once and adds no attributes to it.
  if (uri == kXmlNamespace) xmlNamespaceIndex_ = index;
  return index;
}

// A grammar of this URI that exists already is reused and receives the built-in types. The stored
// index is what keeps a second call from adding them again.
void PVSchemaDeclTable::AddSchemaNamespace(std::u16string_view uri) {
  if (schemaNamespaceIndex_ != kPVSchemaNoGrammar) return;
  schemaNamespaceIndex_ = GetOrAddGrammar(uri);
  pvSchemaAddBuiltInTypes(*GetGrammar(schemaNamespaceIndex_));
}

void PVSchemaDeclTable::AddXmlNamespace(std::u16string_view uri) {
  if (xmlNamespaceIndex_ != kPVSchemaNoGrammar) return;
  const PVUInt16 xml = GetOrAddGrammar(uri);
  auto space = std::make_unique<PVSchemaAtomicType>(u"space", PVSchemaAtomicType::kDefinedBySchema);
  // Gives none while the schema namespace has not been added, which would leave this type without
  // a base and two of the attributes below without a type.
  space->baseType = FindTypeRef(u"string", schemaNamespaceIndex_);
  space->AddEnumeration(u"default");
  space->AddEnumeration(u"preserve");
  // Added before the attribute list is made, because the list needs the reference of the stored
  // type.
  const PVSchemaRef spaceType = AddTypeDef(std::move(space), xml);
  struct XmlAttribute {
    std::u16string_view name;
    PVSchemaRef type;
  };
  const XmlAttribute attributes[] = {
      {u"space", spaceType},
      {u"lang", FindTypeRef(u"language", schemaNamespaceIndex_)},
      {u"base", FindTypeRef(u"anyURI", schemaNamespaceIndex_)},
  };
  for (const XmlAttribute& attribute : attributes) {
    // The none scope makes these declarations global.
    auto decl = std::make_unique<PVSchemaAttributeDecl>(attribute.name, PVSchemaRef::None(), xml);
    decl->type = attribute.type;
    AddAttributeDecl(std::move(decl), xml);
  }
}

std::u16string PVSchemaDeclTable::GetDefaultRootName() const {
  // An unset main grammar is 0xFFFF, beyond every index, so the loop does not run and the name is
  // empty. Grammars before the main one are not searched.
  for (std::size_t k = mainGrammarIndex_; k < grammars_.size(); ++k) {
    const PVSchemaGrammar& grammar = *grammars_[k];
    for (std::size_t item = 0; item < grammar.GetElementCount(); ++item) {
      const PVSchemaElementDecl& decl = *grammar.GetElementDecl(PVUInt16(item));
      if (decl.IsGlobal()) return decl.name;
    }
  }
  return {};
}

// The pointer leads into the grammar's own string, so it holds only while that grammar lives and
// its URI is unchanged.
const PVWChar* PVSchemaDeclTable::GetNamespaceURI(const PVSchemaDecl& decl) const {
  const PVSchemaGrammar* grammar = GetGrammar(NamespaceIndexOf(decl));
  return grammar && !grammar->namespaceUri.empty() ? grammar->namespaceUri.c_str() : nullptr;
}

// The form counts for local declarations only. A global one in grammar 2 answers 2 even with the
// default form, unqualified; a local one with that form answers 0xFFFF, and once qualified answers
// 2.
PVUInt16 PVSchemaDeclTable::NamespaceIndexOf(const PVSchemaDecl& decl) const {
  return !decl.IsGlobal() && decl.form == PVSchemaDecl::kUnqualified ? kPVSchemaNoGrammar : decl.grammarIndex;
}

// Ownership moves to the grammar, whose index for the new item completes the reference.
PVSchemaRef PVSchemaDeclTable::AddElementDecl(std::unique_ptr<PVSchemaElementDecl> decl, PVUInt16 grammar) {
  return PVSchemaRef(grammar, GetGrammar(grammar)->AddElementDecl(std::move(decl)));
}
PVSchemaRef PVSchemaDeclTable::AddAttributeDecl(std::unique_ptr<PVSchemaAttributeDecl> decl, PVUInt16 grammar) {
  return PVSchemaRef(grammar, GetGrammar(grammar)->AddAttributeDecl(std::move(decl)));
}
PVSchemaRef PVSchemaDeclTable::AddTypeDef(std::unique_ptr<PVSchemaTypeDef> type, PVUInt16 grammar) {
  return PVSchemaRef(grammar, GetGrammar(grammar)->AddTypeDef(std::move(type)));
}
void PVSchemaDeclTable::AddNotation(std::unique_ptr<PVSchemaNotationDecl> notation, PVUInt16 grammar) {
  GetGrammar(grammar)->AddNotation(std::move(notation));
}

PVSchemaElementDecl* PVSchemaDeclTable::GetElementDecl(PVSchemaRef ref) const {
  const PVSchemaGrammar* grammar = GetGrammar(ref.Grammar());
  return grammar ? grammar->GetElementDecl(ref.Item()) : nullptr;
}
PVSchemaAttributeDecl* PVSchemaDeclTable::GetAttributeDecl(PVSchemaRef ref) const {
  const PVSchemaGrammar* grammar = GetGrammar(ref.Grammar());
  return grammar ? grammar->GetAttributeDecl(ref.Item()) : nullptr;
}
PVSchemaTypeDef* PVSchemaDeclTable::GetTypeDef(PVSchemaRef ref) const {
  const PVSchemaGrammar* grammar = GetGrammar(ref.Grammar());
  return grammar ? grammar->GetTypeDef(ref.Item()) : nullptr;
}

PVSchemaElementDecl* PVSchemaDeclTable::FindElementDecl(std::u16string_view name, PVUInt16 grammar,
                                                        PVSchemaRef scope) const {
  return GetElementDecl(FindElementRef(name, grammar, scope));
}
PVSchemaRef PVSchemaDeclTable::FindElementRef(std::u16string_view name, PVUInt16 grammar, PVSchemaRef scope) const {
  const PVSchemaGrammar* own = GetGrammar(grammar);
  return own ? RefOrNone(grammar, own->IndexOfElementDecl(name, scope)) : PVSchemaRef::None();
}
PVSchemaAttributeDecl* PVSchemaDeclTable::FindAttributeDecl(std::u16string_view name, PVUInt16 grammar,
                                                            PVSchemaRef scope) const {
  return GetAttributeDecl(FindAttributeRef(name, grammar, scope));
}
PVSchemaRef PVSchemaDeclTable::FindAttributeRef(std::u16string_view name, PVUInt16 grammar, PVSchemaRef scope) const {
  const PVSchemaGrammar* own = GetGrammar(grammar);
  return own ? RefOrNone(grammar, own->IndexOfAttributeDecl(name, scope)) : PVSchemaRef::None();
}
PVSchemaRef PVSchemaDeclTable::FindTypeRef(std::u16string_view name, PVUInt16 grammar) const {
  const PVSchemaGrammar* own = GetGrammar(grammar);
  return own ? RefOrNone(grammar, own->IndexOfTypeDef(name)) : PVSchemaRef::None();
}

std::size_t PVSchemaDeclTable::GetNotationCount(PVUInt16 grammar) const {
  if (grammar != kPVSchemaNoGrammar) {
    const PVSchemaGrammar* own = GetGrammar(grammar);
    return own ? own->GetNotationCount() : 0;
  }
  std::size_t count = 0;
  for (const auto& each : grammars_) count += each->GetNotationCount();
  return count;
}

// Across all grammars, the position is reduced by each grammar's count until it falls inside one.
// With counts 2, 0 and 3, number 3 becomes 1 after the first grammar, stays 1 after the empty one,
// and selects the second notation of the third.
const PVSchemaNotationDecl* PVSchemaDeclTable::GetNotation(PVInt32 n, PVUInt16 grammar) const {
  if (n < 0) return nullptr;
  auto position = std::size_t(n);
  if (grammar != kPVSchemaNoGrammar) {
    const PVSchemaGrammar* own = GetGrammar(grammar);
    return own ? own->GetNotation(position) : nullptr;
  }
  for (const auto& each : grammars_) {
    if (position < each->GetNotationCount()) return each->GetNotation(position);
    position -= each->GetNotationCount();
  }
  return nullptr;
}

// The number is valid only with the same grammar argument, since it counts either within one
// grammar or across all. Of several notations with the name, the lowest number wins.
PVInt32 PVSchemaDeclTable::FindNotation(std::u16string_view name, PVUInt16 grammar) const {
  const std::size_t count = GetNotationCount(grammar);
  for (std::size_t n = 0; n < count; ++n) {
    if (GetNotation(PVInt32(n), grammar)->name == name) return PVInt32(n);
  }
  return -1;
}
