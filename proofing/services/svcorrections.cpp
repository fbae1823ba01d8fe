/*
 * Produces spelling suggestions one per request: capitalized forms, wildcard matches, near matches
 * and sound-alikes, depending on the sub-mode. A start resets the stream and delivers the first
 * item, and each next continues from the kept stage and cursor. Both mostly go through produce,
 * which has nextItem find an entry and deliver write it with the right capitals. An item too large
 * for the caller's buffer is cached and offered again before the search moves on.
 */
#include "proofing/services/svcorrections.h"

#include "proofing/lexicon/svchars.h"

#include <algorithm>

namespace sv {
namespace {

// A near-match stage is one of the two bases plus a Step, so 0 to 4 search the main list and 5 to
// 9 the common one. The order of the numbers matters: nextItem takes everything below
// kNearMatchesExhausted for a near-match stage.
constexpr int kMainStage = 0;
constexpr int kCommonStage = 5;
constexpr int kNearMatchesExhausted = 10;
constexpr int kSoundAlikeStage = 11;
constexpr int kStreamDone = 12;
// Steps of a near-match stage, from its first stage number.
enum Step { kPosition, kScan, kSwapFirstTwo, kDropFirst, kExhausted };
constexpr std::size_t kMaxWithCapitals = 16;
constexpr std::uint8_t kAnyLetter = 255;
constexpr std::uint8_t kAnyRun = 254;
constexpr char16_t kSkippedInWalk = 0x0620;

Coded lettersOf(const SVLexicon& lexicon, const Coded& codes, bool dropHyphens) {
  Coded letters;
  for (std::uint8_t code : codes) {
    if (code == lexicon.capitalMarker()) continue;
    if (dropHyphens && code == lexicon.hyphenCode()) continue;
    letters.push_back(code);
  }
  return letters;
}

// Neither index may exceed its word's length, or the unsigned subtraction wraps; nearMatch keeps
// to this.
bool equalFrom(const Coded& a, std::size_t i, const Coded& b, std::size_t j) {
  return a.size() - i == b.size() - j && std::equal(a.begin() + std::ptrdiff_t(i), a.end(), b.begin() + std::ptrdiff_t(j));
}

// Equal apart from one edit at their first difference (from the second letter on).
bool nearMatch(const Coded& entry, const Coded& word) {
  const std::ptrdiff_t difference = std::ptrdiff_t(entry.size()) - std::ptrdiff_t(word.size());
  if (difference < -1 || difference > 1 || word.empty()) return false;
  // The first letters are not compared here; the scan that calls this has already matched them.
  std::size_t d = 1;
  while (d < entry.size() && d < word.size() && entry[d] == word[d]) ++d;
  if (difference == 0) {
    if (d >= word.size()) return false;  // the word itself
    if (equalFrom(entry, d + 1, word, d + 1)) return true;
    // Two neighbours exchanged: for the entry "from" and the word "form" the difference is at 1, r
    // and o match crosswise, and the remaining "m" is equal.
    return d + 1 < word.size() && entry[d] == word[d + 1] && entry[d + 1] == word[d] && equalFrom(entry, d + 2, word, d + 2);
  }
  // The entry has one letter more: "cart" against "cat" differs at 2, and skipping the r leaves
  // "t" on both sides.
  if (difference == 1) return equalFrom(entry, d + 1, word, d);
  // The bound matters for an empty entry against a one-letter word, where position 1 is already
  // past the entry's end.
  return d < word.size() && equalFrom(entry, d, word, d + 1);
}

// Whether letters match the coded pattern: 255 one letter (or nothing once
// the letters have ended), 254 any run.
bool matchesPattern(const Coded& letters, std::size_t l, const Coded& pattern, std::size_t p) {
  for (; p < pattern.size(); ++p) {
    if (pattern[p] == kAnyRun) {
      // Tries each possible length of the run, starting with none and going up to all remaining
      // letters, and matches the rest of the pattern recursively.
      for (std::size_t from = l; from <= letters.size(); ++from)
        if (matchesPattern(letters, from, pattern, p + 1)) return true;
      return false;
    }
    if (pattern[p] == kAnyLetter) {
      if (l < letters.size()) ++l;
      continue;
    }
    if (l >= letters.size() || letters[l] != pattern[p]) return false;
    ++l;
  }
  return l == letters.size();
}

std::u16string charsOf(const SVLexicon& lexicon, const Coded& codes, bool keepHyphens) {
  std::u16string text;
  bool raise = false;
  for (std::uint8_t code : codes) {
    if (code == lexicon.capitalMarker()) {
      raise = true;
      continue;
    }
    // A dropped hyphen does not clear raise, so a capital marker ahead of it still reaches the
    // next letter.
    if (code == lexicon.hyphenCode() && !keepHyphens) continue;
    const char16_t c = lexicon.charOf(code);
    text.push_back(raise ? toUpper(c) : c);
    raise = false;
  }
  return text;
}

// Writes one character more than the text has, so callers must check the buffer size first.
void writeText(SVOutput out, std::u16string_view text) {
  std::copy(text.begin(), text.end(), out.buffer);
  out.buffer[text.size()] = 0;
}

// The characters of a text that fit the buffer with their zero character.
std::u16string_view cut(std::u16string_view text, SVOutput out) {
  // Sizes are in bytes: a buffer of 10 holds 4 characters and the zero. Fewer than 2 bytes would
  // make the subtraction wrap, so callers refuse those beforehand.
  return text.substr(0, std::min<std::size_t>(text.size(), out.size / 2 - 1));
}

// Raises the item's first letter when the given word's first letter with
// case is upper case, and every later one when its second is too.
Result applyCapitals(SVLanguage& language, std::u16string_view given, SVOutput out, std::u16string& item) {
  if (out.size <= 4) return kBufferTooSmall;
  int found = 0;
  bool upper[2] = {false, false};
  // Only the first two letters with case count: "ABc" raises the whole item, "Abc" its first
  // letter, and "aBc" nothing.
  for (char16_t c : given) {
    std::uint16_t flags = 0;
    if (language.characterClass(c, flags) != 0 || !(flags & SVLanguage::kLetterWithCase)) continue;
    upper[found++] = isUpper(c);
    if (found == 2) break;
  }
  if (upper[0] && !item.empty()) {
    item[0] = toUpper(item[0]);
    if (upper[1])
      for (std::size_t i = 1; i < item.size(); ++i) item[i] = toUpper(item[i]);
  }
  // Five letters and their zero take 12 bytes, and the buffer must be larger than that, the same
  // limit that deliver uses.
  if (out.size <= 2 * item.size() + 2) return kBufferTooSmall;
  writeText(out, item);
  return kOk;
}

}  // namespace

Result SVCorrectionStream::start(SVLexicon& lexicon, SVLanguage& language, std::u16string_view word,
                                 std::u16string_view second, std::uint8_t subMode, SVOutput out,
                                 std::uint16_t& sizeNeeded) {
  freeCache();
  cursor_.reset();
  subMode_ = subMode;
  current_ = word;
  given_ = word;
  second_ = second;
  switch (subMode) {
    case kCapitalForms:
      // The all-capitals form is delivered at once. A word that starts in lower case has a second
      // form, with just its first letter raised, which next supplies even though the stage is
      // already kStreamDone.
      capitalFormsLeft_ = !word.empty() && isLower(word[0]);
      stage_ = kStreamDone;
      return capitalForm(out);
    case kCapitalsOfFirst: {
      stage_ = kStreamDone;
      std::u16string item(second);
      return applyCapitals(language, given_, out, item);
    }
    case kWildcards: {
      // The stage only has to differ from kStreamDone here, since nextItem branches on the
      // wildcard sub-mode before it looks at the stage.
      stage_ = kScan;
      pattern_.clear();
      literalPrefix_ = 0;
      bool inPrefix = true;
      for (char16_t c : word) {
        if (c == u'*') {
          // Adjacent runs are merged, which means the same and spares matchesPattern needless
          // recursion.
          if (pattern_.empty() || pattern_.back() != kAnyRun) pattern_.push_back(kAnyRun);
          inPrefix = false;
        } else if (c == u'?') {
          // A "?" after a "*" goes before it: the pattern means the same.
          if (!pattern_.empty() && pattern_.back() == kAnyRun)
            pattern_.insert(pattern_.end() - 1, kAnyLetter);
          else
            pattern_.push_back(kAnyLetter);
          inPrefix = false;
        } else {
          const std::uint8_t code = lexicon.codeOf(c);
          // No entry can contain a character without a code, so the whole pattern is dropped and
          // the stream ends with no result.
          if (code == 0) {
            pattern_.clear();
            break;
          }
          pattern_.push_back(code);
          if (inPrefix) ++literalPrefix_;
        }
      }
      if (pattern_.empty()) {
        stage_ = kStreamDone;
        return kNoResult;
      }
      // Only the codes before the first wildcard narrow the starting block: "ca?e*" starts at
      // "ca", and "*ing" reads the main list from its beginning.
      cursor_ = lexicon.position(SVList::kMain, Coded(pattern_.begin(), pattern_.begin() + std::ptrdiff_t(literalPrefix_)));
      if (!cursor_) return kUnreadable;
      break;
    }
    case kNearMatches:
    case kNearThenSoundAlike: {
      if (out.size >= 4) out.buffer[0] = out.buffer[1] = 0;
      search_.clear();
      for (char16_t c : word) {
        std::uint8_t code = lexicon.codeOf(c);
        // An unknown character before the first letter ends the coding and leaves nothing to
        // search for; a later one is left out, just as hyphens are.
        if (code == 0) {
          if (search_.empty()) break;
          code = lexicon.hyphenCode();
        }
        if (code != lexicon.hyphenCode()) search_.push_back(code);
      }
      // The near-match steps read search_[0], so an empty search has to bypass them. The common
      // list is searched before the main one.
      stage_ = search_.empty() ? kNearMatchesExhausted : kCommonStage;
      break;
    }
    case kSoundAlikes: stage_ = kNearMatchesExhausted; break;
    default: stage_ = kStreamDone; return kNoResult;
  }
  return produce(lexicon, language, out, sizeNeeded);
}

// The lexicon must be the one given to start, because the kept cursor and pattern belong to its
// tables.
Result SVCorrectionStream::next(SVLexicon& lexicon, SVLanguage& language, SVOutput out, std::uint16_t& sizeNeeded) {
  // The cached item stays in place while the buffer is too small, so the caller can repeat the
  // request with sizeNeeded bytes: 14 for five letters.
  if (cache_) {
    sizeNeeded = std::uint16_t(2 * cache_->size() + 4);
    if (out.size < sizeNeeded) return kBufferTooSmall;
    std::u16string item = *cache_;
    freeCache();
    if (cacheTakesCapitals_) return applyCapitals(language, given_, out, item);
    writeText(out, item);
    return kOk;
  }
  // The sub-mode is tested as well because start sets capitalFormsLeft_ in this mode only, and it
  // may be left over from an earlier stream.
  if (subMode_ == kCapitalForms && capitalFormsLeft_) {
    capitalFormsLeft_ = false;
    if (out.size < 2) return kBufferTooSmall;
    std::u16string raised = given_;
    raised[0] = toUpper(raised[0]);
    writeText(out, cut(raised, out));
    return kOk;
  }
  if (stage_ == kStreamDone) return kNoResult;
  return produce(lexicon, language, out, sizeNeeded);
}

Result SVCorrectionStream::capitalForm(SVOutput out) {
  if (out.size < 2) return kBufferTooSmall;
  std::u16string upper = given_;
  for (char16_t& c : upper) c = toUpper(c);
  writeText(out, cut(upper, out));
  return kOk;
}

Result SVCorrectionStream::produce(SVLexicon& lexicon, SVLanguage& language, SVOutput out, std::uint16_t& sizeNeeded) {
  // Each call begins with a fresh item, since the scanning steps append to its codes.
  Item item;
  const Result found = nextItem(lexicon, item);
  if (found != kOk) {
    if (found == kNoResult) stage_ = kStreamDone;
    return found;
  }
  return deliver(lexicon, language, item, out, sizeNeeded);
}

Result SVCorrectionStream::deliver(SVLexicon& lexicon, SVLanguage& language, const Item& item, SVOutput out,
                                   std::uint16_t& sizeNeeded) {
  std::u16string text = charsOf(lexicon, item.codes, item.keepHyphens);
  if (out.size <= 2 * text.size() + 2) {
    // Too large for the buffer: it waits in the cache for the next request 6.
    cache_ = std::move(text);
    // The text is cached without the given word's capitals; this flag makes next apply them on
    // delivery.
    cacheTakesCapitals_ = item.withGivenCapitals;
    if (out.size >= 2) out.buffer[0] = 0;
    sizeNeeded = std::uint16_t(2 * cache_->size() + 4);
    return kBufferTooSmall;
  }
  if (item.withGivenCapitals) return applyCapitals(language, given_, out, text);
  writeText(out, text);
  return kOk;
}

Result SVCorrectionStream::nextItem(SVLexicon& lexicon, Item& item) {
  for (;;) {
    if (subMode_ == kWildcards) return wildcardStep(lexicon, item);
    if (stage_ < kNearMatchesExhausted) {
      const Result result = nearMatchStep(lexicon, item);
      // Here kNoResult means that the stage has moved on. Each step must therefore change stage_
      // before returning it, or this loop would never end.
      if (result != kNoResult) return result;
      continue;
    }
    if (stage_ == kNearMatchesExhausted) {
      if (subMode_ != kSoundAlikes && subMode_ != kNearThenSoundAlike) return kNoResult;
      if (!startSoundAlikes(lexicon)) return kNoResult;
      stage_ = kSoundAlikeStage;
    }
    if (stage_ == kSoundAlikeStage) return soundAlikeStep(lexicon, item);
    return kNoResult;
  }
}

// One step of a near-match stage; 3 when the step moved the stage on without an item.
Result SVCorrectionStream::nearMatchStep(SVLexicon& lexicon, Item& item) {
  const bool common = stage_ >= kCommonStage;
  const SVList list = common ? SVList::kCommon : SVList::kMain;
  const int first = common ? kCommonStage : kMainStage;
  const auto lookUpCaseless = [&](const Coded& letters) -> Result {
    const SVLookup found = lexicon.lookup(list, letters);
    if (found.damaged) return kUnreadable;
    if (found.found == 0) return kNoResult;
    // The entry's own capitals are kept only for main-list words of at most 16 letters; otherwise
    // the markers are removed.
    const bool withEntryCapitals = !common && letters.size() <= kMaxWithCapitals;
    const Coded& entry = withEntryCapitals ? found.entry : lettersOf(lexicon, found.entry, false);
    item.codes.clear();
    for (std::uint8_t code : entry)
      if (code != lexicon.hyphenCode()) item.codes.push_back(code);
    return kOk;
  };

  switch (stage_ - first) {
    case kPosition:
      cursor_ = lexicon.position(list, Coded{search_[0]});
      // Without a cursor, as when the lexicon has no common list, the scan is passed over and the
      // lookups follow.
      stage_ = cursor_ ? first + kScan : first + kSwapFirstTwo;
      return kNoResult;
    case kScan: {
      for (;;) {
        const SVListCursor::Step step = cursor_->next();
        if (step == SVListCursor::Step::kDamaged) return kUnreadable;
        if (step == SVListCursor::Step::kEnd) break;
        const Coded letters = lettersOf(lexicon, cursor_->entry(), true);
        // The block can begin with words of an earlier letter, which are skipped. The list is
        // ordered by letter code, so the first larger initial ends the scan.
        if (letters.empty() || letters[0] < search_[0]) continue;
        if (letters[0] > search_[0]) break;
        if (!nearMatch(letters, search_)) continue;
        for (std::uint8_t code : cursor_->entry())
          if (code != lexicon.hyphenCode()) item.codes.push_back(code);
        // The cursor and the stage are left as they are, so the following request resumes right
        // after this entry.
        return kOk;
      }
      cursor_.reset();
      stage_ = first + kSwapFirstTwo;
      return kNoResult;
    }
    case kSwapFirstTwo: {
      // The scan covers only words with the same initial, so this step and the next handle errors
      // at the start: "hte" finds "the" by exchange, and "kthe" finds it by dropping the k. Two
      // equal letters would only give the word itself again.
      if (search_.size() < 2 || search_[0] == search_[1]) {
        stage_ = first + kExhausted;
        return kNoResult;
      }
      stage_ = first + kDropFirst;
      Coded swapped = search_;
      std::swap(swapped[0], swapped[1]);
      return lookUpCaseless(swapped);
    }
    case kDropFirst: {
      // The stage advances before the lookup, so whatever the lookup returns, this step is not
      // repeated.
      stage_ = first + kExhausted;
      if (search_.size() < 2) return kNoResult;
      return lookUpCaseless(Coded(search_.begin() + 1, search_.end()));
    }
    default:
      stage_ = common ? kMainStage : kNearMatchesExhausted;
      return kNoResult;
  }
}

Result SVCorrectionStream::wildcardStep(SVLexicon& lexicon, Item& item) {
  for (;;) {
    const SVListCursor::Step step = cursor_->next();
    if (step == SVListCursor::Step::kDamaged) return kUnreadable;
    if (step == SVListCursor::Step::kEnd) return kNoResult;
    Coded letters;
    for (std::uint8_t code : cursor_->entry()) {
      if (code == lexicon.capitalMarker()) continue;
      // Hyphens are left out of the comparison only when the lexicon says so; the item below still
      // shows them.
      if (code == lexicon.hyphenCode() && lexicon.hyphensPassedOver()) continue;
      letters.push_back(code);
    }
    // Before the first wildcard the list is in order: once an entry passes the pattern, none later matches.
    for (std::size_t i = 0; i < literalPrefix_ && i < letters.size(); ++i) {
      // A smaller code means the entry sorts before the prefix, so reading must go on; with the
      // prefix "ca", an entry starting "cb" ends the search.
      if (letters[i] < pattern_[i]) break;
      if (letters[i] > pattern_[i]) return kNoResult;
    }
    if (!matchesPattern(letters, 0, pattern_, 0)) continue;
    item.codes = cursor_->entry();
    // The entry's own capitals are shown, since a pattern has no case worth copying.
    item.withGivenCapitals = false;
    item.keepHyphens = true;
    return kOk;
  }
}

bool SVCorrectionStream::startSoundAlikes(SVLexicon& lexicon) {
  std::u16string lowered = current_;
  for (char16_t& c : lowered) c = toLower(c);
  key_ = svSoundKey(lexicon, lowered);
  // Keys of five bytes or fewer are too short to search with, and the stream then ends without
  // sound-alikes.
  if (key_.size() <= 5) return false;
  prefixes_.clear();
  prefixAt_ = 0;
  cursor_.reset();
  // A first key byte above 249 makes each vowel of the alphabet a prefix to walk; other bytes
  // select a table whose alternatives are the prefixes. The alternative's number is kept with it
  // because svKeyFits takes it.
  if (key_[0] > 249) {
    for (char16_t c : lexicon.alphabet())
      if (lexicon.isVowel(c) && lexicon.codeOf(c) != 0) prefixes_.push_back({Coded{lexicon.codeOf(c)}, 0});
  } else {
    const std::size_t table = key_[0] - kFirstClassBase;
    // A byte below the base wraps to a huge index, so this one test refuses values on both sides
    // of the range.
    if (table >= lexicon.sound().firstSound.size()) return false;
    const SVSoundData::Table& alternatives = lexicon.sound().firstSound[table];
    for (std::size_t a = 0; a < alternatives.codes.size(); ++a) prefixes_.push_back({alternatives.codes[a], a});
  }
  return !prefixes_.empty();
}

Result SVCorrectionStream::soundAlikeStep(SVLexicon& lexicon, Item& item) {
  const std::uint8_t skipped = lexicon.codeOf(kSkippedInWalk);
  while (prefixAt_ < prefixes_.size()) {
    const Coded& prefix = prefixes_[prefixAt_].first;
    // A missing cursor means that a new prefix begins. The remembered failure is cleared with it,
    // since it was found for another alternative.
    if (!cursor_) {
      cursor_ = lexicon.position(SVList::kMain, prefix);
      failed_.clear();
      if (!cursor_) {
        ++prefixAt_;
        continue;
      }
    }
    const SVListCursor::Step step = cursor_->next();
    if (step == SVListCursor::Step::kDamaged) return kUnreadable;
    if (step == SVListCursor::Step::kEnd) {
      cursor_.reset();
      prefixAt_ = prefixes_.size();
      break;
    }
    Coded codes;
    for (std::uint8_t code : cursor_->entry())
      if (code != lexicon.capitalMarker() && code != lexicon.hyphenCode() && (skipped == 0 || code != skipped))
        codes.push_back(code);
    // An entry "ca" against the prefix "cat" is shorter and counts as still before it, while "cb"
    // has passed it, and the walk moves to the next prefix.
    const std::size_t shared = std::min(codes.size(), prefix.size());
    const bool startsWithPrefix = codes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), codes.begin());
    if (!startsWithPrefix) {
      if (std::lexicographical_compare(codes.begin(), codes.begin() + std::ptrdiff_t(shared), prefix.begin(),
                                       prefix.end()))
        continue;  // still before the prefix
      cursor_.reset();
      ++prefixAt_;
      continue;
    }
    // Entries that share every code the last failure reached fail the same way.
    if (!failed_.empty() && codes.size() > failedReach_ && failed_.size() > failedReach_ &&
        std::equal(failed_.begin(), failed_.begin() + std::ptrdiff_t(failedReach_) + 1, codes.begin()))
      continue;
    std::size_t reach = 0;
    if (svKeyFits(lexicon, codes, key_, prefixes_[prefixAt_].second, &reach)) {
      for (std::uint8_t code : cursor_->entry())
        if (code != lexicon.hyphenCode()) item.codes.push_back(code);
      return kOk;
    }
    // If the codes c, a, r, t failed with a reach of 2, later entries starting c, a, r are skipped
    // without another key test. This depends on svKeyFits setting reach to the last position it
    // examined.
    failed_ = codes;
    failedReach_ = reach;
  }
  return kNoResult;
}

}  // namespace sv
