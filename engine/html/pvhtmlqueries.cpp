/*
 * Answers questions about a page by walking its node tree up or down and matching names through
 * the document type, case ignored. elementName and pvHtmlAttribute carry most of the others:
 * without a document type they give an empty name and no value, so the searches simply find
 * nothing. Nodes are returned as pointers into the page, which keeps owning them. The style-sheet
 * walk is the exception to stateless answers, as it remembers its place between calls.
 */
#include "engine/html/pvhtmlqueries.h"

#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"

#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvurlresolve.h"
#include "engine/html/pvhtmlnames.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "platform/text/pvcase.h"

#include <algorithm>
#include <array>
#include <span>
#include <memory>

namespace {

constexpr std::array<std::u16string_view, 11> kHeadingLikeNames = {
    u"DIV", u"H1", u"H2", u"H3", u"H4", u"H5", u"H6", u"HR", u"P", u"TD", u"TH"};

// Where the style-sheet walk stands: the place of the last LINK found among
// the page's style-sheet links, -1 before the first. A place rather than the
// node, so that a page closed in between leaves nothing dangling.
int gLastStyleSheetLink = -1;

// An empty view stands for no name: a node that is not an element, or no document type. The view
// does not own its characters, so it must not outlive the document type's string.
std::u16string_view elementName(const PVDocument& document, const PVNode* node) {
  PVDocType* doctype = document.GetDocType();
  if (!doctype || !node || !node->IsElement()) return {};
  const PVWChar* name = doctype->ElementName(node->GetElementId());
  return name ? std::u16string_view(name) : std::u16string_view();
}

bool isOneOf(const PVDocument& document, const PVNode* node, std::span<const std::u16string_view> names) {
  const std::u16string_view own = elementName(document, node);
  for (std::u16string_view name : names) {
    if (pvEqualNoCase(own, name)) return true;
  }
  return false;
}

// The node is used without a check, so callers must already know it is an element;
// pvAlignedAncestor does, having matched its name first.
bool declaresAttribute(const PVDocument& document, const PVNode* node, const char16_t* attribute) {
  PVDocType* doctype = document.GetDocType();
  return doctype && doctype->AttributeIdByName(attribute, node->GetElementId(), false) >= 0;
}

// Just one "#" goes: "##nav" becomes "#nav".
std::u16string_view withoutHash(std::u16string_view name) {
  if (name.starts_with(u'#')) name.remove_prefix(1);
  return name;
}

const PVNode* nextStyleSheetLink(const PVDocument& document, const PVNode* after) {
  const PVNode* root = document.GetRoot();
  // With a previous link the walk starts at the node after it, so passing back the last result
  // moves on instead of finding it again.
  for (const PVNode* node = after ? after->NextInSubtree(root) : root->GetFirstChild(); node;
       node = node->NextInSubtree(root)) {
    if (!pvIsHtmlElementNamed(document, node, u"link")) continue;
    const std::optional<std::u16string> rel = pvHtmlAttribute(document, node, u"rel");
    // The whole REL value is compared, so "alternate stylesheet" does not count.
    if (rel && pvEqualNoCase(*rel, u"stylesheet")) return node;
  }
  return nullptr;
}

}  // namespace

PVInt16 pvPageElementId(const PVDocEditor& editor, std::u16string_view lowerName) {
  const std::u16string lower(lowerName);
  if (const PVInt16 id = editor.FindHtmlElementId(lower.c_str()); id >= 0) return id;
  const PVDocument* document = editor.GetDocument();
  if (!document) return -1;
  std::u16string upper;
  // Only a to z are shifted, by the 32 that separates the cases in ASCII: "h1" becomes "H1", the
  // digit unchanged.
  for (const char16_t c : lowerName) upper += (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
  return pvHtmlElementId(*document, upper);
}

bool pvIsHtmlElementNamed(const PVDocument& document, const PVNode* node, std::u16string_view name) {
  return pvEqualNoCase(elementName(document, node), name);
}

PVNode* pvSelectedNodeOrContainer(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection) return nullptr;
  PVNode* container = selection->GetContainer();
  // A selection from 4 to 5 yields the child anchored at 4. The search may also return a later
  // child, hence the anchor test; with no child exactly at 4 the container is the answer.
  if (selection->GetEnd() == selection->GetStart() + 1)
    if (PVNode* node = container->FirstChildAtOrAfter(selection->GetStart());
        node && node->GetAnchor() == selection->GetStart())
      return node;
  return container;
}

PVInt16 pvHtmlElementId(const PVDocument& document, std::u16string_view name) {
  PVDocType* doctype = document.GetDocType();
  if (!doctype) return -1;
  const PVInt16 id = doctype->ElementIdByName(std::u16string(name).c_str());
  // Any negative id is folded into -1, so callers can rely on that one value.
  return id < 0 ? PVInt16(-1) : id;
}

std::vector<PVInt16> pvInlineElementIds(const PVDocument& document) {
  std::vector<PVInt16> ids;
  for (std::u16string_view name : kHtmlInlineNames) {
    const PVInt16 id = pvHtmlElementId(document, name);
    // Undeclared names are left out, so a place in the result is not an index into
    // kHtmlInlineNames.
    if (id >= 0) ids.push_back(id);
  }
  return ids;
}

bool pvIsInlineElementId(const std::vector<PVInt16>& inlineIds, PVInt16 id) {
  // The sign test keeps -1, the id of an undeclared name, from ever counting as inline.
  return id >= 0 && std::find(inlineIds.begin(), inlineIds.end(), id) != inlineIds.end();
}

bool pvIsFormField(const PVDocument& document, const PVNode* node) {
  static constexpr std::array<std::u16string_view, 3> kFields = {u"INPUT", u"TEXTAREA", u"SELECT"};
  return isOneOf(document, node, kFields);
}

std::optional<std::u16string> pvHtmlAttribute(const PVDocument& document, const PVNode* node,
                                              std::u16string_view attribute) {
  PVDocType* doctype = document.GetDocType();
  if (!doctype || !node || !node->IsElement()) return std::nullopt;
  const auto* element = static_cast<const PVElement*>(node);
  // The element's attributes are compared under their declared names first, ignoring case; the
  // look-up by written name below is reached only when none of them matches with a value.
  for (PVUInt16 i = 0; i < element->GetAttrCount(); ++i) {
    const PVWChar* name = doctype->AttributeName(element->GetAttrIdAt(i, doctype));
    const PVWChar* value = element->GetAttrValueAt(i);
    if (name && value && pvEqualNoCase(name, attribute)) return std::u16string(value);
  }
  // An attribute the document type does not declare, as the tag wrote it.
  const PVWChar* value = nullptr;
  if (const_cast<PVElement*>(element)->GetAttr(PVQName(u"", attribute), doctype, &value) && value) {
    return std::u16string(value);
  }
  return std::nullopt;
}

PVNode* pvAlignedAncestor(const PVDocument& document, PVNode* node) {
  for (; node; node = node->GetParent()) {
    // Both conditions must hold on the same node. A P whose type does not declare ALIGN is passed
    // over, and a TD around it that declares ALIGN is returned.
    if (isOneOf(document, node, kHeadingLikeNames) && declaresAttribute(document, node, u"ALIGN")) return node;
  }
  return nullptr;
}

std::optional<std::u16string> pvNearestFontAttribute(const PVDocEditor& editor, std::u16string_view attribute) {
  const PVCaretPos* selection = editor.GetSelection();
  const PVDocument* document = editor.GetDocument();
  if (!selection || !document) return std::nullopt;
  for (const PVNode* n = selection->GetContainerNode(); n; n = n->GetParent()) {
    if (!pvIsHtmlElementNamed(*document, n, u"font")) continue;
    std::optional<std::u16string> value = pvHtmlAttribute(*document, n, attribute);
    // An empty value does not end the search: a FONT with an empty COLOR inside one with "red"
    // gives "red".
    if (value && !value->empty()) return value;
  }
  return std::nullopt;
}

PVNode* pvFindElementWithValue(const PVDocument& document, std::u16string_view element,
                               std::u16string_view attribute, std::u16string_view value) {
  // Names are matched without regard to case: an XHTML page declares "map"
  // where an HTML page declares "MAP".
  PVNode* root = document.GetRoot();
  for (PVNode* node = root->GetFirstChild(); node; node = node->NextInSubtree(root)) {
    if (!pvIsHtmlElementNamed(document, node, element)) continue;
    const std::optional<std::u16string> own = pvHtmlAttribute(document, node, attribute);
    if (own && pvEqualNoCase(*own, value)) return node;
  }
  return nullptr;
}

PVNode* pvFindMapByName(const PVDocument& document, std::u16string_view name) {
  return pvFindElementWithValue(document, u"MAP", u"NAME", withoutHash(name));
}

std::optional<std::u16string> pvUsemapOf(const PVDocument& document, const PVNode* image) {
  const std::optional<std::u16string> usemap = pvHtmlAttribute(document, image, u"USEMAP");
  if (!usemap) return std::nullopt;
  return std::u16string(withoutHash(*usemap));
}

bool pvHasIsmap(const PVDocument& document, const PVNode* image) {
  // Presence is what counts, so an ISMAP with an empty value answers true.
  return pvHtmlAttribute(document, image, u"ISMAP").has_value();
}

std::optional<std::u16string> pvNextStyleSheetLink(const PVDocument& document, std::u16string_view base, int n) {
  if (n < -1) {
    gLastStyleSheetLink = -1;
    return std::nullopt;
  }
  // On a page with two style sheets, calls with -1 want places 0, 1 and 2. The third finds nothing
  // and resets the place to -1, so a fourth begins again at 0.
  const int wanted = n == -1 ? gLastStyleSheetLink + 1 : n;
  const PVNode* link = nextStyleSheetLink(document, nullptr);
  // Only a number is remembered, so the links are counted from the top on each call: place 2 means
  // the first find and two more.
  for (int skip = wanted; link && skip > 0; --skip) link = nextStyleSheetLink(document, link);
  // The place is stored before HREF is read, so a link without HREF gives none yet the next -1
  // call moves past it. An empty answer therefore does not prove that the walk has ended.
  gLastStyleSheetLink = link ? wanted : -1;
  if (!link) return std::nullopt;
  const std::optional<std::u16string> href = pvHtmlAttribute(document, link, u"href");
  if (!href) return std::nullopt;
  const std::u16string baseText(base);
  const std::unique_ptr<PVWChar, PVFreeDeleter> absolute(
      baseText.empty() ? nullptr : pvCombineUrl(baseText.c_str(), href->c_str()));
  // With an empty base, or when combining gives nothing, HREF is returned as the page wrote it.
  return absolute ? std::u16string(absolute.get()) : *href;
}
