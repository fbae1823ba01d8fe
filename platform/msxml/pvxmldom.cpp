#include "platform/msxml/pvxmldom.h"

#include "platform/text/pvutf.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>

namespace {

// No network, no external DTD, no entity text from outside, and no messages
// of the parser on standard error: the caller judges the result.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::u16string fromXml(const xmlChar* text) {
  return text ? pvFromUtf8(reinterpret_cast<const char*>(text)) : std::u16string();
}

void collectElements(xmlNode* node, const std::string& name, std::vector<PVXmlDomNode>& found) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (name == "*" || name == reinterpret_cast<const char*>(node->name)) found.emplace_back(node);
    collectElements(node->children, name, found);
  }
}

}  // namespace

std::u16string PVXmlDomNode::nodeName() const {
  if (!node_) return {};
  switch (node_->type) {
    case XML_ELEMENT_NODE: return fromXml(node_->name);
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    default: return fromXml(node_->name);
  }
}

std::u16string PVXmlDomNode::text() const {
  if (!node_) return {};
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

void PVXmlDomDocument::FreeDoc::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

PVXmlDomDocument::PVXmlDomDocument() = default;
PVXmlDomDocument::~PVXmlDomDocument() = default;

bool PVXmlDomDocument::load(std::u16string_view path) {
  doc_.reset(xmlReadFile(pvToUtf8(path).c_str(), nullptr, kParseOptions));
  return doc_ != nullptr;
}

bool PVXmlDomDocument::loadXML(std::u16string_view text) {
  const std::string bytes = pvToUtf8(text);
  doc_.reset(xmlReadMemory(bytes.data(), int(bytes.size()), nullptr, "UTF-8", kParseOptions));
  return doc_ != nullptr;
}

PVXmlDomNodeList PVXmlDomDocument::getElementsByTagName(std::u16string_view name) const {
  std::vector<PVXmlDomNode> found;
  if (doc_) collectElements(xmlDocGetRootElement(doc_.get()), pvToUtf8(name), found);
  return PVXmlDomNodeList(std::move(found));
}

std::unique_ptr<PVXmlDomDocument> pvCreateXmlDomByProgId(std::u16string_view progId) {
  if (std::find(kPVXmlDomProgIds.begin(), kPVXmlDomProgIds.end(), progId) == kPVXmlDomProgIds.end()) return nullptr;
  return std::make_unique<PVXmlDomDocument>();
}
