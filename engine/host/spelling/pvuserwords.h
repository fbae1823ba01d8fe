#pragma once

#include <set>
#include <string>
#include <string_view>

// The user's own words: a UTF-8 file with one word a line, read once and
// appended to by Add, so that an added word stays accepted in later runs.
class PVUserWords {
public:
  explicit PVUserWords(std::string path);

  const std::set<std::u16string>& Words() const { return words_; }
  bool Contains(std::u16string_view word) const { return words_.count(std::u16string(word)) != 0; }
  // False when the file cannot be written (the word is still accepted for this run).
  bool Add(std::u16string_view word);

private:
  std::string path_;
  std::set<std::u16string> words_;
};

// $XDG_CONFIG_HOME/quenta/spelling-words.txt; empty when the home folder is unknown.
std::string pvUserWordsPath();
