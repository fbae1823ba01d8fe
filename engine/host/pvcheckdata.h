#pragma once

#include <cstdint>
#include <memory>
#include <string>

class PVDocument;
class PVNode;

// The fields a value-check macro reads and the message it leaves, filled
// from the check request while the macro runs. elementNumber is -1 outside
// a check.
struct PVCheckData {
  std::int16_t elementNumber = -1;
  std::int16_t attributeNumber = -1;
  std::u16string attributeName;
  std::shared_ptr<const std::u16string> automationString;  // shared with automation; none at first
  std::u16string value;
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::u16string errorMessage;  // set by the macro; empty: the value is fine
  PVDocument* document = nullptr;  // the document and the element checked
  PVNode* element = nullptr;
};
