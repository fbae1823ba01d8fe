/*
 * Keeps the components of a namespace in lists that only grow, and finds them by index or by
 * linear search. Additions go through Append, which bounds a list so that its indexes fit 16 bits.
 * FinishTypes then goes over the types present at that time, using the table to resolve
 * references, so a type added later is not covered by an earlier call.
 */
#include "schema/pvschemagrammar.h"

#include "schema/pvschemacomplextype.h"
#include "schema/pvschemasimpletype.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"

namespace {

template <class T>
PVUInt16 Append(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item) {
  // The last index given is 65,534; one more would equal kNoIndex. The check comes before the
  // push, so a refused item leaves the list as it was.
  if (list.size() >= PVSchemaGrammar::kNoIndex) pvThrowSchemaError(kPVSchemaTooManyComponents);
  list.push_back(std::move(item));
  return PVUInt16(list.size() - 1);
}

// The list keeps ownership. The pointer stays valid while the list grows, since only the
// unique_ptrs move, not the components.
template <class T>
T* At(const std::vector<std::unique_ptr<T>>& list, std::size_t item) {
  return item < list.size() ? list[item].get() : nullptr;
}

template <class Decl>
PVUInt16 IndexOfDecl(const std::vector<std::unique_ptr<Decl>>& list, std::u16string_view name, PVSchemaRef scope) {
  for (std::size_t k = 0; k < list.size(); ++k) {
    // Scope must match too, so declarations of one name in different scopes stay distinct.
    if (list[k]->name == name && list[k]->scope == scope) return PVUInt16(k);
  }
  return PVSchemaGrammar::kNoIndex;
}

}  // namespace

PVUInt16 PVSchemaGrammar::AddElementDecl(std::unique_ptr<PVSchemaElementDecl> decl) {
  return Append(elements_, std::move(decl));
}
PVUInt16 PVSchemaGrammar::AddAttributeDecl(std::unique_ptr<PVSchemaAttributeDecl> decl) {
  return Append(attributes_, std::move(decl));
}
PVUInt16 PVSchemaGrammar::AddTypeDef(std::unique_ptr<PVSchemaTypeDef> type) { return Append(types_, std::move(type)); }
PVUInt16 PVSchemaGrammar::AddNotation(std::unique_ptr<PVSchemaNotationDecl> notation) {
  return Append(notations_, std::move(notation));
}

PVSchemaElementDecl* PVSchemaGrammar::GetElementDecl(PVUInt16 item) const { return At(elements_, item); }
PVSchemaAttributeDecl* PVSchemaGrammar::GetAttributeDecl(PVUInt16 item) const { return At(attributes_, item); }
PVSchemaTypeDef* PVSchemaGrammar::GetTypeDef(PVUInt16 item) const { return At(types_, item); }
PVSchemaNotationDecl* PVSchemaGrammar::GetNotation(std::size_t n) const { return At(notations_, n); }

PVUInt16 PVSchemaGrammar::IndexOfElementDecl(std::u16string_view name, PVSchemaRef scope) const {
  return IndexOfDecl(elements_, name, scope);
}
PVSchemaElementDecl* PVSchemaGrammar::FindElementDecl(std::u16string_view name, PVSchemaRef scope) const {
  // A miss needs no test here: kNoIndex is beyond the end of even a full list, so the lookup by
  // index answers null.
  return GetElementDecl(IndexOfElementDecl(name, scope));
}
PVUInt16 PVSchemaGrammar::IndexOfAttributeDecl(std::u16string_view name, PVSchemaRef scope) const {
  return IndexOfDecl(attributes_, name, scope);
}
PVSchemaAttributeDecl* PVSchemaGrammar::FindAttributeDecl(std::u16string_view name, PVSchemaRef scope) const {
  return GetAttributeDecl(IndexOfAttributeDecl(name, scope));
}

PVUInt16 PVSchemaGrammar::IndexOfTypeDef(std::u16string_view name) const {
  for (std::size_t k = 0; k < types_.size(); ++k) {
    if (types_[k]->name == name) return PVUInt16(k);
  }
  return kNoIndex;
}

void PVSchemaGrammar::FinishTypes(const PVSchemaDeclTable& table) {
  for (std::size_t n = 0; n < types_.size(); ++n) {
    PVSchemaTypeDef& type = *types_[n];
    if (PVSchemaComplexType* complex = type.AsComplexType()) {
      complex->Derive(table);
    } else if (const PVSchemaSimpleType* simple = type.AsSimpleType()) {
      // The pair of grammar index and n is this type's own reference, which DependsOn looks for.
      // The test comes before CheckFacets, so a circular type ends the load before its own facets
      // are checked. Unnamed types skip the test but still have their facets checked.
      if (!type.name.empty() && simple->DependsOn(table, PVSchemaRef(PVUInt16(index), PVUInt16(n))))
        pvThrowSchemaError(kPVSchemaCircularSimpleType);
      simple->CheckFacets(table);
    }
  }
}
