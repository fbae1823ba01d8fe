#include "sourceview/tags/srceditwords.h"

#include <algorithm>
#include <cwctype>

namespace {

bool isWordChar(char16_t c) { return std::iswalnum(static_cast<wint_t>(c)) || c == u'_'; }
bool isMarkChar(char16_t c) { return c == u'!' || c == u'/' || c == u'?'; }

}  // namespace

PVInt32 pvNextWordStart(std::u16string_view text, PVInt32 limit, PVInt32 index, bool stay) {
  const PVInt32 end = std::min<PVInt32>(limit, PVInt32(text.size()));
  PVInt32 i = std::max(index, 0);
  if (!stay) {
    if (i < end && text[std::size_t(i)] == u'<') {
      ++i;
      if (i < end && isMarkChar(text[std::size_t(i)])) ++i;
    }
    while (i < end && isWordChar(text[std::size_t(i)])) ++i;
  }
  while (i < end && !isWordChar(text[std::size_t(i)]) && text[std::size_t(i)] != u'<') ++i;
  return i < end ? i : -1;
}

PVInt32 pvPrevWordStart(std::u16string_view text, PVInt32 index) {
  PVInt32 i = std::min<PVInt32>(index, PVInt32(text.size()));
  while (i > 0 && !isWordChar(text[std::size_t(i - 1)])) --i;
  if (i == 0) return -1;
  while (i > 0 && isWordChar(text[std::size_t(i - 1)])) --i;
  if (i > 0 && text[std::size_t(i - 1)] == u'<')
    --i;
  else if (i > 1 && isMarkChar(text[std::size_t(i - 1)]) && text[std::size_t(i - 2)] == u'<')
    i -= 2;
  return i;
}

PVInt32 pvWordStartBefore(std::u16string_view text, PVInt32 index) {
  PVInt32 i = std::clamp<PVInt32>(index, 0, PVInt32(text.size()));
  while (i > 0 && isWordChar(text[std::size_t(i - 1)])) --i;
  return i;
}

PVInt32 pvWordEndAfter(std::u16string_view text, PVInt32 index) {
  PVInt32 i = std::clamp<PVInt32>(index, 0, PVInt32(text.size()));
  while (i < PVInt32(text.size()) && isWordChar(text[std::size_t(i)])) ++i;
  return i;
}
