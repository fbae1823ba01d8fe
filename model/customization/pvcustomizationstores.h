#pragma once

#include "base/encoding/pvqname.h"
#include "model/customization/pvcustomizationentries.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class PVReplacement;

// The customization stores of a document type (kept apart from PVDocType's
// header so that its users need not see them).
struct PVCustomizationStores {
  PVCustomizationStores() = default;
  PVCustomizationStores(const PVCustomizationStores&) = delete;
  PVCustomizationStores& operator=(const PVCustomizationStores&) = delete;
  ~PVCustomizationStores();

  // Empties everything the customization file filled; the automation list stays.
  void Reset();

  std::vector<PVFollowedByEntry> followedBy;
  std::vector<PVTemplateEntry> templates;
  std::vector<PVInsertScriptEntry> insertScripts;
  std::vector<PVParagraphEntry> paragraphs;
  std::vector<PVImageEntry> images;
  std::vector<PVListElementEntry> listElements;
  std::vector<std::unique_ptr<PVChangeList>> changeLists;
  std::vector<PVReplacement*> automationReplacements;  // one use held each
  std::vector<PVReplacement*> customReplacements;      // one use held each
  PVQName boldElement, italicElement, underlineElement;
  std::vector<std::pair<PVQName, std::u16string>> macroElements;
  // Walk cursors, per document type.
  std::size_t paragraphCursor = 0;
  std::size_t listCursor = 0;
};
