/*
 * Steps the content-model automata for the open elements and answers questions about their stack.
 * A step refuses excluded symbols first, then tries the model's transition, then the inclusions of
 * the open elements. The exclusion list is derived from the stack, so it has to be extended,
 * rebuilt or restored as the stack changes. A flag beside it tells the inline step in the header
 * whether the list matters at all.
 */
#include "parser/dtd/pvautomaton.h"

#include <algorithm>
#include <optional>

#include "parser/builders/pvelementscopestack.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvstatemachine.h"
#include "parser/dtd/pvtransitionmemo.h"

bool gEnteredByModel = false;
bool gExclusionsInForce = false;

namespace {

// Ids excluded by the open elements; absent until the first element with exclusions.
std::optional<std::vector<ElementId>> gExclusionList;

// Has to follow each change to the list: while the flag is false, the inline row step accepts
// transitions without looking at exclusions.
void noteExclusionsChanged() { gExclusionsInForce = gExclusionList && !gExclusionList->empty(); }

void clearExclusions() {
  gExclusionList.reset();
  gExclusionsInForce = false;
}
ElementId gAllowed[kAllowedListSize];

// The ids of a list in one of the rule arrays, up to its negative end.
template <class Visitor>
bool anyInList(const std::vector<PVInt16>& array, PVInt32 start, Visitor visit) {
  if (start < 0) return false;
  for (std::size_t i = static_cast<std::size_t>(start); i < array.size() && array[i] >= 0; ++i)
    if (visit(array[i])) return true;
  return false;
}

}  // namespace

ElementId stateRequiredElement(PVInt32 state) {
  return validDfaState(state) ? gRuleTables.dList[state].reqTrans : kNoElement;
}

PVInt32 elementStartState(ElementId element) {
  // An id without a record, negative ones included, starts in ANY rather than failing.
  if (!elementRecordOf(element)) return kStateAny;
  return startStateOfKind(element, elementContentKind(element));
}

bool isAndGroupElement(ElementId element) {
  const CListRecord* record = elementRecordOf(element);
  return record && record->contentKind == kContentAndGroup;
}

std::vector<PVInt32> andGroupMembers(ElementId group) {
  std::vector<PVInt32> members;
  const CListRecord* record = elementRecordOf(group);
  if (!record || record->startState < 0) return members;
  for (auto i = static_cast<std::size_t>(record->startState); i < gRuleTables.dList.size(); ++i) {
    // The field is unsigned, so the end mark 65535 reads as -1 only after this cast. Entries 12,
    // 20, 65535 give the members 12 and 20.
    auto first = static_cast<PVInt16>(gRuleTables.dList[i].firstTransition);
    if (first == -1) break;
    members.push_back(first);
  }
  return members;
}

bool idInList(ElementId id, const std::vector<ElementId>* list) {
  return id >= 0 && list && std::find(list->begin(), list->end(), id) != list->end();
}

bool isExcluded(ElementId id) {
  // Most open elements exclude nothing: an empty list is passed at once.
  return gExclusionList && !gExclusionList->empty() && idInList(id, &*gExclusionList);
}

PVInt32 dfaStepBeyondRows(PVInt32 state, ElementId symbol) {
  // Cleared again only once the model has no transition; after a refusal by an exclusion it is
  // still true, so it means something only for an accepted symbol.
  gEnteredByModel = true;
  if (state == kStateAny) return isExcluded(symbol) ? -1 : kStateAny;
  if (state < 0 || isExcluded(symbol)) return -1;
  const PVInt32 next = validDfaState(state) ? memoTransitionTarget(state, symbol) : -1;
  if (next != -1) return next;
  gEnteredByModel = false;
  if (!memoSymbolInSomeInclusion(symbol)) return -1;
  // An inclusion of any open element counts, not just the top one's, and it leaves the model where
  // it was: an included symbol met in state 7 answers 7.
  for (const StateEntry& entry : theStateStack) {
    const CListRecord* record = elementRecordOf(entry.elementId);
    if (record && anyInList(gRuleTables.inclusions, record->inclusions,
                            [&](ElementId id) { return id == symbol; }))
      return state;
  }
  return -1;
}

void addExclusions(ElementId element) {
  if (!elementHasExclusions(element)) return;
  if (!gExclusionList) gExclusionList.emplace();
  // The visitor returns false throughout so that the whole list is walked. Ids already present are
  // skipped, since nested elements may exclude the same one.
  anyInList(gRuleTables.exclusions, elementRecordOf(element)->exclusions, [](ElementId id) {
    if (!idInList(id, &*gExclusionList)) gExclusionList->push_back(id);
    return false;
  });
  noteExclusionsChanged();
}

// Rebuilds from the whole stack because the list does not record which element added an id: one
// that a closed element excluded may still be excluded by another open element.
void recomputeExclusions() {
  if (theStateStack.empty()) {
    clearExclusions();
    return;
  }
  // The list keeps its memory: only its ids are gathered again.
  if (gExclusionList) gExclusionList->clear();
  for (const StateEntry& entry : theStateStack) addExclusions(entry.elementId);
  // Still needed after the loop: when no open element has exclusions, addExclusions returns early
  // each time and the flag would keep its old value.
  noteExclusionsChanged();
}

std::optional<std::vector<ElementId>> currentExclusions() { return gExclusionList; }

void restoreExclusions(std::optional<std::vector<ElementId>> exclusions) {
  gExclusionList = std::move(exclusions);
  noteExclusionsChanged();
}

// The answer lies in one shared array, which the next call overwrites. An empty stack or an AND
// group on top gives an empty list.
const ElementId* allowedElements() {
  int count = 0;
  if (!theStateStack.empty() && !theStateStack.back().hasAndGroup) {
    walkTransitions(theStateStack.back().state, [&](PVInt32, ElementId symbol) {
      gAllowed[count++] = symbol;
      // Stops after 127 ids, which keeps the last slot free for the closing -1.
      return count < kAllowedListSize - 1;
    });
  }
  gAllowed[count] = -1;
  return gAllowed;
}

bool topMayEnd() {
  if (!gParseOptions.validating || theStateStack.empty()) return true;
  PVInt32 state = theStateStack.back().state;
  // Negative states, ANY and EMPTY among them, have no accepting entry to consult and may end at
  // once.
  return state < 0 || stateAccepting(state);
}

PVInt32 contentErrorAtTop(PVInt32 code, ElementId element) {
  if (gParserCallbacks.import.reportContentError) gParserCallbacks.import.reportContentError(code, element);
  // Read after the callback, so a change it makes to the stack shows in the returned state.
  return theStateStack.empty() ? -1 : theStateStack.back().state;
}

// ---- Element-state import defaults ----

void initElementStateDefault() {
  forgetTransitionMemo();
  theStateStack.clear();
  theStateStack.reserve(48);
  clearExclusions();
  pvElementScopeStack().PopAll();
}

void freeElementStateDefault() {
  theStateStack.clear();
  theStateStack.shrink_to_fit();
  clearExclusions();
  gRuleTables.notations.clear();
  gRuleTables.notationNames.Clear();
  gRuleTables.notationIds.Clear();
  gRuleTables.attributeHelpFile.clear();
  pvElementScopeStack().PopAll();
}

void growElementStateDefault() { theStateStack.reserve(48); }

void freeRuleTablesDefault() { clearRuleTables(); }

bool elementStackEmptyDefault() { return theStateStack.empty(); }

ElementId topElementDefault() {
  return theStateStack.empty() ? kNoElement : theStateStack.back().elementId;
}

ElementId innermostOpenElement() {
  for (auto entry = theStateStack.rbegin(); entry != theStateStack.rend(); ++entry) {
    if (entry->elementId >= 0) return entry->elementId;
  }
  return kNoElement;
}

PVInt32 findOpenElementDefault(ElementId element) {
  // Searches from the top, so of two open elements of the same type the inner one's index is
  // returned.
  for (int i = stateTop(); i >= 0; --i)
    if (theStateStack[i].elementId == element) return i;
  return -1;
}

PVInt32 elementDepthDefault() { return stateTop(); }

ElementId innermostNetEnabledDefault() {
  for (int i = stateTop(); i >= 0; --i)
    if (theStateStack[i].emptyTag && theStateStack[i].elementId >= 0) return theStateStack[i].elementId;
  return kNoElement;
}
