#pragma once

#include "model/doctype/pventitysets.h"

// The general entities of the parser's current tables (the DTD just read or
// the rules file just loaded), set by set, as a document type keeps them.
// The DOCTYPE and schema entities are left out.
PVSharedEntitySets pvEntitySetsFromParserTables();
