#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system clipboard's Unicode text as the editor uses it; the window
// layer gives the real one.
class SrcEditClipboard {
public:
  virtual ~SrcEditClipboard() = default;
  // None when the clipboard cannot be opened or holds no Unicode text.
  virtual std::optional<std::u16string> GetText() = 0;
  // False when the clipboard cannot be opened.
  virtual bool SetText(std::u16string_view text) = 0;
};
