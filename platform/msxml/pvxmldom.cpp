/*
 * Parses XML with libxml2 into a tree that the document object owns, and answers questions about
 * it with nodes that are bare pointers into that tree. The three loads follow one path: drop the
 * old tree and error, parse from memory while outside loads are refused, then let keep accept the
 * tree or record why there is none. Lookups either walk the tree or evaluate XPath, and both end
 * in a list of node pointers. Callers pass and receive UTF-16, while the library works in UTF-8,
 * so each name, value and path is converted on the way through.
 */
#include "platform/msxml/pvxmldom.h"

#include "platform/text/pvutf.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// No network, no external DTD, no entity text from outside, and no messages
// of the parser on standard error: the caller judges the result.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Null, the library's way of saying that a prefix or value is absent, becomes an empty string. The
// buffer is only read: one the library allocated must still be freed by the caller.
std::u16string fromXml(const xmlChar* text) {
  return text ? pvFromUtf8(reinterpret_cast<const char*>(text)) : std::u16string();
}

// While a document is read, every load the parser asks for besides the text
// itself (external DTD subsets, external entities) is refused.
xmlParserInputPtr refuseExternalLoad(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The entity loader is one setting for the whole process, not one per parser. The constructor
// therefore remembers the loader in force and the destructor puts it back, on early returns and
// exceptions too.
class ExternalLoadRefusal {
public:
  ExternalLoadRefusal() : previous_(xmlGetExternalEntityLoader()) { xmlSetExternalEntityLoader(refuseExternalLoad); }
  ~ExternalLoadRefusal() { xmlSetExternalEntityLoader(previous_); }
  // A copy would restore the loader a second time, at a moment of its own.
  ExternalLoadRefusal(const ExternalLoadRefusal&) = delete;
  ExternalLoadRefusal& operator=(const ExternalLoadRefusal&) = delete;

private:
  xmlExternalEntityLoader previous_;
};

// Freeing the context does not free the tree it produced, so the tree can outlive it. The last
// error does belong to the context and must be read before this runs.
struct FreeContext {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
using ContextHolder = std::unique_ptr<xmlParserCtxt, FreeContext>;

// The library ends its messages with a line break, which would spoil a reason shown inside other
// text. A null message gives an empty string, for which keep has a text of its own.
std::u16string trimmedReason(const char* message) {
  std::string text = message ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return pvFromUtf8(text);
}

// A default namespace has an entry but no prefix, so its elements keep the bare name: with prefix
// "xs" the name "c" becomes "xs:c", under xmlns="urn:d" it stays "c".
std::u16string writtenName(const xmlNs* ns, const xmlChar* name) {
  std::u16string local = fromXml(name);
  if (!ns || !ns->prefix) return local;
  return fromXml(ns->prefix) + u":" + local;
}

// Adds a node before it descends into the children, which gives document order. The loop takes the
// siblings and the recursion the depth. The comparison is with the name the library stores,
// without a declared prefix, so "c" finds <xs:c/>.
void collectElements(xmlNode* node, const std::string& name, std::vector<PVXmlDomNode>& found) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (name == "*" || name == reinterpret_cast<const char*>(node->name)) found.emplace_back(node);
    collectElements(node->children, name, found);
  }
}

struct FreeXPathContext {
  void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct FreeXPathObject {
  void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};

// The prefixes declared in scope of the context node, as the document wrote them.
void registerPrefixesInScope(xmlXPathContext& context, xmlNode* node) {
  // The array is the caller's to free, but the entries in it belong to the tree. Null means that
  // no declaration is in scope.
  xmlNs** declared = xmlGetNsList(node->doc, node);
  if (!declared) return;
  // A default namespace is passed over because XPath 1.0 gives unprefixed names no namespace, so
  // there is no prefix to bind it to.
  for (xmlNs** ns = declared; *ns; ++ns)
    if ((*ns)->prefix) xmlXPathRegisterNs(&context, (*ns)->prefix, (*ns)->href);
  xmlFree(declared);
}

// A malformed expression selects nothing; the parser's report is not wanted.
void ignoreXPathError(void*, xmlError*) {}

using Namespaces = std::vector<std::pair<std::string, std::string>>;

std::vector<PVXmlDomNode> select(xmlDoc* doc, xmlNode* from, std::u16string_view expression,
                                 const Namespaces& registered = {}) {
  std::vector<PVXmlDomNode> found;
  if (!doc || !from) return found;
  const std::unique_ptr<xmlXPathContext, FreeXPathContext> context(xmlXPathNewContext(doc));
  if (!context) return found;
  // Relative expressions start here; those that begin with "/" start at the document whatever this
  // node is.
  context->node = from;
  context->error = ignoreXPathError;
  // The document node declares nothing itself, so the root's declarations stand in for it. A
  // prefix declared only deeper down is thus unknown to a selection from the document. An
  // attribute or text node as the starting point gets no prefixes from the document.
  xmlNode* scope = from->type == XML_DOCUMENT_NODE ? xmlDocGetRootElement(doc) : from;
  if (scope && scope->type == XML_ELEMENT_NODE) registerPrefixesInScope(*context, scope);
  // Must follow the document's own prefixes: registering a prefix again replaces its URI, and that
  // is what lets the caller's binding win.
  for (const auto& [prefix, uri] : registered)
    xmlXPathRegisterNs(context.get(), reinterpret_cast<const xmlChar*>(prefix.c_str()),
                       reinterpret_cast<const xmlChar*>(uri.c_str()));
  const std::string text = pvToUtf8(expression);
  const std::unique_ptr<xmlXPathObject, FreeXPathObject> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(text.c_str()), context.get()));
  // Three ways to select nothing: a malformed expression gives no result, one such as count(//A)
  // gives a number, and an empty set may come without a node table.
  if (!result || result->type != XPATH_NODESET || !result->nodesetval) return found;
  for (int i = 0; i < result->nodesetval->nodeNr; ++i) found.emplace_back(result->nodesetval->nodeTab[i]);
  return found;
}

// Declarations xmlns:p="uri" (or 'uri') separated by white space; none when one cannot be read.
std::optional<Namespaces> readDeclarations(std::string_view text) {
  Namespaces found;
  const auto skipBlanks = [&text] {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
      text.remove_prefix(1);
  };
  for (skipBlanks(); !text.empty(); skipBlanks()) {
    constexpr std::string_view kStart = "xmlns:";
    if (!text.starts_with(kStart)) return std::nullopt;
    text.remove_prefix(kStart.size());
    const std::size_t equals = text.find('=');
    // Refuses an empty prefix, and makes sure that a character follows the equals sign, since it
    // is read next without a check.
    if (equals == 0 || equals == std::string_view::npos || equals + 1 >= text.size()) return std::nullopt;
    const std::string prefix(text.substr(0, equals));
    const char quote = text[equals + 1];
    if (quote != '"' && quote != '\'') return std::nullopt;
    const std::size_t end = text.find(quote, equals + 2);
    // A blank in the prefix shows that the equals sign belongs to a later declaration: in xmlns:p
    // xmlns:q="u" the prefix would come out as "p xmlns:q".
    if (end == std::string_view::npos || prefix.find_first_of(" \t:") != std::string::npos) return std::nullopt;
    found.emplace_back(prefix, std::string(text.substr(equals + 2, end - equals - 2)));
    text.remove_prefix(end + 1);
  }
  return found;
}

}  // namespace

std::u16string PVXmlDomNode::nodeName() const {
  if (!node_) return {};
  switch (node_->type) {
    case XML_ELEMENT_NODE: return writtenName(node_->ns, node_->name);
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    // An attribute reached by XPath lands here and answers with its name without the prefix.
    default: return fromXml(node_->name);
  }
}

std::u16string PVXmlDomNode::baseName() const {
  return node_ && node_->type == XML_ELEMENT_NODE ? fromXml(node_->name) : std::u16string();
}

std::u16string PVXmlDomNode::prefix() const {
  return node_ && node_->type == XML_ELEMENT_NODE && node_->ns ? fromXml(node_->ns->prefix) : std::u16string();
}

// The library numbers elements, attributes and text as the DOM does (1, 2, 3), so its value is
// passed on without a table.
int PVXmlDomNode::nodeType() const { return node_ ? int(node_->type) : 0; }

std::vector<PVXmlDomAttribute> PVXmlDomNode::attributes() const {
  std::vector<PVXmlDomAttribute> found;
  if (!node_ || node_->type != XML_ELEMENT_NODE) return found;
  // The library keeps namespace declarations apart from the other attributes, so they are listed
  // first wherever the start tag had them: a='1' xmlns='urn:d' gives xmlns, then a.
  for (const xmlNs* ns = node_->nsDef; ns; ns = ns->next)
    found.push_back({ns->prefix ? u"xmlns:" + fromXml(ns->prefix) : std::u16string(u"xmlns"), fromXml(ns->href)});
  for (xmlAttr* attribute = node_->properties; attribute; attribute = attribute->next) {
    // An attribute's value is a list of child nodes; the 1 asks for entities to be replaced by
    // their text. The string is a new allocation, hence the xmlFree.
    xmlChar* value = xmlNodeListGetString(node_->doc, attribute->children, 1);
    found.push_back({writtenName(attribute->ns, attribute->name), fromXml(value)});
    xmlFree(value);
  }
  return found;
}

// Compared in UTF-8 without building the attribute list: readers ask for
// attributes far more often than they list them.
std::optional<std::u16string> PVXmlDomNode::getAttribute(std::u16string_view name) const {
  if (!node_ || node_->type != XML_ELEMENT_NODE) return std::nullopt;
  const std::string wanted = pvToUtf8(name);
  // Compares prefix, colon and local name in place. For "xs:b" the size must be 2 + 1 + 1; without
  // that test "xs:ab" would pass for xs:b, as it starts and ends alike, and the index of the colon
  // could lie past the end.
  const auto matches = [&wanted](const xmlNs* ns, const xmlChar* local) {
    const std::string_view text = reinterpret_cast<const char*>(local);
    if (!ns || !ns->prefix) return text == wanted;
    const std::string_view prefix = reinterpret_cast<const char*>(ns->prefix);
    return wanted.size() == prefix.size() + 1 + text.size() && wanted.starts_with(prefix) &&
           wanted[prefix.size()] == ':' && wanted.ends_with(text);
  };
  for (xmlAttr* attribute = node_->properties; attribute; attribute = attribute->next) {
    if (!matches(attribute->ns, attribute->name)) continue;
    xmlChar* value = xmlNodeListGetString(node_->doc, attribute->children, 1);
    std::u16string text = fromXml(value);
    xmlFree(value);
    return text;
  }
  // Declarations are not among the properties searched above, so these names alone pay for
  // building the full list.
  if (wanted == "xmlns" || wanted.starts_with("xmlns:"))
    for (PVXmlDomAttribute& attribute : attributes())
      if (attribute.name == name) return std::move(attribute.value);
  return std::nullopt;
}

std::u16string PVXmlDomNode::text() const {
  if (!node_) return {};
  // Returns a new allocation for attributes as well as elements, which is how a selected @V yields
  // its value through text().
  xmlChar* content = xmlNodeGetContent(node_);
  std::u16string text = fromXml(content);
  xmlFree(content);
  return text;
}

PVXmlDomNodeList PVXmlDomNode::childNodes() const {
  std::vector<PVXmlDomNode> children;
  if (node_)
    for (xmlNode* child = node_->children; child; child = child->next) children.emplace_back(child);
  return PVXmlDomNodeList(std::move(children));
}

PVXmlDomNodeList PVXmlDomNode::selectNodes(std::u16string_view expression) const {
  // A node knows its tree but not the document object, so bindings made with setProperty do not
  // apply here; only prefixes declared in the document do.
  return PVXmlDomNodeList(select(node_ ? node_->doc : nullptr, node_, expression));
}

PVXmlDomNode PVXmlDomNode::selectSingleNode(std::u16string_view expression) const {
  return selectNodes(expression).item(0);
}

// Defined here because the header only declares the tree's type and does not include the library.
void PVXmlDomDocument::FreeDoc::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

PVXmlDomDocument::PVXmlDomDocument() = default;
PVXmlDomDocument::~PVXmlDomDocument() = default;

// The file is read here, so that the parser's own loader is never asked for
// anything and can refuse all.
bool PVXmlDomDocument::load(std::u16string_view path) {
  doc_.reset();
  parseError_ = {};
  const std::string file = pvToUtf8(path);
  std::ifstream in(file, std::ios::binary);
  // Fails before a parser exists, so the reason names the path and line and column stay 0.
  if (!in) {
    parseError_.reason = u"The system cannot open the file " + std::u16string(path) + u".";
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ExternalLoadRefusal refusal;
  ContextHolder context(xmlNewParserCtxt());
  if (!context) return false;
  // With no encoding given, the parser goes by the byte-order mark or the declaration. The path
  // serves as the document's name, not as something to open.
  return keep(xmlCtxtReadMemory(context.get(), bytes.data(), int(bytes.size()), file.c_str(), nullptr, kParseOptions),
              context.get());
}

bool PVXmlDomDocument::loadXML(std::u16string_view text) {
  doc_.reset();
  parseError_ = {};
  const std::string bytes = pvToUtf8(text);
  const ExternalLoadRefusal refusal;
  ContextHolder context(xmlNewParserCtxt());
  if (!context) return false;
  // The bytes are UTF-8 whatever the text declares. Naming the encoding overrides a declaration
  // such as ISO-8859-1, under which the two bytes of "é" would be read as two characters.
  return keep(xmlCtxtReadMemory(context.get(), bytes.data(), int(bytes.size()), nullptr, "UTF-8", kParseOptions),
              context.get());
}

bool PVXmlDomDocument::loadXMLBytes(std::string_view bytes) {
  doc_.reset();
  parseError_ = {};
  const ExternalLoadRefusal refusal;
  ContextHolder context(xmlNewParserCtxt());
  if (!context) return false;
  return keep(xmlCtxtReadMemory(context.get(), bytes.data(), int(bytes.size()), nullptr, nullptr, kParseOptions),
              context.get());
}

// A good list replaces all earlier bindings, a bad one leaves them as they were, and loads do not
// touch them. The language is only checked, not stored, since selections have no other.
bool PVXmlDomDocument::setProperty(std::u16string_view name, std::u16string_view value) {
  if (name == u"SelectionLanguage") return value == u"XPath";
  if (name != u"SelectionNamespaces") return false;
  std::optional<Namespaces> declarations = readDeclarations(pvToUtf8(value));
  if (!declarations) return false;
  selectionNamespaces_ = std::move(*declarations);
  return true;
}

// Takes ownership of doc at once, so it is freed on failure too. The context must still be alive,
// because the error is read from it.
bool PVXmlDomDocument::keep(_xmlDoc* doc, const void* context) {
  doc_.reset(doc);
  // A tree without a root element counts as a failure, so a kept document has a documentElement.
  if (doc_ && xmlDocGetRootElement(doc_.get())) return true;
  doc_.reset();
  const xmlError* error = xmlCtxtGetLastError(const_cast<void*>(context));
  // The library reports the column in int2.
  if (error) parseError_ = {trimmedReason(error->message), long(error->line), long(error->int2)};
  if (parseError_.reason.empty()) parseError_.reason = u"The document has no element.";
  return false;
}

PVXmlDomNode PVXmlDomDocument::documentElement() const {
  return PVXmlDomNode(doc_ ? xmlDocGetRootElement(doc_.get()) : nullptr);
}

PVXmlDomNodeList PVXmlDomDocument::getElementsByTagName(std::u16string_view name) const {
  std::vector<PVXmlDomNode> found;
  if (doc_) collectElements(xmlDocGetRootElement(doc_.get()), pvToUtf8(name), found);
  return PVXmlDomNodeList(std::move(found));
}

PVXmlDomNodeList PVXmlDomDocument::selectNodes(std::u16string_view expression) const {
  // The library lays out a document with the same leading fields as a node, so it can be the
  // starting point. Without a document the pointer is null and select returns nothing.
  return PVXmlDomNodeList(select(doc_.get(), reinterpret_cast<xmlNode*>(doc_.get()), expression, selectionNamespaces_));
}

PVXmlDomNode PVXmlDomDocument::selectSingleNode(std::u16string_view expression) const {
  return selectNodes(expression).item(0);
}

bool PVXmlDomDocument::save(std::u16string_view path) const {
  if (!doc_ || path.empty()) return false;
  xmlChar* bytes = nullptr;
  int size = 0;
  // The last 0 asks for no indentation, which would add blanks to the text read back later.
  xmlDocDumpFormatMemoryEnc(doc_.get(), &bytes, &size, "UTF-8", 0);
  if (!bytes) return false;
  const std::unique_ptr<xmlChar, decltype(xmlFree)> owned(bytes, xmlFree);
  const std::string target = pvToUtf8(path);
  // The six X are replaced in place by mkstemp. Staying in the target's folder keeps both names on
  // one file system, where rename can replace the old file in one step.
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool written = true;
  // A write may take fewer bytes than asked: of 100 bytes it may take 60, and the next call then
  // offers the 40 from offset 60. Zero or an error ends the loop.
  for (int done = 0; written && done < size;) {
    const ssize_t n = ::write(fd, bytes + done, std::size_t(size - done));
    written = n > 0;
    done += written ? int(n) : 0;
  }
  // The call stands before "written" so that it runs after a failed write too; the same order
  // below makes sure the descriptor is closed. The data must reach the disk before the rename
  // makes it the target.
  written = ::fsync(fd) == 0 && written;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomDocument() { return std::make_unique<PVXmlDomDocument>(); }

std::unique_ptr<PVXmlDomDocument> pvCreateXPathDomDocument() {
  auto document = pvCreateXmlDomDocument();
  // Needs no check of the result, since this pair is one setProperty accepts.
  document->setProperty(u"SelectionLanguage", u"XPath");
  return document;
}

std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomByProgId(std::u16string_view progId) {
  // The whole identifier must match, case included.
  if (std::find(kPVXmlDomProgIds.begin(), kPVXmlDomProgIds.end(), progId) == kPVXmlDomProgIds.end()) return nullptr;
  return std::make_unique<PVXmlDomDocument>();
}

std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomByClassId(REFCLSID clsid) {
  return clsid == kPVXmlDomDocumentClass ? pvCreateXmlDomDocument() : nullptr;
}
