#pragma once

#include "base/memory/pvcharset.h"
#include "base/core/pvtypes.h"

#include <array>
#include <cstddef>
#include <string_view>

// Which characters belong to a word, for double-click selection, whole-word
// find and the trimming of labels. Five context rules look at the characters
// around a position, so that 1,000.5 and it's each count as one word.
//
// Positions point into a NUL-terminated UTF-16 text whose start bounds the
// look-behind. Null pointers answer false or null.
class PVCharClasses {
public:
  PVCharClasses();

  bool IsWordChar(const PVWChar* start, const PVWChar* position) const;
  // A word character at the start or after a character that is not one.
  bool IsWordStart(const PVWChar* start, const PVWChar* position) const;
  // A word character followed by the terminator or by a character that is not one.
  bool IsWordEnd(const PVWChar* start, const PVWChar* position) const;

  // The first word start after the first character, or null.
  const PVWChar* NextWordStart(const PVWChar* text) const;
  // The last word start of the text, or null.
  const PVWChar* LastWordStart(const PVWChar* text) const;
  // The last character before end that ends a word, or null.
  const PVWChar* LastWordEnd(const PVWChar* start, const PVWChar* end) const;

  // The run around the offset: word characters when the character there is
  // one, else other characters; end is exclusive. The text may hold NUL
  // placeholders: a NUL stops the walk back, and a NUL or the end of the view
  // stops the walk forward. False, with nothing set, for an offset beyond the text.
  bool FindWordBounds(std::u16string_view text, std::size_t offset, std::size_t& first,
                      std::size_t& end) const;

  bool IsSpace(const PVWChar* position) const { return position && whiteSpace_.Contains(*position); }
  bool IsTabOrBreak(const PVWChar* position) const { return position && breaks_.Contains(*position); }

  // Index of the last rule in use: -1 while empty, 4 when built.
  PVInt32 RuleCount() const { return ruleCount_; }

private:
  static constexpr int kNoCharacter = -1;

  // prev is kNoCharacter at the text start; next is the character after c (0 at the terminator).
  bool Matches(int prev, PVWChar c, PVWChar next) const;
  PVCharRule& NextRule() { return rules_[static_cast<std::size_t>(++ruleCount_)]; }
  bool IsWordCharAt(std::u16string_view text, std::size_t i) const;

  PVInt32 ruleCount_ = -1;
  std::array<PVCharRule, 5> rules_;
  PVCharSet whiteSpace_;
  PVCharSet breaks_;
};

// The program's word classes: one set of rules for every word test.
const PVCharClasses& pvProgramWordClasses();
