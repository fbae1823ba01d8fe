#pragma once

#include <string_view>

#include "parser/pvparsertypes.h"

// Reads a content model group (the input is at its "(") and appends its
// deterministic automaton to the rule tables; returns the content kind
// (mixed when #PCDATA occurs, else element content). AND groups are read as
// a repeatable choice of their members.
PVInt32 compileContentModel();
