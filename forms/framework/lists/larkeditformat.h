#pragma once

#include "base/core/pvtypes.h"

#include <string_view>

// The format word of the framework's edit fields: the low 4 bits a
// character class, the next 8 bits the text limit (0: none). The classes'
// characters are CLarkEditFilter's (util/larkeditfilter.h). Backspace and
// Enter always pass; the window beeps at a refused character.
struct LarkEditFormat {
  static constexpr PVUInt32 Make(int characterClass, int limit) {
    return PVUInt32(characterClass & 0xF) | PVUInt32(limit & 0xFF) << 4;
  }
  static int CharacterClass(PVUInt32 format) { return int(format & 0xF); }
  static int Limit(PVUInt32 format) { return int(format >> 4 & 0xFF); }
  // Whether a field of the format takes the typed character.
  static bool Accepts(PVUInt32 format, char32_t c);

  static constexpr int kSignedDigits = 1;
  static constexpr int kDigits = 2;
  static constexpr int kSignedDecimal = 3;
  static constexpr int kDecimal = 4;
  static constexpr int kLetters = 5;
  static constexpr int kFileName = 6;
  static constexpr int kPrintable = 7;
  static constexpr int kBinaryDigits = 8;
};
