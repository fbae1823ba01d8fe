#pragma once

#include "base/core/pvtypes.h"

class PVRules;

// The table sections of a compiled rules file (SGML declaration, elements,
// notations, entities) are read and written by the parser's rules-file code;
// the model reaches it through these entries, which the parser library
// installs (pvInstallRulesFileIO) before any rules are loaded or compiled.
struct PVRulesFileIO {
  // Reads the table sections of the rules file into the rules object's
  // document type. Damaged data throws.
  void (*readTables)(const PVWChar* rulesPath, PVRules& rules) = nullptr;
  // Compiles the DTD (with the extra declarations, or null) into the rules
  // file; the identity presets may be null. False when it failed.
  bool (*compileDtd)(const PVWChar* dtdPath, const PVWChar* extra, const PVWChar* rulesPath, bool xml,
                     const PVWChar* doctypeName, const PVWChar* publicId, const PVWChar* systemId) = nullptr;
};

void pvSetRulesFileIO(const PVRulesFileIO& io);
const PVRulesFileIO& pvRulesFileIO();
