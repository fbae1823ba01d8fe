/*
 * Turns the configured colour texts into a table of 19 colours and picks the entry for a
 * character's attribute byte. The program shares one table, which starts with the default texts
 * and is overwritten in place by a rebuild, so a reference to it stays valid and shows the new
 * colours.
 */
#include "sourcesettings/srceditcolourtable.h"

namespace {

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

SrcEditColourTable built(const SrcEditColourTexts& texts) {
  // The order is fixed by the indices pvColourIndexOfAttribute returns: 3 is the comment, 18 the
  // entity reference.
  const std::u16string* sources[kSrcEditColourCount] = {
      &texts.foreground, &texts.background, &texts.foreground,   &texts.comment,       &texts.quote,
      &texts.startTag,   &texts.endTag,     &texts.tableTag,     &texts.mainTag,       &texts.anchorTag,
      &texts.imageTag,   &texts.otherTag,   &texts.script,       &texts.scriptComment, &texts.scriptQuote,
      &texts.scriptKeyword, &texts.scriptQuote, &texts.otherMarkup, &texts.entityRef};
  SrcEditColourTable colours{};
  for (int i = 0; i < kSrcEditColourCount; ++i) colours[i] = pvParseHexColour(*sources[i]);
  return colours;
}

// The defaults until the configuration is read.
SrcEditColourTable& table() {
  static SrcEditColourTable colours = built({});
  return colours;
}

}  // namespace

SrcEditColour pvParseHexColour(std::u16string_view text) {
  SrcEditColour colour = 0;
  for (std::size_t pair = 0; pair < 3; ++pair) {
    unsigned value = 0;
    // A character that is no digit ends its pair only; the next pair still starts at its fixed
    // place. "FF9900" gives 0x0099FF.
    for (std::size_t i = 2 * pair; i < 2 * pair + 2 && i < text.size() && hexDigit(text[i]) >= 0; ++i)
      value = value * 16 + unsigned(hexDigit(text[i]));
    colour |= value << (8 * pair);
  }
  return colour;
}

const SrcEditColourTable& pvSourceColourTable() { return table(); }

void pvBuildSourceColourTable(const SrcEditColourTexts& texts) { table() = built(texts); }

int pvColourIndexOfAttribute(PVUInt8 a) {
  // Bit 0x01 changes what the others select, and the first match wins: 0x10 gives 4, 0x11 gives
  // 14.
  if (a & 0x01) {
    if (a & 0x02) return a & 0x10 ? 4 : 12;
    if (a & 0x08) return 13;
    if (a & 0x10) return 14;
    if (a & 0x60) return 15;
    if (a & 0x80) return 16;
    return 12;
  }
  if (a & 0x08) return 3;
  if (a & 0x80) return 12;
  if (a & 0x40) return 18;
  if (a & 0x10) return 4;
  if (a & 0x02) return a & 0x04 ? 5 : 6;
  if (a & 0x20) return 17;
  return 0;
}
