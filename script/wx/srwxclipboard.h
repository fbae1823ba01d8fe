#pragma once

#include "script/editctrl/srclipboard.h"

// The text-block controls' clipboard over the desktop's: the text as
// Unicode text and the format runs as "TextBlock Attributes", set together.
class CSRWxClipboard : public ISRClipboard {
public:
  bool HasText() const override;
  bool Put(const std::u16string& text, const std::vector<std::uint8_t>* attributes) override;
  bool Take(std::u16string& text, std::vector<std::uint8_t>& attributes, bool& hasAttributes) override;
};
