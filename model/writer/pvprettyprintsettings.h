#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <vector>

// The pretty-printing settings of a document type as the markup writer takes
// them: element-name lists in the writer's order, then the preserve-space
// names and the global settings.
struct PVPrettyPrintSettings {
  std::vector<std::u16string> newLineBeforeStartTag{};
  std::vector<std::u16string> newLineBeforeEndTag{};
  std::vector<std::u16string> newLineAfterStartTag{};
  std::vector<std::u16string> newLineAfterEndTag{};
  std::vector<std::u16string> blankLineBeforeStartTag{};
  std::vector<std::u16string> blankLineBeforeEndTag{};
  std::vector<std::u16string> blankLineAfterStartTag{};
  std::vector<std::u16string> blankLineAfterEndTag{};
  std::vector<std::u16string> indentContent{};
  std::vector<std::u16string> preserveSpace{};
  PVInt32 indentAmount = 2;
  PVInt32 maxLineLength = 80;
  bool noPrettyPrinting = false;
};
