#pragma once

#include <string>
#include <vector>

namespace sv {

// Writes a lexicon file that the speller reads: the main list and the
// common-word list (words of ASCII letters, apostrophes and hyphens; others
// are left out), an alphabet of the apostrophe, the hyphen, a to z and the
// capital marker, and English sound data (svenglishsounds.h).
//
// Each list is sorted by letter codes with capital markers passed over
// (equal letters by their coded form). Entries are front-coded against the
// entry before them, except that the first entry of a block is written
// whole, and an entry never runs into the next block: the rest of a block
// is padding of separator nibbles. A block's index key is the first codes
// of its first entry without capital markers, zero-filled.
struct SVLexiconWords {
  std::vector<std::string> main;
  std::vector<std::string> common;
};

// False with a reason when the file cannot be written.
bool svWriteLexicon(const SVLexiconWords& words, const std::string& path, std::string& reason);

// The words of a file, one a line (UTF-8); false when it cannot be read.
bool svReadWordList(const std::string& path, std::vector<std::string>& words);

}  // namespace sv
