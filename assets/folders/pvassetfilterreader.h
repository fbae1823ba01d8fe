#pragma once

#include "base/xml/pvxmlhandler.h"

#include <string>
#include <string_view>

// The file filter of an asset template: the FILEFILTER value of the first
// element named ITEM (in any case) of its fxitems.xml. Empty when the file
// cannot be read, has no ITEM or the ITEM has no filter.
class PVAssetFilterReader : public PVXmlHandler {
public:
  static std::u16string Read(std::u16string_view itemsPath);
  // The filter of the template of that name in the templates folder.
  static std::u16string ReadTemplate(std::u16string_view templateName);

  int EnterElement(PVXmlElement* element) override;
  const std::u16string& GetFilter() const { return filter_; }

private:
  std::u16string filter_;
};
