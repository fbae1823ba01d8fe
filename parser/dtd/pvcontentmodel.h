#pragma once

#include <vector>

#include "parser/input/pvparsertypes.h"

// The content specification of an ELEMENT declaration, compiled into the
// deterministic automata of the rule tables. Each entry sets, for every
// declared element (the ids of the declaration's name group): its start
// state, content kind, inclusion and exclusion lists and child list.

// At the content specification: a model group, ANY, or declared content
// (CDATA, RCDATA, EMPTY), with the exceptions that may follow a model group
// or ANY. The caller reads the declaration's closing delimiter.
void parseElementContent(const std::vector<ElementId>& declared);
// A model group or the keyword ANY, then the exceptions; then, when the
// model used "&", the AND-group ambiguity check.
void parseContentSpec(const std::vector<ElementId>& declared);
// The keywords CDATA, RCDATA and EMPTY. CDATA and RCDATA get their own
// content kinds over a (#PCDATA)* automaton.
void parseDeclaredContent(const std::vector<ElementId>& declared);
// Optional -(name group), then optional +(name group).
void parseExceptions(const std::vector<ElementId>& declared);

// Per parse: forgets the shared tag groups and the ambiguity warnings count.
void resetContentModelCompiler();
