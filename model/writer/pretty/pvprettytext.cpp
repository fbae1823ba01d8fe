/*
 * Finds where markup starts and how line breaks are made up, by looking at one character and the
 * one after it.
 */
#include "model/writer/pretty/pvprettytext.h"

bool pvPrettyIsMarkupStart(std::u16string_view text, std::size_t at) {
  if (at + 1 >= text.size() || text[at] != u'<') return false;
  const char16_t next = text[at + 1];
  return pvPrettyIsNameStart(next) || next == kPrettyMarker || next == u'!' || next == u'%' || next == u'/' ||
         next == u'?' || next == u'_';
}

int pvPrettyCountBreaks(std::u16string_view text) {
  int breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!pvPrettyIsBreak(text[i])) continue;
    ++breaks;
    // CR LF LF counts two: the first LF differs from the CR and joins it, the second stands alone.
    if (i + 1 < text.size() && pvPrettyIsBreak(text[i + 1]) && text[i + 1] != text[i]) ++i;
  }
  return breaks;
}

std::u16string_view pvPrettyDetectBreak(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!pvPrettyIsBreak(text[i])) continue;
    const bool pair = i + 1 < text.size() && pvPrettyIsBreak(text[i + 1]) && text[i + 1] != text[i];
    return text.substr(i, pair ? 2 : 1);
  }
  return {};
}
