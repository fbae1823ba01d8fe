#pragma once

#include "parser/input/pvparsertypes.h"

class PVCompiledDocType;
class PVDocType;

// The parser's rule tables and a compiled document type number elements and
// attributes alike. Names that a document brings in beside its DTD are added
// to both at once, and the parser's tables, read afresh from a rules file,
// are given what the document type has gained since (customization files,
// undeclared elements of earlier documents). A disagreement is the parser's
// fatal error 198.

// A new element type in both: declared with ANY content, or (undeclared) an
// element type that the DTD does not declare, reported as such when the
// parser validates.
ElementId pvAddElementInStep(PVDocType& docType, const PVWChar* name, bool undeclared);
// A new CDATA #IMPLIED attribute of the element in both; -1 when the element
// has one of that name.
AttrIndex pvAddAttributeInStep(PVDocType& docType, ElementId element, const PVWChar* name);
// Gives the parser's current tables the element types and attributes of the
// document type beyond their own.
void pvBringParserTablesInStep(PVCompiledDocType& docType);
