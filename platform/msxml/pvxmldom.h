#pragma once

#include "platform/com/pvguid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The DOM that code written for the platform's XML DOM component calls: a
// document loaded from a file or a text, its elements found by name, nodes
// with their names, children and text. Backed by libxml2; the network is
// never used and external entities are not loaded.

struct _xmlNode;
struct _xmlDoc;
class PVXmlDomNodeList;

// Node types as the DOM numbers them.
inline constexpr int kPVXmlDomElement = 1;
inline constexpr int kPVXmlDomAttributeNode = 2;
inline constexpr int kPVXmlDomText = 3;

// An attribute as the element's start tag wrote it; namespace declarations
// ("xmlns", "xmlns:p") come first.
struct PVXmlDomAttribute {
  std::u16string name;
  std::u16string value;
};

// A node of a loaded document, held by value; valid while its document lives
// and is not reloaded. A null node (past the end of a list) has no name, text
// or children.
class PVXmlDomNode {
public:
  explicit PVXmlDomNode(_xmlNode* node = nullptr) : node_(node) {}
  explicit operator bool() const { return node_ != nullptr; }

  // The element's name as written ("p:local"), or "#text", "#cdata-section",
  // "#comment" and the like.
  std::u16string nodeName() const;
  // The name without its prefix.
  std::u16string baseName() const;
  // The prefix as written; empty without one.
  std::u16string prefix() const;
  // 0 for a null node.
  int nodeType() const;
  // An element's attributes.
  std::vector<PVXmlDomAttribute> attributes() const;
  // The value of the attribute of that name as written, or null.
  std::optional<std::u16string> getAttribute(std::u16string_view name) const;
  // The text of the node and everything below it, text and CDATA joined.
  std::u16string text() const;
  PVXmlDomNodeList childNodes() const;
  // The nodes an XPath 1.0 expression selects from this node, in document
  // order (attributes among them). Prefixed names in the expression match
  // the prefixes the document declares in scope of this node. A malformed
  // expression, or one whose result is no node set, selects nothing.
  PVXmlDomNodeList selectNodes(std::u16string_view expression) const;
  // The first of them, or a null node.
  PVXmlDomNode selectSingleNode(std::u16string_view expression) const;

private:
  _xmlNode* node_;
};

class PVXmlDomNodeList {
public:
  PVXmlDomNodeList() = default;
  explicit PVXmlDomNodeList(std::vector<PVXmlDomNode> nodes) : nodes_(std::move(nodes)) {}

  std::size_t length() const { return nodes_.size(); }
  // The node at index; a null node when the index is past the end.
  PVXmlDomNode item(std::size_t index) const { return index < nodes_.size() ? nodes_[index] : PVXmlDomNode(); }

private:
  std::vector<PVXmlDomNode> nodes_;
};

// Why the last load failed; line 0 when the failure has no position.
struct PVXmlDomParseError {
  std::u16string reason;
  long line = 0;
  long column = 0;
};

class PVXmlDomDocument {
public:
  PVXmlDomDocument();
  ~PVXmlDomDocument();
  PVXmlDomDocument(const PVXmlDomDocument&) = delete;
  PVXmlDomDocument& operator=(const PVXmlDomDocument&) = delete;

  // Loads a local file, replacing the document; false when it cannot be read
  // or parsed. No external entity or DTD is loaded while it runs.
  bool load(std::u16string_view path);
  // Parses a text, replacing the document; an encoding its declaration names is ignored.
  bool loadXML(std::u16string_view text);
  // Parses bytes as they came (a server's answer), in the encoding they
  // declare or carry a byte-order mark for, UTF-8 otherwise.
  bool loadXMLBytes(std::string_view bytes);
  // "SelectionLanguage" takes "XPath" only; "SelectionNamespaces" takes
  // declarations (xmlns:p="uri", separated by blanks) whose prefixes the
  // document's selections resolve before the prefixes the document declares.
  // False for another property or a value that cannot be read.
  bool setProperty(std::u16string_view name, std::u16string_view value);
  // Every element of the name ("*" any) in document order.
  PVXmlDomNodeList getElementsByTagName(std::u16string_view name) const;
  // Null before a successful load.
  PVXmlDomNode documentElement() const;
  // Selections from the document node (PVXmlDomNode::selectNodes), with the
  // namespaces of setProperty.
  PVXmlDomNodeList selectNodes(std::u16string_view expression) const;
  PVXmlDomNode selectSingleNode(std::u16string_view expression) const;
  // Writes the document as UTF-8 through a temporary file beside the target,
  // renamed over it: a failed save leaves the old file. False when nothing
  // is loaded or the file cannot be written.
  bool save(std::u16string_view path) const;
  const PVXmlDomParseError& parseError() const { return parseError_; }

private:
  struct FreeDoc {
    void operator()(_xmlDoc* doc) const;
  };
  bool keep(_xmlDoc* doc, const void* context);

  std::unique_ptr<_xmlDoc, FreeDoc> doc_;
  PVXmlDomParseError parseError_;
  std::vector<std::pair<std::string, std::string>> selectionNamespaces_;
};

// A new document; the function code written for the platform's DOM calls.
std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomDocument();

// A new document whose selections are XPath ("SelectionLanguage" set).
std::unique_ptr<PVXmlDomDocument> pvCreateXPathDomDocument();

// The program identifiers this layer answers to, in the order callers try them.
inline constexpr std::array<std::u16string_view, 3> kPVXmlDomProgIds = {
    u"MSXML2.DOMDocument.4.0", u"MSXML2.DOMDocument", u"MSXML.DOMDocument"};

// A new document when the identifier is one of the above; null otherwise.
std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomByProgId(std::u16string_view progId);

// The class callers create the document by: a new document for it, null for any other.
inline constexpr CLSID kPVXmlDomDocumentClass = pvGuid("2933BF90-7B36-11D2-B20E-00C04F983E60");
std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomByClassId(REFCLSID clsid);
