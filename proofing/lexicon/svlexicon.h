#pragma once

#include "proofing/lexicon/svlistcursor.h"
#include "proofing/lexicon/svresult.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

// The sound data of a lexicon (used by the sound key and the key-fit test).
struct SVSoundGroup {
  std::u16string letters;
  char16_t replacement = 0;
};
struct SVSoundData {
  std::u16string vowels;
  std::vector<std::pair<char16_t, std::uint8_t>> classes;
  std::vector<SVSoundGroup> groups;
  // Each table: its alternatives, as letters and as letter codes (255 for a
  // letter missing from the alphabet).
  struct Table {
    std::vector<std::u16string> letters;
    std::vector<Coded> codes;
  };
  std::vector<Table> firstSound;  // block k serves the key byte 176 + k first
  std::vector<Table> innerSound;  // block k serves the key byte 198 + k later
};

// The case pattern of a coded word: one bit per code from the left (the
// first code the most significant), 1 for a capital marker.
struct SVCasePattern {
  std::uint64_t bits = 0;
  int length = 0;
};

enum class SVList { kCommon, kMain };

// What a lookup found: 0 nothing, 1 the word, 2 its letters with other
// capitals; a damaged list is reported apart.
struct SVLookup {
  int found = 0;
  SVCasePattern entryPattern;
  Coded entry;  // the entry found
  bool damaged = false;
};

// An open lexicon file with its tables, from open to close.
class SVLexicon {
public:
  ~SVLexicon();
  SVLexicon(const SVLexicon&) = delete;
  SVLexicon& operator=(const SVLexicon&) = delete;

  // Opens and loads the lexicon; the result code of the lexicon part of an
  // open, with the lexicon only on kOk.
  static Result open(const char* path, std::unique_ptr<SVLexicon>& lexicon);

  // The letter code of a character (its case lowered first); 0 when the
  // alphabet lacks it.
  std::uint8_t codeOf(char16_t c) const;
  char16_t charOf(std::uint8_t code) const;
  std::uint8_t capitalMarker() const { return capitalMarker_; }
  std::uint8_t hyphenCode() const { return hyphenCode_; }
  bool hyphensPassedOver() const { return hyphenFlag_ != 0; }
  const std::u16string& alphabet() const { return alphabet_; }
  const SVSoundData& sound() const { return sound_; }
  bool isVowelCode(std::uint8_t code) const { return vowelCodes_[code]; }
  bool isVowel(char16_t c) const;
  // The sound class of a (lower-case) letter; 0 when it has none.
  std::uint8_t soundClass(char16_t c) const;

  // Codes a word as verification does: case lowered with a capital marker
  // before each upper-case letter, a missing character as the hyphen code,
  // a run of blanks as one 0 between the pieces of a phrase.
  Coded code(std::u16string_view word, SVCasePattern* pattern = nullptr) const;
  static SVCasePattern patternOf(const Coded& coded, std::uint8_t marker);

  SVLookup lookup(SVList list, const Coded& word);
  // A cursor over the list at the first block that can hold words at or
  // after the word (capital markers on either side passed over).
  std::unique_ptr<SVListCursor> position(SVList list, const Coded& word);
  // Compares coded words by their letters, capital markers passed over.
  int compareLetters(const Coded& a, const Coded& b) const;

private:
  SVLexicon() = default;
  Result load();
  Result loadSoundData(std::uint64_t offset);
  bool readAt(std::uint64_t offset, void* into, std::size_t size) const;
  bool readBytes(std::uint64_t offset, std::uint64_t size, std::vector<std::uint8_t>& into) const;
  void buildTables();
  std::size_t blockFor(SVList list, const Coded& word) const;
  int compareKey(const std::uint8_t* key, std::size_t width, const Coded& word) const;

  int fd_ = -1;
  std::uint64_t fileSize_ = 0;
  std::uint8_t hyphenFlag_ = 1;
  std::uint8_t mainSet_ = 0;
  std::vector<std::uint8_t> blockA_;
  SVSoundData sound_;
  std::u16string alphabet_;
  std::vector<std::uint8_t> nibbleTable_;
  SVListCursor::ReverseTable reverse_{};
  std::vector<std::uint8_t> commonIndex_;
  std::vector<std::uint8_t> mainIndex_;
  std::vector<std::uint8_t> commonList_;  // one nibble per byte
  std::uint64_t mainBase_ = 0;
  std::array<std::uint8_t, 256> mainSetCodes_{};
  std::array<bool, 256> vowelCodes_{};
  std::uint8_t capitalMarker_ = 0;
  std::uint8_t hyphenCode_ = 0;
};

}  // namespace sv
