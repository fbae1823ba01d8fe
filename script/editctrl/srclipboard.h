#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The clipboard as the text-block controls use it: plain text, and their own
// format "TextBlock Attributes" holding the serialized format runs. Data read
// here may come from any other program.
class ISRClipboard {
public:
  static constexpr char kAttributesFormatName[] = "TextBlock Attributes";

  virtual ~ISRClipboard() = default;
  virtual bool HasText() const = 0;
  // Empties the clipboard and puts the text and, when given, the attributes
  // on it as one copy; false when the clipboard could not be opened.
  virtual bool Put(const std::u16string& text, const std::vector<std::uint8_t>* attributes) = 0;
  // The text (empty when there is none) and the attributes block (hasAttributes
  // false when the format is absent); false when the clipboard could not be opened.
  virtual bool Take(std::u16string& text, std::vector<std::uint8_t>& attributes, bool& hasAttributes) = 0;
};
