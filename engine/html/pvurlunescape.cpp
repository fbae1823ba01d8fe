/*
 * Decodes in the string's own storage: each step writes one character and reads at least one, so
 * the write index never overtakes the read index.
 */
#include "engine/html/pvurlunescape.h"

namespace {

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

void pvUrlUnescape(std::u16string& text) {
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size();) {
    if (text[in] == u'%' && in + 1 < text.size() && text[in + 1] == u'%') {
      text[out++] = u'%';
      in += 2;
      continue;
    }
    if (text[in] == u'%' && in + 2 < text.size()) {
      const int high = hexValue(text[in + 1]), low = hexValue(text[in + 2]);
      const int value = high < 0 || low < 0 ? 0 : high * 16 + low;
      // "%41" gives 4 * 16 + 1 = 65, an "A". Zero stands for both bad digits and "%00", which are
      // then copied as written.
      if (value != 0) {
        text[out++] = static_cast<char16_t>(value);
        in += 3;
        continue;
      }
    }
    text[out++] = text[in++];
  }
  text.resize(out);
}
