/*
 * Finds a field's kind by cutting the first word out of its instruction, uppercasing it and
 * looking it up in a fixed table.
 */
#include "wordimport/model/pvwordfieldtypes.h"

#include <cctype>
#include <string>

namespace {

struct FieldWord {
  const char* word;
  int type;
};

// Words must stand here in capitals, since the lookup compares them exactly with an uppercased
// word. The whole word must match, so the order of DATE and DATABASE does not matter.
constexpr FieldWord kFieldWords[] = {
    {"REF", kPVWordFieldRef}, {"XE", 4},          {"SET", 6},           {"IF", 7},
    {"INDEX", 8},             {"TC", 9},          {"STYLEREF", 10},     {"SEQ", 12},
    {"TOC", kPVWordFieldTOC}, {"INFO", 14},       {"TITLE", 15},        {"SUBJECT", 16},
    {"AUTHOR", 17},           {"KEYWORDS", 18},   {"COMMENTS", 19},     {"LASTSAVEDBY", 20},
    {"CREATEDATE", 21},       {"SAVEDATE", 22},   {"PRINTDATE", 23},    {"REVNUM", 24},
    {"EDITTIME", 25},         {"NUMPAGES", 26},   {"NUMWORDS", 27},     {"NUMCHARS", 28},
    {"FILENAME", 29},         {"TEMPLATE", 30},   {"DATE", 31},         {"TIME", 32},
    {"PAGE", kPVWordFieldPage}, {"=", 34},        {"QUOTE", 35},        {"PAGEREF", 37},
    {"ASK", 38},              {"FILLIN", 39},     {"NEXT", 41},         {"NEXTIF", 42},
    {"SKIPIF", 43},           {"MERGEREC", 44},   {"DDE", 45},          {"DDEAUTO", 46},
    {"GLOSSARY", 47},         {"PRINT", 48},      {"EQ", 49},           {"GOTOBUTTON", 50},
    {"MACROBUTTON", 51},      {"AUTONUMOUT", 52}, {"AUTONUMLGL", 53},   {"AUTONUM", 54},
    {"IMPORT", 55},           {"LINK", 56},       {"SYMBOL", 57},       {"EMBED", 58},
    {"MERGEFIELD", 59},       {"USERNAME", 60},   {"USERINITIALS", 61}, {"USERADDRESS", 62},
    {"BARCODE", 63},          {"DOCVARIABLE", 64}, {"SECTION", 65},     {"SECTIONPAGES", 66},
    {"INCLUDEPICTURE", 67},   {"INCLUDETEXT", 68}, {"FILESIZE", 69},    {"FORMTEXT", 70},
    {"FORMCHECKBOX", 71},     {"NOTEREF", 72},    {"TOA", kPVWordFieldTOA}, {"TA", kPVWordFieldTOAEntry},
    {"MERGESEQ", 75},         {"PRIVATE", 77},    {"DATABASE", 78},     {"AUTOTEXT", 79},
    {"COMPARE", 80},          {"ADDIN", 81},      {"FORMDROPDOWN", 83}, {"ADVANCE", 84},
    {"DOCPROPERTY", 85},      {"CONTROL", 87},    {"HYPERLINK", kPVWordFieldHyperlink},
    {"AUTOTEXTLIST", 89},     {"LISTNUM", 90},    {"HTMLCONTROL", 91},  {"BIDIOUTLINE", 92},
    {"ADDRESSBLOCK", 93},     {"GREETINGLINE", 94}, {"SHAPE", 95},      {"CITATION", 96},
    {"BIBLIOGRAPHY", 97},
};

}  // namespace

// " page \* MERGEFORMAT" gives PAGE and so 33. An empty instruction gives an empty word, which
// matches no entry, so the answer is -1.
int pvWordFieldType(std::u16string_view instruction) {
  std::size_t i = 0;
  while (i < instruction.size() && (instruction[i] == u' ' || instruction[i] == u'\t')) ++i;
  std::string word;
  // Stops at a space or control character, at anything outside ASCII, and at a backslash that
  // follows the word, so "TOC\o" gives TOC. Testing for less than 0x80 first means the narrowing
  // to char loses nothing.
  while (i < instruction.size() && instruction[i] > u' ' && instruction[i] < 0x80 &&
         !(instruction[i] == u'\\' && !word.empty()))
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(instruction[i++])));
  // A formula may follow its equals sign directly: "=SUM(A1)" is cut back to "=" and found as 34.
  if (word.size() > 1 && word[0] == '=') word = "=";
  for (const FieldWord& known : kFieldWords)
    if (word == known.word) return known.type;
  return kPVWordFieldEmpty;
}
