// Parser state as a whole: options, per-parse flags, the buffers sized by the
// SGML declaration, memory helpers, set-up, clean-up and the document parse.
#include "parser/input/pvparserstate.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "parser/instance/pvattrspec.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/instance/pvprolog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvxmlattrs.h"
#include "parser/input/pvxmldecl.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

// Holds the state of the one running parse in globals and takes it through set-up, parsing and
// clean-up. sgmlResetParser tears down an earlier parse, installs the default declaration, then
// allocates the buffers, whose sizes come from gQuantity. sgmlParseDocument needs that set-up done
// first; it turns a thrown failure into a false result and cleans up on that path, while after
// success the state stays until the next reset or clean-up. The memory helpers at the end report a
// failed allocation as a fatal message, so callers here don't test for null.
ParseOptions gParseOptions;
bool gOptionsGiven = false;
bool gQuietMode = false;

bool gParserActive = false;
ElementId gDocumentElement = kNoElement;
PVInt32 gContentKind = kContentAny;
bool gTextFree = false;
bool gRelaxedRoot = false;
ElementId gPendingStart = kNoElement;
AttrSpecList* gPendingStartAttrs = nullptr;
bool gPendingStartEmpty = false;
ElementId gPendingImpliedStart = kNoElement;
ElementId gPendingEndTag = kNoElement;
bool gImpliedEndRequest = false;
bool gEmptyElementTag = false;
bool gFirstTagDone = false;
bool gExplicitStart = false;
ElementId gCreatedElement = kNoElement;
PVInt32 gOpenMarkedSections = 0;
bool gErrorSeen = false;
PVInt32 gLastFatalCode = 0;
bool gSortedElementNames = false;
bool gNamespaceAware = false;
bool gDoctypeSeen = false;
std::u16string gDoctypeIdSeparator;
bool gXmlDeclared = false;
bool gRulesLoaded = false;
PVWChar* gParseDocPath = nullptr;

PVWChar* gTheLiteralStr = nullptr;
std::size_t gTheLiteralSize = 0;
PVWChar* gPublicId = nullptr;
PVWChar* gSystemId = nullptr;
PVWChar* gDoctypeName = nullptr;
PVWChar* gName = nullptr;
PVWChar* gGenericId = nullptr;
PVWChar* gEntityName = nullptr;
PVWChar* gSgmlKeyword = nullptr;
PVWChar* gNotationName = nullptr;
PVWChar* gPiBuffer = nullptr;
std::size_t gPiBufferSize = 0;

namespace {

// True while the buffers in kBuffers are allocated; it decides between allocating and resizing.
bool gGlobalsMade = false;

// Ties a global buffer to its label for error messages and its size in characters. The size is a
// function because gQuantity can change between allocation and resizing.
struct SizedBuffer {
  PVWChar** buffer;
  const char* label;
  std::size_t (*size)();
};

// Sizes count characters, not bytes, and include room for the terminating zero: a namelen of 8
// gives 9.
std::size_t nameSize() { return static_cast<std::size_t>(gQuantity.namelen) + 1; }
std::size_t literalSize() { return static_cast<std::size_t>(gQuantity.litlen) + 514; }
std::size_t identifierSize() { return static_cast<std::size_t>(gQuantity.litlen) + 2; }
std::size_t piSize() { return static_cast<std::size_t>(gQuantity.pilen) + 1; }

// Entries hold the addresses of the globals, so one loop can allocate, move or free them all and
// write the new pointer back.
const SizedBuffer kBuffers[] = {
    {&gTheLiteralStr, "gTheLiteralStr", literalSize}, {&gPublicId, "public identifier", identifierSize},
    {&gSystemId, "system identifier", identifierSize}, {&gDoctypeName, "document type name", nameSize},
    {&gName, "name", nameSize},
    {&gGenericId, "generic identifier", nameSize},     {&gEntityName, "entity name", nameSize},
    {&gSgmlKeyword, "SGML keyword", nameSize},         {&gNotationName, "notation name", nameSize},
    {&gPiBuffer, "PI buffer", piSize},
};

// Runs after the options are settled, because gRelaxedRoot is copied from them here.
void resetPerParseState() {
  gDocumentElement = kNoElement;
  gContentKind = kContentAny;
  gTextFree = false;
  gRelaxedRoot = gParseOptions.fragment;
  gPendingStart = gPendingImpliedStart = gPendingEndTag = kNoElement;
  gPendingStartAttrs = nullptr;
  gPendingStartEmpty = gImpliedEndRequest = gEmptyElementTag = false;
  gFirstTagDone = gExplicitStart = false;
  gCreatedElement = kNoElement;
  gOpenMarkedSections = 0;
  gSortedElementNames = gNamespaceAware = gDoctypeSeen = gRulesLoaded = gXmlDeclared = false;
  gDoctypeIdSeparator.clear();
  resetContexts();
  sgmlResetMessages();
  resetXmlDeclaration();
}

// Copies at most 200 characters of the label. Each byte goes through unsigned char so that values
// above 127 don't sign-extend into wrong UTF-16 units.
[[noreturn]] void outOfMemory(const char* label) {
  std::u16string name;
  for (const char* p = label; p && *p && name.size() < 200; ++p) name += static_cast<PVWChar>(static_cast<unsigned char>(*p));
  std::u16string text;
  pvFormatMessageString(text, 8012, name);
  sgmlFatalError(198, text.c_str());
}

}  // namespace

// ---- Buffers ----------------------------------------------------------------------------------

void sgmlInitGlobals() {
  // A repeated call keeps the existing buffers, so it does not pick up new quantities;
  // sgmlResizeGlobals does that.
  if (gGlobalsMade) return;
  for (const SizedBuffer& b : kBuffers) {
    *b.buffer = static_cast<PVWChar*>(sgmlCalloc(b.size(), sizeof(PVWChar), b.label));
  }
  gTheLiteralSize = literalSize();
  gPiBufferSize = piSize();
  gXmlAttrList = xmlAttrListNew(static_cast<std::size_t>(gQuantity.attcnt), "global XML attribute list");
  gGlobalsMade = true;
}

// For use after gQuantity has changed. Earlier buffer contents are dropped, and pointers saved
// from these globals may dangle, since reallocation can move the blocks.
void sgmlResizeGlobals() {
  if (!gGlobalsMade) return sgmlInitGlobals();
  // sgmlRealloc takes bytes, hence the multiplication; the zero written first makes each buffer an
  // empty string again.
  for (const SizedBuffer& b : kBuffers) {
    *b.buffer = static_cast<PVWChar*>(sgmlRealloc(*b.buffer, b.size() * sizeof(PVWChar), b.label));
    (*b.buffer)[0] = 0;
  }
  gTheLiteralSize = literalSize();
  gPiBufferSize = piSize();
}

// The rule tables are released only if the globals were made. Clearing each pointer lets
// sgmlInitGlobals start afresh.
void sgmlFreeGlobals() {
  if (gGlobalsMade && gParserCallbacks.import.freeRuleTables) gParserCallbacks.import.freeRuleTables();
  freeCurrentAndIdLists();
  for (const SizedBuffer& b : kBuffers) sgmlFreeAndClear(*b.buffer);
  gTheLiteralSize = gPiBufferSize = 0;
  xmlAttrListFree(gXmlAttrList);
  gXmlAttrList = nullptr;
  gGlobalsMade = false;
}

// ---- Set-up -------------------------------------------------------------------------------------

bool sgmlInitParser(int mode) {
  closeAllInput();
  sgmlResetParser();
  // Must follow the reset, so that the encoding is set on the newly prepared parser.
  if (mode == 5 || mode == 6) setDefaultEncoding(5);
  return true;
}

// The fourth argument is ignored. The options last for one reset: sgmlResetParser uses up
// gOptionsGiven, and a further reset without a new call here goes back to the defaults.
void sgmlSetParseOptions(bool validating, bool fragment, bool usageCheck, bool, bool keepIgnore) {
  // Options these arguments do not name take their defaults.
  gParseOptions = ParseOptions{};
  gParseOptions.validating = validating;
  gParseOptions.fragment = gParseOptions.fragmentGiven = fragment;
  gParseOptions.usageCheck = usageCheck;
  gParseOptions.keepIgnore = keepIgnore;
  gParseOptions.undeclaredElementsTaken = false;
  gOptionsGiven = true;
}

void sgmlResetParser() {
  // Clean-up forgets that options were given; options given for this reset still hold.
  bool optionsGiven = gOptionsGiven;
  // Clean-up clears gOptionsGiven, which is why it was saved above; gParseOptions itself is left
  // alone.
  if (gParserActive) sgmlCleanupParser();
  if (optionsGiven)
    gOptionsGiven = false;
  else
    gParseOptions = ParseOptions{};
  // Comes before sgmlInitGlobals, whose buffer sizes are read from the quantities.
  sgmlDefaultDeclaration(nullptr, nullptr);
  sgmlInitGlobals();
  makeEntitySets();
  resetPerParseState();
  // Comes before the lookup of initElementState, which is called only if set.
  initParserCallbacks();
  if (gParserCallbacks.import.initElementState) gParserCallbacks.import.initElementState();
  gParserActive = true;
}

void sgmlCleanupParser() {
  // Input sources point into the texts of open entities: close them first.
  closeAllInput();
  if (gParserCallbacks.import.freeElementState) gParserCallbacks.import.freeElementState();
  freeEntitySets();
  sgmlFreeGlobals();
  sgmlFreeDeclaration();
  gParserActive = false;
  gOptionsGiven = false;
}

namespace {

void parseDocumentEntity() {
  skipWhitespace();
  if (gParserCallbacks.import.sgmlDeclaration) parseOwnSgmlDeclaration(gParserCallbacks.import.sgmlDeclaration);
  parseDocumentEntityBody();
  // The body must have stopped at the end of the entity or of the input; anything else is fatal.
  // The character read for this test is put back.
  PVInt32 c = getChar();
  if (c != kEntityEnd && c != kEndOfInput) sgmlFatalError(202, sgmlAuxText(70));
  unnextChar(c);
  // Waits until the whole document is read, since an IDREF may point to an ID that comes later.
  if (gParseOptions.validating) reportUndefinedIdrefs();
}

// The guard avoids a second clean-up when the parser is no longer active.
void abandonParse() {
  if (!gParserActive) return;
  closeAllInput();
  sgmlCleanupParser();
}

}  // namespace

bool sgmlParseDocument(const PVWChar* documentPath) {
  sgmlFreeAndClear(gParseDocPath);
  if (documentPath) gParseDocPath = sgmlStrDup(documentPath, "Alocating gParseDocPath");
  try {
    detectEncoding(true);
    gXmlDeclared = xmlDeclarationPending();
    parseDocumentEntity();
    if (gParserCallbacks.import.documentEnd) gParserCallbacks.import.documentEnd();
    // Errors that did not stop a validating parse still make it fail here, after documentEnd has
    // run. Throwing inside the try block sends this case through the same clean-up as other
    // failures.
    if (gParseOptions.validating && gErrorSeen) sgmlFatalError(105, nullptr);
  } catch (Failure* failure) {
    abandonParse();
    pvDiscardFailure(failure);
    return false;
  } catch (const std::bad_alloc&) {
    abandonParse();
    return false;
  }
  return true;
}

// ---- Memory helpers -------------------------------------------------------------------------------

void* sgmlAlloc(std::size_t size, const char* label) {
  void* block = pvMalloc(size ? size : 2);
  if (!block) outOfMemory(label);
  return block;
}

// Zero counts and sizes are raised first, which also keeps the division in the overflow test
// valid. With a 32-bit size_t, 0x80000000 items of 2 bytes would wrap to 0, but the test catches
// it.
void* sgmlCalloc(std::size_t count, std::size_t size, const char* label) {
  if (count == 0) count = 1;
  if (size == 0) size = 2;
  if (count > SIZE_MAX / size) outOfMemory(label);
  void* block = sgmlAlloc(count * size, label);
  std::memset(block, 0, count * size);
  return block;
}

// The size is in bytes, and any added space is not zeroed.
void* sgmlRealloc(void* block, std::size_t size, const char* label) {
  void* grown = pvRealloc(block, size ? size : 2);
  if (!grown) outOfMemory(label);
  return grown;
}

// Keeps errno unchanged, so freeing during error handling doesn't hide the earlier error code.
void sgmlFree(void* block) {
  if (!block) return;
  int saved = errno;
  pvFree(block);
  errno = saved;
}

// Only the first byte is zeroed; the rest is uninitialised. Even a size of 0 gives a block that
// can hold that byte.
void* sgmlAllocGlobal(std::size_t size) {
  auto* block = static_cast<char*>(sgmlAlloc(size, "a global variable"));
  block[0] = 0;
  return block;
}

// Null gives an empty string rather than null. The caller owns the copy.
PVWChar* sgmlStrDup(const PVWChar* text, const char* label) {
  std::size_t n = text ? std::char_traits<char16_t>::length(text) : 0;
  auto* copy = static_cast<PVWChar*>(sgmlAlloc((n + 1) * sizeof(PVWChar), label));
  if (n) std::memcpy(copy, text, n * sizeof(PVWChar));
  copy[n] = 0;
  return copy;
}

// Orders by UTF-16 unit, after folding if case is ignored, and treats null as empty. When one name
// begins the other, the shorter comes first: "AB" against "ABC" gives -1.
int sgmlCompareNames(const PVWChar* a, const PVWChar* b, bool ignoreCase) {
  std::u16string_view x = a ? a : u"", y = b ? b : u"";
  std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    PVWChar p = x[i], q = y[i];
    if (ignoreCase) {
      p = static_cast<PVWChar>(foldNameChar(p));
      q = static_cast<PVWChar>(foldNameChar(q));
    }
    if (p != q) return p < q ? -1 : 1;
  }
  return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
}
