#include "schema/pvschemadfastate.h"

#include "schema/pvschemadecltable.h"

#include <string_view>

PVInt32 PVSchemaDfaState::FindTransition(PVSchemaRef element) const {
  for (const Transition& transition : transitions_) {
    if (transition.label == element) return transition.target;
  }
  return -1;
}

bool pvSchemaLabelTakes(const PVSchemaDeclTable& table, PVSchemaRef label, PVSchemaRef element) {
  const PVSchemaElementDecl* decl = table.GetElementDecl(label);
  if (!decl) return false;
  if (const PVSchemaWildcard* wildcard = decl->GetWildcard()) {
    const PVSchemaGrammar* grammar = table.GetGrammar(element.Grammar());
    return wildcard->Allows(grammar ? std::u16string_view(grammar->namespaceUri) : std::u16string_view());
  }
  return decl->recordVersion > 2 && decl->CanBeSubstitutedBy(element, table);
}

PVInt32 PVSchemaDfaState::NextState(PVSchemaRef element, const PVSchemaDeclTable* table) const {
  const Transition* taking = TakingTransition(element, table);
  return taking ? taking->target : -1;
}

const PVSchemaDfaState::Transition* PVSchemaDfaState::TakingTransition(PVSchemaRef element,
                                                                      const PVSchemaDeclTable* table) const {
  for (const Transition& transition : transitions_)
    if (transition.label == element) return &transition;
  if (!table) return nullptr;
  for (const Transition& transition : transitions_)
    if (pvSchemaLabelTakes(*table, transition.label, element)) return &transition;
  return nullptr;
}
