#pragma once

#include <cstdint>

// The result codes that the speller writes into a request block; the
// language modules answer with the same numbers.
namespace sv {

enum Result : std::uint16_t {
  kOk = 0,              // success; for verification, found in the common-word list
  kNotFound = 1,        // misspelled, or the text from the start is too long
  kUnreadable = 2,      // the lexicon file cannot be read
  kNoResult = 3,        // no (further) result; word too long
  kBufferTooSmall = 7,  // with the size needed when an item waits in the cache
  kUnknownRequest = 8,
  kCannotOpen = 9,
  kNoWord = 10,
  kNoMemory = 11,       // or the lexicon tables are not loaded
  kCapitals = 13,       // capitalization does not match the lexicon
  kSkipToken = 15,      // not a word to check; the next word's start is returned
  kNotALexicon = 16,
  kWrongFormat = 20,
  kInMainList = 21,     // found in the main list, or a word to skip
  kWrongVersion = 23,
  kNoDialect = 24,
  kNoModule = 25,
  kDoesNotFit = 29,
};

// Texts and words longer than this many bytes are refused.
inline constexpr unsigned kMaxWordBytes = 120;

}  // namespace sv
