// The builder's entries in ParserCallbacks: plain functions that pass the
// parser's arguments unchanged to the operations of gCurrentBuilder, and the
// installer that writes them into the table at the start of a run.
#include "parser/builders/pvdocbuilder.h"

#include "parser/dtd/pvstatemachine.h"
#include "parser/instance/pvparsercallbacks.h"

#include <string>

// The parser calls its table entries as plain functions without a context argument, so they find
// their builder through this pointer. It must point to a live builder before the parser can call
// an entry; the installers below do not set it.
PVDocBuilder* gCurrentBuilder = nullptr;

// Calls the parser's default directly. Going through the table instead would return to
// onImpliedStartFor and from there to this method, without end.
ElementId PVDocBuilder::ImpliedStartFor(ElementId symbol) { return impliedStartForDefault(symbol); }
bool PVDocBuilder::EndImpliableFor(ElementId symbol) { return endImpliableForDefault(symbol); }
ElementId PVDocBuilder::ImpliedStartFromTransitions(ElementId symbol) {
  return impliedStartFromTransitionsDefault(symbol);
}

namespace {

// Does not check for null and does not wait for a tree being built on another thread. Entries that
// use it alone must lead to operations that can queue their work as feed records or that leave the
// unfinished tree untouched.
PVDocBuilder& b() { return *gCurrentBuilder; }
// The builder once the tree holds what the parse has handed over: for the
// entries that may use the tree or the document while it is built.
PVDocBuilder& synced() {
  // Without a feed this returns at once. With one it waits until the building thread has worked
  // through the queued records. If that thread failed, SyncTree raises the parser's fatal error
  // and does not return, so the operation that follows is never reached.
  b().SyncTree();
  return b();
}

// ---- Application entries ----
void onStartElement(ElementId e, AttrSpecList* list, bool implied) { b().StartElement(e, list, implied); }
void onEndElement(ElementId e, bool omitted) { b().EndElement(e, omitted); }
bool onKeepsMessage(PVInt32 severity) { return b().KeepsMessage(severity); }
// The text need not be terminated: `count` limits it, and a zero unit before that ends it earlier.
// A null text or a count of zero or less adds nothing.
void onCharacters(const PVWChar* text, PVInt32 count) { b().AddTextRun(text, count); }
// A code point below 0x10000 joins the text, so 0xE9 becomes one unit. A higher one, such as
// 0x1F600, becomes a character reference node, or nothing in the prolog.
void onSpecialCharacter(PVUInt32 c) { b().SpecialCharacter(c); }
void onProcessingInstruction(const PVWChar* text) { synced().ProcessingInstruction(text); }
// Only an internal CDATA entity with a text of some length adds content; other records pass
// without effect.
void onDataEntity(PVEntityDef* record) { b().DataEntity(record); }

// ---- Import entries ----
void onReadCompiledRules(PVEntityDef* record) { synced().ReadCompiledRules(record); }
bool onIsCompiledRules(PVEntityDef* record) { return synced().IsCompiledRules(record); }
bool onHasDocumentType() { return synced().HasDocumentType(); }
void onDoctypeSeen(bool seen) { synced().DoctypeSeen(seen); }
void onSchemaLocationSeen(bool seen) { synced().SchemaLocationSeen(seen); }
void onGetDefaultDocumentType(PVWChar* buffer, PVInt32 size) { synced().GetDefaultDocumentType(buffer, size); }
bool onGetDocumentTypeOverride(PVWChar* buffer, PVInt32 size, bool* isSchema, bool* isRules) {
  return synced().GetDocumentTypeOverride(buffer, size, isSchema, isRules);
}
void onBeginExternalDtd() { synced().BeginExternalDtd(); }
void onDtdComplete(PVEntityDef* record) { synced().DtdComplete(record); }
ElementId onImpliedStartFor(ElementId symbol) { return b().ImpliedStartFor(symbol); }
bool onEndImpliableFor(ElementId symbol) { return b().EndImpliableFor(symbol); }
ElementId onImpliedStartFromTransitions(ElementId symbol) { return b().ImpliedStartFromTransitions(symbol); }
bool onRejectElement(ElementId e, AttrSpecList* list, ElementId other) { return b().RejectElement(e, list, other); }
bool onHandleEndTag(ElementId e) { return b().HandleEndTag(e); }
void onUndeclaredAttributes(ElementId e, AttrSpecList* list) { b().UndeclaredAttributes(e, list); }
// The last argument is dropped, as the builder's operation takes only the value, the named flag
// and the text.
void onCharacterReference(PVInt32 value, bool named, const PVWChar* text, bool) {
  b().AddCharacterReference(value, named, text);
}
// Start, text and end must arrive in this order: the builder remembers between the calls that a
// comment is open, and treats text outside one differently.
void onCommentStart() { b().CommentStart(); }
void onCommentEnd() { b().CommentEnd(); }
void onCommentText(const PVWChar* text) { b().CommentText(text); }
// A null status is accepted and gives a section without status bits or entities.
void onMarkedSectionStart(const MarkedSectionStatus* status) { b().MarkedSectionStart(status); }
void onMarkedSectionEnd() { b().MarkedSectionEnd(); }
// Takes the same path as onCharacters, so white space between elements is kept in the tree as
// ordinary text.
void onSeparatorWhitespace(const PVWChar* text, PVInt32 count) { b().AddTextRun(text, count); }
void onEncodingDetected(bool mark, PVInt32 encoding) { synced().SetDocumentEncoding(mark, encoding); }
// Syncing first means that a message is reported against a tree that holds everything parsed
// before it. If the tree's build has failed by then, that failure ends the parse and this message
// is not reported.
bool onReportMessage(PVInt32 code, PVInt32 severity, PVInt32 position, PVInt32 reserved, const PVWChar* message,
                     const PVWChar* extra, const PVWChar* detail) {
  return synced().ReportMessage(code, severity, position, reserved, message, extra, detail);
}
// Any nonzero `refc` counts as true.
PVEntityDef* onMapEntity(PVEntityDef* record, PVInt32 refc) { return b().MapEntity(record, refc != 0); }
void onEntityEnd() { b().EntityEnd(); }
// Once the builder answers that it has nothing to poll for, the entry takes itself out of the
// table, which spares the wait for the tree that each further poll would cost. The answer is still
// returned this time, and the next pvInstallBuilderCallbacks puts the entry back.
PVInt32 onPollInput() {
  const PVInt32 answer = synced().PollInput();
  if (answer == PVDocBuilder::kPollsNothing) gParserCallbacks.import.pollInput = nullptr;
  return answer;
}
// The end is noted first, with the tree complete, and only then does the builder finish. The first
// call has already drained the feed, so the second needs no sync.
void onDocumentEnd() {
  synced().NoteDocumentEnd();
  b().DocumentEnd();
}
bool onWantsDocumentTypeOverride() { return synced().WantsDocumentTypeOverride(); }
void onDoctypeDeclaration(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) {
  synced().DoctypeDeclaration(name, publicId, systemId);
}
void onInternalSubset(PVWChar* text, PVInt32 elements, PVInt32 notations) {
  synced().InternalSubset(text, elements, notations);
}

// ---- Entity-manager entries ----
void onDeclareTextEntity(const PVWChar* name, bool parameter, const PVWChar* text, const PVWChar* comment) {
  // The declaration entries sync because the tree counts its uses of the document's entities while
  // it is built, and must not be building while those tables change.
  synced().DeclareTextEntity(name, parameter, text, comment);
}
void onDeclareInternalEntity(const PVWChar* name, bool parameter, const PVWChar* text, PVInt32 kind,
                             const PVWChar* comment) {
  synced().DeclareInternalEntity(name, parameter, text, kind, comment);
}
void onDeclareExternalEntity(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId,
                             const PVWChar* comment, const PVWChar* notation, PVInt32 kind, bool parameter) {
  synced().DeclareExternalEntity(name, publicId, systemId, comment, notation, kind, parameter);
}
PVWChar* onResolveExternalEntity(PVEntityDef* record, bool* found) { return synced().ResolveExternalEntity(record, found); }
void onLocateExternalEntity(PVEntityDef* record, bool mustExist) { synced().LocateExternalEntity(record, mustExist); }
// Looks up without a sync, so finding an entity does not hold up the parse until the tree has
// caught up.
PVEntityDef* onLookupEntity(const PVWChar* name, bool parameter) { return b().LookupEntity(name, parameter); }

// ---- Element-manager entries of compiled document types ----
ElementId onFindElement(const PVWChar* ns, const PVWChar* name, ElementId scope, bool refuse) {
  // This entry and those after it run without a sync, so the operations behind them must not rely
  // on the tree being up to date.
  return b().FindElement(ns, name, scope, refuse);
}
AttrIndex onFindUndeclaredAttribute(const PVWChar* name, ElementId e) { return b().FindUndeclaredAttribute(name, e); }
PVInt32 onValidateAttributeValue(const PVWChar* ns, AttrIndex a, const PVWChar* name, const PVWChar* value,
                                 PVWChar* message, PVInt32 size) {
  return b().ValidateAttributeValue(ns, a, name, value, message, size);
}
PVInt32 onValidateElementText(ElementId e, const PVWChar* name, const PVWChar* text, PVWChar* message,
                              PVInt32 size) {
  return b().ValidateElementText(e, name, text, message, size);
}
const PVWChar* onMapAttributeName(ElementId e, const PVWChar* name) { return b().MapAttributeName(e, name); }
const PVWChar* onMapAttributeValue(AttrIndex a, const PVWChar* value) { return b().MapAttributeValue(a, value); }

}  // namespace

// Run this before the parse starts, with gCurrentBuilder set separately. It overwrites the
// application, import and entity entries named here and leaves the others as they were. The
// element manager is not touched: compiled document types need pvInstallCompiledElementManager as
// well.
void pvInstallBuilderCallbacks(PVDocBuilder::ReadFunction read) {
  ApplicationFunctions& app = gParserCallbacks.app;
  app.appStartElement = onStartElement;
  app.appEndElement = onEndElement;
  app.appCharacters = onCharacters;
  app.appSpecialCharacter = onSpecialCharacter;
  app.appProcessingInstruction = onProcessingInstruction;
  app.appDataEntity = onDataEntity;

  ImportFunctions& im = gParserCallbacks.import;
  im.readCompiledRules = onReadCompiledRules;
  im.isCompiledRules = onIsCompiledRules;
  im.hasDocumentType = onHasDocumentType;
  im.doctypeSeen = onDoctypeSeen;
  im.schemaLocationSeen = onSchemaLocationSeen;
  im.getDefaultDocumentType = onGetDefaultDocumentType;
  im.getDocumentTypeOverride = onGetDocumentTypeOverride;
  im.beginExternalDtd = onBeginExternalDtd;
  im.dtdComplete = onDtdComplete;
  // Without a read function the table keeps the input function it already has.
  if (read) im.needMoreInput = read;
  im.impliedStartFor = onImpliedStartFor;
  im.endImpliableFor = onEndImpliableFor;
  im.impliedStartFromTransitions = onImpliedStartFromTransitions;
  im.rejectElement = onRejectElement;
  im.handleEndTag = onHandleEndTag;
  im.undeclaredAttributes = onUndeclaredAttributes;
  im.characterReference = onCharacterReference;
  im.commentStart = onCommentStart;
  im.commentEnd = onCommentEnd;
  im.commentText = onCommentText;
  im.markedSectionStart = onMarkedSectionStart;
  im.markedSectionEnd = onMarkedSectionEnd;
  im.separatorWhitespace = onSeparatorWhitespace;
  im.encodingDetected = onEncodingDetected;
  im.reportMessage = onReportMessage;
  // This entry lies in the callback table itself, not in one of its groups.
  gParserCallbacks.keepsMessage = onKeepsMessage;
  im.mapEntity = onMapEntity;
  im.entityEnd = onEntityEnd;
  // Must be set on each installation, since onPollInput may have cleared it during an earlier run.
  im.pollInput = onPollInput;
  im.documentEnd = onDocumentEnd;
  im.wantsDocumentTypeOverride = onWantsDocumentTypeOverride;
  im.doctypeDeclaration = onDoctypeDeclaration;
  im.internalSubset = onInternalSubset;
  // No schema loader yet: the parser reports documents that name an XML
  // Schema as it does without one (loadSchema stays the parser's default).

  pvInstallBuilderDeclarations();
  EntityManagerFunctions& en = gParserCallbacks.entity;
  en.resolveExternalEntity = onResolveExternalEntity;
  en.locateExternalEntity = onLocateExternalEntity;
  en.lookupEntity = onLookupEntity;
}

// Can also be called on its own to put back just the three declaration entries; resolving,
// locating and looking up entities stay as they are. Repeating it is harmless, as it stores the
// same pointers again.
void pvInstallBuilderDeclarations() {
  EntityManagerFunctions& en = gParserCallbacks.entity;
  en.declareTextEntity = onDeclareTextEntity;
  en.declareInternalEntity = onDeclareInternalEntity;
  en.declareExternalEntity = onDeclareExternalEntity;
}

// Replaces six entries of the element manager and keeps the rest, such as the functions that give
// element and attribute names. Like the other entries, these need gCurrentBuilder to be set when
// the parser calls them.
void pvInstallCompiledElementManager() {
  ElementManagerFunctions& el = gParserCallbacks.element;
  el.findElement = onFindElement;
  el.findUndeclaredAttribute = onFindUndeclaredAttribute;
  el.validateAttributeValue = onValidateAttributeValue;
  el.validateElementText = onValidateElementText;
  el.mapAttributeName = onMapAttributeName;
  el.mapAttributeValue = onMapAttributeValue;
}
