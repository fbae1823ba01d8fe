#pragma once

#include <string>

#include "base/core/pvfailure.h"
#include "parser/input/pvparsertypes.h"

#include <cstddef>

// Process-wide state of the one parse that runs at a time: options, phase,
// per-parse flags, the buffers sized by the SGML declaration, set-up and
// clean-up, and the top-level document parse.

// ---- Options -----------------------------------------------------------------
struct ParseOptions {
  bool validating = true;      // check the instance against the document type
  bool wellFormed = true;      // check XML documents for well-formedness (off for pasted fragments)
  bool fragment = false;       // may be switched on during the parse (relaxed root)
  bool fragmentGiven = false;  // the value given by the caller
  bool usageCheck = true;      // check element usage after a DTD is compiled
  bool keepIgnore = true;      // skip IGNORE marked sections of the instance
  // A validating parse reports an element the DTD does not declare and takes
  // it where it stands (the document-type road); set after the options.
  bool undeclaredElementsTaken = false;
};
extern ParseOptions gParseOptions;
extern bool gOptionsGiven;  // set by sgmlSetParseOptions, forgotten at the next reset
extern bool gQuietMode;     // messages are not delivered; fatal ones still end the parse

// ---- Phase -------------------------------------------------------------------
enum ParsePhase : PVInt32 {
  kPhaseNone = 0,
  kPhaseSgmlDeclaration = 1,
  kPhaseDoctype = 2,
  kPhaseCompleteDtd = 3,
  kPhaseExternalDtd = 4,
  kPhaseInstance = 5,
};

// ---- Per-parse state (reset before every parse) ------------------------------
extern bool gParserActive;             // a parse is set up
extern ElementId gDocumentElement;     // -1 until a DOCTYPE (or the first tag) names it
extern PVInt32 gContentKind;           // content kind of the innermost open element
extern bool gTextFree;                 // data may come without a #PCDATA transition
extern bool gRelaxedRoot;              // fragment-like top level (copy of the fragment option)
extern ElementId gPendingStart;        // start tag read ahead, -1 none
extern AttrSpecList* gPendingStartAttrs;
extern bool gPendingStartEmpty;        // its tag was an empty-element tag
extern ElementId gPendingImpliedStart; // start tag to imply, -1 none
extern ElementId gPendingEndTag;       // end tag read ahead, -1 none
extern bool gImpliedEndRequest;
extern bool gEmptyElementTag;          // the current start tag ended with "/>" or NET
extern bool gFirstTagDone;
extern bool gExplicitStart;            // the element being started came from a tag
extern ElementId gCreatedElement;      // type created for the start tag being read, -1
extern PVInt32 gOpenMarkedSections;
extern bool gErrorSeen;                // a message of severity 1 or more was reported
extern PVInt32 gLastFatalCode;
extern bool gSortedElementNames;       // the element table is in name order
extern bool gNamespaceAware;           // the document type is an XML Schema (kind 15)
extern bool gDoctypeSeen;              // the document has a DOCTYPE declaration
extern bool gXmlDeclared;              // the document entity starts with an XML declaration
extern bool gRulesLoaded;              // the document type came from compiled rules
// The white space between the DOCTYPE's public and system identifiers as
// written, kept so that saving writes the declaration as it was; empty when
// something else parted them.
extern std::u16string gDoctypeIdSeparator;
extern PVWChar* gParseDocPath;         // the document's path, base of relative identifiers

// ---- Buffers sized by the SGML declaration -----------------------------------
extern PVWChar* gTheLiteralStr;  // LITLEN + 514
extern std::size_t gTheLiteralSize;
extern PVWChar* gPublicId;       // LITLEN + 2
extern PVWChar* gSystemId;       // LITLEN + 2
extern PVWChar* gDoctypeName;    // NAMELEN + 1 each
extern PVWChar* gName;
extern PVWChar* gGenericId;
extern PVWChar* gEntityName;
extern PVWChar* gSgmlKeyword;
extern PVWChar* gNotationName;
extern PVWChar* gPiBuffer;       // PILEN + 1
extern std::size_t gPiBufferSize;

void sgmlInitGlobals();
void sgmlResizeGlobals();
void sgmlFreeGlobals();

// ---- Set-up ------------------------------------------------------------------
bool sgmlInitParser(int mode);
void sgmlSetParseOptions(bool validating, bool fragment, bool usageCheck, bool ignored,
                         bool keepIgnore);
void sgmlResetParser();
void sgmlCleanupParser();
// True when the document was parsed, false when it ended with SGMLParserError.
bool sgmlParseDocument(const PVWChar* documentPath);

// ---- Memory helpers: every failure is fatal message 198 naming the label -----
void* sgmlAlloc(std::size_t size, const char* label);
void* sgmlCalloc(std::size_t count, std::size_t size, const char* label);
void* sgmlRealloc(void* block, std::size_t size, const char* label);
void sgmlFree(void* block);
template <class T>
void sgmlFreeAndClear(T*& pointer) {
  sgmlFree(pointer);
  pointer = nullptr;
}
void* sgmlAllocGlobal(std::size_t size);
PVWChar* sgmlStrDup(const PVWChar* text, const char* label);
int sgmlCompareNames(const PVWChar* a, const PVWChar* b, bool ignoreCase);

// ---- The error that ends a parse ----------------------------------------------
class SGMLParserError : public Failure {
public:
  explicit SGMLParserError(PVInt32 code) : Failure(kSilent), code_(code) {}
  Failure* Clone() const override { return new SGMLParserError(code_); }
  PVInt32 Code() const { return code_; }

private:
  PVInt32 code_;
};
