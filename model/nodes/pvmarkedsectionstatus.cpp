#include "model/nodes/pvmarkedsectionstatus.h"

#include "platform/text/pvcase.h"

namespace PVMarkedSectionStatus {
namespace {

bool HasCDataNotAfterR(const std::u16string& text) {
  for (std::size_t at = text.find(u"CDATA"); at != std::u16string::npos;
       at = text.find(u"CDATA", at + 1)) {
    if (at == 0 || text[at - 1] != u'R') return true;
  }
  return false;
}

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
  PVUInt16 word = kInclude;
  AddFlags(word, KeywordBit(upper));
  if (upper.find(u"TEMP") != std::u16string::npos) AddFlags(word, kTemp);
  return PVUInt16(word & 0x1F);
}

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
