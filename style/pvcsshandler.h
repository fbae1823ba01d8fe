#pragma once

#include "style/pvcssitem.h"

#include <memory>
#include <string>

// What the style-sheet parser hands its items to. Each item callback takes
// ownership of its item; the defaults drop it.
class PVCssHandler {
public:
  virtual ~PVCssHandler() = default;
  virtual void OnAtRule(std::unique_ptr<PVCssItem> item, const std::u16string& sheetName);
  virtual void OnSelectorGroup(std::unique_ptr<PVCssItem> item);
  virtual void OnSelector(std::unique_ptr<PVCssItem> item);
  virtual void OnPropertyName(std::unique_ptr<PVCssItem> item);
  virtual void OnPropertyValue(std::unique_ptr<PVCssItem> item);
  virtual void OnBlockEnd(std::unique_ptr<PVCssItem> item);
  virtual void OnTrailingText(std::unique_ptr<PVCssItem> item);
  // An @import of the URL (escapes unresolved) in the named sheet; afterRules
  // tells that a rule set came before it in that sheet.
  virtual void OnImport(const std::u16string& url, const std::u16string& sheetName, bool afterRules);
  virtual void OnEndOfParse();
};
