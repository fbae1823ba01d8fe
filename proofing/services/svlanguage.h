#pragma once

#include <cstdint>
#include <string>

namespace sv {

// The language module as the word services reach it: character classes and
// word breaking over the caller's text (16-bit characters; start and end
// are byte offsets).
class SVLanguage {
public:
  static constexpr std::uint16_t kLetterWithCase = 1;
  static constexpr std::uint16_t kSkipMark = 2;  // a character (a digit) that makes a word one to skip

  struct Token {
    std::uint16_t status = 0;  // 0 a word, 10 none up to the end, else the module's failure
    std::uint16_t start = 0;
    std::uint16_t length = 0;  // in bytes
    bool check = false;
  };

  // The module's status; the class flags in flags.
  virtual std::uint16_t characterClass(char16_t c, std::uint16_t& flags) = 0;
  virtual Token nextWord(const char16_t* text, std::uint16_t start, std::uint16_t end) = 0;

protected:
  ~SVLanguage() = default;
};

// A word taken from a text: its characters and whether to check it.
struct SVWordAt {
  bool found = false;
  bool check = false;
  std::u16string word;
  std::uint16_t length = 0;  // in bytes
};

// The word that starts exactly at start, if any.
SVWordAt svWordAt(SVLanguage& language, const char16_t* text, std::uint16_t start, std::uint16_t end);
// The distance in bytes from start to the next word's start, or to end when there is none.
std::uint16_t svSkipToWord(SVLanguage& language, const char16_t* text, std::uint16_t start, std::uint16_t end);
// Bytes of the text from start up to its zero character (stops counting past limit).
std::size_t svTextBytesFrom(const char16_t* text, std::uint16_t start, std::size_t limit);

}  // namespace sv
