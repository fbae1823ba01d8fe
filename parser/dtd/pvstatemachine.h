#pragma once

#include <optional>
#include <vector>

#include "parser/input/pvparsertypes.h"

struct ImportFunctions;

// One open element's place in its content model.
struct StateEntry {
  PVInt32 state = 0;               // DFA state; -4 ANY, -5 EMPTY or AND container
  ElementId elementId = kNoElement;  // -1 for pseudo entries
  ElementId lastChild = 0;         // child most recently started; -1 after an AND group
  bool emptyTag = false;           // opened by an empty-element tag
  bool byModel = false;            // accepted by the parent's model, not as inclusion or implied
  bool andMember = false;
  bool hasAndGroup = false;        // an AND container: andGroup holds the unused members
  std::vector<PVInt32> andGroup;   // start states of the members not yet used
};

extern std::vector<StateEntry> theStateStack;
inline int stateTop() { return static_cast<int>(theStateStack.size()) - 1; }
// The content-reference flag of the start tag being processed (a CONREF attribute given).
extern bool gConrefSpecified;

void pushState(ElementId element, PVInt32 state, bool emptyTag, bool byModel);
void popState(bool report, bool implied);
// What a trial search may change of the state stack, kept for putting back:
// the entries from the topmost element entry that is no AND group or member
// up (a search climbs only through AND entries), and the exclusions in force.
// Deep documents keep no copy of the whole stack per question.
struct StateStackMark {
  std::size_t keep = 0;  // entries below are left alone
  std::vector<StateEntry> tail;
  std::optional<std::vector<ElementId>> exclusions;
};
StateStackMark saveStateStack();
void restoreStateStack(StateStackMark mark);

void enterAndGroup(ElementId groupElement, PVInt32 stateAfter);
void enterAndMember(PVInt32 startState);
void leaveAndGroup();
PVInt32 findTransition(ElementId symbol, bool noClimb);
ElementId findRequiredStart(ElementId symbol, PVInt32 state);
bool canImplyStart(ElementId candidate, ElementId symbol, bool deep);

// Import-table defaults (slots 17, 18, 25, 26, 28-34).
void startElementDefault(ElementId element, AttrSpecList* attributes, bool emptyTag, bool implied);
void endElementDefault(ElementId element, bool implied);
bool closeAndMemberIfDone();
bool closeAndGroupIfDone();
bool textAllowedHereDefault();
bool doTextTransDefault();
void characterDataDefault(PVInt32 c);
bool isElementAllowedDefault(ElementId element);
ElementId impliedStartForDefault(ElementId symbol);
bool endImpliableForDefault(ElementId symbol);
ElementId impliedStartFromTransitionsDefault(ElementId symbol);

// Sets every import slot whose default lives in the instance, state-machine,
// rule-table and prolog files.
void installInstanceDefaults(ImportFunctions* import);
