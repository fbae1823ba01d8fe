/*
 * Sorts characters into the classes the parser scans by, with the wider tests built on narrower
 * ones: name characters on name starts, parser space on scanning space.
 */
#include "style/pvcsschars.h"

bool isCssNameStart(char32_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || (c >= 128 && c <= 0x10FFFF);
}

bool isCssNameChar(char32_t c) { return isCssNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-'; }

bool isCssParserSpace(char32_t c) {
  if (isCssSpace(c)) return true;
  switch (c) {
    case 0x0B: case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// '7' gives 7, 'b' and 'B' both give 11, and a character that is no hexadecimal digit gives -1.
int cssHexDigitValue(char32_t c) {
  if (c >= u'0' && c <= u'9') return int(c - u'0');
  if (c >= u'a' && c <= u'f') return int(c - u'a' + 10);
  if (c >= u'A' && c <= u'F') return int(c - u'A' + 10);
  return -1;
}
