#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// The compile text of a form as it is assembled: UTF-16, so that its
// positions are the character offsets the engine and its breakpoints use.
class LarkCompileText {
public:
  // Appends a text of the form (8-bit, as form objects keep it); answers its line feeds.
  int Write(std::string_view text);
  int WriteWide(std::u16string_view text);
  // The offset the next character lands at.
  PVUInt32 Position() const { return PVUInt32(text_.size()); }
  const std::u16string& Text() const { return text_; }

private:
  std::u16string text_;
};

// The line feeds of a text.
int LarkCountLineFeeds(std::u16string_view text);
