#pragma once

#include "platform/msxml/pvxmldom.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One ITEM of an asset folder page's item list (or its template's Item),
// read for one look-up.
class PVAssetPageItem {
public:
  explicit PVAssetPageItem(PVXmlDomNode element) : element_(element) {}

  // The index-th (from 0) child element of the name; none when there is none.
  std::optional<PVAssetPageItem> GetChild(std::u16string_view name, int index) const;
  // Empty when missing.
  std::u16string GetAttribute(std::u16string_view name) const;
  std::u16string GetChildAttribute(std::u16string_view child, int index, std::u16string_view attribute) const;
  // The first non-empty text child of that child; empty when none.
  std::u16string GetChildText(std::u16string_view child, int index) const;

private:
  PVXmlDomNode element_;
};

// The item list an asset folder's page carries: the XML of its data island,
// or, for a local folder, the items file that the island mirrors.
class PVAssetPageList {
public:
  // Null when the text or file does not read as XML with a root element.
  static std::unique_ptr<PVAssetPageList> FromXml(std::u16string_view islandText);
  static std::unique_ptr<PVAssetPageList> FromFile(std::u16string_view itemsFile);

  // The first ITEM child of the root whose ID is the number (exact text).
  std::optional<PVAssetPageItem> FindItem(std::u16string_view number) const;
  // The first Item child of the root's first Template child.
  std::optional<PVAssetPageItem> GetTemplateItem() const;

private:
  PVAssetPageList() = default;
  PVXmlDomDocument document_;
};
