#pragma once

#include "base/core/pvtypes.h"
#include "sourcesettings/srceditcolourtable.h"
#include "sourcesettings/srceditsettings.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "r,g,b" as a colour: each number from at most five characters before the
// next comma, a missing one 0, each taken modulo 256.
SrcEditColour pvParseProfileColour(std::u16string_view text);

// One entry of the keyword hash table; an empty text marks a free entry.
struct SrcEditKeyword {
  PVWChar text[51] = {};
  PVInt32 length = 0;
};

// The colouring profile of script text: comment delimiters, word-character
// rules, the case rule, the two base colours and the keyword table read from
// the keywords file.
class SrcEditColourProfile {
public:
  static constexpr int kTableSize = 2048;
  enum Found : int { kNothing = 0, kKeyword = 1, kNumber = 3 };

  // Reads the profile keys and resolves the keywords file from the setting's
  // value; then builds the keyword table. Forgets an earlier failure to read
  // the keywords file.
  void Load(const SrcEditProfileReader& profile, std::u16string_view keywordsPathSetting);
  // True when the table was built; false leaves it absent.
  bool LoadKeywordTable();
  bool HasKeywordTable() const { return table_ != nullptr; }

  // The next word of the text from index `from`: its start and length; false
  // when there is none. A trailing line-end sequence is not scanned.
  bool NextWord(std::u16string_view text, std::size_t from, std::size_t& start, std::size_t& length) const;
  // From the cursor, the next keyword (kKeyword) or number (kNumber): the
  // cursor moves to the word, [start, end) are its indexes in the text.
  int FindNextKeyword(std::u16string_view text, std::size_t& cursor, std::size_t& start, std::size_t& end);
  // The key among the section's words (its length, 0 when absent), or with
  // an empty key all the words, each followed by a NUL and the list by
  // another; without a keywords text or the section, the default and 0.
  std::size_t ReadProfileSection(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view defaultValue, std::u16string& out) const;

  bool IsWordChar(PVWChar c) const;
  bool KeepsCase() const { return caseFlag_ != 0; }
  void SetLineEnd(std::u16string_view sequence) { lineEnd_ = sequence; }

  SrcEditColour defaultText = 0;
  SrcEditColour background = 0xFFFFFF;
  std::u16string commentStart1 = u"/*", commentEnd1 = u"*/", commentStart2 = u"//", commentEnd2;
  std::u16string sectionName;
  std::u16string keywordsFile;
  std::u16string keywordsSection = u"Keywords";

private:
  using CharTable = std::bitset<256>;
  static void MarkAll(CharTable& table, std::u16string_view characters);
  static bool InTable(const CharTable& table, PVWChar c) { return c < 256 && table[c]; }
  std::u16string Folded(std::u16string_view word) const;
  bool InTable(std::u16string_view word) const;
  std::size_t SectionStart(std::u16string_view section) const;

  PVInt32 caseFlag_ = 1;
  CharTable extraWordChars_, terminatorChars_, startChars_;
  std::u16string lineEnd_;
  std::u16string keywordsText_;
  std::unique_ptr<std::array<SrcEditKeyword, kTableSize>> table_;
  // Set when the keywords file could not be read, so that colouring does not
  // try again for every word; cleared when the profile is loaded again.
  bool keywordsUnreadable_ = false;
};

// The keyword hash: h = h * 33 + c in 16 bits, the low 11 bits.
PVInt32 pvKeywordBucket(std::u16string_view word);
