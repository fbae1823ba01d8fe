#pragma once

#include "script/textblock/srrichformats.h"

#include <cstdint>
#include <vector>

// The character and paragraph formats of a text range as runs: the form in
// which formatted text leaves a text block and comes back (the clipboard
// format "TextBlock Attributes" is its serialized form).
struct SRFORMATRUNS {
  std::vector<CHARFORMATW> charFormats;      // one per distinct attribute, by first appearance
  std::vector<std::int32_t> runFormats;      // per character run: index into charFormats
  std::vector<std::int32_t> runLengths;      // per character run: its length
  std::vector<PARAFORMAT> paraFormats;       // one per distinct paragraph format
  std::vector<std::int32_t> paraRunFormats;  // per paragraph run: index into paraFormats
  std::vector<std::int32_t> paraRunLengths;  // per paragraph run: its length in characters

  // Six sections of a 32-bit little-endian count and its entries. Answers the
  // total size; writes only when buf holds at least that many bytes.
  int Serialize(std::uint8_t* buf, int size) const;
  // 0 when all six sections were read, else -1; the sections read before the
  // rejected one keep their entries.
  int Parse(const std::uint8_t* data, int size);
  // Whether the runs can be applied to a text of that length: every index
  // inside its table, paired arrays of one length, no negative length, and
  // the character runs covering at most the text.
  bool FitsText(int textLength) const;
  void Clear();
};
