#include "schema/pvschemacomplextype.h"

#include "schema/pvschemaatomictype.h"
#include "schema/pvschemadecltable.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemamessages.h"

#include <unordered_set>
#include <vector>

PVSchemaComplexType::~PVSchemaComplexType() = default;

PVSchemaComplexType* PVSchemaComplexType::ComplexBase(const PVSchemaDeclTable& table) const {
  PVSchemaTypeDef* base = baseType.IsNone() ? nullptr : table.GetTypeDef(baseType);
  return base ? base->AsComplexType() : nullptr;
}

// A walk with its own stack: a chain of base types as long as the schema
// makes it never deepens the call stack.
void PVSchemaComplexType::Derive(const PVSchemaDeclTable& table) {
  if (derived) return;
  std::vector<PVSchemaComplexType*> pending{this};
  std::unordered_set<const PVSchemaComplexType*> underWay{this};
  while (!pending.empty()) {
    PVSchemaComplexType* type = pending.back();
    PVSchemaComplexType* base = type->ComplexBase(table);
    if (base && !base->derived && underWay.insert(base).second) {
      pending.push_back(base);
      continue;
    }
    type->DeriveFrom(table, base);
    pending.pop_back();
  }
}

void PVSchemaComplexType::DeriveFrom(const PVSchemaDeclTable& table, const PVSchemaComplexType* base) {
  if (base) {
    if (!simpleContentType.IsNone() && base->simpleContentType.IsNone())
      pvThrowSchemaError(kPVSchemaSimpleContentOverElements);
    // A copy: a type may be its own base.
    const PVSchemaRefArray inherited = base->attributeUses;
    for (const PVSchemaRef use : inherited) {
      const PVSchemaAttributeDecl* decl = table.GetAttributeDecl(use);
      if (!decl || decl->use == PVSchemaAttributeDecl::kProhibited || HasAttributeUse(table, *decl)) continue;
      attributeUses.Add(use);
    }
    if (derivation == kExtension) {
      // The extension's attribute wildcard takes what its own or the base's
      // allows, as its own says.
      if (!attributeWildcard) attributeWildcard = base->attributeWildcard;
      else if (base->attributeWildcard) attributeWildcard->UniteNamespaces(*base->attributeWildcard);
      contentModel.ExtendFrom(base->contentModel);
      if (!simpleContentType.IsNone()) simpleContentType = base->simpleContentType;
    } else if (!simpleContentType.IsNone()) {
      PVSchemaTypeDef* own = table.GetTypeDef(simpleContentType);
      PVSchemaSimpleType* simple = own ? own->AsSimpleType() : nullptr;
      if (simple && simple->GetVariety() == PVSchemaSimpleType::kAtomic)
        static_cast<PVSchemaAtomicType*>(simple)->baseType = base->simpleContentType;
    }
  }
  contentModel.Build();
  derived = true;
}

bool PVSchemaComplexType::HasAttributeUse(const PVSchemaDeclTable& table, const PVSchemaAttributeDecl& decl) const {
  const PVUInt16 wanted = table.NamespaceIndexOf(decl);
  for (const PVSchemaRef use : attributeUses) {
    const PVSchemaAttributeDecl* own = table.GetAttributeDecl(use);
    if (own && own->name == decl.name) return table.NamespaceIndexOf(*own) == wanted;
  }
  return false;
}
