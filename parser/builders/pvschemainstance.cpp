#include "parser/builders/pvschemainstance.h"

#include "base/core/pvformat.h"
#include "model/doctype/pvdoctype.h"
#include "model/doctype/pvmodelmatcher.h"
#include "model/doctype/pvschemacontentmatcher.h"
#include "model/doctype/pvschemadoctype.h"
#include "parser/dtd/pvruletables.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/instance/pvxmlattrs.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr PVInt32 kTablesDisagree = 198;
constexpr PVInt32 kNotAllowedHere = 3;
constexpr PVInt32 kEndedTooEarly = 12;
constexpr PVInt32 kTextNotAllowed = 67;

// An open element: the matcher of its content (none where nothing is
// checked: the pseudo root, or content that already failed and was
// reported) and the namespaces its start tag binds.
struct OpenElement {
  // An automaton's matcher is kept in place, any other (an all group's) on
  // the heap: one is made for every element of the document.
  std::optional<PVSchemaContentMatcher> automaton;
  std::unique_ptr<PVModelMatcher> other;
  // The namespace declarations of its start tag: (prefix, namespace name;
  // empty where the declaration takes a binding away).
  std::vector<std::pair<std::u16string, std::u16string>> bindings;
  // Where its start tag stands: its content's problems are told there, as
  // where the element is not allowed.
  SgmlPlace start;
  // A wildcard that skips its content took it or an element around it:
  // nothing inside is checked.
  bool skipped = false;

  PVModelMatcher* Matcher() { return automaton ? &*automaton : other.get(); }
  void DropMatcher() {
    automaton.reset();
    other.reset();
  }
};

// The parse's schema state, and the parser's entries it wraps.
struct SchemaInstance {
  PVSchemaDocType* docType = nullptr;
  bool typePrefixes = false;
  std::vector<OpenElement> open;
  void (*startElement)(ElementId, AttrSpecList*, bool, bool) = nullptr;
  void (*endElement)(ElementId, bool) = nullptr;
  void (*characters)(const PVWChar*, PVInt32) = nullptr;
  // The element whose attribute wildcard took the attribute last found:
  // its value is checked next.
  ElementId wildcardElement = kNoElement;
  PVCheckDecisionFor decisionFor;
};

SchemaInstance& instance() {
  static SchemaInstance state;
  return state;
}

[[noreturn]] void disagree() { sgmlFatalError(kTablesDisagree, nullptr); }

bool reportContent(PVInt32 code, ElementId element) {
  if (!gParseOptions.validating) return false;
  auto report = gParserCallbacks.import.reportContentError;
  return report && report(code, element);
}

// A problem of the open element's content, told at its start tag.
void reportOpenContent(PVInt32 code, ElementId element) {
  const std::vector<OpenElement>& open = instance().open;
  if (!open.empty()) sgmlSetNextMessagePlace(&open.back().start);
  reportContent(code, element);
  sgmlSetNextMessagePlace(nullptr);
}

PVModelMatcher* openMatcher() {
  SchemaInstance& s = instance();
  return s.open.empty() ? nullptr : s.open.back().Matcher();
}

// Whether the element about to start is left unchecked: inside skipped
// content, or taken by a wildcard that skips it.
bool startsSkipped(ElementId element) {
  const std::vector<OpenElement>& open = instance().open;
  if (!open.empty() && open.back().skipped) return true;
  if (!instance().docType->HasSkippingWildcards()) return false;
  const auto* parent = dynamic_cast<const PVSchemaContentMatcher*>(openMatcher());
  return parent && element >= 0 && parent->SkipsContentOf(element);
}

std::vector<std::pair<std::u16string, std::u16string>> startTagBindings() {
  std::vector<std::pair<std::u16string, std::u16string>> bindings;
  if (!gXmlAttrList) return bindings;
  for (const XmlAttrEntry& e : gXmlAttrList->entries) {
    if (e.kind != kXmlAttrXmlns && e.kind != kXmlAttrXmlnsPrefix) continue;
    const std::u16string_view name = xmlAttrName(gXmlAttrList, &e);
    bindings.emplace_back(e.kind == kXmlAttrXmlns ? u"" : name.substr(6), xmlAttrValue(gXmlAttrList, &e));
  }
  return bindings;
}

// The namespace of a qualified name's prefix as the open elements bind it,
// the innermost first.
const PVWChar* lookupNamespace(const PVWChar* qualifiedName) {
  const std::u16string_view name = qualifiedName ? qualifiedName : u"";
  const std::size_t colon = name.find(u':');
  const std::u16string_view prefix = colon == std::u16string_view::npos ? u"" : name.substr(0, colon);
  const std::vector<OpenElement>& open = instance().open;
  for (auto element = open.rbegin(); element != open.rend(); ++element)
    for (const auto& [bound, uri] : element->bindings)
      if (bound == prefix) return uri.c_str();
  const SchemaInstance& s = instance();
  if (!s.typePrefixes || prefix.empty()) return nullptr;
  for (PVInt32 i = 0; i < s.docType->GetNamespaceCount(); ++i) {
    const PVWChar* own = s.docType->GetNamespacePrefix(i);
    if (own && prefix == own) return s.docType->GetNamespaceUri(i);
  }
  return nullptr;
}

// ---- The parser's tables ----

void copyAttribute(const PVDocType& docType, PVInt16 attribute) {
  const PVWChar* name = docType.AttributeName(attribute);
  const PVInt16 added = addAttributeAt(gRuleTables.adList.size(), name ? name : u"");
  gRuleTables.adList[std::size_t(added)].declaredValue = docType.GetAttributeType(attribute);
  std::vector<std::u16string> values;
  for (PVInt32 n = 0; n < docType.GetValueCount(attribute); ++n) values.emplace_back(docType.GetValue(attribute, n));
  if (!values.empty()) setValueGroup(values, added);
  const PVWChar* text = docType.GetDefaultValue(attribute);
  setAttributeDefault(text ? text : u"", docType.GetDefaultKind(attribute), added, kNoElement);
}

// Every element keeps the attributes of its start tag, even one whose type
// declares none: the namespace declarations and the schema locations stand
// in the document's markup and are written back with it.
void keepsAttributes(CListRecord& record) {
  record.firstAttribute = static_cast<PVInt16>(gRuleTables.adList.size());
  record.attributeCount = 0;
}

// Element types and attribute uses in the document type's order, so that
// both number them alike. Attribute uses of one local name in two
// namespaces are both kept: the document type tells them apart.
void fillParserTables(const PVDocType& docType) {
  if (ruleElementCount() != 0) disagree();
  const PVInt32 count = docType.GetElementCount();
  for (PVInt16 id = 0; id < count; ++id) {
    const PVWChar* name = docType.ElementName(id);
    if (addElement(name ? name : u"") != id) disagree();
    CListRecord& record = gRuleTables.cList[std::size_t(id)];
    record.contentKind = kContentAny;
    record.startState = kStateAny;
    keepsAttributes(record);
    const PVInt16 first = docType.FirstAttributeId(id);
    const PVInt32 attributes = docType.GetAttributeCount(id);
    if (first < 0 || attributes <= 0) continue;
    if (std::size_t(first) != gRuleTables.adList.size()) disagree();
    record.firstAttribute = first;
    record.attributeCount = static_cast<PVInt16>(attributes);
    bool required = false;
    for (PVInt16 a = first; a < first + attributes; ++a) {
      copyAttribute(docType, a);
      required = required || docType.GetDefaultKind(a) == kDefaultRequired;
    }
    if (required) gRuleTables.adList[std::size_t(first)].flags |= 1;
  }
}

// ---- Element manager ----

// A name no declaration in scope knows becomes an undeclared element type
// of both tables, with any content: the parent's content reports it (unless
// a wildcard of its namespace takes it) and the markup reads on.
ElementId addUndeclaredElement(PVSchemaDocType& docType, const PVWChar* namespaceName, const PVWChar* name) {
  if (!name || !*name || ruleElementCount() != docType.GetElementCount()) return kNoElement;
  const PVInt16 id = docType.AddUndeclaredElement(namespaceName ? namespaceName : u"", name);
  if (id < 0) return kNoElement;
  if (addElement(name) != id) disagree();
  CListRecord& record = gRuleTables.cList[std::size_t(id)];
  record.contentKind = kContentAny;
  record.startState = kStateAny;
  keepsAttributes(record);
  return id;
}

ElementId findElement(const PVWChar* namespaceName, const PVWChar* name, ElementId scope, bool create) {
  PVSchemaDocType& docType = *instance().docType;
  const PVInt16 id = docType.ElementIdByNamespaceAndName(namespaceName ? namespaceName : u"", name, scope);
  if (id >= 0) return id;
  return create ? addUndeclaredElement(docType, namespaceName, name) : kNoElement;
}

AttrIndex findAttribute(const PVWChar* namespaceName, const PVWChar* name, ElementId element, AttrSpecList*) {
  SchemaInstance& s = instance();
  if (startsSkipped(element)) {
    // Kept as written, with no value checked.
    s.wildcardElement = kNoElement;
    return kAttrTakenAsGiven;
  }
  const PVWChar* uri = namespaceName ? namespaceName : u"";
  const PVInt16 attribute = s.docType->AttributeIdByNamespaceAndName(uri, name, element, true);
  if (attribute >= 0) return attribute;
  if (!name || !s.docType->WildcardTakesAttribute(element, uri, name)) return -1;
  s.wildcardElement = element;
  return kAttrTakenAsGiven;
}

// Asked once the element has started.
bool wantsElementText(ElementId element) {
  const SchemaInstance& s = instance();
  return gParseOptions.validating && !(!s.open.empty() && s.open.back().skipped) && s.docType->IsTextOnly(element);
}

// Puts "Attribute 'name': " or "Element 'name': " in front of the document
// type's own text. The prefix is made only for a value that fails: the
// check writes at the buffer's start, and its text is moved up behind it.
template <class Check>
PVInt32 prefixed(const PVWChar* format, const PVWChar* name, PVWChar* message, PVInt32 size, Check check) {
  if (!message || size <= 0) return check(nullptr, 0);
  message[0] = 0;
  const PVInt32 result = check(message, std::size_t(size));
  if (result == 0 || !name) return result;
  std::u16string prefix;
  pvFormatPositionalV(prefix, format, name);
  const std::size_t room = std::size_t(size - 1);
  const std::size_t n = std::min(prefix.size(), room);
  const std::size_t kept = std::min(std::char_traits<PVWChar>::length(message), room - n);
  std::memmove(message + n, message, kept * sizeof(PVWChar));
  std::memcpy(message, prefix.data(), n * sizeof(PVWChar));
  message[n + kept] = 0;
  return result;
}

PVCheckDecision decisionFor(AttrIndex attribute, const PVWChar* name, const PVWChar* value) {
  const SchemaInstance& s = instance();
  return s.decisionFor ? s.decisionFor(attribute, name, value) : PVCheckDecision{};
}

PVInt32 validateAttributeValue(const PVWChar* namespaceName, AttrIndex attribute, const PVWChar* name,
                               const PVWChar* value, PVWChar* message, PVInt32 size) {
  const SchemaInstance& s = instance();
  const PVCheckDecision decide = decisionFor(attribute, name ? name : u"", value);
  if (attribute != kAttrTakenAsGiven)
    return pvCheckAttributeValueOfType(*s.docType, attribute, name, value, message, size, decide);
  const std::u16string_view qualified = name ? name : u"";
  const std::u16string_view local = qualified.substr(qualified.find(u':') + 1);
  return prefixed(u"Attribute '%1$s': ", name, message, size, [&](PVWChar* rest, std::size_t restSize) {
    const PVInt32 result = s.docType->ValidateWildcardAttributeValue(
        s.wildcardElement, namespaceName ? namespaceName : u"", local, value, rest, restSize);
    return decide ? decide(result, rest, restSize) : result;
  });
}

PVInt32 validateElementText(ElementId element, const PVWChar* name, const PVWChar* text, PVWChar* message,
                            PVInt32 size) {
  return pvCheckElementTextOfType(*instance().docType, element, name, text, message, size,
                                  decisionFor(-1, nullptr, text));
}

// ---- Content ----

// The parent's model takes the element before the parser opens it: a
// refusal names both, as under a DTD, and the parent's content is not
// checked further (one report an element, where it first went wrong).
void startElement(ElementId element, AttrSpecList* attributes, bool emptyTag, bool implied) {
  SchemaInstance& s = instance();
  const bool skipped = startsSkipped(element);
  if (PVModelMatcher* parent = openMatcher(); parent && element >= 0 && parent->Advance(element) < 0) {
    reportContent(kNotAllowedHere, element);
    s.open.back().DropMatcher();
  }
  s.startElement(element, attributes, emptyTag, implied);
  OpenElement& opened = s.open.emplace_back();
  opened.start = sgmlCurrentPlace();
  opened.skipped = skipped;
  if (element >= 0 && !skipped && !s.docType->MakeContentMatcher(element, opened.automaton))
    opened.other.reset(s.docType->CreateContentMatcher(element, nullptr));
  if (!implied) opened.bindings = startTagBindings();
}

void endElement(ElementId element, bool implied) {
  SchemaInstance& s = instance();
  if (PVModelMatcher* own = openMatcher(); own && !own->IsFailed() && !own->IsAccepting()) {
    const ElementId open = gParserCallbacks.import.topElement ? gParserCallbacks.import.topElement() : element;
    reportOpenContent(kEndedTooEarly, open);
  }
  if (!s.open.empty()) s.open.pop_back();
  s.endElement(element, implied);
}

bool isXmlSpace(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// White space stands anywhere; other text only where the model takes it.
void characters(const PVWChar* text, PVInt32 count) {
  SchemaInstance& s = instance();
  PVModelMatcher* own = openMatcher();
  if (own && !own->IsFailed() && text && count > 0 && !std::all_of(text, text + count, isXmlSpace) &&
      own->TryAdvance(kPVMatchCharData) < 0) {
    reportOpenContent(kTextNotAllowed, kPcdataSymbol);
    s.open.back().DropMatcher();
  }
  if (s.characters) s.characters(text, count);
}


}  // namespace

PVInt32 pvCheckAttributeValueOfType(const PVDocType& docType, AttrIndex attribute, const PVWChar* name,
                                    const PVWChar* value, PVWChar* message, PVInt32 size,
                                    const PVCheckDecision& decide) {
  return prefixed(u"Attribute '%1$s': ", attribute != -1 ? name : nullptr, message, size,
                  [&](PVWChar* rest, std::size_t restSize) {
                    const PVInt32 result = docType.ValidateAttributeValue(attribute, value, rest, restSize);
                    return decide ? decide(result, rest, restSize) : result;
                  });
}

PVInt32 pvCheckElementTextOfType(const PVDocType& docType, ElementId element, const PVWChar* name,
                                 const PVWChar* text, PVWChar* message, PVInt32 size,
                                 const PVCheckDecision& decide) {
  return prefixed(u"Element '%1$s': ", name, message, size, [&](PVWChar* rest, std::size_t restSize) {
    const PVInt32 result = docType.ValidateElementText(element, text, rest, restSize);
    return decide ? decide(result, rest, restSize) : result;
  });
}

void pvSetSchemaCheckDecision(PVCheckDecisionFor decisionFor) { instance().decisionFor = std::move(decisionFor); }

void pvInstallSchemaInstance(PVSchemaDocType& docType, bool typePrefixes) {
  SchemaInstance& s = instance();
  // Attached once more in the same parse: the tables already agree.
  const bool inPlace = s.docType == &docType && ruleElementCount() == docType.GetElementCount() &&
                       gParserCallbacks.element.findElement == findElement;
  if (inPlace) return;
  s.docType = &docType;
  s.typePrefixes = typePrefixes;
  s.open.clear();
  fillParserTables(docType);
  ImportFunctions& im = gParserCallbacks.import;
  if (im.startElement != startElement) s.startElement = im.startElement;
  if (im.endElement != endElement) s.endElement = im.endElement;
  if (gParserCallbacks.app.appCharacters != characters) s.characters = gParserCallbacks.app.appCharacters;
  im.startElement = startElement;
  im.endElement = endElement;
  im.lookupNamespace = lookupNamespace;
  gParserCallbacks.app.appCharacters = characters;
  ElementManagerFunctions& el = gParserCallbacks.element;
  el.findElement = findElement;
  el.findAttribute = findAttribute;
  el.wantsElementText = wantsElementText;
  el.validateAttributeValue = validateAttributeValue;
  el.validateElementText = validateElementText;
}
