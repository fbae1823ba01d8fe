#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// Call statements of the macro language of recording. Statements are new heap
// strings that the caller frees with pvFree, or null when there is nothing to
// record; no statement carries a line end.

// The marks of the macro language around a statement.
struct PVScriptTokens {
  std::u16string_view separator;    // between a method name and its arguments
  std::u16string_view opening;      // of an argument list
  std::u16string_view callEnd;      // closes a call statement
  std::u16string_view assignEnd;    // ends an assignment statement
  std::u16string_view commentMark;  // starts a trailing comment
};

// The tokens of the current macro language.
const PVScriptTokens& pvScriptTokens();

// name, separator, opening, arguments, closing, then the comment mark and the
// comment when a comment is given. Quoting turns the arguments into one quoted
// literal first. Null or empty arguments leave the list empty; a null or empty
// name gives null.
PVWChar* pvScriptCallStatement(const PVWChar* name, const PVWChar* arguments, bool quoteArguments,
                               const PVWChar* comment);

// A call whose single argument is the text: quoted, its escaped inside between
// double quotes; unquoted, as it stands. A null text gives a call without arguments.
PVWChar* pvScriptCallWithString(const PVWChar* name, const PVWChar* text, bool quoteText);
