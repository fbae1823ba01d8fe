#pragma once

#include "parser/pvparsertypes.h"

// Answers of the content-model automata remembered while the rule tables
// stay as they are: the target of a state's transition on a symbol (tag
// groups expanded, exclusions and inclusions not applied) and whether a state
// has a transition on an AND-group element. Both are pure functions of the
// tables, asked again and again at every tag; the memo forgets everything
// once the transition tables have changed or a parse begins.

// The target of `state` on `symbol`, -1 when the state has no such transition.
// `state` must be a valid state.
PVInt32 memoTransitionTarget(PVInt32 state, ElementId symbol);
// Whether some transition of the valid `state` is on an AND-group element.
bool memoStateEntersAndGroup(PVInt32 state);
void forgetTransitionMemo();
