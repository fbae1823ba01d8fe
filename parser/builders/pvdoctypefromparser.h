#pragma once

class PVCompiledDocType;

// A compiled-rules document type holding a copy of the parser's current rule
// tables (the DTD just read from a document's declarations), with the same
// element and attribute ids. The caller owns the result.
PVCompiledDocType* pvCompiledDocTypeFromParserTables();
