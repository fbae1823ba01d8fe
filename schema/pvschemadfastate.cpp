/*
 * Chooses the transition a content-model state follows for an element. An exact label is tried
 * first, by a plain scan in small states and by binary search in large ones; only then, and only
 * given a table, are wildcards and substitution groups tried in the order added. Targets are state
 * numbers, and -1 means no transition.
 */
#include "schema/pvschemadfastate.h"

#include "schema/pvschemadecltable.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t kScannedTransitions = 8;

}  // namespace

void PVSchemaDfaState::AddTransition(PVSchemaRef label, PVInt32 target) {
  transitions_.push_back({label, target});
  const auto byLabel = [](const LabelPosition& a, const LabelPosition& b) { return a.label < b.label; };
  // An empty index means the state is still scanned. The ninth transition builds the index from
  // all nine; later ones are inserted singly.
  if (byLabel_.empty()) {
    if (transitions_.size() <= kScannedTransitions) return;
    for (std::size_t n = 0; n < transitions_.size(); ++n)
      byLabel_.push_back({transitions_[n].label, PVUInt32(n)});
    // The stable sort keeps equal labels in the order added, so a search meets the first one, as
    // the scan does.
    std::stable_sort(byLabel_.begin(), byLabel_.end(), byLabel);
    return;
  }
  const LabelPosition added{label, PVUInt32(transitions_.size() - 1)};
  // upper_bound places a repeated label after its equals, which keeps the earliest transition in
  // front.
  byLabel_.insert(std::upper_bound(byLabel_.begin(), byLabel_.end(), added, byLabel), added);
}

// The pointer leads into the transition vector, so a later AddTransition can invalidate it.
const PVSchemaDfaState::Transition* PVSchemaDfaState::ExactTransition(PVSchemaRef element) const {
  if (byLabel_.empty()) {
    for (const Transition& transition : transitions_)
      if (transition.label == element) return &transition;
    return nullptr;
  }
  const auto found = std::lower_bound(byLabel_.begin(), byLabel_.end(), element,
                                      [](const LabelPosition& entry, PVSchemaRef label) { return entry.label < label; });
  return found != byLabel_.end() && found->label == element ? &transitions_[found->position] : nullptr;
}

PVInt32 PVSchemaDfaState::FindTransition(PVSchemaRef element) const {
  const Transition* transition = ExactTransition(element);
  return transition ? transition->target : -1;
}

bool pvSchemaLabelTakes(const PVSchemaDeclTable& table, PVSchemaRef label, PVSchemaRef element) {
  const PVSchemaElementDecl* decl = table.GetElementDecl(label);
  if (!decl) return false;
  if (const PVSchemaWildcard* wildcard = decl->GetWildcard()) {
    const PVSchemaGrammar* grammar = table.GetGrammar(element.Grammar());
    // An element whose grammar is not found is tested as having no namespace. A wildcard's answer
    // is final: substitution is not tried after it.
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
  // An exact label wins even over a wildcard that was added earlier.
  if (const Transition* exact = ExactTransition(element)) return exact;
  if (!table) return nullptr;
  for (const Transition& transition : transitions_)
    if (pvSchemaLabelTakes(*table, transition.label, element)) return &transition;
  return nullptr;
}
