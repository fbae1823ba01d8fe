#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The sound data that the lexicon writer gives an English lexicon.
//
// Vowels: a e i o u y h (an h sounds as little as a vowel and so joins a run
// of them). Every other letter has a class: b 1, l 2, g 3, j 4, c k q 5,
// d 6, f v 7, r 8, p 9, s 10, z 11, n 12, m 13, t 14, x 15, w 16. The
// letter group "ck" (sounding as k) counts as one letter. (No group may end
// in a vowel: the key-fit test steps back over a vowel that ends an
// alternative.)
// The alternatives of a class, for the first sound and for later ones
// alike, are its letters, each also doubled, and the groups that sound as
// it: every spelling the sound key folds into that class.
namespace sv {

struct SVSoundTables {
  std::u16string vowels;
  std::vector<std::pair<char16_t, std::uint8_t>> classes;
  std::vector<std::pair<std::u16string, char16_t>> groups;
  // By class, from 0: the alternatives in the order of their letters.
  std::vector<std::vector<std::u16string>> alternatives;
};

// The tables, their alternatives ordered by the given letter order.
SVSoundTables svEnglishSoundTables(const std::u16string& alphabet);

}  // namespace sv
