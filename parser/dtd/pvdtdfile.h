#pragma once

#include "parser/input/pvparsertypes.h"

// A DTD read on its own (to be compiled into rules, or checked): the driver
// over the declaration reader, and the report of elements that are
// referenced but never declared, or declared but never used.

// Reads declarations from the input already pushed (the DTD's text, with
// gParseDocPath naming its file) to its end; open marked sections are fatal
// 70. Then shrinks the content-model tables and reports undefined and
// unused elements.
void parseDtdFile();

// On a parser set up by the caller (sgmlInitParser, then its callbacks):
// loads the SGML declaration file when one is given and reads the DTD file
// through parseDtdFile. The tables stay in force for the caller; false when
// the parse ended with a fatal error (already reported).
bool loadDtdFile(const PVWChar* dtdPath, const PVWChar* declarationPath);

void reportUndefinedElements();
