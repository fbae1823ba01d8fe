#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

// The two files of a Hunspell dictionary.
struct PVDictionaryFiles {
  std::string affixes;  // name.aff
  std::string words;    // name.dic
};

// The dictionary the spelling tool uses: the one the setting names, else the
// one of the user's locale, else en_US, the first of each found along the
// folders. None when no folder holds any of them.
std::optional<PVDictionaryFiles> pvFindSpellingDictionary(std::string_view setting, std::string_view locale,
                                                           const std::vector<std::string>& folders);
// The dictionary name of a locale ("de_CH.UTF-8@euro" gives "de_CH"); empty
// for the C and POSIX locales.
std::string pvDictionaryNameOfLocale(std::string_view locale);
// Where Debian keeps Hunspell dictionaries.
const std::vector<std::string>& pvSystemDictionaryFolders();

// Word checks and suggestions of one Hunspell dictionary.
class PVSpeller {
public:
  // Null when either file cannot be read.
  static std::unique_ptr<PVSpeller> Open(const PVDictionaryFiles& files);
  ~PVSpeller();
  PVSpeller(const PVSpeller&) = delete;
  PVSpeller& operator=(const PVSpeller&) = delete;

  // A word the dictionary cannot spell in its encoding counts as correct.
  bool Check(std::u16string_view word) const;
  std::vector<std::u16string> Suggest(std::u16string_view word) const;
  // Accepts the word from now on (not written to the dictionary).
  void Accept(std::u16string_view word);

private:
  PVSpeller(std::unique_ptr<Hunspell> engine, bool utf8);
  std::optional<std::string> Encode(std::u16string_view word) const;
  std::u16string Decode(const std::string& bytes) const;

  std::unique_ptr<Hunspell> engine_;
  bool utf8_;  // otherwise the dictionary is read as ISO 8859-1
};
