/*
 * Turns the parser's callbacks into lines of text, either as ESIS, as a plain event form or as
 * messages alone. Parse sets up the parser, installs the handlers and pushes the document in; the
 * handlers find the running log through gLog. Character data is gathered until an event that ends
 * it calls FlushData, so one stretch of text makes one line. Open elements are counted, and those
 * declaring namespaces are kept on a stack that also answers the parser's look-ups. Elements and
 * attributes are declared when first met, so that undeclared names can be logged too.
 */
#include "parser/instance/pveventlog.h"

#include <cstdio>

#include "parser/instance/pvattrspec.h"
#include "model/nodes/pvextraattrs.h"
#include "parser/dtd/pventities.h"
#include "parser/input/pvinput.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvprolog.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/text/pvutf.h"

namespace {

// The handlers are plain functions and reach their log only here, so it must be set before the
// parser can call them, and one parse runs at a time.
PVEventLog* gLog = nullptr;
// The open elements that declare namespaces, innermost last, each with its
// depth: a look-up walks only these, not every open element.
struct NamespaceScope {
  // The value of gDepth at the element's start tag; onEndElement compares it to know when the
  // scope ends.
  std::size_t depth;
  std::unique_ptr<PVExtraAttrs> declarations;
};
std::vector<NamespaceScope> gScopes;
// Open elements, the outermost being 1.
std::size_t gDepth = 0;

std::string utf8(std::u16string_view text) { return pvToUtf8(text); }

// Escapes byte by byte after conversion to UTF-8. That splits no character, because the bytes
// tested are ASCII and never occur inside a multi-byte sequence.
std::string quoted(std::u16string_view text) {
  std::string out = "\"";
  for (char c : utf8(text)) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string esisEscaped(std::u16string_view text) {
  std::string out;
  for (char c : utf8(text)) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else if ((c >= 0 && c < 32) || c == 127) {
      // Other control characters as three octal digits, as SGML tools write them.
      char octal[8];
      // A tab becomes \011. The test for c >= 0 keeps the bytes of non-ASCII characters out of
      // this branch, as they are negative where char is signed.
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
      out += octal;
    } else {
      out += c;
    }
  }
  return out;
}

// Whether ESIS gives names of a kind in upper case: where the SGML
// declaration's NAMECASE folds them (GENERAL for element and attribute names
// and name tokens, ENTITY for entity names). An SGML document without a
// declaration of its own is read under the reference concrete syntax, which
// folds general names and keeps entity names; the parser's stand-in
// declaration compares names as written, but ESIS tells what the standard
// reading gives.
bool esisFolds(PVUInt8 SGMLDec::*namecase, bool byReferenceSyntax) {
  if (!sgmlDocument()) return false;
  if (!sgmlDeclarationRead()) return byReferenceSyntax;
  // The member pointer lets one function serve both NAMECASE flags. Without a declaration record
  // nothing is folded.
  return gSGMLDec && gSGMLDec->*namecase;
}

// The text with its ASCII letters in upper case when `fold`.
std::string esisFolded(std::string text, bool fold) {
  if (!fold) return text;
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

std::string esisGeneralName(std::u16string_view name) {
  return esisFolded(utf8(name), esisFolds(&SGMLDec::namecaseGeneral, true));
}

// A CDATA value in ESIS: the text of SDATA entities between \| marks.
std::string esisCdataValue(const AttrSpecList& list, const AttrSpecEntry& entry) {
  // The entry must have a value; onStartElement skips those with null. With the value "aXYb" and a
  // span at 1 of length 2, the result is a\|XY\|b.
  const std::u16string_view value = entry.value;
  std::string out;
  std::size_t done = 0;
  for (const SdataSpan& span : attrSpecSdata(list, entry)) {
    // A span that overlaps the one before or runs past the value gets no marks; its characters go
    // out as ordinary text.
    if (span.start < done || span.start + span.length > value.size()) continue;
    out += esisEscaped(value.substr(done, span.start - done));
    out += "\\|" + esisEscaped(value.substr(span.start, span.length)) + "\\|";
    done = span.start + span.length;
  }
  return out + esisEscaped(value.substr(done));
}

const PVWChar* scopeNamespace(std::u16string_view qualifiedName) {
  // Walks from the innermost scope outwards, so an inner declaration of a prefix hides an outer
  // one. Null means that no open element declares it.
  for (auto it = gScopes.rbegin(); it != gScopes.rend(); ++it)
    if (const PVWChar* ns = it->declarations->NamespaceOfQName(qualifiedName)) return ns;
  return nullptr;
}

std::unique_ptr<PVExtraAttrs> namespaceDeclarations(AttrSpecList* list) {
  if (!list) return nullptr;
  auto extra = std::make_unique<PVExtraAttrs>();
  for (const AttrSpecEntry& entry : list->entries) {
    // Only declarations written in the tag open a scope, not those a default supplies.
    if (!entry.given) continue;
    std::u16string_view name = gParserCallbacks.element.attributeName(entry.attribute);
    if (name == u"xmlns") extra->Add(PVExtraAttrs::kDefaultNamespace, name, attrSpecValue(entry), 0);
    else if (name.substr(0, 6) == u"xmlns:") extra->Add(PVExtraAttrs::kPrefixedNamespace, name, attrSpecValue(entry), 0);
  }
  // Null rather than an empty set, so that gScopes holds no entry for an element that declares
  // nothing.
  if (extra->GetCount() == 0) return nullptr;
  return extra;
}

// ESIS defines a notation ("p" public identifier, "s" system identifier, "N"
// name) before the first attribute that names it.
void addEsisNotationDefinition(const PVWChar* name) {
  // The definition is written once; later attributes naming the notation get just their own line.
  if (!gLog->FirstUseOfNotation(name)) return;
  const PVInt16 notation = findNotation(name);
  // A notation missing from the rule tables still gets its "N" line, without identifiers.
  if (notation != kNoNotation) {
    const NotationRecord& record = gRuleTables.notations[notation];
    const std::u16string_view publicId = gRuleTables.notationIds.ViewAt(record.publicId);
    const std::u16string_view systemId = gRuleTables.notationIds.ViewAt(record.systemId);
    if (!publicId.empty()) gLog->Add("p" + esisEscaped(publicId));
    if (!systemId.empty()) gLog->Add("s" + esisEscaped(systemId));
  }
  gLog->Add("N" + esisGeneralName(name));
}

// ---- Application functions ----

void onStartElement(ElementId element, AttrSpecList* list, bool implied) {
  gLog->FlushData();
  // The list may have left its entries pending, and the loops below would then miss defaulted and
  // implied attributes.
  completeAttrSpecList(list);
  ++gDepth;
  // Done before the style is looked at, because onEndElement counts down and the parser looks up
  // namespaces in every style. It also comes before the name is written, so that an element's own
  // declarations apply to itself.
  if (auto declarations = namespaceDeclarations(list)) gScopes.push_back({gDepth, std::move(declarations)});
  if (gLog->GetStyle() == PVEventLog::kMessagesOnly) return;
  std::u16string name = gParserCallbacks.element.elementName(element);
  ElementManagerFunctions& em = gParserCallbacks.element;
  if (gLog->GetStyle() == PVEventLog::kEsis) {
    if (list)
      for (const AttrSpecEntry& entry : list->entries) {
        // A required attribute not given has no value at all: ESIS has no line for it.
        if (!entry.value) continue;
        std::string line = "A" + esisGeneralName(em.attributeName(entry.attribute));
        // A value given in the tag is written even where the definition's default is empty.
        if (entry.emptyDefault && !entry.given) line += " IMPLIED";
        else if (em.attributeType(entry.attribute) == kValueNotation) {
          // Adds its lines straight away, while this attribute's line is still being built, so the
          // definition comes out first.
          addEsisNotationDefinition(entry.value);
          line += " NOTATION " + esisGeneralName(entry.value);
        } else if (em.attributeType(entry.attribute) == kValueCdata) {
          line += " CDATA " + esisCdataValue(*list, entry);
        } else {
          // Entity names follow NAMECASE ENTITY and the remaining token types NAMECASE GENERAL, so
          // the declared type decides the folding.
          const PVInt32 type = em.attributeType(entry.attribute);
          const bool entities = type == kValueEntity || type == kValueEntities;
          const bool folds = entities ? esisFolds(&SGMLDec::namecaseEntity, false)
                                      : esisFolds(&SGMLDec::namecaseGeneral, true);
          line += " TOKEN " + esisFolded(esisEscaped(entry.value), folds);
        }
        gLog->Add(line);
      }
    // ESIS puts the attribute lines ahead of the element they belong to, so this line comes last.
    gLog->Add("(" + esisGeneralName(name));
    return;
  }
  std::string line = "start " + utf8(name);
  if (const PVWChar* ns = scopeNamespace(name)) line += " {" + utf8(ns) + "}";
  if (implied) line += " implied";
  if (list)
    for (const AttrSpecEntry& entry : list->entries) {
      // The event form leaves out attributes without a value and implied ones. A line reads: start
      // p {urn:x} id="a1".
      if (!entry.value || (entry.emptyDefault && !entry.given)) continue;
      std::u16string attribute = em.attributeName(entry.attribute);
      line += " " + utf8(attribute);
      // An attribute without a prefix is in no namespace, whatever the default one is, so only
      // prefixed names are looked up.
      if (attribute.find(u':') != std::u16string::npos && attribute.substr(0, 6) != u"xmlns:")
        if (const PVWChar* ns = scopeNamespace(attribute)) line += "{" + utf8(ns) + "}";
      line += "=" + quoted(entry.value);
    }
  gLog->Add(line);
}

void onEndElement(ElementId element, bool omitted) {
  gLog->FlushData();
  // Pops only if this very element opened the scope: one opened at depth 2 survives the end of a
  // child at depth 3. This must precede the decrement.
  if (!gScopes.empty() && gScopes.back().depth == gDepth) gScopes.pop_back();
  // The count is unsigned, so an end without a start must not take it below zero.
  if (gDepth > 0) --gDepth;
  if (gLog->GetStyle() == PVEventLog::kMessagesOnly) return;
  const std::u16string name = gParserCallbacks.element.elementName(element);
  if (gLog->GetStyle() == PVEventLog::kEsis) {
    gLog->Add(")" + esisGeneralName(name));
    return;
  }
  gLog->Add("end " + utf8(name) + (omitted ? " omitted" : ""));
}

// No flush here: text delivered in several runs, such as the 512-unit runs of a CDATA element, is
// joined into one line.
void onCharacters(const PVWChar* text, PVInt32 count) { gLog->AddData(text, count); }

// Expects a code point above 0xFFFF, as the subtraction below would wrap for a smaller one.
// U+1D11E gives D834 DD1E.
void onSpecialCharacter(PVUInt32 codePoint) {
  char32_t c = codePoint;
  std::u16string pair{static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                      static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
  if (gLog->GetStyle() == PVEventLog::kEsis) {
    // In ESIS the character is part of the surrounding data; the event form gives it a line of its
    // own.
    gLog->AddData(pair.data(), 2);
    return;
  }
  gLog->FlushData();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "special U+%X", codePoint);
  gLog->Add(buffer);
}

void onProcessingInstruction(const PVWChar* text) {
  gLog->FlushData();
  gLog->Add(gLog->GetStyle() == PVEventLog::kEsis ? "?" + esisEscaped(text) : "pi " + quoted(text));
}

// ESIS has an internal CDATA entity's text as data and an internal SDATA
// entity's text between \| marks inside the data; only external data
// entities are references of their own.
void onDataEntity(PVEntityDef* entity) {
  if (entity && entity->text && entity->length > 0 && gLog->GetStyle() == PVEventLog::kEsis) {
    const auto* text = static_cast<const PVWChar*>(entity->text);
    if (entity->kind == kEntityInternalCdata) return gLog->AddData(text, entity->length);
    if (entity->kind == kEntityInternalSdata) return gLog->AddSdata(text, entity->length);
  }
  gLog->FlushData();
  // A null entity or name is logged as an empty name.
  const std::u16string_view name = entity && entity->name ? entity->name : u"";
  if (gLog->GetStyle() == PVEventLog::kEsis)
    gLog->Add("&" + esisFolded(utf8(name), esisFolds(&SGMLDec::namecaseEntity, false)));
  else
    gLog->Add("data-entity " + utf8(name));
}

// ---- Import functions ----

void onCommentText(const PVWChar* text) {
  if (gLog->GetStyle() == PVEventLog::kEsis) return;
  gLog->FlushData();
  gLog->Add("comment " + quoted(text));
}

void onMarkedSectionStart(const MarkedSectionStatus* status) {
  if (gLog->GetStyle() == PVEventLog::kEsis) return;
  gLog->FlushData();
  std::string names;
  // Each parameter entity named in the section's status is appended with its "%", in the order
  // given.
  for (const std::u16string& name : status->parameterNames) names += " %" + utf8(name);
  gLog->Add("marked-section status=" + std::to_string(status->allBits) + " literal=" +
            std::to_string(status->literalBits) + " references=" + std::to_string(status->parameterReferences) +
            names);
}

void onMarkedSectionEnd() {
  if (gLog->GetStyle() == PVEventLog::kEsis) return;
  gLog->FlushData();
  gLog->Add("marked-section-end");
}

void onCharacterReference(PVInt32 value, bool, const PVWChar* text, bool endedByRefc) {
  if (gLog->GetStyle() == PVEventLog::kEsis) {
    if (value > 0 && value <= 0xFFFF) {
      PVWChar unit = static_cast<PVWChar>(value);
      gLog->AddData(&unit, 1);
    }
    return;
  }
  gLog->FlushData();
  gLog->Add("char-ref " + std::to_string(value) + " " + quoted(text ? text : u"") + (endedByRefc ? "" : " unclosed"));
}

void onEncodingDetected(bool byteOrderMark, PVInt32 encoding) {
  if (gLog->GetStyle() == PVEventLog::kEsis) return;
  gLog->Add("encoding bom=" + std::to_string(byteOrderMark ? 1 : 0) + " code=" + std::to_string(encoding));
}

void onDoctype(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) {
  if (gLog->GetStyle() == PVEventLog::kEsis) return;
  std::string line = "doctype " + utf8(name ? name : u"");
  // A null identifier is left out, while an empty one is written as public="".
  if (publicId) line += " public=" + quoted(publicId);
  if (systemId) line += " system=" + quoted(systemId);
  gLog->Add(line);
}

bool onReportMessage(PVInt32 code, PVInt32 severity, PVInt32 position, PVInt32, const PVWChar* message,
                     const PVWChar* extra, const PVWChar*) {
  // Messages have a list of their own, so pending data need not be flushed, and they are kept in
  // every style.
  gLog->AddMessage(code, severity, position, message, extra);
  return true;
}

bool answerHasDocumentType() { return true; }

const PVWChar* onLookupNamespace(const PVWChar* qualifiedName) {
  return qualifiedName ? scopeNamespace(qualifiedName) : nullptr;
}

// ---- Element manager: every name met is declared ----

ElementId declareOnFind(const PVWChar* namespaceName, const PVWChar* name, ElementId context, bool create) {
  ElementId id = ruleFindElement(namespaceName, name, context, false);
  // An existing element is returned whatever `create` says. Failing that, a plain look-up gets
  // kNoElement, and a request to create without a usable name gets kRefusedElement.
  if (id >= 0 || !create || !name || !*name) return id >= 0 ? id : (create ? kRefusedElement : kNoElement);
  id = addElement(name);
  // Declared ANY and not recorded as created for this tag: an empty-element
  // tag then ends it with a null end tag instead of making the type EMPTY,
  // so a later tag of the same name may still have content.
  gRuleTables.cList[id].contentKind = kContentAny;
  return id;
}

// Declares the attribute on the element at its first use instead of refusing it; a null name or a
// negative element gives -1.
AttrIndex declareUndeclaredAttribute(const PVWChar* name, ElementId element) {
  if (!name || element < 0) return -1;
  return declareAttribute(name, element);
}

}  // namespace

// Clears the scopes and the depth as well, so that a parse stopped inside open elements leaves
// nothing to the next. With null it goes no further and leaves the handler table as it stands.
void installEventLog(PVEventLog* log) {
  gLog = log;
  gScopes.clear();
  gDepth = 0;
  if (!log) return;
  ApplicationFunctions& app = gParserCallbacks.app;
  app.appStartElement = onStartElement;
  app.appEndElement = onEndElement;
  app.appCharacters = onCharacters;
  app.appSpecialCharacter = onSpecialCharacter;
  app.appProcessingInstruction = onProcessingInstruction;
  app.appDataEntity = onDataEntity;
  ImportFunctions& import = gParserCallbacks.import;
  import.commentText = onCommentText;
  import.markedSectionStart = onMarkedSectionStart;
  import.markedSectionEnd = onMarkedSectionEnd;
  import.characterReference = onCharacterReference;
  import.encodingDetected = onEncodingDetected;
  import.doctypeDeclaration = onDoctype;
  import.reportMessage = onReportMessage;
  import.hasDocumentType = answerHasDocumentType;
  import.lookupNamespace = onLookupNamespace;
  gParserCallbacks.element.findElement = declareOnFind;
  gParserCallbacks.element.findUndeclaredAttribute = declareUndeclaredAttribute;
}

bool PVEventLog::Parse(std::string_view bytes, const PVWChar* documentPath, bool validating, bool fragment) {
  // Results of an earlier parse are dropped, so one log object can serve several documents.
  lines_.clear();
  messages_.clear();
  dataRuns_.clear();
  pendingData_.clear();
  pendingEsis_.clear();
  errorsSeen_ = false;
  sgmlSetParseOptions(validating, fragment, true, false, true);
  sgmlInitParser(1);
  installEventLog(this);
  // Runs once the handlers are in place, so that it can replace them, and before any text is read.
  if (customise_) customise_();
  pushDocumentText(bytes.data(), bytes.size());
  bool ok = sgmlParseDocument(documentPath);
  // Data still pending when the parse ends, even by a fatal error, gets its line here, ahead of
  // the closing "C".
  FlushData();
  fatalCode_ = ok ? 0 : gLastFatalCode;
  // ESIS ends with "C" only for a conforming document: one error message withholds it even if the
  // parse ran to the end.
  if (style_ == kEsis && ok && !errorsSeen_) Add("C");
  installEventLog(nullptr);
  if (gParserActive) sgmlCleanupParser();
  return ok;
}

// Does not flush by itself: a caller whose event ends the data must call FlushData first, or the
// text lands after its line.
void PVEventLog::Add(std::string line) {
  if (style_ != kMessagesOnly) lines_.push_back(std::move(line));
}

void PVEventLog::AddData(const PVWChar* text, PVInt32 count) {
  if (!text || count <= 0 || style_ == kMessagesOnly) return;
  // Records the size of each delivery although the text is joined: runs of 512 and 88 units give
  // two entries here but one line of 600.
  dataRuns_.push_back(count);
  pendingData_.append(text, static_cast<std::size_t>(count));
}

void PVEventLog::AddSdata(const PVWChar* text, PVInt32 count) {
  if (style_ == kMessagesOnly) return;
  // Plain data gathered so far is escaped and moved ahead of the marked text, which keeps the
  // order and saves the \| marks from being escaped again. Data "a", SDATA "x" and data "b" end as
  // -a\|x\|b.
  pendingEsis_ += esisEscaped(pendingData_) + "\\|" + esisEscaped(std::u16string_view(text, std::size_t(count))) + "\\|";
  pendingData_.clear();
}

void PVEventLog::FlushData() {
  // With nothing pending no line is made, so handlers may call this freely.
  if (pendingData_.empty() && pendingEsis_.empty()) return;
  // Bypasses Add and its style test; in the messages-only style nothing is ever pending, since
  // AddData and AddSdata refuse it.
  lines_.push_back(style_ == kEsis ? "-" + pendingEsis_ + esisEscaped(pendingData_) : "data " + quoted(pendingData_));
  pendingData_.clear();
  pendingEsis_.clear();
}

void PVEventLog::AddMessage(PVInt32 code, PVInt32 severity, PVInt32 position, const PVWChar* text,
                            const PVWChar* extra) {
  // Severity 0 does not count as an error and leaves the "C" line in place.
  if (severity > 0) errorsSeen_ = true;
  std::string line = std::to_string(code) + " " + std::to_string(severity) + " " + std::to_string(position) + ": " +
                     utf8(text ? text : u"");
  if (extra && *extra) line += " [" + utf8(extra) + "]";
  // Line feeds in the message or its extra text become spaces, so that a message stays on one
  // line.
  for (char& c : line)
    if (c == '\n') c = ' ';
  messages_.push_back(std::move(line));
}
