#include "parser/builders/pvvalidationrun.h"

#include "base/core/pvfailure.h"
#include "base/core/pvformat.h"
#include "base/streams/pvmemstream.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvschemadoctype.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvelementnameprovider.h"
#include "model/writer/pvmarkupsource.h"
#include "model/nodes/pvnode.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesheader.h"
#include "parser/builders/pvschemainstance.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/rulesfile/pvrulesfile.h"
#include "parser/dtd/pvstatemachine.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr PVInt32 kNoDocumentType = 0;
constexpr PVInt32 kDamagedRules = 11;
constexpr ElementId kAnyState = -4;
// The message about a text-only element's content: placed at the text.
constexpr PVInt32 kElementTextMessage = 124;

// The process-wide state of the one run (cleared at its end).
struct ValidationRun {
  PVDocument* document = nullptr;
  PVMemStream stream;
  std::unique_ptr<PVMarkupSource> source;
  const PVSpan* span = nullptr;  // the range validated, or null for the document
  PVElementNameProvider* names = nullptr;
  std::unique_ptr<PVSpan> textSpan;  // over the last text-only element's content
  std::u16string rulesFile;          // the compiled rules the parser reads, or empty
  bool ancestorsOpened = false;
  bool quiet = false;  // no value check asks the program
  void (*defaultStartElement)(ElementId, AttrSpecList*, bool, bool) = nullptr;
};

ValidationRun* gRun = nullptr;
PVValueCheckHook gValueCheck = nullptr;

PVDocType* docType() { return gRun->document->GetDocType(); }
void installSchemaInstance();

// The compiled rules file of the document's rules, when the parser can take
// its tables from one; otherwise the parser reads the DTD from the prolog.
std::u16string compiledRulesFile(const PVDocument& document) {
  const PVRules* rules = document.GetRules();
  if (!rules || !rules->GetRulesPath() || document.GetInternalSubset()) return {};
  PVRulesFileInfo info;
  if (!readRulesFileInfo(rules->GetRulesPath(), &info)) return {};
  return rules->GetRulesPath();
}

// ---- Input ----

// The markup reaches the parser as decoded UTF-16: the encoding named by the
// XML declaration no longer describes it and is left out.
std::u16string withoutEncodingName(std::u16string piece) {
  if (!piece.starts_with(u"<?xml")) return piece;
  const std::size_t end = piece.find(u"?>");
  const std::size_t at = piece.find(u" encoding=");
  if (end == std::u16string::npos || at == std::u16string::npos || at > end || at + 11 > end) return piece;
  const PVWChar quote = piece[at + 10];
  const std::size_t close = piece.find(quote, at + 11);
  if ((quote != u'"' && quote != u'\'') || close == std::u16string::npos || close > end) return piece;
  piece.erase(at, close + 1 - at);
  return piece;
}

void nextPiece() {
  ValidationRun& run = *gRun;
  while (run.source && !run.source->IsDone()) {
    run.stream.Reset();
    run.source->Step(run.stream);
    if (run.source->GetLength() == 0) continue;
    const std::u16string piece = withoutEncodingName(std::u16string(run.source->GetText(), run.source->GetLength()));
    const std::size_t length = piece.size();
    auto* copy = static_cast<PVWChar*>(sgmlAlloc(length * 2, "document markup"));
    std::memcpy(copy, piece.data(), length * 2);
    pushInput(kInputDocument, copy, length * 2, true, kEncodingUtf16LE, true);
    return;
  }
}

// ---- Document type ----

// A validated span starts with its ancestors open (any content), so that
// its content is read inside them rather than as a document.
void openSpanAncestors() {
  ValidationRun& run = *gRun;
  if (!run.span || run.ancestorsOpened || !docType() || docType()->GetKind() == PVDocType::kSchema) return;
  run.ancestorsOpened = true;
  std::vector<PVNode*> ancestors;
  for (PVNode* node = run.span->GetContainer(); node; node = node->GetParent())
    if (node->IsElement()) ancestors.push_back(node);
  const bool validating = gParseOptions.validating;
  gParseOptions.validating = false;
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) pushState((*it)->GetElementId(), kAnyState, false, false);
  gParseOptions.validating = validating;
}

bool schemaDocument() { return docType() && docType()->GetKind() == PVDocType::kSchema; }

// A schema's document type is the document's own: its record holds no
// tables for the parser, which takes them from the document type.
bool onIsCompiledRules(PVEntityDef* record) { return record && (!gRun->rulesFile.empty() || schemaDocument()); }

void onReadCompiledRules(PVEntityDef* record) {
  if (!record) return;
  if (schemaDocument()) {
    installSchemaInstance();
    return;
  }
  if (gRun->rulesFile.empty()) sgmlFatalError(kNoDocumentType, nullptr);
  readRulesFile(gRun->rulesFile.c_str());
  if (PVDocType* doctype = docType()) doctype->ActivateForParser();
  openSpanAncestors();
}

void onDtdComplete(PVEntityDef*) { openSpanAncestors(); }

bool onHasDocumentType() { return gRun->document->GetRules() != nullptr; }

void onGetDefaultDocumentType(PVWChar* buffer, PVInt32 size) {
  if (buffer && size > 0) buffer[0] = 0;
  const PVRules* rules = gRun->document->GetRules();
  const PVWChar* path = rules ? rules->GetRulesPath() : nullptr;
  if (!path || !*path || !buffer || size <= 0) sgmlFatalError(kNoDocumentType, nullptr);
  const std::size_t n = std::min<std::size_t>(std::u16string_view(path).size(), std::size_t(size - 1));
  std::memcpy(buffer, path, n * 2);
  buffer[n] = 0;
  gParseOptions.fragment = false;
}

// ---- Elements ----

void onStartElement(ElementId element, AttrSpecList* attributes, bool emptyTag, bool implied) {
  gRun->defaultStartElement(element, attributes, emptyTag, implied);
  PVNode* current = gRun->source ? gRun->source->GetCurrentNode() : nullptr;
  PVDocType* doctype = docType();
  if (!current || !doctype || !current->IsElement() || !doctype->IsTextOnly(current->GetElementId())) return;
  if (!gRun->textSpan) gRun->textSpan = std::make_unique<PVSpan>();
  gRun->textSpan->Set(0, current->GetLength(), current);
}

bool onWantsElementText(ElementId element) { return docType() && docType()->IsTextOnly(element); }

PVNode* enclosingElement(PVNode* node) {
  while (node && !node->IsElement()) node = node->GetParent();
  return node;
}

// The program's last word on a check, when the run is not quiet and the
// place checked is known; none otherwise.
PVCheckDecision programDecision(PVNode* place, AttrIndex attribute, const PVWChar* attributeName,
                                const PVWChar* value) {
  if (!gValueCheck || gRun->quiet || !place) return {};
  return [=](PVInt32 result, PVWChar* rest, std::size_t restSize) {
    PVValueCheck check;
    check.document = gRun->document;
    check.element = enclosingElement(place);
    check.elementId = check.element ? check.element->GetElementId() : PVInt16(-1);
    check.attributeId = PVInt16(attribute);
    check.attributeName = attributeName;
    check.value = value;
    check.result = result;
    check.message = rest;
    check.messageSize = restSize;
    return gValueCheck(check);
  };
}

// An attribute is checked at the markup source's node, an element's text
// at the text's element.
PVCheckDecision decisionAtPlace(AttrIndex attribute, const PVWChar* name, const PVWChar* value) {
  PVNode* place = attribute != -1 ? (gRun->source ? gRun->source->GetCurrentNode() : nullptr)
                                  : (gRun->textSpan ? gRun->textSpan->GetContainer() : nullptr);
  return programDecision(place, attribute, name, value);
}

void installSchemaInstance() {
  pvInstallSchemaInstance(static_cast<PVSchemaDocType&>(*docType()), true);
  pvSetSchemaCheckDecision(decisionAtPlace);
}

PVInt32 onValidateAttributeValue(const PVWChar*, AttrIndex attribute, const PVWChar* name, const PVWChar* value,
                                 PVWChar* message, PVInt32 size) {
  if (!docType()) return 0;
  return pvCheckAttributeValueOfType(*docType(), attribute, name, value, message, size,
                                     decisionAtPlace(attribute, name ? name : u"", value));
}

PVInt32 onValidateElementText(ElementId element, const PVWChar* name, const PVWChar* text, PVWChar* message,
                              PVInt32 size) {
  if (!docType()) return 0;
  if (gRun->names)
    if (const PVWChar* display = gRun->names->GetElementDisplayName(element)) name = display;
  return pvCheckElementTextOfType(*docType(), element, name, text, message, size, decisionAtPlace(-1, nullptr, text));
}

// ---- Messages ----

bool onReportMessage(PVInt32 code, PVInt32 severity, PVInt32, PVInt32, const PVWChar* message, const PVWChar* extra,
                     const PVWChar* openEntities) {
  const PVSpan* place = gRun->source.get();
  if (code == kElementTextMessage && gRun->textSpan) place = gRun->textSpan.get();
  return gRun->document->ReportMessage(0, severity, code, message, place, message, extra, openEntities);
}

bool onKeepsMessage(PVInt32 severity) { return gRun->document->KeepsMessage(severity); }

void installValidationCallbacks() {
  initParserCallbacks();
  ImportFunctions& im = gParserCallbacks.import;
  im.readCompiledRules = onReadCompiledRules;
  im.isCompiledRules = onIsCompiledRules;
  im.hasDocumentType = onHasDocumentType;
  im.dtdComplete = onDtdComplete;
  im.needMoreInput = nextPiece;
  im.getDefaultDocumentType = onGetDefaultDocumentType;
  im.reportMessage = onReportMessage;
  // The document element's schema location leads to the document's own
  // schema (isCompiledRules answers it), which is never loaded again.
  if (schemaDocument()) im.loadSchema = [](PVEntityDef*) { return false; };
  gParserCallbacks.keepsMessage = onKeepsMessage;
  gRun->defaultStartElement = im.startElement;
  im.startElement = onStartElement;
  ElementManagerFunctions& el = gParserCallbacks.element;
  el.wantsElementText = onWantsElementText;
  el.validateAttributeValue = onValidateAttributeValue;
  el.validateElementText = onValidateElementText;
  // The tree's markup names elements with the schema's prefixes from the
  // first tag on.
  if (schemaDocument()) installSchemaInstance();
}

bool parseMarkup(const PVWChar* path, bool keepMessages) {
  PVDocument& document = *gRun->document;
  if (!keepMessages) document.ClearValidationErrors();
  sgmlSetParseOptions(true, gRun->span != nullptr, true, false, true);
  if (!sgmlInitParser(1)) return false;
  gParseOptions.undeclaredElementsTaken = true;
  installValidationCallbacks();
  gQuietMode = keepMessages;
  const bool parsed = sgmlParseDocument(path);
  const bool errors = gErrorSeen;
  gQuietMode = false;
  if (gParserActive) sgmlCleanupParser();
  return parsed && !errors;
}

}  // namespace

bool pvRunValidation(PVDocument& document, const PVWChar* path, bool keepMessages, const PVSpan* span,
                     PVElementNameProvider* names, bool quiet) {
  if (document.IsWellFormedMode()) return true;
  if (gRun) return false;  // a run is already going on
  ValidationRun run;
  run.document = &document;
  run.span = span;
  run.names = names;
  run.quiet = quiet;
  run.rulesFile = compiledRulesFile(document);
  bool valid = false;
  gRun = &run;
  try {
    run.source = span ? std::make_unique<PVMarkupSource>(document, *span) : std::make_unique<PVMarkupSource>(document);
    valid = parseMarkup(path, keepMessages);
    if (!valid && gLastFatalCode == kDamagedRules && !run.rulesFile.empty()) {
      // A compiled file that cannot be read costs only speed: the parser
      // reads the DTD that the prolog names instead.
      run.rulesFile.clear();
      run.source = span ? std::make_unique<PVMarkupSource>(document, *span) : std::make_unique<PVMarkupSource>(document);
      run.ancestorsOpened = false;
      valid = parseMarkup(path, keepMessages);
    }
  } catch (Failure* failure) {
    pvDiscardFailure(failure);
    valid = false;
  } catch (...) {
    valid = false;
  }
  if (gParserActive) sgmlCleanupParser();
  gQuietMode = false;
  pvSetSchemaCheckDecision({});
  gRun = nullptr;
  return valid;
}

void pvSetValueCheckHook(PVValueCheckHook hook) { gValueCheck = hook; }

void pvInstallValidationRun() { PVDocument::SetValidationRun(pvRunValidation); }
