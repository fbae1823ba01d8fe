#include "parser/instance/pvattrspec.h"

#include <algorithm>
#include <map>
#include <memory>

#include "parser/dtd/pventities.h"
#include "parser/instance/pvattrvaluemarkup.h"
#include "parser/instance/pvidvalues.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvxmlsyntax.h"
#include "parser/dtd/pvstatemachine.h"
#include "parser/instance/pvxmlattrs.h"
#include "platform/text/pvutf.h"

bool gNotationSpecified = false;
bool gStartTagChanged = false;
PVInt32 gSpecificationCount = 0;

namespace {

std::unique_ptr<AttrSpecList> gGlobalList;
std::map<std::pair<ElementId, AttrIndex>, std::u16string> gCurrentValues;
// By value. Undefined references are reported in the values' order, sorted
// then: the look-ups, one for every ID and IDREF, need no order.
PVIdValues gIdList;
TokenCheckResult gTokenResult;
// Where each specification of the tag read last begins, in the tag's order.
std::vector<SgmlPlace> gSpecificationPlaces;

ElementManagerFunctions& em() { return gParserCallbacks.element; }
bool validating() { return gParseOptions.validating; }
bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }
bool foldEntity() { return gSGMLDec && gSGMLDec->namecaseEntity; }

std::u16string cutForMessage(std::u16string_view value) {
  if (value.size() < 39) return std::u16string(value);
  return std::u16string(value.substr(0, 35)) + u"...";
}

bool isListType(PVInt32 declaredValue) {
  switch (declaredValue) {
    case kValueEntities: case kValueIdrefs: case kValueNames: case kValueNmtokens:
    case kValueNumbers: case kValueNutokens: return true;
    default: return false;
  }
}

bool isTokenSeparator(PVInt32 c) { return c == u'\t' || c == u'\n' || c == u' ' || c == 127; }

void foldAscii(std::u16string& text) {
  for (auto& c : text)
    if (c >= u'a' && c <= u'z') c = static_cast<PVWChar>(c - 32);
}

// An "&" in a value: a character reference gives its character, an entity
// reference opens the entity so that its text is read next; the entity
// opened, if any, is returned. With `written` the reference is only being
// checked, and its text as written is appended there. The application is
// told of no reference in a value: it belongs to no content.
const PVEntityDef* expandReference(std::u16string& value, PVInt32 quote, bool amongSeparators, std::u16string* written) {
  unnextChar(u'&');
  PVInt32 character = readCharacterReference(nullptr);
  if (character != kNothingChar) {
    if (character == quote && amongSeparators) sgmlFatalError(44, sgmlAuxText(104));
    pvAppendUtf16(value, static_cast<char32_t>(character));
    if (written) *written += u"&#" + std::u16string(lastCharacterReferenceText());
    return nullptr;
  }
  (void)getChar();  // the "&" the character-reference reader gave back
  if (!isXmlNameStart(peekChar())) {
    if (!gOmitTag) sgmlFatalError(44, nullptr);  // XML: "&" always begins a reference
    value += u'&';
    return nullptr;
  }
  unnextChar(u'&');
  PVEntityDef* entity = referenceGeneralEntity(false);
  if (written) *written += u"&" + std::u16string(gEntityName) + u";";
  if (!entity) return nullptr;
  // XML: an attribute value takes the text of internal parsed entities only.
  if (xmlSyntaxChecks() && entity->kind != kEntityInternalText)
    sgmlFatalError(202, sgmlFormatAux(209, entity->name).c_str());
  if (entity->kind == kEntitySubdoc) sgmlFatalError(202, u"SUBDOC entities not supported.");
  if (entity->kind == kEntityInternalPi) sgmlFatalError(202, sgmlFormatAux(117, entity->name).c_str());
  openEntity(entity);
  return entity;
}

// The characters a value inside `quote` takes in runs as they stand:
// printable ASCII other than the quote, "&" and "<". The sets of the usual
// quotes are made once, another one's when it changes.
const PVAsciiSet& plainValueCharacters(PVInt32 quote) {
  auto without = [](PVInt32 left) {
    PVAsciiSet set;
    for (PVInt32 c = 0x20; c < 0x7F; ++c)
      if (c != u'&' && c != u'<' && c != left) set.Add(c);
    return set;
  };
  static const PVAsciiSet kInDoubleQuotes = without(u'"'), kInSingleQuotes = without(u'\'');
  if (quote == u'"') return kInDoubleQuotes;
  if (quote == u'\'') return kInSingleQuotes;
  static PVInt32 otherQuote = -1;
  static PVAsciiSet other;
  if (quote != otherQuote) {
    other = without(quote);
    otherQuote = quote;
  }
  return other;
}

// Characters of a quoted or unquoted value, references expanded in
// validating mode. Without validation the value keeps its references as
// written; under XML syntax they are expanded all the same, into a copy that
// is only read for its checks. The input is after the opening quote
// (quote != 0) or at the first character of an unquoted value.
void readValueCharacters(std::u16string& value, PVInt32 quote, bool tokenised, std::vector<SdataSpan>* sdata) {
  const bool checkOnly = !validating() && quote && xmlSyntaxChecks();
  std::u16string checked;
  std::u16string& expanded = checkOnly ? checked : value;
  // The checked copy is read only for the tokens' separators and the SDATA
  // spans: without either it is not kept.
  const bool keepExpanded = !checkOnly || tokenised || sdata;
  PVInt32 startDepth = openEntityDepth();
  // The SDATA entity being read, by its depth, and where its text began.
  PVInt32 sdataDepth = -1;
  std::size_t sdataStart = 0;
  std::u16string sdataEntity;
  const PVAsciiSet& plain = plainValueCharacters(quote);
  // A run that filled less than its buffer stopped before a character it
  // does not take: that one is read on its own, with no run tried first.
  bool runStopped = false;
  for (;;) {
    PVWChar run[256];
    if (const std::size_t n = quote && !runStopped ? readAsciiRun(run, std::size(run), plain) : 0) {
      if (keepExpanded) expanded.append(run, n);
      if (checkOnly && openEntityDepth() == startDepth) value.append(run, n);
      runStopped = n < std::size(run);
      continue;
    }
    runStopped = false;
    PVInt32 c = getChar();
    if (c == kEndOfInput) sgmlFatalError(51, nullptr);
    if (c == kEntityEnd) {
      if (openEntityDepth() <= startDepth) {
        sgmlReport(60, nullptr, kError);
        unnextChar(c);
        return;
      }
      if (openEntityDepth() == sdataDepth) {
        sdata->push_back({static_cast<PVUInt32>(sdataStart), static_cast<PVUInt32>(expanded.size() - sdataStart),
                          sdataEntity});
        sdataDepth = -1;
      }
      continue;
    }
    bool atStartDepth = openEntityDepth() == startDepth;
    if (quote ? (c == quote && atStartDepth)
              : (atStartDepth && (isSeparatorChar(c) || c == gDelims.tagc[0]))) {
      if (!quote) unnextChar(c);
      return;
    }
    // XML refuses "<" in a value, written or from an entity.
    if (c == u'<' && quote && !gOmitTag && gParseOptions.wellFormed) sgmlFatalError(44, nullptr);
    if (xmlSyntaxChecks()) checkXmlChar(c);
    if (c == u'&' && (validating() || checkOnly)) {
      const bool amongSeparators = tokenised && (expanded.empty() || isTokenSeparator(expanded.back()));
      const std::size_t before = expanded.size();
      const PVEntityDef* opened =
          expandReference(expanded, quote, amongSeparators, checkOnly && atStartDepth ? &value : nullptr);
      if (opened && opened->kind == kEntityInternalSdata && sdata && sdataDepth < 0) {
        sdataDepth = openEntityDepth();
        sdataStart = before;
        sdataEntity = opened->name ? opened->name : u"";
      }
      continue;
    }
    if (keepExpanded) pvAppendUtf16(expanded, static_cast<char32_t>(c));
    if (checkOnly && atStartDepth) pvAppendUtf16(value, static_cast<char32_t>(c));
  }
}

// The common quoted value, plain characters and nothing else, taken with
// both its quotes in one step; false, nothing taken, for any other. Such a
// value reads the same whether references are expanded or not.
bool takePlainQuotedValue(std::u16string& value, PVInt32 quote) {
  const PVAsciiSet& plain = plainValueCharacters(quote);
  const auto quoteUnit = static_cast<PVWChar>(quote);
  PVWChar text[256];
  const std::size_t n =
      takeAsciiNameBetween(std::u16string_view(&quoteUnit, 1), quoteUnit, plain, plain, std::size(text) - 1, text);
  value.assign(text, n);
  return n > 0;
}

// Separators between tokens dropped, one space between tokens, in place.
void normaliseTokens(std::u16string& text) {
  std::size_t kept = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isTokenSeparator(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isTokenSeparator(text[i])) ++i;
    if (i > start) {
      if (kept > 0) text[kept++] = u' ';
      // A token moves only towards the front, over the separators dropped.
      std::char_traits<PVWChar>::move(text.data() + kept, text.data() + start, i - start);
      kept += i - start;
    }
  }
  text.resize(kept);
}

AttrSpecEntry* entryFor(AttrSpecList* list, ElementId element, AttrIndex attribute) {
  AttrIndex first = em().firstAttribute(element);
  if (!list || first < 0 || attribute < first) return nullptr;
  std::size_t index = static_cast<std::size_t>(attribute - first);
  return index < list->entries.size() ? &list->entries[index] : nullptr;
}

PVUInt32 storeValue(AttrSpecList* list, std::u16string_view value) {
  auto offset = static_cast<PVUInt32>(list->text.size());
  list->text.insert(list->text.end(), value.begin(), value.end());
  list->text.push_back(0);
  return offset;
}

void storeSdata(AttrSpecList* list, AttrSpecEntry& entry, const std::vector<SdataSpan>& spans) {
  entry.sdataFirst = static_cast<PVUInt32>(list->sdata.size());
  entry.sdataCount = static_cast<PVUInt32>(spans.size());
  list->sdata.insert(list->sdata.end(), spans.begin(), spans.end());
}

enum class SpecOutcome { kNoMore, kSkip, kDropped, kAttribute };

struct Specification {
  SpecOutcome outcome = SpecOutcome::kNoMore;
  AttrIndex attribute = -1;
  std::u16string value;
  std::vector<SdataSpan> sdata;
};

void readDroppedValue() {
  std::u16string dropped;
  readAttributeValue(dropped, u"", kValueCdata, kDefaultImplied);
}

// Without namespace processing the list holds nothing or the first tag's
// scan: the attributes the document type declares (xmlns among them) are
// values of the element, so only undeclared ones stay classified.
void listOnlyUndeclared() {
  for (XmlAttrEntry& entry : gXmlAttrList->entries)
    if (entry.kind != kXmlAttrUndeclared) entry.kind = kXmlAttrOrdinary;
}

// The value of an attribute its element does not declare, read as a
// declared one's would be and kept, as markup that reads as the same value,
// in the start tag's XML attribute list at its place among the tag's
// attributes, so that the tree holds it and saving writes it back. SGML
// drops it. Answers the value read.
std::u16string keepUndeclaredValue(const std::u16string& name) {
  std::u16string value;
  std::vector<SdataSpan> sdata;
  readAttributeValue(value, name.c_str(), kValueCdata, kDefaultImplied, &sdata);
  if (!gXmlAttrList || !(gNamespaceAware || xmlSyntaxChecks())) return value;
  if (!gNamespaceAware) listOnlyUndeclared();
  XmlAttrList& list = *gXmlAttrList;
  const auto storeValue = [&](XmlAttrEntry& entry) {
    entry.kind = kXmlAttrUndeclared;
    entry.value = static_cast<PVUInt32>(list.pool.size());
    list.pool.append(pvAttrValueAsMarkup(value, sdata, true)).push_back(u'\0');
  };
  for (XmlAttrEntry& entry : list.entries)
    if (entry.kind == kXmlAttrOrdinary && name == xmlAttrName(&list, &entry)) {
      storeValue(entry);
      return value;
    }
  // Namespace processing scanned every attribute of the tag; without it
  // the tag's later attributes were never listed.
  if (gNamespaceAware) return value;
  XmlAttrEntry entry;
  entry.position = static_cast<PVInt16>(gSpecificationCount - 1);
  entry.name = static_cast<PVUInt32>(list.pool.size());
  list.pool.append(name).push_back(u'\0');
  storeValue(entry);
  list.entries.push_back(entry);
  return value;
}

bool classifiedXmlAttribute(const std::u16string& name) {
  if (!gXmlAttrList) return false;
  for (const XmlAttrEntry& entry : gXmlAttrList->entries)
    if (entry.kind != 0 && name == xmlAttrName(gXmlAttrList, &entry)) return true;
  return false;
}

// The value checked against the attribute's type, where the document type
// has types (an XML Schema): a taken undeclared attribute by the declaration
// its wildcard checks it against.
void reportInvalidValueOfType(AttrIndex attribute, const std::u16string& name, const std::u16string& value) {
  if (!gNamespaceAware || !em().validateAttributeValue) return;
  PVWChar message[256] = {0};
  const PVWChar* ns = namespaceOf(gXmlAttrList, name.c_str(), true);
  if (em().validateAttributeValue(ns, attribute, name.c_str(), value.c_str(), message, 256))
    sgmlReport(123, message, kError);
}

void checkGivenValue(AttrIndex attribute, const std::u16string& name,
                     const std::u16string& value) {
  PVInt32 type = em().attributeType(attribute);
  bool groupType = type == kValueNotation || (type == kValueNameGroup && !gNamespaceAware);
  if (groupType && !em().tokenInGroup(value.c_str(), attribute)) {
    std::u16string shown = cutForMessage(value);
    sgmlReport(101, sgmlFormatAux(18, shown.c_str(), name.c_str()).c_str(), kError);
  }
  reportInvalidValueOfType(attribute, name, value);
  if (em().attributeDefaultKind(attribute) == kDefaultFixed) {
    std::u16string_view declared = em().attributeDefault(attribute);
    if (declared != value) {
      std::u16string shown = cutForMessage(value);
      sgmlReport(44, sgmlFormatAux(99, shown.c_str(), std::u16string(declared).c_str()).c_str(), kError);
    }
  }
}

// The separators, all of them ASCII, told in place: every specification and
// every tag's end asks.
const PVAsciiSet kSeparators = [] {
  PVAsciiSet set;
  for (PVInt32 c = 0; c < 128; ++c) if (isSeparatorChar(c)) set.Add(c);
  return set;
}();

// The next character after the separators there, which are taken.
PVInt32 peekAfterSeparators() {
  const PVInt32 c = peekChar();
  return kSeparators.Has(c) && skipWhitespace() ? peekChar() : c;
}

// Takes the separators before the next specification, `first` being the
// next character, telling whether there were any; false, with the name
// emptied, when what follows cannot begin a name token. Most tags end at
// once: what follows is neither a separator nor a name character, and
// neither reader is asked (each would read nothing).
bool specificationFollows(PVInt32 first, bool& separated) {
  separated = kSeparators.Has(first) && skipWhitespace();
  if (continuesName(separated ? peekChar() : first)) return true;
  gName[0] = 0;
  return false;
}

// The rest of the specification of the attribute `name` after its value
// indicator.
Specification readSpecifiedValue(ElementId element, const std::u16string& name) {
  Specification spec;
  skipWhitespace();
  spec.outcome = SpecOutcome::kSkip;
  if (gNamespaceAware && classifiedXmlAttribute(name)) {
    readDroppedValue();
    return spec;
  }
  const PVWChar* ns = gNamespaceAware ? namespaceOf(gXmlAttrList, name.c_str(), true) : nullptr;
  const PVWChar* lookupName = gNamespaceAware ? localPart(name.c_str()) : name.c_str();
  AttrIndex attribute = em().findAttribute(ns, lookupName, element, globalAttrSpecList());
  if (attribute == -1 || attribute == kAttrTakenAsGiven) {
    if (attribute == -1) sgmlReport(100, sgmlFormatAux(177, name.c_str()).c_str(), kError);
    const std::u16string value = keepUndeclaredValue(name);
    if (attribute == kAttrTakenAsGiven && validating()) reportInvalidValueOfType(attribute, name, value);
    return spec;
  }
  if (attribute < 0) {
    readDroppedValue();
    if (attribute == kAttrDroppedSilently) spec.outcome = SpecOutcome::kDropped;
    return spec;
  }
  PVInt32 type = em().attributeType(attribute);
  PVInt32 defaultKind = em().attributeDefaultKind(attribute);
  if (defaultKind == kDefaultConref) gConrefSpecified = true;
  if (type == kValueNotation) gNotationSpecified = true;
  if (validating() && gConrefSpecified && gNotationSpecified && (defaultKind == kDefaultConref || type == kValueNotation))
    sgmlReport(82, sgmlAuxText(112), kError);
  if (validating()) {
    readAttributeValue(spec.value, name.c_str(), type, defaultKind, &spec.sdata);
    checkGivenValue(attribute, name, spec.value);
  } else {
    readAttributeValue(spec.value, name.c_str(), kValueCdata, defaultKind);
    if (type == kValueNameGroup && !em().tokenInGroup(spec.value.c_str(), attribute) &&
        em().mapAttributeValue) {
      if (const PVWChar* replacement = em().mapAttributeValue(attribute, spec.value.c_str()))
        spec.value = replacement;
    }
  }
  spec.outcome = SpecOutcome::kAttribute;
  spec.attribute = attribute;
  return spec;
}

// Most specifications stand plain in the input as one space, a name and
// the value indicator (` id=`): such a start is taken in one step, the name
// left where readNameToken leaves it, as it leaves it. The name's length; 0,
// with nothing taken, where the specification is read the general way.
PVInt32 takeSpecificationStart() {
  return gDelims.vi.size() == 1 ? takeNameBetween(u" ", gDelims.vi[0], gName, foldGeneral()) : 0;
}

// The specification whose start takeSpecificationStart took.
Specification readTakenSpecification(ElementId element, PVInt32 length) {
  const std::u16string name(gName, static_cast<std::size_t>(length));
  ++gSpecificationCount;
  return readSpecifiedValue(element, name);
}

// The specification whose name token the input is at; `separated` tells
// whether separators came before it.
Specification readSpecification(ElementId element, bool separated) {
  Specification spec;
  std::u16string name;
  {
    PVInt32 length = readNameTokenNamelen(gName, foldGeneral());
    if (length == 0) return spec;
    name.assign(gName, static_cast<std::size_t>(length));
  }
  // XML: each attribute is a name, after white space.
  if (xmlSyntaxChecks() && (!separated || !startsName(name[0])))
    sgmlFatalError(66, sgmlAuxText(12));
  ++gSpecificationCount;
  if (peekAfterSeparators() == gDelims.vi[0]) {
    (void)getChar();
    return readSpecifiedValue(element, name);
  }
  spec.outcome = SpecOutcome::kSkip;
  PVInt32 next = peekChar();
  bool minimisable = gShortTag && (isSeparatorChar(next) || next == gDelims.tagc[0]);
  if (!minimisable) {
    if (xmlSyntaxChecks()) sgmlFatalError(66, sgmlAuxText(12));
    sgmlReport(66, sgmlAuxText(12), kError);
    return spec;
  }
  AttrIndex attribute = em().attributeForToken(name.c_str(), element);
  std::u16string value = name;
  if (attribute < 0 && em().mapAttributeName) {
    if (const PVWChar* mapped = em().mapAttributeName(element, name.c_str())) {
      value = mapped;
      attribute = em().attributeForToken(mapped, element);
    } else if (!validating()) {
      return spec;
    }
  }
  if (attribute < 0) {
    sgmlReport(44, sgmlFormatAux(14, name.c_str()).c_str(), kError);
    return spec;
  }
  spec.outcome = SpecOutcome::kAttribute;
  spec.attribute = attribute;
  spec.value = value;
  return spec;
}

void recordSpecification(AttrSpecList* list, ElementId element, const Specification& spec) {
  AttrSpecEntry* entry = entryFor(list, element, spec.attribute);
  if (!entry) return;
  if (entry->notSpecified) {
    entry->notSpecified = 0;
    entry->emptyDefault = 0;
    entry->given = 1;
    entry->offset = storeValue(list, spec.value);
    storeSdata(list, *entry, spec.sdata);
    entry->position = static_cast<PVUInt16>(gSpecificationCount);
  } else if (validating() || xmlSyntaxChecks()) {
    if (xmlSyntaxChecks()) sgmlFatalError(64, sgmlFormatAux(16, em().attributeName(spec.attribute)).c_str());
    sgmlReport(64, sgmlFormatAux(16, em().attributeName(spec.attribute)).c_str(), kError);
    return;
  } else {
    entry->offset = storeValue(list, spec.value);
    storeSdata(list, *entry, spec.sdata);
    entry->position = static_cast<PVUInt16>(gSpecificationCount);
    gStartTagChanged = true;
  }
  if (em().attributeDefaultKind(spec.attribute) == kDefaultCurrent)
    setCurrentAttributeValue(element, spec.attribute, spec.value.c_str());
  PVInt32 type = em().attributeType(spec.attribute);
  if (type == kValueId || type == kValueIdref || type == kValueIdrefs)
    checkIdValue(spec.value.c_str(), type, element);
}

}  // namespace

AttrSpecList* newAttrSpecList(PVInt32 capacity, const char*) {
  auto* list = new AttrSpecList;
  list->entries.reserve(static_cast<std::size_t>(std::max(capacity, 1)));
  return list;
}

AttrSpecList* growAttrSpecList(AttrSpecList* list, PVInt32 capacity, const char* label) {
  if (!list) return newAttrSpecList(capacity, label);
  list->entries.reserve(static_cast<std::size_t>(std::max(capacity, 1)));
  return list;
}

void freeAttrSpecList(AttrSpecList* list) {
  if (list == gGlobalList.get()) return;
  delete list;
}

AttrSpecList* globalAttrSpecList() {
  if (!gGlobalList) gGlobalList.reset(newAttrSpecList(gQuantity.attcnt, "global attribute spec list"));
  return gGlobalList.get();
}

namespace {

// An SGML default value is an attribute value literal: its references are
// replaced where the default is used, as in a value the tag gives.
void setDeclaredDefault(AttrSpecList* list, AttrSpecEntry& entry) {
  const PVWChar* declared = em().attributeDefault(entry.attribute);
  entry.value = declared;
  if (!declared || !validating() || !sgmlDocument() || em().attributeType(entry.attribute) != kValueCdata) return;
  const std::u16string_view text(declared);
  if (text.find(gDelims.ero) == std::u16string_view::npos && text.find(gDelims.cro) == std::u16string_view::npos) return;
  std::u16string literal(text);
  const PVWChar quote = pickQuoteChar(declared);
  literal += quote;
  pushLiteralText(literal.data(), literal.size(), false);
  pushContext(kContextLiteral);
  std::u16string& value = list->expandedDefaults.emplace_back();
  std::vector<SdataSpan> spans;
  readValueCharacters(value, quote, false, &spans);
  storeSdata(list, entry, spans);
  popContext();
  popInput();  // the literal, read to its end
  entry.value = value.c_str();
}

// Drops what the last tag gave: its values, their SDATA spans, its
// expanded defaults and its XML attributes.
// Kept out of line: few tags have any, and the clearing is long.
[[gnu::noinline]] void clearExpandedDefaults(AttrSpecList* list) { list->expandedDefaults.clear(); }

void clearTagValues(AttrSpecList* list) {
  list->text.clear();
  list->sdata.clear();
  if (!list->expandedDefaults.empty()) clearExpandedDefaults(list);
  list->xmlAttributes = nullptr;
}

}  // namespace

AttrSpecList* initAttrSpecList(AttrSpecList* list, ElementId element, bool lastOnly) {
  PVInt32 count = em().attributeCount(element);
  AttrIndex first = em().firstAttribute(element);
  if (count <= 0 || first < 0) return nullptr;
  list = growAttrSpecList(list, count, "init attribute specification list");
  list->pendingElement = kNoElement;
  // Entries below `from` keep what a tag gave them; those from `from` up to
  // `reused` served the last tag and are set as new, the rest the resize makes.
  const std::size_t from = lastOnly ? list->entries.size() : 0;
  if (!lastOnly) clearTagValues(list);
  const std::size_t reused = std::min(list->entries.size(), static_cast<std::size_t>(count));
  list->entries.resize(static_cast<std::size_t>(count));
  // The rule tables' own defaults are read in place; another element manager is asked.
  const bool ruleTables = em().attributeDefaultKind == ruleAttributeDefaultKind &&
                          static_cast<std::size_t>(first) + list->entries.size() <= gRuleTables.adList.size();
  for (std::size_t i = 0; i < list->entries.size(); ++i) {
    AttrSpecEntry& entry = list->entries[i];
    if (i < from) {
      if (!entry.notSpecified) continue;
      entry.emptyDefault = 0;
      entry.sdataCount = 0;
    } else if (i < reused) {
      entry.Reset();
    }
    entry.attribute = static_cast<AttrIndex>(first + static_cast<AttrIndex>(i));
    PVInt32 kind = ruleTables ? PVInt32{gRuleTables.adList[static_cast<std::size_t>(entry.attribute)].defaultKind}
                              : em().attributeDefaultKind(entry.attribute);
    if (kind == kDefaultCurrent && gParseOptions.fragment) kind = kDefaultImplied;
    switch (kind) {
      case kDefaultRequired: entry.value = nullptr; break;
      case kDefaultCurrent:
        entry.value = currentAttributeValue(element, entry.attribute);
        if (!entry.value) {
          entry.value = u"";
          entry.emptyDefault = 1;
        }
        break;
      case kDefaultConref:
      case kDefaultImplied:
        entry.value = u"";
        entry.emptyDefault = 1;
        break;
      default: setDeclaredDefault(list, entry); break;
    }
  }
  return list;
}

namespace {

// What a start tag that gives no value gets, by element, found at the
// element's first tag of the parse and found again when its definitions
// change (an undeclared attribute taken in, the tables grown).
struct TaglessDefaults {
  AttrIndex first = -1;
  PVInt32 count = -1;
  bool nothing = false;   // every attribute defaults to nothing (IMPLIED or CONREF)
  bool current = false;   // an attribute is CURRENT: its default changes as tags give it
  // The entries themselves once made. For an element whose attributes all
  // default to nothing, those a tag's first value fills in (every value the
  // empty default); otherwise those of a tag that gives none, when their
  // values all point into the rule tables' defaults (read where they are:
  // `defaults` is where those were).
  std::vector<AttrSpecEntry> entries;
  const PVWChar* defaults = nullptr;
  bool passCheck = false;  // the entries as they are leave the check of a tag's values nothing to do
};

std::vector<TaglessDefaults> gTaglessDefaults;

// Whether the check of a tag's values has nothing to do for the entry: it
// has a value, the empty default of an attribute not specified or one of a
// type that names no entities.
bool entryNeedsNoCheck(const AttrSpecEntry& entry) {
  if (entry.value && entry.notSpecified && entry.emptyDefault) return true;
  const PVInt32 type = em().attributeType(entry.attribute);
  return entry.value && type != kValueEntity && type != kValueEntities;
}

bool readsRuleTables(AttrIndex first, PVInt32 count) {
  return em().attributeDefaultKind == ruleAttributeDefaultKind && em().attributeDefault == ruleAttributeDefault &&
         static_cast<std::size_t>(first) + static_cast<std::size_t>(count) <= gRuleTables.adList.size();
}

// The element's record made (again): at its first tag, or once its
// definitions changed. Out of line, as few tags need it.
[[gnu::noinline]] TaglessDefaults& refilledTaglessDefaults(std::size_t index, AttrIndex first, PVInt32 count) {
  if (index >= gTaglessDefaults.size()) gTaglessDefaults.resize(index + 1);
  TaglessDefaults& known = gTaglessDefaults[index];
  known = TaglessDefaults();
  known.first = first;
  known.count = count;
  const bool ruleTables = readsRuleTables(first, count);
  known.nothing = true;
  for (AttrIndex attribute = first; attribute < first + count; ++attribute) {
    const PVInt32 kind = ruleTables ? PVInt32{gRuleTables.adList[static_cast<std::size_t>(attribute)].defaultKind}
                                    : em().attributeDefaultKind(attribute);
    known.nothing = known.nothing && (kind == kDefaultImplied || kind == kDefaultConref);
    known.current = known.current || kind == kDefaultCurrent;
  }
  return known;
}

TaglessDefaults& taglessDefaults(ElementId element, AttrIndex first, PVInt32 count) {
  const auto index = static_cast<std::size_t>(element);
  if (index < gTaglessDefaults.size()) {
    TaglessDefaults& known = gTaglessDefaults[index];
    if (known.first == first && known.count == count) return known;
  }
  return refilledTaglessDefaults(index, first, count);
}

// A list with nothing in it yet, for the element's tag.
AttrSpecList* emptiedAttrSpecList(AttrSpecList* list, PVInt32 capacity) {
  if (!list || list->entries.capacity() < static_cast<std::size_t>(capacity))
    list = growAttrSpecList(list, capacity, "attribute specification list");
  clearTagValues(list);
  list->pendingElement = kNoElement;
  return list;
}

// The list of a tag before its specifications are read: left pending for
// an element whose attributes all default to nothing, copied from the
// element's last tag where that one's entries can serve again, made anew
// otherwise. Null when the element has no attribute definitions.
// `passesCheck` tells whether the entries, left as they are, leave the
// check of the tag's values nothing to do (those left pending do);
// `definitions` is the number of the element's attribute definitions.
AttrSpecList* startAttrSpecList(AttrSpecList* list, ElementId element, bool& passesCheck, PVInt32& definitions) {
  passesCheck = false;
  const PVInt32 count = definitions = em().attributeCount(element);
  const AttrIndex first = em().firstAttribute(element);
  if (count <= 0 || first < 0 || element < 0) return nullptr;
  TaglessDefaults& defaults = taglessDefaults(element, first, count);
  if (defaults.nothing) {
    list = emptiedAttrSpecList(list, 1);
    list->entries.clear();
    list->pendingElement = element;
    passesCheck = true;
    return list;
  }
  const PVWChar* tableDefaults = gRuleTables.avsList.data();
  if (!defaults.entries.empty() && defaults.defaults == tableDefaults) {
    list = emptiedAttrSpecList(list, count);
    list->entries = defaults.entries;
    passesCheck = defaults.passCheck;
    return list;
  }
  list = initAttrSpecList(list, element, false);
  // Values of CURRENT attributes and SGML defaults whose references were
  // replaced belong to this tag alone.
  if (!defaults.current && list->expandedDefaults.empty() && list->sdata.empty() && readsRuleTables(first, count)) {
    defaults.entries = list->entries;
    defaults.defaults = tableDefaults;
    defaults.passCheck = std::all_of(defaults.entries.begin(), defaults.entries.end(), entryNeedsNoCheck);
  }
  return list;
}

}  // namespace

void completeAttrSpecList(AttrSpecList* list) {
  if (!list || list->pendingElement == kNoElement) return;
  const ElementId element = list->pendingElement;
  TaglessDefaults& defaults = taglessDefaults(element, em().firstAttribute(element), em().attributeCount(element));
  if (defaults.nothing && !defaults.entries.empty()) {
    list->entries = defaults.entries;
    list->pendingElement = kNoElement;
    return;
  }
  initAttrSpecList(list, element, true);
  if (defaults.nothing) defaults.entries = list->entries;
}

void growForUndeclared(AttrSpecList* list, ElementId element) {
  if (list->entries.size() == list->entries.capacity())
    growAttrSpecList(list, static_cast<PVInt32>(list->entries.size() + 4), "grow attribute specification list");
  initAttrSpecList(list, element, true);
}

namespace {

// readAttrSpecList, telling also whether the list's entries leave the check
// of the tag's values nothing to do: where the element's defaults do, and
// the values given (to the definitions the tag began with) are no entity names.
// `tagClosed`: the tag was taken whole with its close, and gave nothing.
AttrSpecList* readAttrSpecListCheckedAs(ElementId element, AttrSpecList* list, bool defaultsOnly, bool& passesCheck,
                                        bool tagClosed = false) {
  gSpecificationCount = 0;
  gSpecificationPlaces.clear();
  PVInt32 definitions = 0;
  AttrSpecList* filled = startAttrSpecList(list, element, passesCheck, definitions);
  if (defaultsOnly) return filled;
  if (filled) list = filled;
  gConrefSpecified = false;
  gNotationSpecified = false;
  if (tagClosed) gName[0] = 0;  // as where no specification follows
  for (bool separated = false; !tagClosed;) {
    // Only a space may begin the start of a specification taken in one step.
    const PVInt32 first = peekChar();
    SgmlPlace place = sgmlCurrentPlace();
    const PVInt32 taken = first == u' ' ? takeSpecificationStart() : 0;
    if (taken == 0 && !specificationFollows(first, separated)) break;
    // A specification taken in one step began after its one space.
    if (taken > 0) {
      ++place.position;
      ++place.column;
    } else {
      place = sgmlCurrentPlace();
    }
    gSpecificationPlaces.push_back(place);
    Specification spec = taken > 0 ? readTakenSpecification(element, taken) : readSpecification(element, separated);
    if (spec.outcome == SpecOutcome::kNoMore) break;
    if (spec.outcome == SpecOutcome::kDropped) continue;
    if (spec.outcome == SpecOutcome::kSkip) {
      gStartTagChanged = true;
      // The namespace declarations and schema attributes the tag holds are
      // kept beside the list: a tag of them alone still needs one.
      if (!filled && (gNamespaceAware || startTagKeptUndeclared())) {
        filled = list = emptiedAttrSpecList(list, 1);
        list->entries.clear();
        list->pendingElement = element;
      }
      continue;
    }
    // The list may only exist once an undeclared attribute was taken in.
    if (!filled) filled = list = initAttrSpecList(list, element, false);
    completeAttrSpecList(list);
    recordSpecification(list, element, spec);
  }
  if (!filled) return nullptr;
  // A tag that gave nothing has no value of its own.
  if (gSpecificationCount == 0) return list;
  // Only a validating parse checks; an undeclared attribute taken in brought
  // an entry of its own.
  passesCheck = passesCheck && validating() && em().attributeCount(element) == definitions;
  for (AttrSpecEntry& entry : list->entries) {
    if (!entry.given) continue;
    entry.value = list->text.data() + entry.offset;
    passesCheck = passesCheck && entryNeedsNoCheck(entry);
  }
  return list;
}

}  // namespace

bool startTagKeptUndeclared() {
  if (!gXmlAttrList) return false;
  for (const XmlAttrEntry& entry : gXmlAttrList->entries)
    if (entry.kind == kXmlAttrUndeclared) return true;
  return false;
}

const SgmlPlace* attrSpecificationPlace(PVUInt16 position) {
  return position >= 1 && position <= gSpecificationPlaces.size() ? &gSpecificationPlaces[position - 1u] : nullptr;
}

AttrSpecList* readAttrSpecList(ElementId element, AttrSpecList* list, bool defaultsOnly) {
  bool passesCheck = false;
  return readAttrSpecListCheckedAs(element, list, defaultsOnly, passesCheck);
}

namespace {

// Messages for the entries of a tag that name no entity where they must, and
// for required values missing. Out of line: most tags leave it nothing to do.
[[gnu::noinline]] void checkTagValues(const AttrSpecList& list) {
  for (const AttrSpecEntry& entry : list.entries) {
    // Most entries are neither missing nor entity names: their names are
    // looked up only for a message.
    if (entryNeedsNoCheck(entry)) continue;
    const PVInt32 type = em().attributeType(entry.attribute);
    const PVWChar* name = em().attributeName(entry.attribute);
    if ((type == kValueEntity || type == kValueEntities) && entry.value && !(entry.notSpecified && entry.emptyDefault)) {
      std::u16string_view value = entry.value;
      std::size_t i = 0;
      while (i < value.size()) {
        std::size_t end = value.find(u' ', i);
        if (end == std::u16string_view::npos) end = value.size();
        std::u16string token(value.substr(i, end - i));
        i = end + 1;
        if (token.empty()) continue;
        PVInt32 kind = entityKindOf(token.c_str());
        if (kind == 0) {
          sgmlReport(94, sgmlFormatAux(161, token.c_str(), name).c_str(), kError);
        } else if (!(kind == 2 || kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 9)) {
          sgmlReport(94, sgmlFormatAux(162, token.c_str(), name).c_str(), kError);
        }
      }
    }
    if (!entry.value) {
      PVInt32 text = em().attributeDefaultKind(entry.attribute) == kDefaultCurrent ? 155 : 15;
      sgmlReport(44, sgmlFormatAux(text, name).c_str(), kError);
    }
  }
}

}  // namespace

AttrSpecList* readAttrSpecListAndCheck(ElementId element, AttrSpecList* list, bool defaultsOnly, bool tagClosed) {
  bool passesCheck = false;
  AttrSpecList* result = readAttrSpecListCheckedAs(element, list, defaultsOnly, passesCheck, tagClosed);
  if (result && validating() && !passesCheck) checkTagValues(*result);
  return result;
}

void readAttributeValue(std::u16string& value, const PVWChar* attributeName, PVInt32 declaredValue,
                        PVInt32 defaultKind, std::vector<SdataSpan>* sdata) {
  (void)defaultKind;
  value.clear();
  bool tokenised = declaredValue != kValueCdata;
  if (tokenised) sdata = nullptr;
  sgmlSetAttributeValuePosition(sgmlCurrentPosition());
  PVInt32 c = peekChar();
  if (c == gDelims.lit[0] || c == gDelims.lita[0]) {
    pushContext(kContextLiteral);
    if (!takePlainQuotedValue(value, c)) {
      (void)getChar();
      readValueCharacters(value, c, tokenised, sdata);
    }
    popContext();
  } else {
    if (c == kEndOfInput) sgmlFatalError(51, nullptr);
    if (validating()) sgmlReport(114, sgmlFormatAux(188, attributeName).c_str(), kError);
    readValueCharacters(value, 0, tokenised, sdata);
  }
  if (!tokenised) return;
  normaliseTokens(value);
  if (value.empty()) {
    reportValidityConflict(81, sgmlAuxText(111));
    return;
  }
  bool fold = (declaredValue == kValueEntity || declaredValue == kValueEntities) ? foldEntity() : foldGeneral();
  if (fold) foldAscii(value);
  if (!isListType(declaredValue) && value.find(u' ') != std::u16string::npos)
    sgmlReport(44, sgmlFormatAux(14, attributeName).c_str(), kError);
  checkTokenList(value.c_str(), declaredValue, 0, attributeName);
}

PVInt32 tokenClassOf(PVInt32 declaredValue) {
  switch (declaredValue) {
    case kValueEntity: case kValueEntities: case kValueId: case kValueIdref: case kValueIdrefs:
    case kValueName: case kValueNames: case kValueNotation: return 1;
    case kValueNumber: case kValueNumbers: return 2;
    case kValueNmtoken: case kValueNmtokens: case kValueNameGroup: return 3;
    case kValueNutoken: case kValueNutokens: return 4;
    default: return 0;
  }
}

namespace {

// Where a token breaks its class's rule, or npos. Folding turns a-z into
// A-Z, which every class takes or refuses alike, so the token is read as written.
std::size_t badTokenUnit(std::u16string_view token, PVInt32 tokenClass) {
  for (std::size_t i = 0; i < token.size(); ++i) {
    PVInt32 c = token[i];
    bool ok = false;
    switch (tokenClass) {
      case 1: ok = i == 0 ? startsName(c) : continuesName(c); break;
      case 2: ok = isSgmlDigit(c); break;
      case 3: ok = continuesName(c); break;
      case 4: ok = i == 0 ? isSgmlDigit(c) : continuesName(c); break;
    }
    if (!ok) return i;
  }
  return std::u16string_view::npos;
}

const TokenCheckResult* checkToken(std::u16string_view token, PVInt32 tokenClass, bool fold, bool report,
                                   const PVWChar* attributeName) {
  static const PVInt32 kClassWord[] = {0, 197, 103, 196, 105};
  static const PVWChar* kClassName[] = {u"", u"name", u"number", u"name token", u"number token"};
  if (tokenClass < 1 || tokenClass > 4) return nullptr;
  const std::size_t bad = badTokenUnit(token, tokenClass);
  if (bad == std::u16string_view::npos) return nullptr;
  std::u16string offending(1, token[bad]);
  if (fold) foldAscii(offending);
  std::u16string message = sgmlFormatAux(195, offending.c_str(), kClassName[tokenClass]);
  message += u'\n';
  message += sgmlAuxText(kClassWord[tokenClass]);
  if (report) {
    sgmlReportWithName(61, message.c_str(), attributeName);
    return nullptr;
  }
  gTokenResult.message = message;
  gTokenResult.position = static_cast<PVInt32>(bad);
  return &gTokenResult;
}

}  // namespace

const TokenCheckResult* checkAttributeTokens(const PVWChar* value, PVInt32 tokenClass, bool fold,
                                             bool report, const PVWChar* attributeName) {
  return value ? checkToken(value, tokenClass, fold, report, attributeName) : nullptr;
}

const TokenCheckResult* findBadToken(const PVWChar* value, PVInt32 declaredValue, PVInt32 positionBase,
                                     const PVWChar* attributeName, bool singleTokenTypesWhole) {
  PVInt32 tokenClass = tokenClassOf(declaredValue);
  if (tokenClass == 0 || !value) return nullptr;
  const bool fold = (declaredValue == kValueEntity || declaredValue == kValueEntities) ? foldEntity() : foldGeneral();
  std::u16string_view text = value;
  const bool whole = singleTokenTypesWhole && !isListType(declaredValue);
  std::size_t i = 0;
  while (i <= text.size()) {
    std::size_t end = i;
    if (whole) {
      // Separators only around the token, as the parser drops them.
      while (i < text.size() && isTokenSeparator(text[i])) ++i;
      end = text.size();
      while (end > i && isTokenSeparator(text[end - 1])) --end;
    }
    while (end < text.size() && !isTokenSeparator(text[end])) ++end;
    if (end > i) {
      if (const TokenCheckResult* result = checkToken(text.substr(i, end - i), tokenClass, fold, false, attributeName)) {
        gTokenResult.position += positionBase + static_cast<PVInt32>(i);
        return result;
      }
    }
    i = end + 1;
  }
  return nullptr;
}

const TokenCheckResult* checkTokenList(const PVWChar* value, PVInt32 declaredValue,
                                       PVInt32 positionBase, const PVWChar* attributeName) {
  const TokenCheckResult* result = findBadToken(value, declaredValue, positionBase, attributeName, false);
  if (result && gParseOptions.validating) sgmlReportWithName(61, result->message.c_str(), attributeName);
  return result;
}

const PVWChar* currentAttributeValue(ElementId element, AttrIndex attribute) {
  auto it = gCurrentValues.find({em().firstAttribute(element), attribute});
  return it == gCurrentValues.end() ? nullptr : it->second.c_str();
}

void setCurrentAttributeValue(ElementId element, AttrIndex attribute, const PVWChar* value) {
  gCurrentValues[{em().firstAttribute(element), attribute}] = value ? value : u"";
}

void freeCurrentAndIdLists() {
  gCurrentValues.clear();
  gIdList.Clear();
  gGlobalList.reset();
  gTaglessDefaults.clear();
}

void checkIdValue(const PVWChar* value, PVInt32 declaredValue, ElementId element) {
  if (!validating() || !value) return;
  if (declaredValue == kValueIdrefs) {
    std::u16string_view text = value;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t end = text.find(u' ', i);
      if (end == std::u16string_view::npos) end = text.size();
      std::u16string part(text.substr(i, end - i));
      if (!part.empty()) checkIdValue(part.c_str(), kValueIdref, element);
      i = end + 1;
    }
    return;
  }
  std::u16string key(value);
  if (foldGeneral()) foldAscii(key);
  const auto [entry, added] = gIdList.Add(key, declaredValue == kValueIdref, element);
  if (added || declaredValue == kValueIdref) return;
  PVIdValues::Entry& known = *entry;
  if (known.referencedOnly) {
    known.referencedOnly = false;
    known.element = element;
    return;
  }
  sgmlReport(92, sgmlFormatAux(158, value, em().elementName(element), em().elementName(known.element)).c_str(), kError);
}

void reportUndefinedIdrefs() {
  if (!validating()) return;
  std::vector<std::pair<std::u16string_view, ElementId>> undefined;
  gIdList.ForEach([&](std::u16string_view value, const PVIdValues::Entry& known) {
    if (known.referencedOnly) undefined.emplace_back(value, known.element);
  });
  std::sort(undefined.begin(), undefined.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [value, element] : undefined)
    sgmlReport(93, sgmlFormatAux(159, std::u16string(value).c_str(), em().elementName(element)).c_str(), kError);
}

PVWChar pickQuoteChar(const PVWChar* value) {
  return value && std::u16string_view(value).find(u'"') != std::u16string_view::npos ? u'\'' : u'"';
}

void formatAttrSpecList(PVWChar* buffer, ElementId element, AttrSpecList* list) {
  buffer[0] = 0;
  if (!list) return;
  std::vector<const AttrSpecEntry*> given;
  for (const AttrSpecEntry& entry : list->entries)
    if (!entry.notSpecified) given.push_back(&entry);
  std::sort(given.begin(), given.end(),
            [](const AttrSpecEntry* a, const AttrSpecEntry* b) { return a->position < b->position; });
  std::u16string out;
  for (const AttrSpecEntry* entry : given) {
    if (out.size() > 120) break;
    std::u16string value = attrSpecValue(*entry);
    if (value.size() >= 29) value = value.substr(0, 25) + u"...";
    PVWChar quote = pickQuoteChar(value.c_str());
    out += em().attributeName(entry->attribute);
    out += u'=';
    out += quote;
    out += value;
    out += quote;
    out += u' ';
  }
  if (!out.empty()) out.pop_back();
  if (out.size() > 1023) out.resize(1023);
  std::copy(out.begin(), out.end(), buffer);
  buffer[out.size()] = 0;
  (void)element;
}
