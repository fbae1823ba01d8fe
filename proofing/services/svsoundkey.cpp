/*
 * Reduces a word to a key of sound classes and tests whether another word's letter codes can be
 * read as that key. svSoundKey walks the letters, folding letter groups, doubled letters and runs
 * of vowels into single bytes, and finish then rewrites the end of the key. svKeyFits walks such a
 * key alongside codes of the kind svFitCodes makes. Where a class has several spellings it tries
 * them in table order and keeps points to come back to.
 */
#include "proofing/services/svsoundkey.h"

#include "proofing/lexicon/svchars.h"

#include <algorithm>
#include <array>

namespace sv {
namespace {

// Sound classes (with the inner base) before which a run of vowels may be missing.
bool takesOptionalVowels(std::uint8_t byte) {
  return byte == 200 || byte == 206 || byte == 210 || byte == 211 || byte == 213;
}

// The first matching group in list order wins, whatever its length. The position must not exceed
// the word's size, or the subtraction wraps.
const SVSoundGroup* groupAt(const SVLexicon& lexicon, std::u16string_view word, std::size_t at) {
  for (const SVSoundGroup& group : lexicon.sound().groups) {
    if (group.letters.size() > word.size() - at) continue;
    bool equal = true;
    for (std::size_t k = 0; k < group.letters.size() && equal; ++k)
      equal = toLower(word[at + k]) == toLower(group.letters[k]);
    if (equal) return &group;
  }
  return nullptr;
}

void finish(SVSoundKey& key, std::u16string_view word) {
  if (key.empty() || key.back() != kVowelRun) {
    // Vowels before such a class turn optional: [179, 210] and [179, 253, 210] both end up as
    // [179, 252, 210, 251].
    if (!key.empty() && takesOptionalVowels(key.back())) {
      if (key.size() >= 2 && key[key.size() - 2] == kVowelRun)
        key[key.size() - 2] = kOptionalVowels;
      else
        key.insert(key.end() - 1, kOptionalVowels);
    }
    key.push_back(kFinalE);
    return;
  }
  const bool endsInA = (!word.empty() && word.back() == u'a') ||
                       (word.size() >= 2 && word.substr(word.size() - 2) == u"ay");
  key.back() = endsInA ? kVowelRunAtEndA : kOptionalVowels;
}

// The special letters of the key-fit test, as codes of the open lexicon (0: missing).
struct SpecialCodes {
  // Test a code for 0 before comparing it with the word: the word reader gives 0 past the end,
  // which would equal a missing letter.
  std::uint8_t e, g, h, t, w, apostrophe;
  explicit SpecialCodes(const SVLexicon& lexicon)
      : e(lexicon.codeOf(u'e')), g(lexicon.codeOf(u'g')), h(lexicon.codeOf(u'h')), t(lexicon.codeOf(u't')),
        w(lexicon.codeOf(u'w')), apostrophe(lexicon.codeOf(u'\'')) {}
};

constexpr std::size_t kStackBytes = 256;
// Serves only to set the capacity, 256 / 3 = 85 points, whatever a Point occupies in memory.
constexpr std::size_t kPointBytes = 3;

struct Point {
  std::size_t word;
  std::size_t alternative;
  std::size_t key;
};

}  // namespace

SVSoundKey svSoundKey(const SVLexicon& lexicon, std::u16string_view word) {
  SVSoundKey key;
  bool inVowels = false;
  const auto write = [&](std::uint8_t soundClass) {
    // Class 3 is written as 179 in first place and as 201 later. A leading vowel run takes the
    // first place, so the consonant after it gets the inner base.
    key.push_back(std::uint8_t(soundClass + (key.empty() ? kFirstClassBase : kInnerClassBase)));
    inVowels = false;
  };
  for (std::size_t i = 0; i < word.size();) {
    const char16_t c = toLower(word[i]);
    // Digits, hyphens and apostrophes write nothing and leave inVowels alone, so vowels on both
    // sides of one form a single run.
    if (c <= 96) {
      ++i;
      continue;
    }
    if (const SVSoundGroup* group = groupAt(lexicon, word, i)) {
      write(lexicon.soundClass(group->replacement));
      i += group->letters.size();
      while (i < word.size() && word[i] == u'-') ++i;
      if (i < word.size() && word[i] == toLower(group->letters[0])) ++i;
      continue;
    }
    ++i;
    if (lexicon.isVowel(c)) {
      if (!inVowels) key.push_back(kVowelRun);
      inVowels = true;
      continue;
    }
    // The run stays open across this w, so vowels after it add no second run byte.
    if (c == u'w' && inVowels) continue;
    const std::uint8_t soundClass = lexicon.soundClass(c);
    if (soundClass == 0) continue;
    write(soundClass);
    if (i < word.size() && word[i] == c) ++i;
  }
  finish(key, word);
  return key;
}

Coded svFitCodes(const SVLexicon& lexicon, std::u16string_view word) {
  Coded codes;
  for (char16_t c : word) {
    if (c == u'-') continue;
    const std::uint8_t code = lexicon.codeOf(c);
    // A character the lexicon has no code for keeps its place as the hyphen code, which real
    // hyphens, dropped above, do not produce here.
    codes.push_back(code == 0 ? lexicon.hyphenCode() : code);
  }
  return codes;
}

bool svKeyFits(const SVLexicon& lexicon, const Coded& word, const SVSoundKey& key, std::size_t firstAlternative,
               std::size_t* furthest) {
  const SpecialCodes special(lexicon);
  const SVSoundData& sound = lexicon.sound();
  const std::size_t n = word.size();
  const auto w = [&](std::size_t j) -> std::uint8_t { return j < n ? word[j] : 0; };
  const auto k = [&](std::size_t i) -> std::uint8_t { return i < key.size() ? key[i] : 0; };
  std::array<Point, kStackBytes / kPointBytes> stack;
  std::size_t depth = 0;
  std::size_t i = 0, j = 0, reached = 0;
  std::ptrdiff_t resumeAt = -1;  // the alternative to go on with after going back

  for (;;) {
    reached = std::max(reached, j);
    // Written on each turn, so it is set on every return; going back does not lower it.
    if (furthest) *furthest = reached;
    bool goBack = false;
    const std::uint8_t kb = k(i);
    if (kb == w(j)) {
      // Both readers give 0 past the end, so equal zeros mean that word and key ran out together.
      if (kb == 0) return true;
      ++i;
      ++j;
      continue;
    }
    if (kb == 0) {
      goBack = true;
    } else if (j >= n) {
      // A finished word still fits if the one key byte left may stand for nothing.
      if ((kb == kFinalE || kb == kOptionalVowels) && i + 1 == key.size()) return true;
      goBack = true;
    } else if (kb < kFirstClassBase || kb == 254 || kb == 255) {
      ++i;
      continue;
    } else if (kb == kFinalE) {
      if (special.e != 0 && w(j) == special.e && j + 1 == n) {
        ++i;
        ++j;
        continue;
      }
      goBack = true;
    } else if (kb == kVowelRunAtEndA || kb == kOptionalVowels || kb == kVowelRun) {
      std::size_t r = j, vowels = 0;
      bool runEndsHere = false;
      for (;;) {
        if (r < n && lexicon.isVowelCode(word[r])) {
          ++r;
          ++vowels;
        } else if (vowels > 0 && r + 1 < n && special.apostrophe != 0 && word[r] == special.apostrophe &&
                   lexicon.isVowelCode(word[r + 1])) {
          ++r;  // an apostrophe inside a run of vowels, which the key passes over
        } else if (r < n && special.w != 0 && word[r] == special.w) {
          if (k(i + 1) == 217) {
            runEndsHere = true;
            break;
          }
          // Passing a w or a gh does not raise the vowel count, so a run of these alone satisfies
          // only kOptionalVowels.
          ++r;
        } else if (r + 1 < n && special.g != 0 && word[r] == special.g && word[r + 1] == special.h &&
                   k(i + 1) != 201 && k(i + 1) != 202) {
          r += 2;
        } else {
          break;
        }
      }
      if (runEndsHere) {
        ++i;
        continue;
      }
      if (vowels == 0 && kb != kOptionalVowels) {
        goBack = true;
      } else {
        j = r;
        // An ending in a may also be spelled et: after the e, a t that is the word's last letter
        // is taken too.
        if (kb == kVowelRunAtEndA && r > 0 && w(r - 1) == special.e && special.t != 0 && w(r) == special.t &&
            r + 1 == n)
          ++j;
        ++i;
        continue;
      }
    } else {
      const std::vector<SVSoundData::Table>& tables = i == 0 ? sound.firstSound : sound.innerSound;
      const std::size_t base = i == 0 ? kFirstClassBase : kInnerClassBase;
      const SVSoundData::Table* table = kb >= base && kb - base < tables.size() ? &tables[kb - base] : nullptr;
      // A pending resumeAt takes precedence over firstAlternative, so going back to the first key
      // byte continues after the spelling already tried instead of repeating it.
      std::size_t alternative = resumeAt >= 0 ? std::size_t(resumeAt) : (i == 0 ? firstAlternative : 0);
      resumeAt = -1;
      bool matched = false;
      for (; table && alternative < table->codes.size(); ++alternative) {
        const Coded& codes = table->codes[alternative];
        std::size_t jj = j, q = 0;
        while (q < codes.size()) {
          // Apostrophes in the word are passed over unless the spelling itself has one at this
          // place.
          if (special.apostrophe != 0 && w(jj) == special.apostrophe && codes[q] != special.apostrophe) {
            ++jj;
          } else if (jj < n && w(jj) == codes[q]) {
            ++jj;
            ++q;
          } else {
            break;
          }
        }
        if (q == codes.size()) {
          // The point holds the position before this spelling, so the next one starts from the
          // same letter. The last spelling needs no point.
          if (alternative + 1 < table->codes.size()) {
            if (depth == stack.size()) return false;  // no room to come back: taken as not fitting
            stack[depth++] = {j, alternative + 1, i};
          }
          // A spelling that ends in a vowel gives that vowel back, so a vowel run byte following
          // in the key can still match it.
          if (jj > 0 && lexicon.isVowelCode(w(jj - 1))) --jj;
          j = jj;
          ++i;
          matched = true;
          break;
        }
        if (w(jj) < codes[q]) break;  // later alternatives sort higher still
      }
      if (matched) continue;
      goBack = true;
    }
    if (goBack) {
      if (depth == 0) return false;
      const Point point = stack[--depth];
      j = point.word;
      i = point.key;
      // The point was saved at a class byte, so the class branch uses up resumeAt on the next
      // turn, before any other key byte is read.
      resumeAt = std::ptrdiff_t(point.alternative);
    }
  }
}

}  // namespace sv
