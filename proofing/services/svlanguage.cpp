/*
 * Wraps the language module's word breaking for the word services, turning the byte offsets of its
 * tokens into word copies and distances over 16-bit text.
 */
#include "proofing/services/svlanguage.h"

namespace sv {

SVWordAt svWordAt(SVLanguage& language, const char16_t* text, std::uint16_t start, std::uint16_t end) {
  SVWordAt at;
  const SVLanguage::Token token = language.nextWord(text, start, end);
  if (token.status != 0 || token.start != start) return at;
  at.found = true;
  at.check = token.check;
  at.length = token.length;
  at.word.assign(text + start / 2, token.length / 2);
  return at;
}

std::uint16_t svSkipToWord(SVLanguage& language, const char16_t* text, std::uint16_t start, std::uint16_t end) {
  const SVLanguage::Token token = language.nextWord(text, start, end);
  // With start at or past end the answer is 0, so the unsigned subtraction cannot wrap.
  if (token.status != 0 || token.start < start) return end > start ? std::uint16_t(end - start) : 0;
  return std::uint16_t(token.start - start);
}

std::size_t svTextBytesFrom(const char16_t* text, std::uint16_t start, std::size_t limit) {
  std::size_t bytes = 0;
  // Longer text yields a count above the limit: limit 4 stops at 6.
  for (const char16_t* c = text + start / 2; *c != 0 && bytes <= limit; ++c) bytes += 2;
  return bytes;
}

}  // namespace sv
