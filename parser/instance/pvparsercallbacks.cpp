// The process-wide callback table and the parser's own defaults for it.
#include "parser/instance/pvparsercallbacks.h"
#include "parser/dtd/pvsgmldeclchoice.h"

#include "base/core/pvformat.h"
#include "base/memory/pvheap.h"
#include "model/rules/pvcompiledrulespath.h"
#include "parser/dtd/pventities.h"
#include "parser/catalogs/pventityresolver.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/dtd/pvstatemachine.h"
#include "platform/ui/pvmessageboxes.h"

#include <memory>
#include <string>
#include <string_view>

ParserCallbacks gParserCallbacks;

namespace {

// ---- Application events: nothing by default ----------------------------------------------
void noStartElement(ElementId, AttrSpecList*, bool) {}
void noEndElement(ElementId, bool) {}
void noCharacters(const PVWChar*, PVInt32) {}
void noSpecialCharacter(PVUInt32) {}
void noProcessingInstruction(const PVWChar*) {}
void noDataEntity(PVEntityDef*) {}

// ---- Import defaults owned by set-up -------------------------------------------------------
void nothing() {}
void noEntityRecord(PVEntityDef*) {}
void noFlag(bool) {}
bool answerFalse() { return false; }
void noText(const PVWChar*) {}
void noTextRun(const PVWChar*, PVInt32) {}
void noMarkedSection(const MarkedSectionStatus*) {}
void noUndeclaredAttributes(ElementId, AttrSpecList*) {}
void noCharacterReference(PVInt32, bool, const PVWChar*, bool) {}
void noDoctype(const PVWChar*, const PVWChar*, const PVWChar*) {}
ElementId noCurrentElement() { return kNoElement; }
const PVWChar* noNamespace(const PVWChar*) { return nullptr; }
bool acceptElement(ElementId, AttrSpecList*, ElementId) { return false; }
bool endTagNotHandled(ElementId) { return false; }
PVWChar* noMappedId(PVInt32, const PVWChar*, const PVWChar*) { return nullptr; }
PVEntityDef* sameEntity(PVEntityDef* entity, PVInt32) { return entity; }
void freeInternalSubset(PVWChar* text, PVInt32, PVInt32) { pvFree(text); }

void emptyDefaultDocumentType(PVWChar* buffer, PVInt32 size) {
  if (buffer && size > 0) buffer[0] = 0;
}

bool noDocumentTypeOverride(PVWChar* buffer, PVInt32 size, bool* isSchema, bool* isFileName) {
  if (buffer && size > 0) buffer[0] = 0;
  if (isSchema) *isSchema = false;
  if (isFileName) *isFileName = false;
  return false;
}

// A name that is itself a compiled rules file (".rls", ".rlx", ".rld").
bool namesRulesFile(std::u16string_view name) {
  if (name.size() < 4 || name[name.size() - 4] != u'.') return false;
  std::u16string suffix(name.substr(name.size() - 3));
  for (auto& c : suffix)
    if (c >= u'A' && c <= u'Z') c = static_cast<PVWChar>(c + 32);
  return suffix == u"rls" || suffix == u"rlx" || suffix == u"rld";
}

// The document type's compiled rules: the DOCTYPE's identifiers resolved to
// a file (a rules file, or a DTD whose compiled name is taken) and read into
// the parser's tables.
void readCompiledRulesDefault(PVEntityDef* doctype) {
  if (!doctype || !doctype->name) sgmlFatalError(11, sgmlAuxText(126));
  std::unique_ptr<PVWChar, PVFreeDeleter> file(
      pvResolveExternalEntityFile(kResolveDocType, doctype->name, doctype->publicId, doctype->systemId,
                                  doctype->base, doctype->fileName, !gOmitTag));
  if (!file) {
    if (doctype->systemId && *doctype->systemId) sgmlFatalError(11, sgmlFormatAux(124, doctype->systemId).c_str());
    sgmlFatalError(11, sgmlAuxText(123));
  }
  const std::u16string name(file.get());
  const std::u16string rules = namesRulesFile(name) ? name : pvCompiledRulesPath(name, !gOmitTag, sgmlDeclarationFilePath());
  readRulesFile(rules.c_str());
}

bool isCompiledRulesDefault(PVEntityDef*) { return false; }

bool reportContentErrorDefault(PVInt32 code, ElementId element) {
  if (!gParseOptions.validating && code != 67) return false;
  if (code == 67) return sgmlReport(67, nullptr, kError);
  auto nameOf = [](ElementId id) -> const PVWChar* {
    auto name = gParserCallbacks.element.elementName;
    return name && id >= 0 ? name(id) : u"";
  };
  auto top = gParserCallbacks.import.topElement;
  auto empty = gParserCallbacks.import.elementStackEmpty;
  if (code == 3 && top && empty && !empty() && top() >= 0)
    return sgmlReport(3, sgmlFormatAux(180, nameOf(element), nameOf(top())).c_str(), kError);
  return sgmlReport(code, sgmlFormatAux(116, nameOf(element)).c_str(), kError);
}

bool reportMessageDefault(PVInt32, PVInt32, PVInt32, PVInt32, const PVWChar* message, const PVWChar* extra,
                          const PVWChar* openEntities) {
  const PVWChar* texts[] = {message, extra, openEntities};
  pvErrorBox(pvJoinReflowed(3, texts));
  return true;
}

template <class T>
T* tableOrNew(T* table, const char* label) {
  return table ? table : static_cast<T*>(sgmlCalloc(1, sizeof(T), label));
}

}  // namespace

ApplicationFunctions* initApplicationFunctions(ApplicationFunctions* table) {
  table = tableOrNew(table, "application functions");
  *table = ApplicationFunctions{noStartElement,        noEndElement,           noCharacters,
                                noSpecialCharacter,    noProcessingInstruction, noDataEntity};
  return table;
}

ImportFunctions* initImportFunctions(ImportFunctions* table) {
  table = tableOrNew(table, "import functions");
  *table = ImportFunctions{};
  ImportFunctions& t = *table;
  t.reservedImport0 = sgmlChooseDeclarationFor;
  t.readCompiledRules = readCompiledRulesDefault;
  t.isCompiledRules = isCompiledRulesDefault;
  t.hasDocumentType = answerFalse;
  t.doctypeSeen = noFlag;
  t.schemaLocationSeen = noFlag;
  t.getDefaultDocumentType = emptyDefaultDocumentType;
  t.getDocumentTypeOverride = noDocumentTypeOverride;
  t.prepareDtdEntity = noEntityRecord;
  t.beginExternalDtd = nothing;
  t.dtdComplete = noEntityRecord;
  t.needMoreInput = nothing;
  t.currentElement = noCurrentElement;
  t.lookupNamespace = noNamespace;
  t.rejectElement = acceptElement;
  t.handleEndTag = endTagNotHandled;
  t.undeclaredAttributes = noUndeclaredAttributes;
  t.reportContentError = reportContentErrorDefault;
  t.characterReference = noCharacterReference;
  t.commentStart = nothing;
  t.commentEnd = nothing;
  t.commentText = noText;
  t.markedSectionStart = noMarkedSection;
  t.markedSectionEnd = nothing;
  t.reservedImport45 = nothing;
  t.separatorWhitespace = noTextRun;
  t.encodingDetected = nullptr;
  t.reportMessage = reportMessageDefault;
  t.mapExternalId = noMappedId;
  t.readExternalFile = readExternalFileDefault;
  t.mapEntity = sameEntity;
  t.entityEnd = nothing;
  t.pollInput = nullptr;
  t.documentEnd = nothing;
  t.wantsDocumentTypeOverride = answerFalse;
  t.doctypeDeclaration = noDoctype;
  t.internalSubset = freeInternalSubset;
  t.sgmlDeclaration = parseSgmlDeclaration;
  t.loadSchema = nullptr;
  // The element state, the state machine and the declaration reader.
  installInstanceDefaults(table);
  return table;
}

ElementManagerFunctions* initElementManagerFunctions(ElementManagerFunctions* table) {
  table = tableOrNew(table, "element manager functions");
  *table = ElementManagerFunctions{};
  installDefaultElementManager(table);
  return table;
}

EntityManagerFunctions* initEntityManagerFunctions(EntityManagerFunctions* table) {
  table = tableOrNew(table, "entity manager functions");
  *table = EntityManagerFunctions{};
  installDefaultEntityManager(table);
  return table;
}

void initParserCallbacks() {
  initApplicationFunctions(&gParserCallbacks.app);
  initImportFunctions(&gParserCallbacks.import);
  initElementManagerFunctions(&gParserCallbacks.element);
  initEntityManagerFunctions(&gParserCallbacks.entity);
  gParserCallbacks.keepsMessage = nullptr;
}
