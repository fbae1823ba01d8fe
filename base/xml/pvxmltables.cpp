/*
 * Maps characters below 256 to the names of their references and back, and looks element names up
 * in three fixed lists. One function holds the forward mapping, choosing between the markup
 * characters, a table and names built on first use; the reverse lookup searches that same
 * function's answers, so the two directions cannot drift apart. Element names compare without
 * regard to case, character names exactly.
 */
#include "base/xml/pvxmltables.h"

#include "base/xml/pvxmlchars.h"

#include <array>
#include <string>

namespace {

// Names of 160-255; 168, 173, 175, 180 and 184 differ from the usual list.
constexpr std::u16string_view kLatin1Names[96] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",
    u"#168",   u"copy",   u"ordf",   u"laquo",  u"not",    u"horbar", u"reg",    u"#175",
    u"deg",    u"plusmn", u"sup2",   u"sup3",   u"#180",   u"micro",  u"para",   u"middot",
    u"#184",   u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12", u"frac34", u"iquest",
    u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",
    u"ETH",    u"Ntilde", u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",
    u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",  u"Uuml",   u"Yacute", u"THORN",  u"szlig",
    u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",  u"aelig",  u"ccedil",
    u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide",
    u"oslash", u"ugrave", u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml",
};

// Leaves out 0, tab (9), line feed (10) and carriage return (13), which therefore have no name and
// are written as they stand.
bool hasDecimalName(unsigned c) {
  return (c >= 1 && c <= 8) || c == 11 || c == 12 || (c >= 14 && c <= 31) || (c >= 127 && c <= 159);
}

// Storage for the "#n" names of the control characters.
const std::array<std::u16string, 256>& decimalNames() {
  // Built once on the first call and never changed after, so the views handed out by
  // pvXmlReferenceName stay valid.
  static const std::array<std::u16string, 256> names = [] {
    std::array<std::u16string, 256> made;
    for (unsigned c = 0; c < 256; ++c) {
      if (!hasDecimalName(c)) continue;
      made[c] = u"#";
      for (char digit : std::to_string(c)) made[c] += PVWChar(digit);
    }
    return made;
  }();
  return names;
}

constexpr std::u16string_view kEmptyElements[] = {
    u"AREA",   u"BASE",  u"BASEFONT", u"BGSOUND", u"BR",    u"EMBED", u"FRAME",  u"HR",  u"IMG",
    u"INPUT",  u"ISINDEX", u"LINK",   u"META",    u"PARAM", u"SND",   u"SPACER", u"WBR", u"DUMMY",
};
constexpr std::u16string_view kRawTextElements[] = {u"SCRIPT", u"STYLE"};
constexpr std::u16string_view kStructureElements[] = {
    u"HTML",     u"HEAD",     u"LINK",    u"META",  u"TITLE", u"BASE",    u"BODY",   u"SCRIPT",
    u"FRAMESET", u"NOFRAMES", u"NOFRAME", u"FRAME", u"TBODY", u"COLDEFS", u"COLDEF", u"ROWS",
};

template <std::size_t N>
bool listed(const std::u16string_view (&list)[N], std::u16string_view name) {
  for (std::u16string_view entry : list)
    if (pvXmlEqualNoCase(entry, name)) return true;
  return false;
}

}  // namespace

std::u16string_view pvXmlReferenceName(PVWChar c) {
  switch (c) {
    case u'"': return u"quot";
    case u'&': return u"amp";
    case u'<': return u"lt";
    case u'>': return u"gt";
    default: break;
  }
  // Index 0 is character 160, so 169 reads entry 9, "copy".
  if (c >= 160 && c <= 255) return kLatin1Names[c - 160];
  if (c < 256 && hasDecimalName(c)) return decimalNames()[c];
  return {};
}

// With prefixOk the lowest character code wins: "a" gives "&" through "amp" (38), long before
// "acirc" (226), and "l" gives "<" (60) rather than "laquo" (171). Changing a name can thus change
// what a shortened reference means.
std::optional<PVWChar> pvXmlReferenceChar(std::u16string_view name, bool prefixOk) {
  // An empty name has to stop here, since it would match the empty name of character 0.
  if (name.empty() || name.front() == u'#') return std::nullopt;
  for (unsigned c = 0; c < 256; ++c) {
    const std::u16string_view entry = pvXmlReferenceName(PVWChar(c));
    if (prefixOk ? entry.starts_with(name) : entry == name) return PVWChar(c);
  }
  return std::nullopt;
}

bool pvXmlIsEmptyElementName(std::u16string_view name) { return listed(kEmptyElements, name); }
bool pvXmlIsRawTextName(std::u16string_view name) { return listed(kRawTextElements, name); }
bool pvXmlIsStructureName(std::u16string_view name) { return listed(kStructureElements, name); }
