#pragma once

#include "schema/pvschemaref.h"

#include <cstddef>
#include <vector>

class PVSchemaDeclTable;
class PVStream;

// Whether a transition or particle labelled with the declaration takes an
// element other than the label itself: a wildcard allowing the namespace of
// the element's grammar, or a substitution-group head the element can stand
// for (records above version 2 only).
bool pvSchemaLabelTakes(const PVSchemaDeclTable& table, PVSchemaRef label, PVSchemaRef element);

// A state of a content-model automaton: whether the content may end here,
// the one element that must come next (none when several may), and the
// transitions on element declarations in the order added.
class PVSchemaDfaState {
public:
  struct Transition {
    PVSchemaRef label;
    PVInt32 target;
  };

  void AddTransition(PVSchemaRef label, PVInt32 target);
  std::size_t GetTransitionCount() const { return transitions_.size(); }
  PVSchemaRef GetTransitionLabel(std::size_t n) const { return transitions_[n].label; }
  PVInt32 GetTransitionTarget(std::size_t n) const { return transitions_[n].target; }
  const std::vector<Transition>& GetTransitions() const { return transitions_; }

  // The target of the transition labelled exactly with the element, else -1.
  PVInt32 FindTransition(PVSchemaRef element) const;
  // As FindTransition; with a table, then the first transition whose
  // declaration is a wildcard allowing the namespace of the element's
  // grammar, or a substitution-group head the element can stand for. -1
  // when none matches.
  PVInt32 NextState(PVSchemaRef element, const PVSchemaDeclTable* table) const;
  // The transition NextState follows; null when none matches.
  const Transition* TakingTransition(PVSchemaRef element, const PVSchemaDeclTable* table) const;

  void Write(PVStream& stream) const;
  void Read(PVStream& stream);

  bool accepting = false;
  PVSchemaRef requiredNext;

private:
  // Where each label's first transition stands, by label: a state of a large
  // choice (a section's block elements) is searched in a few steps, not
  // along all its transitions. Kept only above a handful of transitions.
  struct LabelPosition {
    PVSchemaRef label;
    PVUInt32 position;
  };
  const Transition* ExactTransition(PVSchemaRef element) const;

  std::vector<Transition> transitions_;
  std::vector<LabelPosition> byLabel_;
};
