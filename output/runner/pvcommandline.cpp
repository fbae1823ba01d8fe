#include "output/runner/pvcommandline.h"

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size();) {
    const char c = line[i];
    if (!quoted && (c == ' ' || c == '\t')) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      ++i;
      continue;
    }
    inWord = true;
    if (c == '\\') {
      std::size_t backslashes = 0;
      while (i < line.size() && line[i] == '\\') ++backslashes, ++i;
      const bool beforeQuote = i < line.size() && line[i] == '"';
      word.append(beforeQuote ? backslashes / 2 : backslashes, '\\');
      if (beforeQuote && backslashes % 2 == 1) {
        word += '"';
        ++i;
      }
      continue;
    }
    if (c == '"') quoted = !quoted;
    else word += c;
    ++i;
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}
