#pragma once

#include "proofing/lexicon/svlexicon.h"
#include "proofing/services/svlanguage.h"
#include "proofing/services/svsoundkey.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sv {

// The caller's output buffer: 16-bit characters, size in bytes.
struct SVOutput {
  char16_t* buffer = nullptr;
  std::uint16_t size = 0;
};

// The stream of corrections and word services that request 5 starts and
// requests 6 continue, with the cache of one item that did not fit.
class SVCorrectionStream {
public:
  enum SubMode : std::uint8_t { kNearMatches, kSoundAlikes, kWildcards, kCapitalForms, kNearThenSoundAlike, kCapitalsOfFirst };

  // Request 5. The size needed is set with 7 when the item waits in the cache.
  Result start(SVLexicon& lexicon, SVLanguage& language, std::u16string_view word, std::u16string_view second,
               std::uint8_t subMode, SVOutput out, std::uint16_t& sizeNeeded);
  // Request 6.
  Result next(SVLexicon& lexicon, SVLanguage& language, SVOutput out, std::uint16_t& sizeNeeded);
  void freeCache() { cache_.reset(); }

private:
  struct Item {
    Coded codes;
    bool withGivenCapitals = true;
    bool keepHyphens = false;
  };

  Result produce(SVLexicon& lexicon, SVLanguage& language, SVOutput out, std::uint16_t& sizeNeeded);
  // The next item of the stages; kOk with it, 3 when exhausted, 2 on a damaged list.
  Result nextItem(SVLexicon& lexicon, Item& item);
  Result nearMatchStep(SVLexicon& lexicon, Item& item);
  Result wildcardStep(SVLexicon& lexicon, Item& item);
  Result soundAlikeStep(SVLexicon& lexicon, Item& item);
  bool startSoundAlikes(SVLexicon& lexicon);
  Result deliver(SVLexicon& lexicon, SVLanguage& language, const Item& item, SVOutput out, std::uint16_t& sizeNeeded);
  Result capitalForm(SVOutput out);

  std::uint8_t subMode_ = 0;
  int stage_ = 0;
  std::u16string current_;
  std::u16string given_;
  std::u16string second_;
  Coded search_;  // letter codes of the word, without capital markers
  std::unique_ptr<SVListCursor> cursor_;
  // A cached item and whether the capitals of the given word still apply to it.
  std::optional<std::u16string> cache_;
  bool cacheTakesCapitals_ = false;
  bool capitalFormsLeft_ = false;
  // The wildcard search.
  Coded pattern_;
  std::size_t literalPrefix_ = 0;
  // The sound-alike walk: its key, prefixes with their first alternatives, and the entry that failed last.
  SVSoundKey key_;
  std::vector<std::pair<Coded, std::size_t>> prefixes_;
  std::size_t prefixAt_ = 0;
  Coded failed_;
  std::size_t failedReach_ = 0;
};

}  // namespace sv
