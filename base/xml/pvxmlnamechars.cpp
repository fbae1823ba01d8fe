// Character classes of XML names, one byte per UTF-16 code unit.
#include "base/xml/pvxmlnamechars.h"

#include <array>

namespace {

// kBaseChar and kIdeographic both mark letters. kNameChar marks what may stand in a name, and
// every range below carries it.
constexpr PVUInt8 kBaseChar = 0x01;
constexpr PVUInt8 kNameChar = 0x04;
constexpr PVUInt8 kIdeographic = 0x20;

// Both ends are included. The ranges must not overlap, because the table takes the bits of the
// last range that covers a unit instead of combining them.
struct Range {
  PVUInt16 first, last;
  PVUInt8 bits;
};

// Letters (name start characters) and the further name characters.
constexpr Range kRanges[] = {
    {u'A', u'Z', kBaseChar | kNameChar},      {u'a', u'z', kBaseChar | kNameChar},
    {0xC0, 0xD6, kBaseChar | kNameChar},      {0xD8, 0xF6, kBaseChar | kNameChar},
    {0xF8, 0x2FF, kBaseChar | kNameChar},     {0x370, 0x37D, kBaseChar | kNameChar},
    {0x37F, 0x1FFF, kBaseChar | kNameChar},   {0x200C, 0x200D, kBaseChar | kNameChar},
    {0x2070, 0x218F, kBaseChar | kNameChar},  {0x2C00, 0x2FEF, kBaseChar | kNameChar},
    {0x3001, 0x3006, kBaseChar | kNameChar},  {0x3007, 0x3007, kIdeographic | kNameChar},
    {0x3008, 0x3020, kBaseChar | kNameChar},  {0x3021, 0x3029, kIdeographic | kNameChar},
    {0x302A, 0x4DFF, kBaseChar | kNameChar},  {0x4E00, 0x9FA5, kIdeographic | kNameChar},
    {0x9FA6, 0xD7FF, kBaseChar | kNameChar},  {0xF900, 0xFDCF, kBaseChar | kNameChar},
    {0xFDF0, 0xFFFD, kBaseChar | kNameChar},  {u'0', u'9', kNameChar},
    {u'.', u'.', kNameChar},                  {u'-', u'-', kNameChar},
    {u'_', u'_', kNameChar},                  {u':', u':', kNameChar},
    {0xB7, 0xB7, kNameChar},                  {0x300, 0x36F, kNameChar},
    {0x203F, 0x2040, kNameChar},
};

std::array<PVUInt8, 65536> buildTable() {
  std::array<PVUInt8, 65536> table{};
  for (const Range& r : kRanges)
    for (PVUInt32 c = r.first; c <= r.last; ++c) table[c] = r.bits;
  return table;
}

PVUInt8 xmlClass(PVInt32 c) {
  // Built at the first call and kept, so later lookups only index it.
  static const std::array<PVUInt8, 65536> table = buildTable();
  if (c >= 0 && c <= 0xFFFF) return table[static_cast<std::size_t>(c)];
  // Beyond the table a whole span shares one class; negative values and those above 0xEFFFF get
  // none.
  return c >= 0x10000 && c <= 0xEFFFF ? kBaseChar | kNameChar : 0;
}

}  // namespace

bool isXmlLetter(PVInt32 c) { return (xmlClass(c) & (kBaseChar | kIdeographic)) != 0; }
// These two carry only kNameChar in the table, so they are added here. A "-" is a name character
// too, but cannot start a name.
bool isXmlNameStart(PVInt32 c) { return isXmlLetter(c) || c == u'_' || c == u':'; }
bool isXmlNameChar(PVInt32 c) { return (xmlClass(c) & kNameChar) != 0; }

bool isXmlCharacter(PVInt32 c) {
  // Negative values end here as well and are refused.
  if (c < 0x20) return c == 9 || c == 10 || c == 13;
  if (c > 0x10FFFF) return false;
  return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
}
