/*
 * Reads entity names and their codes from XML into the table that pvcharrefs.cpp keeps. That
 * table's look-ups call loadCharEntityMap while it is unset; the parsed document then goes through
 * buildTable, which empties the table and adds the entries one by one. The stored path is the only
 * state held here, and changing it unsets the table.
 */
#include "base/encoding/pvcharentmap.h"

#include "base/encoding/pvcharrefs.h"
#include "base/streams/pvfilesys.h"
#include "base/xml/pvxmlchars.h"
#include "base/xml/pvxmldocument.h"
#include "base/xml/pvxmlelement.h"

#include <optional>
#include <string>

namespace {

std::u16string& mapPath() {
  static std::u16string path;
  return path;
}

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// A hexadecimal number as "%x" reads it: an optional "0x", then digits up
// to the first character that is not one. None without a digit.
std::optional<PVInt32> readHex(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  // The prefix is skipped only when a digit follows; a bare 0x reads as the number 0.
  if (text.substr(i, 2) == u"0x" || text.substr(i, 2) == u"0X") {
    if (i + 2 < text.size() && hexDigit(text[i + 2]) >= 0) i += 2;
  }
  if (i >= text.size() || hexDigit(text[i]) < 0) return std::nullopt;
  PVInt32 value = 0;
  for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
    value = value * 16 + hexDigit(text[i]);
    // Leaving at the first value above 0xFFFF bounds it at 0xFFFFF, so long digit strings cannot
    // overflow.
    if (value > 0xFFFF) return value;  // too big already: refused by the caller
  }
  return value;
}

// Trims the end only; leading blanks remain part of an entity name.
std::u16string trimmedText(const PVXmlElement& element) {
  std::u16string text = element.GetText();
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\n' ||
                           text.back() == u'\r' || text.back() == 0xA0))
    text.pop_back();
  return text;
}

PVXmlElement* nextElement(PVXmlNode* node, const PVWChar* name) {
  return node ? pvXmlFindElement(node->GetNext(), name) : nullptr;
}

// One "charent": its name and code appended; a child that gives no entry is skipped.
void readEntry(PVXmlElement& charent) {
  PVXmlElement* nameElement = pvXmlFindElement(charent.FirstChild(), u"entname");
  if (!nameElement) return;
  const std::u16string name = trimmedText(*nameElement);
  if (name.empty()) return;
  // The search starts after entname, so the code must follow it. unicode-hex is tried only when
  // there is no hex element, not when the hex value is refused.
  PVXmlElement* value = nextElement(nameElement, u"hex");
  if (!value) value = nextElement(nameElement, u"unicode-hex");
  if (!value) return;
  const std::optional<PVInt32> code = readHex(trimmedText(*value));
  if (!code || *code < 1 || *code > 0xFFFF) return;
  pvAddCharEntity(*code, name.c_str());
}

bool buildTable(PVXmlDocument& document) {
  PVXmlElement* top = pvXmlFindElement(document.FirstChild(), nullptr);
  if (!top || !pvXmlEqualNoCase(top->GetName(), u"charents")) return false;
  // Clearing after the root check leaves the table alone when the document is not a map. It also
  // marks the table set, so a map without usable entries is not read again at each look-up.
  pvClearCharEntityMap();
  for (PVXmlElement* e = pvXmlFindElement(top->FirstChild(), u"charent"); e; e = nextElement(e, u"charent"))
    readEntry(*e);
  return true;
}

}  // namespace

bool pvLoadCharEntityMapText(const PVWChar* text) {
  PVXmlDocument document;
  if (!document.ParseText(text ? text : u"<charents></charents>")) return false;
  return buildTable(document);
}

bool loadCharEntityMap() {
  const std::u16string& path = mapPath();
  // Having no file counts as success with an empty table, whereas a file that fails to parse gives
  // false.
  if (path.empty() || !pvIsRegularFile(path.c_str())) return pvLoadCharEntityMapText(nullptr);
  PVXmlDocument document;
  return document.ParseFile(path.c_str()) && buildTable(document);
}

void pvSetCharEntityMapPath(const PVWChar* path) {
  mapPath() = path ? path : u"";
  pvResetCharEntityMap();
}
