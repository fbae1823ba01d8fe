/*
 * Decides whether a word is in the lexicon, trying the common list before the main one, and
 * whether its capitals are acceptable. svVerify takes the word from a given byte range or has the
 * language module find it, then codes it and looks it up. The capitals check follows a found value
 * of 2 when its option is set. Two-word mode skips the lists and checks the first word's capitals
 * against the second word's pattern.
 */
#include "proofing/services/svverify.h"

#include "proofing/lexicon/svchars.h"

namespace sv {
namespace {

bool allCapitalPairs(SVCasePattern w) {
  if (w.length == 0 || w.length % 2 != 0) return false;
  for (int i = 0; i < w.length; i += 2)
    if (((w.bits >> (w.length - 1 - i)) & 3) != 2) return false;
  return true;
}

bool hasSkipMark(SVLanguage& language, std::u16string_view word) {
  for (char16_t c : word) {
    std::uint16_t flags = 0;
    // A failed class query counts as no mark here, while svCheckCapitals returns the failure.
    if (language.characterClass(c, flags) == 0 && (flags & SVLanguage::kSkipMark)) return true;
  }
  return false;
}

Result verifyTwoWords(SVLexicon& lexicon, SVLanguage& language, const SVVerifyRequest& request) {
  const std::u16string_view first(request.text + request.start / 2);
  // The second word begins right after the first one's zero, so the text must hold two
  // zero-terminated words; request.end is not read.
  const std::u16string_view second(first.data() + first.size() + 1);
  if (first.empty() || second.empty()) return kNoWord;
  SVCasePattern w, l;
  lexicon.code(first, &w);
  lexicon.code(second, &l);
  return svCheckCapitals(language, first, w, l);
}

}  // namespace

Result svCheckCapitals(SVLanguage& language, std::u16string_view word, SVCasePattern w, SVCasePattern l) {
  // Passes patterns that differ only in the top bit of w's length: for length 5 the XOR must be
  // 16. The length test keeps the shift from going negative.
  if (w.length > 0 && (l.bits ^ w.bits) == std::uint64_t(1) << (w.length - 1)) return kOk;
  if (allCapitalPairs(w)) return kOk;
  for (char16_t c : word) {
    std::uint16_t flags = 0;
    const std::uint16_t status = language.characterClass(c, flags);
    if (status != 0) return Result(status);
    if ((flags & SVLanguage::kLetterWithCase) && !isUpper(c)) return kCapitals;
  }
  return kOk;
}

Result svVerify(SVLexicon& lexicon, SVLanguage& language, SVVerifyRequest& request) {
  const std::uint8_t mode = request.kind & 0xFF;
  const std::uint8_t options = request.kind >> 8;
  if (mode == 2) return verifyTwoWords(lexicon, language, request);
  if (mode != 1) return kOk;

  std::u16string word;
  if (options & SVVerifyRequest::kEndGiven) {
    // With kEndGiven, position is an input, the byte offset of the word's end, and stays
    // unchanged.
    if (request.position <= request.start) return kNoWord;
    if (unsigned(request.position - request.start) > kMaxWordBytes) return kNotFound;
    word.assign(request.text + request.start / 2, (request.position - request.start) / 2);
  } else {
    if (svTextBytesFrom(request.text, request.start, kMaxWordBytes) > kMaxWordBytes) return kNotFound;
    const SVWordAt at = svWordAt(language, request.text, request.start, request.end);
    if (!at.found || !at.check) {
      // The length is 0 when no word starts here. For a word not to be checked, start 10 and
      // length 6 give 16, and a next word at 18 sets position to 18.
      const std::uint16_t after = std::uint16_t(request.start + at.length);
      request.position = std::uint16_t(after + svSkipToWord(language, request.text, after, request.end));
      return request.position < request.end ? kSkipToken : kNoWord;
    }
    word = at.word;
    request.position = std::uint16_t(request.start + at.length);
  }

  SVCasePattern w;
  const Coded coded = lexicon.code(word, &w);
  const bool checkCapitals = options & SVVerifyRequest::kCheckCapitals;
  const SVLookup common = lexicon.lookup(SVList::kCommon, coded);
  if (common.damaged) return kUnreadable;
  if (common.found == 1) return kOk;
  if (common.found == 2) return checkCapitals ? svCheckCapitals(language, word, w, common.entryPattern) : kOk;
  const SVLookup main = lexicon.lookup(SVList::kMain, coded);
  if (main.damaged) return kUnreadable;
  if (main.found == 1) return kInMainList;
  if (main.found == 2) return checkCapitals ? svCheckCapitals(language, word, w, main.entryPattern) : kOk;
  // Reached only after both lists miss, so a listed word with a digit keeps its ordinary answer.
  if ((options & SVVerifyRequest::kSkipDigits) && hasSkipMark(language, word)) return kInMainList;
  return kNotFound;
}

}  // namespace sv
