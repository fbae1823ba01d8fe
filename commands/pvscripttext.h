#pragma once

#include "base/core/pvtypes.h"

class PVCommandArgs;
class PVQName;

// Assignment, namespace and argument-list statements of the macro language of
// recording (the call statements and literals are in base/pvscriptcall.h and
// base/pvscriptquote.h). Each returns a new heap string that the caller frees
// with pvFree, or null when a required input is null or empty, which records
// nothing.

// name = value, then the assignment end and an optional trailing comment.
PVWChar* pvScriptAssignStatement(const PVWChar* name, const PVWChar* value, bool quoteValue,
                                 const PVWChar* comment);
// name("first", "second", number) = value: the two texts are escaped as the
// insides of their literals, as every text a statement carries.
PVWChar* pvScriptIndexedAssignStatement(const PVWChar* name, const PVWChar* first, const PVWChar* second,
                                        PVInt32 number, const PVWChar* value, bool quoteValue,
                                        const PVWChar* comment);
// A call that takes an element or attribute name: the plain method with the
// quoted qualified name, or for a namespace-aware name nameNS with the URI and
// the local name, each escaped as a literal's inside.
PVWChar* pvScriptCallNS(const PVWChar* name, const PVQName& qualifiedName);
// name = "qualified name", or nameNS = "{URI}local name" for a namespace-aware name.
PVWChar* pvScriptAssignNS(const PVWChar* name, const PVQName& qualifiedName);
// An indexed assignment of an attribute of an element; the value is always a
// quoted literal. The NS form, with URIs and local names, when either name is
// namespace-aware.
PVWChar* pvScriptIndexedAssignNS(const PVWChar* name, const PVQName& attributeName,
                                 const PVQName& elementName, PVInt32 number, const PVWChar* value);
// A call whose arguments are a command's argument list from its first
// argument: booleans as true or false, strings as quoted literals, integers in
// decimal, joined by ", ". An argument of another kind ends the list.
PVWChar* pvScriptArgumentList(const PVWChar* name, const PVCommandArgs* arguments, const PVWChar* comment);
