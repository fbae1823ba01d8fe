/*
 * Tells whether one UTF-16 unit may stand in an XML name by walking a short table of ranges.
 */
#include "model/pvxmlnames.h"

namespace {

struct Range {
  PVWChar first;
  PVWChar last;
};

// NameChar of XML 1.0 (fifth edition), BMP part, with ':' included.
constexpr Range kNameChars[] = {
    {u'-', u'.'},       {u'0', u':'},       {u'A', u'Z'},       {u'_', u'_'},
    {u'a', u'z'},       {0xB7, 0xB7},       {0xC0, 0xD6},       {0xD8, 0xF6},
    {0xF8, 0x37D},      {0x37F, 0x1FFF},    {0x200C, 0x200D},   {0x203F, 0x2040},
    {0x2070, 0x218F},   {0x2C00, 0x2FEF},   {0x3001, 0xD7FF},   {0xD800, 0xDFFF},
    {0xF900, 0xFDCF},   {0xFDF0, 0xFFFD},
};

}  // namespace

bool pvIsXmlNameChar(PVWChar c) {
  for (const Range& range : kNameChars) {
    // Both ends belong to a range: 0xD6 and 0xD8 pass, while 0xD7 between them is refused.
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}
