/*
 * Looks up items in the XML of an asset folder page's list. A list is built from text or from a
 * file and exists only once a document with a root element has been read. FindItem and
 * GetTemplateItem return a PVAssetPageItem wrapping one element, and its methods read attributes,
 * child elements and text. All child look-ups go through childNamed, which compares names exactly,
 * so "ITEM" and "Item" are different elements.
 */
#include "assets/items/pvassetpagelist.h"

namespace {

constexpr int kCDataSection = 4;  // the DOM's number: text as the old item model reads it

// The index-th child element of the node with the name.
PVXmlDomNode childNamed(const PVXmlDomNode& node, std::u16string_view name, int index) {
  const PVXmlDomNodeList children = node.childNodes();
  for (std::size_t i = 0; i < children.length(); ++i) {
    const PVXmlDomNode child = children.item(i);
    // index is counted down only when type and name both match. With index 1 and children ITEM,
    // Template, ITEM, the first ITEM lowers it to 0 and the second is returned.
    if (child.nodeType() == kPVXmlDomElement && child.nodeName() == name && index-- == 0) return child;
  }
  return PVXmlDomNode();
}

}  // namespace

std::optional<PVAssetPageItem> PVAssetPageItem::GetChild(std::u16string_view name, int index) const {
  // A negative index could never count down to 0, so it is answered before the children are
  // walked.
  if (index < 0) return std::nullopt;
  const PVXmlDomNode child = childNamed(element_, name, index);
  if (!child) return std::nullopt;
  return PVAssetPageItem(child);
}

std::u16string PVAssetPageItem::GetAttribute(std::u16string_view name) const {
  return element_.getAttribute(name).value_or(u"");
}

std::u16string PVAssetPageItem::GetChildAttribute(std::u16string_view child, int index,
                                                  std::u16string_view attribute) const {
  const std::optional<PVAssetPageItem> found = GetChild(child, index);
  return found ? found->GetAttribute(attribute) : std::u16string();
}

std::u16string PVAssetPageItem::GetChildText(std::u16string_view child, int index) const {
  const std::optional<PVAssetPageItem> found = GetChild(child, index);
  if (!found) return {};
  const PVXmlDomNodeList nodes = found->element_.childNodes();
  for (std::size_t i = 0; i < nodes.length(); ++i) {
    const PVXmlDomNode node = nodes.item(i);
    // Only direct text and CDATA children count; text inside nested elements is passed over.
    if (node.nodeType() != kPVXmlDomText && node.nodeType() != kCDataSection) continue;
    if (std::u16string text = node.text(); !text.empty()) return text;
  }
  return {};
}

std::unique_ptr<PVAssetPageList> PVAssetPageList::FromXml(std::u16string_view islandText) {
  std::unique_ptr<PVAssetPageList> list(new PVAssetPageList);
  if (!list->document_.loadXML(islandText) || !list->document_.documentElement()) return nullptr;
  return list;
}

std::unique_ptr<PVAssetPageList> PVAssetPageList::FromFile(std::u16string_view itemsFile) {
  std::unique_ptr<PVAssetPageList> list(new PVAssetPageList);
  if (!list->document_.load(itemsFile) || !list->document_.documentElement()) return nullptr;
  return list;
}

std::optional<PVAssetPageItem> PVAssetPageList::FindItem(std::u16string_view number) const {
  const PVXmlDomNode root = document_.documentElement();
  for (int i = 0;; ++i) {
    const PVXmlDomNode item = childNamed(root, u"ITEM", i);
    if (!item) return std::nullopt;
    // An ITEM without an ID has no value here, so it does not match even an empty number.
    if (item.getAttribute(u"ID") == std::optional<std::u16string>(number)) return PVAssetPageItem(item);
  }
}

std::optional<PVAssetPageItem> PVAssetPageList::GetTemplateItem() const {
  const PVXmlDomNode templ = childNamed(document_.documentElement(), u"Template", 0);
  const PVXmlDomNode item = templ ? childNamed(templ, u"Item", 0) : PVXmlDomNode();
  if (!item) return std::nullopt;
  return PVAssetPageItem(item);
}
