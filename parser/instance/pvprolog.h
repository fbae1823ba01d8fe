#pragma once

#include "parser/input/pvparsertypes.h"

#include <string>
#include <vector>

// Comments, marked sections and processing instructions wherever they occur,
// the prolog of a document and the start of its instance, and the loading of
// the document type a DOCTYPE declaration or the application names.

enum MarkedSectionBits : PVInt32 {
  kSectionTemp = 1,
  kSectionInclude = 2,
  kSectionRcdata = 4,
  kSectionCdata = 8,
  kSectionIgnore = 16,
  kSectionUnknown = 128,
};

// Handed to the markedSectionStart callback.
struct MarkedSectionStatus {
  PVInt32 parameterReferences = 0;  // parameter-entity references among the keywords
  PVInt32 literalBits = 0;          // keywords written in the declaration itself
  PVInt32 allBits = 0;              // with those found inside parameter entities
  // The parameter entities the declaration names itself, in order (at most
  // GRPCNT of them).
  std::vector<std::u16string> parameterNames;
};

bool readCommentDeclaration();
bool readComment(bool inCommentDeclaration);
// -1 when none starts here, otherwise 0 or the number of characters read.
PVInt32 readMarkedSectionStart(bool deliver);
bool readMarkedSectionEnd();
bool readProcessingInstruction();
void skipOtherProlog();

void parseProlog();
void parseInstanceStart();
// The prolog, the document element (or the top elements in fragment mode) and
// the comments, processing instructions and separators after it.
void parseDocumentEntityBody();
void loadExternalDtd(PVInt32 kind, const PVWChar* name, const PVWChar* publicId,
                     const PVWChar* systemId, const PVWChar* fileName);
void askForDtd();
// The comment text most recently read (the ENTITY declaration reader hands it on).
const PVWChar* commentBuffer();
// Clears the per-parse state of this file.
void resetPrologState();
