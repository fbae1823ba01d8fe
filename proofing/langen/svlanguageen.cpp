// The English language module: word breaking over ASCII and Latin-1 (set 0)
// and the character classes the speller asks for. A word is a run of
// letters and digits with apostrophes between them; a word with a digit is
// one to skip.
#include "proofing/speller/svrequestblock.h"

#include <cstdint>

namespace {

namespace block = sv::block;

enum : std::uint16_t { kQuery = 0, kOpen = 1, kClose = 3, kCharacterClass = 13, kNextWord = 21 };
constexpr std::uint16_t kUnknownRequest = 8;
constexpr std::uint16_t kNoWord = 10;

bool isLetter(char16_t c) {
  if (c >> 8 != 0) return false;
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
// Case as the speller folds it in set 0: the ASCII letters. Latin-1 letters
// make words but are not reported as having case, so that the capitals check
// and the speller's coding agree.
bool hasCase(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isApostrophe(char16_t c) { return c == u'\'' || c == 0x041C; }
bool inWord(char16_t c) { return isLetter(c) || isDigit(c); }

void nextWord(void* request) {
  const char16_t* text = block::address<const char16_t>(request, 10);
  const std::uint16_t start = block::u16(request, 14), end = block::u16(request, 16);
  std::uint16_t at = start;
  while (at < end && text[at / 2] != 0 && !inWord(text[at / 2])) at += 2;
  if (at >= end || text[at / 2] == 0) {
    block::set16(request, 0, kNoWord);
    return;
  }
  std::uint16_t stop = at;
  bool digits = false;
  while (stop < end && text[stop / 2] != 0) {
    const char16_t c = text[stop / 2];
    if (inWord(c)) {
      digits = digits || isDigit(c);
      stop += 2;
    } else if (isApostrophe(c) && stop + 2 < end && inWord(text[stop / 2 + 1])) {
      stop += 2;
    } else {
      break;
    }
  }
  block::set16(request, 0, 0);
  block::set16(request, 2, at);
  block::set16(request, 4, std::uint16_t(stop - at));
  block::set16(request, 6, digits ? 0 : 1);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void SV10LD_RQHandler(void* request) {
  switch (block::u16(request, 0)) {
    case kQuery:
      block::set16(request, 0, 0);
      block::set16(request, 2, 16);  // a little context memory, unused
      return;
    case kOpen:
    case kClose: block::set16(request, 0, 0); return;
    case kCharacterClass: {
      const char16_t c = char16_t(block::u16(request, 10));
      block::set16(request, 0, 0);
      block::set16(request, 2, std::uint16_t((hasCase(c) ? 1 : 0) | (isDigit(c) ? 2 : 0)));
      return;
    }
    case kNextWord: nextWord(request); return;
    default: block::set16(request, 0, kUnknownRequest);
  }
}
