#pragma once

#include "model/doctype/pvmodelmatcher.h"

#include <vector>

class PVCompiledDocType;
class PVValidator;

// The matcher of compiled DTD rules: walks the deterministic automaton that
// the content-model compiler stored for an element type. An AND group is a
// generated element type (content kind 7) whose members are separate small
// automata; while one is being matched the stack holds the members still
// unused and the state the parent goes on from once the group is done.
class PVContentModelMatcher : public PVModelMatcher {
public:
  // Starts in the element type's first state. The validator (may be null)
  // gives the inclusions and exclusions in force at the position asked about.
  PVContentModelMatcher(const PVCompiledDocType* doctype, const PVValidator* validator, PVInt16 id);

  PVContentModelMatcher* Clone(bool withoutStack) const override;
  bool IsAccepting() const override;
  void SetState(PVInt32 state) override { state_ = state; }
  bool IsSpecial() const override { return state_ < 0; }
  void Reset() override { state_ = kPVMatchFailed; }
  bool IsFailed() const override { return state_ == kPVMatchFailed; }
  bool Enumerate(const PVMatcherVisitor& visitor, const PVInt16* filter, bool expand) override;
  PVInt32 Advance(PVInt16 id) override;
  PVInt32 TryAdvance(PVInt16 id) override;
  PVInt32 AdvanceList(std::span<const PVInt16> ids) override;
  PVInt32 TestList(std::span<const PVInt16> ids) override;

  PVInt32 GetState() const { return state_; }
  // The start state of an element type: its model's first state, -4 for ANY
  // and for types without a model, -1 for other declared content.
  static PVInt32 StartState(const PVCompiledDocType& doctype, PVInt16 id);

private:
  // An AND group being matched.
  struct Alternatives {
    std::vector<PVInt32> members;  // start states of the members not yet used
    PVInt32 after = 0;             // where the parent model goes on after the group
  };
  using Stack = std::vector<Alternatives>;

  bool Final(PVInt32 state) const;
  bool IsExcluded(PVInt16 id) const;
  bool IsIncluded(PVInt16 id) const;
  bool GroupHas(PVInt16 symbol, PVInt16 id) const;
  bool IsAndGroup(PVInt16 id) const;
  std::vector<PVInt32> MembersOf(PVInt16 group) const;
  // Calls fn(symbol, target) for each transition of a state until it returns false.
  template <class Fn>
  bool ForEachTransition(PVInt32 state, Fn fn) const;
  PVInt32 Transition(PVInt32 state, PVInt16 id) const;
  PVInt32 Step(PVInt32 state, PVInt16 id);
  PVInt32 TryMembers(PVInt16 id);
  PVInt32 EnterGroupFor(PVInt32 state, PVInt16 id);
  bool EnumerateFrom(PVInt32 state, std::size_t stackDepth, const PVMatcherVisitor& visitor,
                     const PVInt16* filter, bool expand, int depth, std::vector<PVInt16>& seenGroups);

  PVInt32 state_;
  const PVCompiledDocType* doctype_;  // not owned
  const PVValidator* validator_;      // not owned
  Stack stack_;
};
