#pragma once

#include "base/pvtypes.h"

#include <string>

class PVDocument;

// What the commands that lay out or style documents share: the
// configuration library started the way the editor starts it, documents
// opened the way the editor opens them, and numbered messages on stderr.

// Takes the configuration library's own options (-pvconfig, -pvdir ...) out
// of the arguments; argc and argv then hold the rest.
void qnStartConfig(int& argc, char**& argv);
// The document's error count, its messages printed; -1 when it cannot be read.
int qnOpenDocument(const char* file, PVDocument& document);
// A message of the catalog with %1 replaced by the insert.
void qnPrintMessage(PVUInt16 number, const std::string& insert = {});
