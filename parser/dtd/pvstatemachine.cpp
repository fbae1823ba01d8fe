#include "parser/dtd/pvstatemachine.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "parser/dtd/pvautomaton.h"
#include "parser/dtd/pvcontentmodel.h"
#include "parser/dtd/pvdtddecls.h"
#include "parser/instance/pvinstance.h"
#include "parser/instance/pvprolog.h"
#include "parser/builders/pvelementscopestack.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvtransitionmemo.h"
#include "parser/instance/pvxmlsyntax.h"

std::vector<StateEntry> theStateStack;
bool gConrefSpecified = false;

namespace {

bool gDepthWarningArmed = false;
// The doTextTrans diagnostic is written once a parse, not once a character.
bool gTextTransNoted = false;

StateEntry& top() { return theStateStack.back(); }
bool validating() { return gParseOptions.validating; }

void setTextFreeFor(PVInt32 kind) { gTextFree = kind != kContentMixed && kind != kContentElement; }

bool reportContent(PVInt32 code, ElementId element) {
  return gParserCallbacks.import.reportContentError &&
         gParserCallbacks.import.reportContentError(code, element);
}

// Stack empty, or holding only the pseudo root.
bool atDocumentLevel() {
  return theStateStack.empty() ||
         (theStateStack.size() == 1 && theStateStack[0].elementId == kNoElement &&
          !theStateStack[0].andMember && !theStateStack[0].hasAndGroup);
}

bool acceptingOrLenient(PVInt32 state) { return !validating() || stateAccepting(state); }

// The search on a copy of the stack's top is kept out of line: its frame
// would otherwise be set up for every question, the most of which the
// model's rows answer.
[[gnu::noinline]] bool searchFindsTransitionOnCopy(ElementId symbol) {
  StateStackMark saved = saveStateStack();
  const bool found = findTransition(symbol, false) != -1;
  restoreStateStack(std::move(saved));
  return found;
}

// searchFindsTransition past the open element's row, out of line.
[[gnu::noinline]] bool searchFindsTransitionBeyondRow(ElementId symbol) {
  const StateEntry& entry = top();
  if (!entry.andMember && !entry.hasAndGroup) {
    if (dfaStepBeyondRows(entry.state, symbol) != -1) return true;
    if (entry.state < 0 || !memoStateEntersAndGroup(entry.state)) return false;
  }
  return searchFindsTransitionOnCopy(symbol);
}

// Whether a transition search from the top would take the symbol, the stack
// left as it was. A search from an entry that is no AND group or member
// changes nothing on the stack unless its state enters an AND group (only
// entering one or climbing out of one would): the open element's own model
// answers such questions without a copy to put back, most in its row.
bool searchFindsTransition(ElementId symbol) {
  const StateEntry& entry = top();
  if (!entry.andMember && !entry.hasAndGroup && dfaStepInRows(entry.state, symbol) != -1) return true;
  return searchFindsTransitionBeyondRow(symbol);
}

// The index of the entry under the AND-group entries on top of the stack when
// those entries are complete (the member's state accepting, the container's
// remaining members optional) and could close; -1 when one could not.
int completedPseudoEntriesBelow(int index) {
  for (; index >= 0; --index) {
    const StateEntry& entry = theStateStack[static_cast<std::size_t>(index)];
    if (entry.andMember) {
      if (!acceptingOrLenient(entry.state)) return -1;
    } else if (entry.hasAndGroup) {
      for (PVInt32 member : entry.andGroup)
        if (!acceptingOrLenient(member)) return -1;
    } else {
      return index;
    }
  }
  return -1;
}

}  // namespace

namespace {

// The scope stack is asked for at every push and pop: its reference is kept.
PVElementScopeStack& scopes() {
  static PVElementScopeStack& stack = pvElementScopeStack();
  return stack;
}

// pushState with the content kind the entry's element opens (the pseudo
// entries' kind for kNoElement), for callers that have it already.
void pushStateOfKind(ElementId element, PVInt32 state, PVInt32 kind, bool emptyTag, bool byModel) {
  if (theStateStack.empty()) gDepthWarningArmed = true;
  PVInt32 limit = gQuantity.taglvl + (gRelaxedRoot ? 1 : 0);
  if (stateTop() >= limit - 1 && gDepthWarningArmed) {
    gDepthWarningArmed = false;
    sgmlConfirm(8032, nullptr);
  }
  gContentKind = kind;
  scopes().Push(element, nullptr, nullptr, emptyTag);
  StateEntry& entry = theStateStack.emplace_back();
  entry.state = state;
  entry.elementId = element;
  entry.emptyTag = emptyTag;
  entry.byModel = byModel;
  if (elementHasExclusions(element)) addExclusions(element);
}

}  // namespace

void pushState(ElementId element, PVInt32 state, bool emptyTag, bool byModel) {
  const PVInt32 kind = element == kNoElement ? (gParseOptions.fragment ? kContentAny : kContentMixed)
                                             : elementContentKind(element);
  pushStateOfKind(element, state, kind, emptyTag, byModel);
}

void popState(bool report, bool implied) {
  if (theStateStack.empty()) return;
  bool wasEmptyContent = gContentKind == kContentEmpty;
  const ElementId poppedElement = top().elementId;
  const bool poppedEmptyTag = top().emptyTag;
  gContentKind = kContentAny;
  gTextFree = true;
  scopes().Pop();
  theStateStack.pop_back();
  if (!theStateStack.empty()) {
    const StateEntry& now = top();
    if (now.elementId >= 0) {
      gContentKind = elementContentKind(now.elementId);
      setTextFreeFor(gContentKind);
    } else if (now.andMember || now.hasAndGroup) {
      gContentKind = kContentElement;
      gTextFree = false;
    }
  }
  if (poppedElement < 0) return;
  if (elementHasExclusions(poppedElement)) recomputeExclusions();
  if (!report) return;
  bool omitted = false;
  if (implied) {
    if (!wasEmptyContent) sgmlNoteImpliedEnd(poppedElement);
    omitted = true;
  } else if (poppedEmptyTag) {
    omitted = true;
  }
  if (gParserCallbacks.app.appEndElement) gParserCallbacks.app.appEndElement(poppedElement, omitted);
}

StateStackMark saveStateStack() {
  scopes().Disable();
  StateStackMark mark;
  std::size_t keep = theStateStack.size();
  while (keep > 0) {
    const StateEntry& entry = theStateStack[keep - 1];
    if (entry.elementId >= 0 && !entry.andMember && !entry.hasAndGroup) break;
    --keep;
  }
  mark.keep = keep > 0 ? keep - 1 : 0;
  mark.tail.assign(theStateStack.begin() + static_cast<std::ptrdiff_t>(mark.keep), theStateStack.end());
  mark.exclusions = currentExclusions();
  return mark;
}

void restoreStateStack(StateStackMark mark) {
  theStateStack.resize(std::min(theStateStack.size(), mark.keep));
  std::move(mark.tail.begin(), mark.tail.end(), std::back_inserter(theStateStack));
  scopes().Enable();
  restoreExclusions(std::move(mark.exclusions));
}

// ---- AND groups ----

void enterAndGroup(ElementId groupElement, PVInt32 stateAfter) {
  std::vector<PVInt32> members = andGroupMembers(groupElement);
  if (!theStateStack.empty()) {
    top().state = stateAfter;
    top().lastChild = -1;
  }
  pushState(kNoElement, kStateEmpty, false, true);
  gContentKind = kContentElement;
  gTextFree = false;
  top().hasAndGroup = true;
  top().andGroup = std::move(members);
}

void enterAndMember(PVInt32 startState) {
  pushState(kNoElement, startState, false, true);
  top().andMember = true;
  gContentKind = kContentElement;
  gTextFree = false;
}

void leaveAndGroup() {
  if (theStateStack.empty()) return;
  top().andGroup.clear();
  top().hasAndGroup = false;
  popState(true, true);
}

bool closeAndGroupIfDone() {
  if (theStateStack.empty() || !top().hasAndGroup) return true;
  for (PVInt32 member : top().andGroup)
    if (!acceptingOrLenient(member)) return false;
  leaveAndGroup();
  return true;
}

bool closeAndMemberIfDone() {
  if (theStateStack.empty() || !top().andMember) return true;
  if (!acceptingOrLenient(top().state)) return false;
  popState(true, true);
  return true;
}

namespace {

// findTransition past the open element's own row. Kept out of line: inlined,
// its frame would be set up for every search, the shortest too.
[[gnu::noinline]] PVInt32 searchTransition(ElementId symbol, bool noClimb) {
  while (!theStateStack.empty()) {
    PVInt32 next = dfaStep(top().state, symbol);
    if (next != -1) return next;
    if (top().hasAndGroup) {
      std::size_t containerIndex = theStateStack.size() - 1;
      for (std::size_t m = 0; m < theStateStack[containerIndex].andGroup.size(); ++m) {
        enterAndMember(theStateStack[containerIndex].andGroup[m]);
        PVInt32 result = findTransition(symbol, true);
        if (result != -1) {
          auto& members = theStateStack[containerIndex].andGroup;
          members[m] = members.back();
          members.pop_back();
          return result;
        }
        popState(false, false);
      }
      if (noClimb || !closeAndGroupIfDone()) return -1;
      continue;
    }
    PVInt32 found = -1;
    PVInt32 state = top().state;
    if (state >= 0 && !memoStateEntersAndGroup(state)) state = -1;  // nothing to try below
    walkTransitions(state, [&](PVInt32 target, ElementId s) {
      if (!isAndGroupElement(s)) return true;
      std::size_t depth = theStateStack.size();
      PVInt32 savedState = top().state;
      ElementId savedChild = top().lastChild;
      enterAndGroup(s, target);
      found = findTransition(symbol, true);
      if (found != -1) return false;
      while (theStateStack.size() > depth) popState(false, false);
      top().state = savedState;
      top().lastChild = savedChild;
      return true;
    });
    if (found != -1) return found;
    if (!top().andMember || noClimb) return -1;
    if (!closeAndMemberIfDone()) return -1;
  }
  return -1;
}

}  // namespace

PVInt32 findTransition(ElementId symbol, bool noClimb) {
  // Most searches end in the open element's row, taken here without the
  // frame the whole search needs.
  if (!theStateStack.empty())
    if (const PVInt32 next = dfaStepInRows(top().state, symbol); next != -1) return next;
  return searchTransition(symbol, noClimb);
}

// ---- Start and end ----

namespace {

// A transition search that leaves the stack as it found it when it fails.
// Only AND-group entries on top can be closed by a search, so only then is
// the stack kept for putting back.
// Out of line, the copy of the stack with it: the most of searches start
// from an element's own entry.
[[gnu::noinline]] PVInt32 findTransitionFromAndEntryOrStay(ElementId symbol) {
  std::vector<StateEntry> saved = theStateStack;
  PVInt32 kind = gContentKind;
  bool textFree = gTextFree;
  PVInt32 found = findTransition(symbol, false);
  if (found != -1) return found;
  for (std::size_t i = theStateStack.size(); i < saved.size(); ++i)
    scopes().Push(kNoElement, nullptr, nullptr, saved[i].emptyTag);
  theStateStack = std::move(saved);
  gContentKind = kind;
  gTextFree = textFree;
  return -1;
}

PVInt32 findTransitionOrStay(ElementId symbol) {
  if (!top().andMember && !top().hasAndGroup) return findTransition(symbol, false);
  return findTransitionFromAndEntryOrStay(symbol);
}

// The reports of a start tag's rarer cases, kept out of the common road
// with the texts they build.
[[gnu::noinline]] void confirmOtherRootElement(ElementId element) {
  std::u16string text = sgmlFormatAux(95, gParserCallbacks.element.elementName(element),
                                      gDoctypeName ? gDoctypeName : u"");
  text += sgmlAuxText(96);
  sgmlConfirm(8030, text.c_str());
  gRelaxedRoot = true;
}

[[gnu::noinline]] void reportUndeclaredElement(ElementId element) {
  sgmlReport(4, sgmlFormatAux(42, gParserCallbacks.element.elementName(element)).c_str(), kError);
}

}  // namespace

void startElementDefault(ElementId element, AttrSpecList* attributes, bool emptyTag, bool implied) {
  if (element == kNoElement) {
    pushState(kNoElement, kStateAny, emptyTag, true);
    gTextFree = gParseOptions.fragment;
    return;
  }
  if (theStateStack.empty() && element != gDocumentElement && !gRelaxedRoot) confirmOtherRootElement(element);
  PVInt32 next = -1;
  bool byModel = true;
  // An element that the DTD does not declare is an error; it is taken where
  // it stands, with any content, and leaves its parent's model as it was.
  const bool undeclared = isUndeclaredElementTaken(element);
  if (undeclared) reportUndeclaredElement(element);
  if (!theStateStack.empty()) {
    if (undeclared) {
      next = top().state;
      byModel = false;
    } else if (gContentKind == kContentMixed || gContentKind == kContentElement) {

      next = findTransitionOrStay(element);
      byModel = gEnteredByModel;
      if (next == -1) {
        reportContent(3, element);
        byModel = false;
        next = top().state;
      }
    } else if (gContentKind == kContentAny) {
      next = top().state;
      if (dfaStep(top().state, element) == -1) reportContent(3, element);
      byModel = gEnteredByModel;
    }
  }
  if (gParserCallbacks.app.appStartElement) gParserCallbacks.app.appStartElement(element, attributes, implied);
  if (implied) sgmlNoteImpliedStart(element);
  if (!theStateStack.empty()) {
    top().state = next;
    top().lastChild = element;
  }
  // The element's content kind is asked once for its start state and its entry.
  const PVInt32 kind = elementContentKind(element);
  pushStateOfKind(element, startStateOfKind(element, kind), kind, emptyTag, byModel && !implied);
  if (attributes && gConrefSpecified) {
    gContentKind = kContentEmpty;
    gTextFree = true;
  } else {
    setTextFreeFor(gContentKind);
  }
}

namespace {

// The AND-group entries on top of the stack close before an end tag: a
// member or group left incomplete is reported and closed all the same.
[[gnu::noinline]] void closeAndEntriesBeforeEnd(ElementId element, bool implied) {
  while (!theStateStack.empty() && top().andMember) {
    if (closeAndMemberIfDone()) continue;
    reportContent(12, element);
    popState(true, implied);
    leaveAndGroup();
  }
  while (!theStateStack.empty() && top().hasAndGroup) {
    if (closeAndGroupIfDone()) continue;
    PVInt32 kind = gContentKind;
    StateStackMark saved = saveStateStack();
    while (!theStateStack.empty() && theStateStack.back().elementId < 0) theStateStack.pop_back();
    reportContent(12, theStateStack.empty() ? kNoElement : top().elementId);
    restoreStateStack(std::move(saved));
    gContentKind = kind;
    leaveAndGroup();
  }
}

// An end tag with no element open, or only the pseudo root.
[[gnu::noinline]] void endWithNoElementOpen(ElementId element, bool implied) {
  if (theStateStack.empty()) {
    sgmlFatalError(3, sgmlFormatAux(89, element >= 0 ? gParserCallbacks.element.elementName(element) : u"").c_str());
  }
  // Only the pseudo root is open: an end tag here names nothing open.
  if (element != kNoElement)
    sgmlFatalError(3, sgmlFormatAux(89, gParserCallbacks.element.elementName(element)).c_str());
  popState(false, implied);
}

// The element an end tag for another element than the innermost one ends:
// the innermost, its own end implied, where the end tag takes over (left
// pending for the element it names); else the end tag is an error.
[[gnu::noinline]] ElementId elementEndedInstead(ElementId element, ElementId current) {
  bool endOmissible = (gRuleTables.cList.size() > static_cast<std::size_t>(current)) &&
                      (gRuleTables.cList[current].omission & 2) != 0;
  // Without validation an end tag closes the elements open inside its
  // own; XML requires it to match the innermost one.
  bool takeOver = validating() || xmlSyntaxChecks() ? (gOmitTag && endOmissible)
                                                    : gParserCallbacks.import.findOpenElement(element) >= 0;
  if (takeOver) {
    gPendingEndTag = element;
    return current;
  }
  sgmlFatalError(3, sgmlFormatAux(88, gParserCallbacks.element.elementName(element),
                                  gParserCallbacks.element.elementName(current)).c_str());
}

}  // namespace

void endElementDefault(ElementId element, bool implied) {
  if (!theStateStack.empty() && (top().andMember || top().hasAndGroup)) closeAndEntriesBeforeEnd(element, implied);
  if (theStateStack.empty() || top().elementId < 0) {
    endWithNoElementOpen(element, implied);
    return;
  }
  ElementId current = top().elementId;
  if (element == kNoElement) {
    element = current;
    implied = true;
  }
  if (gContentKind != kContentEmpty) {
    if (element != current) {
      implied = true;
      element = elementEndedInstead(element, current);
    }
    if ((gContentKind == kContentMixed || gContentKind == kContentElement) &&
        !acceptingOrLenient(top().state) && top().state >= 0)
      reportContent(12, current);
  }
  popState(true, implied);
}

// ---- Character data ----

void characterDataDefault(PVInt32 c) {
  if (!gTextFree && !theStateStack.empty()) {
    PVInt32 result = findTransitionOrStay(kPcdataSymbol);
    if (result == -1) {
      reportContent(67, kPcdataSymbol);
      result = top().state;
    }
    if (!theStateStack.empty()) {
      gTextFree = result == top().state;
      top().state = result;
    }
  }
  if (c == 0x7F) return;
  if (c > 0xFFFF) {
    if (gParserCallbacks.app.appSpecialCharacter) gParserCallbacks.app.appSpecialCharacter(static_cast<PVUInt32>(c));
    return;
  }
  PVWChar unit = static_cast<PVWChar>(c);
  if (gParserCallbacks.app.appCharacters) gParserCallbacks.app.appCharacters(&unit, 1);
}

bool textAllowedHereDefault() {
  if (gPendingStart != kNoElement || gImpliedEndRequest || gPendingEndTag != kNoElement) return false;
  if (theStateStack.empty()) {
    ElementId implied = gOmitTag ? gParserCallbacks.import.impliedStartFor(kPcdataSymbol) : kNoElement;
    if (implied == kNoElement) return true;
    gPendingImpliedStart = implied;
    return false;
  }
  if (gTextFree || searchFindsTransition(kPcdataSymbol)) return true;
  if (gOmitTag) {
    ElementId implied = gParserCallbacks.import.impliedStartFor(kPcdataSymbol);
    if (implied != kNoElement) {
      gPendingImpliedStart = implied;
      return false;
    }
    if (gParserCallbacks.import.endImpliableFor(kPcdataSymbol)) {
      gImpliedEndRequest = true;
      return false;
    }
  }
  reportContent(67, kPcdataSymbol);
  return true;
}

bool doTextTransDefault() {
  if (!validating()) return true;
  if (theStateStack.empty()) return true;
  PVInt32 before = top().state;
  PVInt32 result = findTransition(kPcdataSymbol, false);
  if (result == -1) {
    if (!gTextTransNoted) std::fputs("Can't do text transition in doTextTrans()\n", stderr);
    gTextTransNoted = true;
    return false;
  }
  if (theStateStack.empty()) return false;
  top().state = result;
  return result == before;
}

// ---- Omitted-tag inference ----

bool isElementAllowedDefault(ElementId element) {
  if (!gOmitTag && (!validating() || gContentKind == kContentAny || theStateStack.empty())) return true;
  // A whole document (pasted fragments aside) starts with its document
  // element, whose start tag SGML may omit.
  const bool wholeDocument = !gParseOptions.fragment || gParseOptions.wellFormed;
  if (atDocumentLevel() && wholeDocument && element != gDocumentElement) return false;
  if (theStateStack.empty()) return true;
  switch (gContentKind) {
    case kContentMixed:
    case kContentElement:
      return searchFindsTransition(element);
    case kContentAny:
      return atDocumentLevel() || dfaStep(top().state, element) != -1;
    default:
      return false;
  }
}

ElementId findRequiredStart(ElementId symbol, PVInt32 state) {
  if (!gOmitTag) return kNoElement;
  for (int guard = 0; guard < 64; ++guard) {
    ElementId candidate = kNoElement;
    if (atDocumentLevel()) {
      candidate = gDocumentElement;
    } else if (state < 0) {
      if (!validating() && !theStateStack.empty() && top().hasAndGroup) {
        int found = 0;
        for (PVInt32 member : top().andGroup) {
          ElementId required = stateRequiredElement(member);
          if (required >= 0) {
            candidate = required;
            ++found;
          }
        }
        if (found != 1) candidate = kNoElement;
      }
    } else {
      candidate = stateRequiredElement(state);
    }
    if (candidate < 0 || static_cast<std::size_t>(candidate) >= gRuleTables.cList.size()) return kNoElement;
    PVInt32 kind = elementContentKind(candidate);
    bool startOmissible = (gRuleTables.cList[candidate].omission & 1) != 0;
    if (startOmissible && !gParserCallbacks.element.hasRequiredAttribute(candidate) &&
        (kind == kContentMixed || kind == kContentElement || kind == kContentAny)) {
      if (validating()) return candidate;
      return canImplyStart(candidate, symbol, true) ? candidate : kNoElement;
    }
    // A generated AND group: its first list entry carries the group's own
    // required element (the one member's, when exactly one member has one).
    if (kind != kContentAndGroup) return kNoElement;
    state = gRuleTables.cList[candidate].startState;
  }
  return kNoElement;
}

// On an empty stack the candidate is the document element, so that an
// omissible start tag of the document element is inferred too.
ElementId impliedStartForDefault(ElementId symbol) {
  return findRequiredStart(symbol, theStateStack.empty() ? kStateAny : top().state);
}

bool canImplyStart(ElementId candidate, ElementId symbol, bool deep) {
  if (candidate < 0) return false;
  static int depth = 0;  // a model whose required starts loop must not recurse forever
  if (depth > 32) return false;
  ++depth;
  PVInt32 kind = gContentKind;
  bool textFree = gTextFree;
  StateStackMark saved = saveStateStack();
  PVInt32 start = elementStartState(candidate);
  pushState(candidate, start, false, true);
  bool ok = findTransition(symbol, true) != -1 ||
            (deep && findRequiredStart(symbol, start) != kNoElement);
  restoreStateStack(std::move(saved));
  gContentKind = kind;
  gTextFree = textFree;
  --depth;
  return ok;
}

ElementId impliedStartFromTransitionsDefault(ElementId symbol) {
  if (theStateStack.empty() || top().state < 0 || top().hasAndGroup) return kNoElement;
  ElementId result = kNoElement;
  walkTransitions(top().state, [&](PVInt32, ElementId candidate) {
    if (candidate < 0 || !canImplyStart(candidate, symbol, false)) return true;
    result = candidate;
    return false;
  });
  return result;
}

bool endImpliableForDefault(ElementId) {
  if (theStateStack.empty()) return false;
  if (validating()) {
    int index = completedPseudoEntriesBelow(stateTop());
    if (index < 0) return false;
    const StateEntry& entry = theStateStack[static_cast<std::size_t>(index)];
    if (!gOmitTag || entry.elementId < 0 || !gExplicitStart || !stateAccepting(entry.state)) return false;
    return static_cast<std::size_t>(entry.elementId) < gRuleTables.cList.size() &&
           (gRuleTables.cList[entry.elementId].omission & 2) != 0;
  }
  int index = stateTop();
  if (index >= 0 && theStateStack[index].hasAndGroup) --index;
  while (index >= 0 && theStateStack[index].elementId < 0) --index;
  int c = index - 1;
  int b = (!theStateStack.empty() && theStateStack[0].elementId == kNoElement) ? 1 : 0;
  if (c == b - 1) return b < static_cast<int>(theStateStack.size()) &&
                         theStateStack[b].elementId != gDocumentElement;
  return c >= b;
}

// ---- Import-table defaults ----

namespace {

void initElementStateAndReaders() {
  initElementStateDefault();
  clearRuleTables();
  resetContentModelCompiler();
  gConrefSpecified = false;
  gTextTransNoted = false;
  resetInstanceState();
  resetPrologState();
}

}  // namespace

void installInstanceDefaults(ImportFunctions* import) {
  import->parseDeclarationSubset = parseDeclarationsUntil;
  import->initElementState = initElementStateAndReaders;
  import->freeElementState = freeElementStateDefault;
  import->growElementState = growElementStateDefault;
  import->freeRuleTables = freeRuleTablesDefault;
  import->startElement = startElementDefault;
  import->endElement = endElementDefault;
  import->elementStackEmpty = elementStackEmptyDefault;
  import->topElement = topElementDefault;
  import->findOpenElement = findOpenElementDefault;
  import->elementDepth = elementDepthDefault;
  import->closeAndMemberIfDone = closeAndMemberIfDone;
  import->closeAndGroupIfDone = closeAndGroupIfDone;
  import->innermostNetEnabled = innermostNetEnabledDefault;
  import->textAllowedHere = textAllowedHereDefault;
  import->doTextTrans = doTextTransDefault;
  import->characterData = characterDataDefault;
  import->isElementAllowed = isElementAllowedDefault;
  import->impliedStartFor = impliedStartForDefault;
  import->endImpliableFor = endImpliableForDefault;
  import->impliedStartFromTransitions = impliedStartFromTransitionsDefault;
}
