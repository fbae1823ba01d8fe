/*
 * Lists the letter classes once, derives the spellings of a class from that list, and sorts them
 * in the caller's letter order.
 */
#include "proofing/writer/svenglishsounds.h"

#include <algorithm>

namespace sv {

SVSoundTables svEnglishSoundTables(const std::u16string& alphabet) {
  SVSoundTables tables;
  tables.vowels = u"aeiouyh";
  const std::pair<const char16_t*, std::uint8_t> classes[] = {
      {u"b", 1}, {u"l", 2}, {u"g", 3}, {u"j", 4}, {u"ckq", 5}, {u"d", 6}, {u"fv", 7}, {u"r", 8},
      {u"p", 9}, {u"s", 10}, {u"z", 11}, {u"n", 12}, {u"m", 13}, {u"t", 14}, {u"x", 15}, {u"w", 16}};
  std::uint8_t highest = 0;
  for (const auto& [letters, soundClass] : classes) {
    for (const char16_t* c = letters; *c; ++c) tables.classes.emplace_back(*c, soundClass);
    highest = std::max(highest, soundClass);
  }
  tables.groups = {{u"ck", u'k'}};

  // Class numbers index this vector directly, so classes up to 16 need 17 slots; slot 0 stays
  // empty.
  tables.alternatives.resize(highest + 1);
  for (const auto& [letter, soundClass] : tables.classes) {
    tables.alternatives[soundClass].push_back(std::u16string(1, letter));
    tables.alternatives[soundClass].push_back(std::u16string(2, letter));
  }
  // A group joins the class of the letter it sounds as: ck follows k into class 5, which with an
  // a-to-z alphabet sorts to c, cc, ck, k, kk, q, qq.
  for (const auto& [letters, replacement] : tables.groups) {
    for (const auto& [letter, soundClass] : tables.classes)
      if (letter == replacement) tables.alternatives[soundClass].push_back(letters);
  }
  // The key-fit test relies on the alternatives being in ascending order of their codes.
  const auto codeOrder = [&](const std::u16string& a, const std::u16string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char16_t x, char16_t y) {
      // A letter missing from the alphabet gives npos and so sorts last.
      return alphabet.find(x) < alphabet.find(y);
    });
  };
  for (std::vector<std::u16string>& alternatives : tables.alternatives)
    std::sort(alternatives.begin(), alternatives.end(), codeOrder);
  return tables;
}

}  // namespace sv
