#pragma once

#include <cstddef>

#include "parser/input/pvparsertypes.h"
#include "parser/dtd/pvruletables.h"

// Answers of the content-model automata remembered while the rule tables
// stay as they are: the target of a state's transition on a symbol (tag
// groups expanded, exclusions and inclusions not applied) and whether a state
// has a transition on an AND-group element. Both are pure functions of the
// tables, asked again and again at every tag; the memo forgets everything
// once the transition tables have changed or a parse begins.

// What the answer of an asked state costs at every tag is read in place: the
// rows of the states asked about, indexed by symbol + 2 (#PCDATA is -2), and
// what the rows were computed over.
struct PVTransitionRows {
  // The tables the rows answer for: compiling a model adds states and
  // transitions, reading other tables replaces them, so a change shows in
  // the place or the size of the transitions or the number of states.
  const void* transitions = nullptr;
  std::size_t transitionCount = 0, stateCount = 0;
  std::size_t width = 0;             // symbols a row holds
  const PVInt32* rowAt = nullptr;    // per state: where its row starts, or -1
  const PVInt32* cells = nullptr;    // the target on each symbol, -1 for none

  bool Current() const {
    return transitions == gRuleTables.dTran.data() && transitionCount == gRuleTables.dTran.size() &&
           stateCount == gRuleTables.dList.size();
  }
};
extern PVTransitionRows gTransitionRows;

// The target when the state has no row yet (or the tables changed): makes
// the row where the budget allows.
PVInt32 memoTransitionTargetSlow(PVInt32 state, ElementId symbol);

// The target of `state` on `symbol`, -1 when the state has no such transition.
// `state` must be a valid state.
inline PVInt32 memoTransitionTarget(PVInt32 state, ElementId symbol) {
  const PVTransitionRows& rows = gTransitionRows;
  const std::size_t column = static_cast<std::size_t>(symbol + 2);
  if (rows.Current() && symbol >= kPcdataSymbol && column < rows.width) {
    const PVInt32 at = rows.rowAt[state];
    if (at >= 0) return rows.cells[static_cast<std::size_t>(at) + column];
  }
  return memoTransitionTargetSlow(state, symbol);
}
// Whether some transition of the valid `state` is on an AND-group element.
bool memoStateEntersAndGroup(PVInt32 state);
// Whether some inclusion list of the tables names the symbol: where none
// does, no open element takes it as an inclusion.
bool memoSymbolInSomeInclusion(ElementId symbol);
void forgetTransitionMemo();
