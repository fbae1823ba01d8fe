// The subset construction of PVSchemaNfaFragment and the required-next
// inference over its states.

#include "schema/pvschemacontentmodel.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemalimits.h"
#include "schema/pvschemamessages.h"
#include "schema/pvschemanfafragment.h"
#include "schema/pvschemanfanodeset.h"
#include "schema/pvschemarefarray.h"

#include <set>
#include <unordered_map>

namespace {

PVSchemaRefArray CollectLabels(PVSchemaNfaNode* head) {
  PVSchemaRefArray labels;
  PVSchemaNfaFragment::Walk(head, [&](PVSchemaNfaNode*, PVSchemaRef label, bool) {
    if (label != kPVSchemaEpsilon && label != kPVSchemaStartMark && labels.Find(label) < 0) labels.Add(label);
    return true;
  });
  labels.Sort();
  return labels;
}

PVSchemaDfaState StateFor(const PVSchemaNfaNodeSet& set) {
  PVSchemaDfaState state;
  state.accepting = set.IsAccepting();
  if (!state.accepting) state.requiredNext = set.GetRequiredNext();
  return state;
}

// Whether label b is what state p requires next given its transition to t:
// every other choice open in p loops in p, or leads to a state that itself
// requires b and goes on with b to t.
bool RequiresNext(const PVSchemaContentModel& model, PVInt32 p, PVSchemaRef b, PVInt32 t) {
  bool leavesP = false;
  bool other = false;
  for (const PVSchemaDfaState::Transition& transition : model.GetState(std::size_t(p)).GetTransitions()) {
    if (transition.label == b) continue;
    other = true;
    if (transition.target == p) continue;
    leavesP = true;
    const PVSchemaDfaState& q = model.GetState(std::size_t(transition.target));
    if (q.requiredNext != b || q.FindTransition(b) != t) return false;
  }
  return leavesP || other;
}

bool InferOne(PVSchemaContentModel& model, PVInt32 p) {
  PVSchemaDfaState& state = model.GetState(std::size_t(p));
  for (const PVSchemaDfaState::Transition& transition : state.GetTransitions()) {
    if (transition.target == p || !RequiresNext(model, p, transition.label, transition.target)) continue;
    state.requiredNext = transition.label;
    return true;
  }
  return false;
}

// Rounds in state order until a round sets nothing. A state is looked at
// again only after one of its successors got its required next, since its
// answer cannot change otherwise: the rounds give what plain repeated
// passes would, without walking every state in every round.
void InferRequiredNext(PVSchemaContentModel& model, std::size_t firstState) {
  const std::size_t count = model.GetStateCount();
  std::vector<std::vector<PVInt32>> predecessors(count);
  std::set<PVInt32> round;
  for (std::size_t p = firstState; p < count; ++p) {
    const PVSchemaDfaState& state = model.GetState(p);
    for (const PVSchemaDfaState::Transition& transition : state.GetTransitions()) {
      if (transition.target != PVInt32(p)) predecessors[std::size_t(transition.target)].push_back(PVInt32(p));
    }
    if (!state.accepting && state.requiredNext.IsNone()) round.insert(PVInt32(p));
  }
  std::set<PVInt32> nextRound;
  while (!round.empty()) {
    while (!round.empty()) {
      const PVInt32 p = *round.begin();
      round.erase(round.begin());
      if (!InferOne(model, p)) continue;
      for (const PVInt32 predecessor : predecessors[std::size_t(p)]) {
        const PVSchemaDfaState& state = model.GetState(std::size_t(predecessor));
        if (state.accepting || !state.requiredNext.IsNone()) continue;
        (predecessor > p ? round : nextRound).insert(predecessor);
      }
    }
    round.swap(nextRound);
  }
}

}  // namespace

void PVSchemaNfaFragment::BuildDfa(PVSchemaContentModel& model) const {
  if (IsEmpty()) return;
  const PVSchemaRefArray labels = CollectLabels(head_);
  const auto firstState = model.GetStateCount();
  std::vector<PVSchemaNfaNodeSet> sets;
  std::unordered_multimap<std::size_t, std::size_t> setsByHash;  // each set is kept once, in the list
  auto find = [&](const PVSchemaNfaNodeSet& set, std::size_t hash) -> PVInt32 {
    for (auto [it, end] = setsByHash.equal_range(hash); it != end; ++it) {
      if (sets[it->second] == set) return PVInt32(it->second);
    }
    return -1;
  };
  std::size_t members = 0;
  auto addSet = [&](PVSchemaNfaNodeSet set, std::size_t hash) {
    members += set.GetMembers().size();
    if (members > kPVSchemaMaxSetMembers) pvThrowSchemaError(kPVSchemaTooManyStates);
    const PVInt32 state = model.AddState(StateFor(set));
    setsByHash.emplace(hash, sets.size());
    sets.push_back(std::move(set));
    return state;
  };
  const PVSchemaNfaNodeSet::Hash hashOf;
  PVSchemaNfaNodeSet start(head_);
  start.Close();
  addSet(start, hashOf(start));
  for (std::size_t i = 0; i < sets.size(); ++i) {
    for (const PVSchemaRef label : labels) {
      PVSchemaNfaNodeSet next = sets[i].Move(label);
      if (next.IsEmpty()) continue;
      next.Close();
      const std::size_t hash = hashOf(next);
      const PVInt32 found = find(next, hash);
      const PVInt32 target = found >= 0 ? PVInt32(firstState) + found : addSet(std::move(next), hash);
      model.GetState(firstState + i).AddTransition(label, target);
    }
  }
  InferRequiredNext(model, firstState);
}
