#include "schema/pvschemadfastate.h"

#include "schema/pvschemadecltable.h"

#include <string_view>

PVInt32 PVSchemaDfaState::FindTransition(PVSchemaRef element) const {
  for (const Transition& transition : transitions_) {
    if (transition.label == element) return transition.target;
  }
  return -1;
}

PVInt32 PVSchemaDfaState::NextState(PVSchemaRef element, const PVSchemaDeclTable* table) const {
  if (const PVInt32 exact = FindTransition(element); exact >= 0 || !table) return exact;
  const PVSchemaGrammar* grammar = table->GetGrammar(element.Grammar());
  const std::u16string_view uri = grammar ? std::u16string_view(grammar->namespaceUri) : std::u16string_view();
  for (const Transition& transition : transitions_) {
    const PVSchemaElementDecl* decl = table->GetElementDecl(transition.label);
    if (!decl) continue;
    if (const PVSchemaWildcard* wildcard = decl->GetWildcard()) {
      if (wildcard->Allows(uri)) return transition.target;
    } else if (decl->recordVersion > 2 && decl->CanBeSubstitutedBy(element, *table)) {
      return transition.target;
    }
  }
  return -1;
}
