// The XML attribute list of a start tag and namespace resolution.
#include "parser/instance/pvxmlattrs.h"

#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/instance/pvparsercallbacks.h"
#include "parser/input/pvparserstate.h"
#include "parser/instance/pvprolog.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvsgmldecl.h"
#include "platform/text/pvutf.h"

#include <string>
#include <string_view>

XmlAttrList* gXmlAttrList = nullptr;

namespace {

// The returned view points into the argument, so it lives no longer than that text. A name without
// a colon gives an empty prefix, which the callers take as the default namespace or as no prefix.
std::u16string_view prefixOf(std::u16string_view name) {
  std::size_t colon = name.find(u':');
  return colon == std::u16string_view::npos ? std::u16string_view() : name.substr(0, colon);
}

// Appends text with TAB, LF, space and 127 made one space, never two in a row.
PVUInt32 appendNormalised(std::u16string& pool, std::u16string_view text) {
  // The offset, not a pointer, identifies the text, because later appends may move the pool's
  // storage.
  auto offset = static_cast<PVUInt32>(pool.size());
  for (PVWChar c : text) {
    bool space = c == 9 || c == 10 || c == 32 || c == 127;
    // Only characters of this text count as a preceding space, and back() is never asked of an
    // empty pool. "a", TAB, LF, "b" becomes "a b"; a leading or trailing run is kept as one space.
    if (space && pool.size() > offset && pool.back() == u' ') continue;
    pool += space ? u' ' : c;
  }
  // The terminator lets pool.c_str() plus the offset be read as one string, ending before the next
  // entry.
  pool += u'\0';
  return offset;
}

// The namespace bound to a prefix (empty: the default namespace) by the list or
// the open elements; null when none.
const PVWChar* boundNamespace(XmlAttrList* list, std::u16string_view prefix) {
  // The tag's own declarations come before those of the open elements. The result may point into
  // the list's pool, so it must not be held across an append or a clear.
  if (list) {
    for (const XmlAttrEntry& e : list->entries) {
      std::u16string_view name = xmlAttrName(list, &e);
      // The 6 skips "xmlns:", so the entry "xmlns:a" answers for the prefix "a".
      bool match = prefix.empty() ? e.kind == kXmlAttrXmlns
                                  : e.kind == kXmlAttrXmlnsPrefix && name.substr(6) == prefix;
      if (match && *xmlAttrValue(list, &e)) return xmlAttrValue(list, &e);
    }
  }
  if (auto lookup = gParserCallbacks.import.lookupNamespace) {
    // The lookup is given a qualified name, not a bare prefix, so a local part "x" is supplied:
    // prefix "a" asks for "a:x", the default namespace for "x".
    std::u16string probe = prefix.empty() ? std::u16string(u"x") : std::u16string(prefix) + u":x";
    const PVWChar* answer = lookup(probe.c_str());
    if (answer && *answer) return answer;
  }
  return nullptr;
}

// True tells the scan to stop. In the other case control does not come back, since sgmlFatalError
// does not return; callers may rely on the syntax being right after a false test.
bool scanFails(PVInt32 code, const PVWChar* text) {
  // SGML start tags may hold minimised or unquoted attributes; the attribute
  // list reader reports those, so the scan only stops.
  if (gShortTag && !gNamespaceAware) return true;
  sgmlFatalError(code, text);
}

}  // namespace

XmlAttrList* xmlAttrListNew(std::size_t capacity, const char*) {
  auto* list = new XmlAttrList;
  list->entries.reserve(capacity);
  list->pool.reserve(1024);
  return list;
}

void xmlAttrListFree(XmlAttrList* list) { delete list; }

// Entries and pool go together, as the entries are offsets into the pool. Pointers obtained from
// xmlAttrName or xmlAttrValue are void afterwards.
void xmlAttrListClear(XmlAttrList* list) {
  if (!list) return;
  list->entries.clear();
  list->pool.clear();
}

XmlAttrEntry* xmlAttrListEntry(XmlAttrList* list, std::size_t index) {
  return list && index < list->entries.size() ? &list->entries[index] : nullptr;
}

const PVWChar* xmlAttrName(const XmlAttrList* list, const XmlAttrEntry* entry) {
  return list->pool.c_str() + entry->name;
}

const PVWChar* xmlAttrValue(const XmlAttrList* list, const XmlAttrEntry* entry) {
  return list->pool.c_str() + entry->value;
}

// "xmlns" is the default declaration and "xmlns:a" a prefixed one, while "xmlnsa" is ordinary.
// "xmlns:" with nothing after the colon is fatal, so a prefixed kind always has a prefix to
// compare.
PVInt32 namespaceDeclKind(const PVWChar* name, PVInt32 position) {
  std::u16string_view n = name ? name : u"";
  if (n == u"xmlns") return kXmlAttrXmlns;
  if (!n.starts_with(u"xmlns:")) return kXmlAttrOrdinary;
  if (n.size() == 6) {
    sgmlSetXmlnsPosition(position);
    sgmlFatalError(127, nullptr);
  }
  return kXmlAttrXmlnsPrefix;
}

// Works in two passes: the first gathers names and values and marks namespace declarations, the
// second classifies the rest. When scanFails stops the first pass, the entries gathered so far
// stay and are still classified.
void scanXmlAttributes(XmlAttrList* list) {
  xmlAttrListClear(list);
  bool fold = gSGMLDec && gSGMLDec->namecaseGeneral;
  for (;;) {
    skipWhitespace();
    PVInt32 namePosition = sgmlCurrentPosition();
    // No name token here is the normal end of the list.
    if (readNameTokenNamelen(gName, fold) == 0) break;
    std::u16string name = gName;
    skipWhitespace();
    PVInt32 c = getChar();
    if (c != u'=') {
      unnextChar(c);
      if (scanFails(66, sgmlAuxText(194))) break;
    }
    skipWhitespace();
    PVInt32 valuePosition = sgmlCurrentPosition();
    // Duplicates are looked for before the value is read, and the position passed on is that of
    // the earlier attribute.
    for (const XmlAttrEntry& e : list->entries)
      if (name == xmlAttrName(list, &e)) {
        sgmlSetXmlnsPosition(e.namePosition);
        sgmlFatalError(118, name.c_str());
      }
    PVInt32 quote = getChar();
    if (quote != u'"' && quote != u'\'') {
      unnextChar(quote);
      if (scanFails(114, nullptr)) break;
    }
    std::u16string value;
    // Only the quote that opened the value closes it, so the other kind is data. A "<" or the end
    // of the input is fatal, which also keeps an unclosed value from being read on without end;
    // entity ends are dropped from the value.
    for (PVInt32 v = getChar(); v != quote; v = getChar()) {
      if (v == u'<' || v == kEndOfInput) sgmlFatalError(44, nullptr);
      if (v == kEntityEnd) continue;
      pvAppendUtf16(value, static_cast<char32_t>(v));
    }
    XmlAttrEntry entry;
    entry.kind = namespaceDeclKind(name.c_str(), namePosition);
    // Taken before the entry is added, so the first attribute gets 0.
    entry.position = static_cast<PVInt16>(list->entries.size());
    entry.name = appendNormalised(list->pool, name);
    entry.value = appendNormalised(list->pool, value);
    entry.namePosition = namePosition;
    entry.valuePosition = valuePosition;
    list->entries.push_back(entry);
  }
  bool schemaLocation = false;
  for (XmlAttrEntry& e : list->entries) {
    // This has to wait for the complete list, since a prefix may be used before its declaration in
    // the same tag, as in xsi:type="t" followed by xmlns:xsi. Declarations keep the kind they
    // already have.
    if (e.kind == kXmlAttrOrdinary) e.kind = classifyXmlAttribute(xmlAttrName(list, &e), list);
    schemaLocation |= e.kind == kXmlAttrXsiSchemaLocation || e.kind == kXmlAttrXsiNoNamespaceSchemaLocation;
  }
  if (!gFirstTagDone && !gNamespaceAware && gParserCallbacks.import.schemaLocationSeen)
    gParserCallbacks.import.schemaLocationSeen(schemaLocation);
}

// The result is a tail of the argument, not a copy. The first colon divides, so "a:b" gives "b"; a
// name without one comes back whole, and null gives an empty string.
const PVWChar* localPart(const PVWChar* qualifiedName) {
  if (!qualifiedName) return u"";
  std::u16string_view n = qualifiedName;
  std::size_t colon = n.find(u':');
  return colon == std::u16string_view::npos ? qualifiedName : qualifiedName + colon + 1;
}

const PVWChar* namespaceOf(XmlAttrList* list, const PVWChar* qualifiedName, bool prefixRequired) {
  std::u16string_view name = qualifiedName ? qualifiedName : u"";
  std::u16string_view prefix = prefixOf(name);
  // The prefix "xml" is bound without any declaration, so it is settled before the lookup.
  if (prefix == u"xml") return kXmlNamespace;
  // With prefixRequired, an unprefixed name has no namespace even where a default one is declared.
  if (prefixRequired && prefix.empty()) return nullptr;
  if (const PVWChar* bound = boundNamespace(list, prefix)) return bound;
  // A missing default namespace is a plain null, but an undeclared prefix is fatal, its message
  // quoting at most 79 characters of it.
  if (prefix.empty()) return nullptr;
  std::u16string text = u"\"" + std::u16string(prefix.substr(0, 79)) + u"\"";
  sgmlFatalError(122, text.c_str());
}

PVInt32 classifyXmlAttribute(const PVWChar* name, XmlAttrList* list) {
  std::u16string_view n = name ? name : u"";
  std::u16string_view prefix = prefixOf(n);
  if (prefix.empty()) return kXmlAttrOrdinary;
  // boundNamespace is asked directly because namespaceOf would make an undeclared prefix fatal;
  // here it just leaves the attribute ordinary.
  const PVWChar* ns = boundNamespace(list, prefix);
  if (!ns) return kXmlAttrOrdinary;
  std::u16string_view local = localPart(name);
  // The namespace decides, not the prefix: with xmlns:i bound to the schema-instance namespace,
  // i:type is recognised too. The vendor kind below needs both its prefix and its namespace.
  if (std::u16string_view(ns) == kXsiNamespace) {
    if (local == u"nil") return kXmlAttrXsiNil;
    if (local == u"type") return kXmlAttrXsiType;
    if (local == u"schemaLocation") return kXmlAttrXsiSchemaLocation;
    if (local == u"noNamespaceSchemaLocation") return kXmlAttrXsiNoNamespaceSchemaLocation;
  }
  if (prefix == u"dctm" && std::u16string_view(ns) == kVendorNamespace) return kXmlAttrVendor;
  return kXmlAttrOrdinary;
}

// Without namespace awareness the name is looked up whole, colon included. With it, an undeclared
// prefix ends in namespaceOf's fatal error.
ElementId findElementQualified(const PVWChar* name, ElementId context, bool create, XmlAttrList* list) {
  auto find = gParserCallbacks.element.findElement;
  if (!find) return kNoElement;
  if (gNamespaceAware) return find(namespaceOf(list, name, false), localPart(name), context, create);
  return find(nullptr, name, context, create);
}

// The first schema location attribute in tag order wins. Failing that, a document type declaration
// or an override ends the search, and last the root's namespace alone is tried.
void locateDocumentSchema(const PVWChar* elementName, XmlAttrList* list) {
  // Without a schema loader there is no schema to look for.
  if (!gParserCallbacks.import.loadSchema) return;
  std::u16string ns;
  if (const PVWChar* bound = namespaceOf(list, elementName, false)) ns = bound;
  const PVWChar* local = localPart(elementName);
  for (const XmlAttrEntry& e : list->entries) {
    if (e.kind == kXmlAttrXsiSchemaLocation) {
      // Only the first pair of namespace and location is used: "urn:a a.xsd urn:b b.xsd" gives end
      // 5 and rest 6, hence "urn:a" and "a.xsd". A value without a second part is fatal.
      std::u16string value = std::u16string(xmlAttrValue(list, &e)).substr(0, 1024);
      std::size_t end = value.find_first_of(u" \n\r\t");
      std::size_t rest = end == std::u16string::npos ? end : value.find_first_not_of(u" \n\r\t", end);
      if (end == std::u16string::npos || rest == std::u16string::npos) sgmlFatalError(120, nullptr);
      std::u16string location = value.substr(rest);
      // A location beginning with "file:" keeps the rest of the value, blanks included; others end
      // at the first blank.
      if (!location.starts_with(u"file:")) location = location.substr(0, location.find_first_of(u" \n\r\t"));
      loadExternalDtd(kEntitySchema, local, value.substr(0, end).c_str(), location.c_str(), nullptr);
      return;
    }
    if (e.kind == kXmlAttrXsiNoNamespaceSchemaLocation) {
      loadExternalDtd(kEntitySchema, local, u"", xmlAttrValue(list, &e), nullptr);
      return;
    }
  }
  if (gDoctypeSeen) return;
  bool isSchema = false, isFile = false;
  PVWChar buffer[1024] = {0};
  if (auto override = gParserCallbacks.import.getDocumentTypeOverride;
      override && override(buffer, 1024, &isSchema, &isFile))
    return;
  if (!ns.empty()) loadExternalDtd(kEntitySchema, local, ns.c_str(), u"", nullptr);
}

