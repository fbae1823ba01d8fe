#pragma once

#include "parser/input/pvparsertypes.h"

// The sections of an <!SGML declaration between its minimum literal and
// FEATURES, read into the declaration in force (gSGMLDec), and the delimiter
// reset. Each section leaves the keyword that follows it in gSgmlKeyword.

// Whether the declaration's literal names the Web SGML adaptations or the
// extended naming rules, whose added parameters the readers then accept.
void setSgmlDeclarationExtensions(bool allowed);
bool sgmlDeclarationExtensions();

void parseCharsetSection();
void parseCapacitySection();
void parseScopeSection();
void parseSyntaxSection();

// Installs the reference delimiter strings as the current delimiters.
void resetDelimiters();

// True when the declaration in force describes XML (its processing
// instructions close with "?>", as in the SGML declaration for XML).
bool sgmlDeclarationDescribesXml();
