/*
 * Finds a dictionary's pair of files on disk and wraps the Hunspell engine loaded from it. Callers
 * work in UTF-16 and the engine in the dictionary's own encoding, so words are encoded on the way
 * in and suggestions decoded on the way out. Which encoding applies is settled once, when the
 * engine is opened.
 */
#include "engine/host/spelling/pvspeller.h"

#include "platform/text/pvutf.h"

#include <hunspell.hxx>

#include <algorithm>
#include <fstream>

namespace {

bool readable(const std::string& path) { return std::ifstream(path).good(); }

std::optional<PVDictionaryFiles> findNamed(const std::string& name, const std::vector<std::string>& folders) {
  // An empty name stands for no choice, and a slash would lead out of the given folders; both
  // count as not found.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  for (const std::string& folder : folders) {
    PVDictionaryFiles files{folder + "/" + name + ".aff", folder + "/" + name + ".dic"};
    if (readable(files.affixes) && readable(files.words)) return files;
  }
  return std::nullopt;
}

}  // namespace

std::string pvDictionaryNameOfLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  return std::string(name);
}

std::optional<PVDictionaryFiles> pvFindSpellingDictionary(std::string_view setting, std::string_view locale,
                                                           const std::vector<std::string>& folders) {
  for (const std::string& name : {std::string(setting), pvDictionaryNameOfLocale(locale), std::string("en_US")})
    if (auto files = findNamed(name, folders)) return files;
  return std::nullopt;
}

const std::vector<std::string>& pvSystemDictionaryFolders() {
  static const std::vector<std::string> folders{"/usr/share/hunspell", "/usr/share/myspell/dicts"};
  return folders;
}

std::unique_ptr<PVSpeller> PVSpeller::Open(const PVDictionaryFiles& files) {
  if (!readable(files.affixes) || !readable(files.words)) return nullptr;
  auto engine = std::make_unique<Hunspell>(files.affixes.c_str(), files.words.c_str());
  const bool utf8 = engine->get_dict_encoding() == "UTF-8";
  return std::unique_ptr<PVSpeller>(new PVSpeller(std::move(engine), utf8));
}

PVSpeller::PVSpeller(std::unique_ptr<Hunspell> engine, bool utf8) : engine_(std::move(engine)), utf8_(utf8) {}

// Defined here because the header only forward-declares Hunspell, and unique_ptr needs the
// complete type to delete it.
PVSpeller::~PVSpeller() = default;

std::optional<std::string> PVSpeller::Encode(std::u16string_view word) const {
  if (utf8_) return pvToUtf8(word);
  // ISO 8859-1 covers U+0000 to U+00FF with one byte each: U+00E9 becomes byte E9, while U+2019
  // has no byte and gives nullopt.
  if (std::any_of(word.begin(), word.end(), [](char16_t c) { return c > 0xFF; })) return std::nullopt;
  return std::string(word.begin(), word.end());
}

std::u16string PVSpeller::Decode(const std::string& bytes) const {
  if (utf8_) return pvFromUtf8(bytes);
  std::u16string text;
  // Without the unsigned cast, byte E9 would become U+FFE9 where char is signed.
  for (const char c : bytes) text.push_back(char16_t(static_cast<unsigned char>(c)));
  return text;
}

bool PVSpeller::Check(std::u16string_view word) const {
  const auto bytes = Encode(word);
  return !bytes || engine_->spell(*bytes);
}

std::vector<std::u16string> PVSpeller::Suggest(std::u16string_view word) const {
  std::vector<std::u16string> suggestions;
  if (const auto bytes = Encode(word))
    for (const std::string& suggestion : engine_->suggest(*bytes)) suggestions.push_back(Decode(suggestion));
  return suggestions;
}

void PVSpeller::Accept(std::u16string_view word) {
  // A word that cannot be encoded needs no entry, since Check already lets it pass.
  if (const auto bytes = Encode(word)) engine_->add(*bytes);
}
