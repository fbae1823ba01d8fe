/*
 * Turns keyword text into a status word and back. Parse finds keywords anywhere in the text, even
 * inside longer words, while IsKeywordList accepts whole words alone: "XIGNORE" parses as IGNORE
 * but is no keyword list.
 */
#include "model/nodes/pvmarkedsectionstatus.h"

#include "platform/text/pvcase.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace PVMarkedSectionStatus {
namespace {

// "RCDATA" contains "CDATA", so a hit counts just when no R stands before it. In "RCDATA CDATA"
// the hit at 1 is passed over and the one at 7 counts.
bool HasCDataNotAfterR(const std::u16string& text) {
  for (std::size_t at = text.find(u"CDATA"); at != std::u16string::npos;
       at = text.find(u"CDATA", at + 1)) {
    if (at == 0 || text[at - 1] != u'R') return true;
  }
  return false;
}

// RCDATA is tested before CDATA because its text would satisfy that test too; where both words
// occur, CDATA wins by precedence.
PVUInt16 KeywordBit(const std::u16string& text) {
  auto has = [&text](const char16_t* word) { return text.find(word) != std::u16string::npos; };
  if (has(u"IGNORE")) return kIgnore;
  if (has(u"RCDATA")) return HasCDataNotAfterR(text) ? kCData : kRCData;
  if (has(u"CDATA")) return kCData;
  return kInclude;
}

}  // namespace

PVUInt16 Parse(const PVWChar* text) {
  if (!text) return 0;
  std::u16string upper(text);
  for (auto& c : upper) c = pvToUpper(c);
  // INCLUDE is the starting point, so "ignore temp" gives 2 + 16 + 1 = 19 and an empty text gives
  // 2.
  PVUInt16 word = kInclude;
  AddFlags(word, KeywordBit(upper));
  if (upper.find(u"TEMP") != std::u16string::npos) AddFlags(word, kTemp);
  return PVUInt16(word & 0x1F);
}

bool IsKeywordList(const PVWChar* text) {
  static constexpr std::u16string_view kKeywords[] = {u"IGNORE", u"INCLUDE", u"CDATA", u"RCDATA", u"TEMP"};
  static constexpr std::u16string_view kSpace = u" \t\r\n";
  if (!text) return false;
  const std::u16string_view all(text);
  bool any = false;
  for (std::size_t at = all.find_first_not_of(kSpace); at != std::u16string_view::npos;
       at = all.find_first_not_of(kSpace, at)) {
    const std::size_t end = std::min(all.find_first_of(kSpace, at), all.size());
    std::u16string word(all.substr(at, end - at));
    for (auto& c : word) c = pvToUpper(c);
    if (std::find(std::begin(kKeywords), std::end(kKeywords), word) == std::end(kKeywords)) return false;
    any = true;
    at = end;
  }
  // An empty or blank text has no word to refuse, so it is turned down here.
  return any;
}

// TEMP with INCLUDE (3) gives "TEMP", which Parse reads back as 3; CDATA with TEMP (5) gives
// "CDATA TEMP".
std::u16string LiteralText(PVUInt16 word) {
  const bool temp = (word & kTemp) != 0;
  const char16_t* keyword = nullptr;
  if (word & kIgnore)
    keyword = u"IGNORE";
  else if (word & kCData)
    keyword = u"CDATA";
  else if (word & kRCData)
    keyword = u"RCDATA";
  if (keyword) return std::u16string(keyword) + (temp ? u" TEMP" : u"");
  // INCLUDE alone, or no keyword: TEMP stands alone, INCLUDE is implied.
  if (temp) return u"TEMP";
  return (word & kInclude) ? u"INCLUDE" : u"";
}

}  // namespace PVMarkedSectionStatus
