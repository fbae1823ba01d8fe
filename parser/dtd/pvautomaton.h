#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvparsertypes.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvtransitionmemo.h"

// The content-model automata of the rule tables, walked against the stack of
// open elements, and the element-state import defaults over that stack.

// Set by dfaStep: the symbol was accepted by the model, not as an inclusion.
extern bool gEnteredByModel;

// Calls visit(target, symbol) for each transition of a state, groups expanded,
// until it returns false. A negative state has none. A template, so that the
// content-model questions asked at every tag call their visitor directly.
template <class Visit>
void walkTransitions(PVInt32 state, Visit&& visit) {
  if (state < 0 || static_cast<std::size_t>(state) >= gRuleTables.dList.size()) return;
  const auto& tran = gRuleTables.dTran;
  const auto& groups = gRuleTables.tagGroups;
  for (std::size_t t = gRuleTables.dList[state].firstTransition; t < tran.size(); ++t) {
    const ElementId symbol = tran[t].symbol;
    if (symbol == -1) return;
    if (symbol < -9) {
      for (std::size_t i = static_cast<std::size_t>(-symbol - 10); i < groups.size() && groups[i] >= 0; ++i)
        if (!visit(tran[t].target, groups[i])) return;
    } else if (!visit(tran[t].target, symbol)) {
      return;
    }
  }
}
// Some open element excludes an element type.
extern bool gExclusionsInForce;

// The target of a state on a symbol: the model's transition (an exclusion in
// force refuses it), else the state itself when an open element includes
// the symbol, else -1. ANY (-4) takes every symbol that is not excluded.
PVInt32 dfaStepBeyondRows(PVInt32 state, ElementId symbol);
// A transition that the state's row holds, nothing being excluded, is read
// in place: most steps, asked at every tag and run of text.
// -1 where the row holds no transition (dfaStep then looks further).
inline PVInt32 dfaStepInRows(PVInt32 state, ElementId symbol) {
  const PVTransitionRows& rows = gTransitionRows;
  const std::size_t column = static_cast<std::size_t>(symbol + 2);
  if (!gExclusionsInForce && state >= 0 && symbol >= kPcdataSymbol && column < rows.width &&
      static_cast<std::size_t>(state) < rows.stateCount && rows.Current()) {
    const PVInt32 at = rows.rowAt[state];
    const PVInt32 next = at >= 0 ? rows.cells[static_cast<std::size_t>(at) + column] : -1;
    if (next != -1) {
      gEnteredByModel = true;
      return next;
    }
  }
  return -1;
}
inline PVInt32 dfaStep(PVInt32 state, ElementId symbol) {
  const PVInt32 next = dfaStepInRows(state, symbol);
  return next != -1 ? next : dfaStepBeyondRows(state, symbol);
}
// The state's entry in the DFA list exists; the element's record, or null.
// These and the questions below them are inline: asked at every tag.
inline bool validDfaState(PVInt32 state) {
  return state >= 0 && static_cast<std::size_t>(state) < gRuleTables.dList.size();
}
inline const CListRecord* elementRecordOf(ElementId element) {
  return static_cast<std::size_t>(element) < gRuleTables.cList.size() ? &gRuleTables.cList[element] : nullptr;
}
inline bool stateAccepting(PVInt32 state) { return validDfaState(state) && gRuleTables.dList[state].accepting; }
// An element's content kind as the element manager answers it; the rule
// tables' own answer, which most parses install, read in place.
inline PVInt32 elementContentKind(ElementId element) {
  const auto contentType = gParserCallbacks.element.contentType;
  if (contentType != ruleContentType) return contentType(element);
  const CListRecord* record = elementRecordOf(element);
  return record ? PVInt32{record->contentKind} : PVInt32{kContentAny};
}
ElementId stateRequiredElement(PVInt32 state);
// An element type that the DTD names (or a document uses) but never
// declares, met where such elements are reported and taken as they stand.
// Asked twice at every start tag, most parses taking none.
inline bool isUndeclaredElementTaken(ElementId element) {
  if (!gParseOptions.validating || !gParseOptions.undeclaredElementsTaken) return false;
  const CListRecord* record = elementRecordOf(element);
  return record && record->startState == kUndeclaredState;
}
// The DFA state an element starts in (-4 for ANY, -5 for EMPTY).
PVInt32 elementStartState(ElementId element);
// The same for an element whose content kind the caller has asked already.
inline PVInt32 startStateOfKind(ElementId element, PVInt32 kind) {
  const CListRecord* record = elementRecordOf(element);
  if (!record || kind == kContentAny) return kStateAny;
  if (kind == kContentEmpty) return kStateEmpty;
  return record->startState < 0 ? kStateAny : record->startState;
}
// A generated AND-group element (content kind 7) and the start states of its
// members: its DList entries from its start state up to one whose first field is -1.
bool isAndGroupElement(ElementId element);
std::vector<PVInt32> andGroupMembers(ElementId group);

// Whether the element's record lists exclusions. Most do not: opening or
// closing such an element leaves the exclusions in force as they are.
inline bool elementHasExclusions(ElementId element) {
  const CListRecord* record = elementRecordOf(element);
  return record && record->exclusions >= 0;
}
void addExclusions(ElementId element);
void recomputeExclusions();
// The exclusions in force, and putting back ones taken before (the stack
// they were taken over must be the same again).
std::optional<std::vector<ElementId>> currentExclusions();
void restoreExclusions(std::optional<std::vector<ElementId>> exclusions);
bool idInList(ElementId id, const std::vector<ElementId>* list);
bool isExcluded(ElementId id);

// Allowed successors of the top state, ended by -1 (at most 127 ids).
inline constexpr int kAllowedListSize = 128;
const ElementId* allowedElements();
bool topMayEnd();
PVInt32 contentErrorAtTop(PVInt32 code, ElementId element);

// Import defaults for the element-state slots.
void initElementStateDefault();
void freeElementStateDefault();
void growElementStateDefault();
void freeRuleTablesDefault();
bool elementStackEmptyDefault();
ElementId topElementDefault();
// The innermost open element, past the entries of its content model's groups.
ElementId innermostOpenElement();
PVInt32 findOpenElementDefault(ElementId element);
PVInt32 elementDepthDefault();
ElementId innermostNetEnabledDefault();
