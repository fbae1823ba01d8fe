#pragma once

#include "sourceview/buffer/srceditbuffer.h"

#include <string_view>

// A buffer holding a text, with positions by 1-based line number.
struct SrcEditSampleText {
  explicit SrcEditSampleText(std::u16string_view text) { buffer.SetText(text.data(), text.size()); }
  SrcEditPos At(PVInt32 line, PVInt32 offset) const { return {buffer.LineAt(line), offset}; }
  SrcEditBuffer buffer;
};
