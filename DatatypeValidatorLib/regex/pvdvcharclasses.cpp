#include "DatatypeValidatorLib/regex/pvdvcharclasses.h"

#include "DatatypeValidatorLib/regex/pvdvunicodeblocks.h"
#include "base/xml/pvxmlnamechars.h"

#include <unicode/uchar.h>

#include <map>
#include <string>

namespace {

// The categories XML Schema names; surrogates (Cs) are not among them.
constexpr std::u16string_view kCategories[] = {
    u"Lu", u"Ll", u"Lt", u"Lm", u"Lo", u"Mn", u"Mc", u"Me", u"Nd", u"Nl", u"No", u"Pc", u"Pd", u"Ps",
    u"Pe", u"Pi", u"Pf", u"Po", u"Zs", u"Zl", u"Zp", u"Sm", u"Sc", u"Sk", u"So", u"Cc", u"Cf", u"Co", u"Cn"};

std::u16string CategoryName(int category) {
  const char* name = u_getPropertyValueName(UCHAR_GENERAL_CATEGORY, category, U_SHORT_PROPERTY_NAME);
  return name ? std::u16string(name, name + 2) : std::u16string();
}

// Every category and its one-letter group, from one walk over the code points.
std::map<std::u16string, PVDvCodePointSet> BuildCategories() {
  std::map<std::u16string, PVDvCodePointSet> sets;
  for (std::u16string_view name : kCategories) {
    sets[std::u16string(name)];
    sets[std::u16string(name.substr(0, 1))];
  }
  char32_t runStart = 0;
  int runCategory = u_charType(0);
  for (char32_t c = 1; c <= PVDvCodePointSet::kLast + 1; ++c) {
    const int category = c <= PVDvCodePointSet::kLast ? u_charType(UChar32(c)) : -1;
    if (category == runCategory) continue;
    const std::u16string name = CategoryName(runCategory);
    if (auto it = sets.find(name); it != sets.end()) {
      it->second.Add(runStart, c - 1);
      sets[name.substr(0, 1)].Add(runStart, c - 1);
    }
    runStart = c;
    runCategory = category;
  }
  return sets;
}

template <class Predicate>
PVDvCodePointSet SetOf(Predicate inClass) {
  PVDvCodePointSet set;
  for (char32_t c = 0; c <= PVDvCodePointSet::kLast; ++c) {
    if (!inClass(c)) continue;
    const char32_t first = c;
    while (c < PVDvCodePointSet::kLast && inClass(c + 1)) ++c;
    set.Add(first, c);
  }
  return set;
}

std::map<char32_t, PVDvCodePointSet> BuildEscapes() {
  PVDvCodePointSet space;
  for (char32_t c : {U' ', U'\t', U'\n', U'\r'}) space.Add(c, c);
  const PVDvCodePointSet nameStart = SetOf([](char32_t c) { return isXmlNameStart(PVInt32(c)); });
  const PVDvCodePointSet nameChar = SetOf([](char32_t c) { return isXmlNameChar(PVInt32(c)); });
  const PVDvCodePointSet& digit = *pvDvCategoryClass(u"Nd");
  PVDvCodePointSet notWord = *pvDvCategoryClass(u"P");
  notWord.Add(*pvDvCategoryClass(u"Z"));
  notWord.Add(*pvDvCategoryClass(u"C"));
  return {{U's', space},     {U'S', space.Complement()},    {U'i', nameStart},
          {U'I', nameStart.Complement()}, {U'c', nameChar}, {U'C', nameChar.Complement()},
          {U'd', digit},     {U'D', digit.Complement()},    {U'w', notWord.Complement()},
          {U'W', notWord}};
}

}  // namespace

const PVDvCodePointSet* pvDvCategoryClass(std::u16string_view name) {
  static const std::map<std::u16string, PVDvCodePointSet> categories = BuildCategories();
  const auto it = categories.find(std::u16string(name));
  return it == categories.end() ? nullptr : &it->second;
}

const PVDvCodePointSet* pvDvBlockClass(std::u16string_view name) {
  static std::map<std::u16string, PVDvCodePointSet> blocks = [] {
    std::map<std::u16string, PVDvCodePointSet> sets;
    for (std::size_t i = 0; i < gDvUnicodeBlockCount; ++i)
      sets[gDvUnicodeBlocks[i].name].Add(gDvUnicodeBlocks[i].first, gDvUnicodeBlocks[i].last);
    return sets;
  }();
  const auto it = blocks.find(std::u16string(name));
  return it == blocks.end() ? nullptr : &it->second;
}

const PVDvCodePointSet* pvDvEscapeClass(char32_t letter) {
  static const std::map<char32_t, PVDvCodePointSet> escapes = BuildEscapes();
  const auto it = escapes.find(letter);
  return it == escapes.end() ? nullptr : &it->second;
}

const PVDvCodePointSet& pvDvWildcardClass() {
  static const PVDvCodePointSet wildcard = [] {
    PVDvCodePointSet lineEnds;
    lineEnds.Add(U'\n', U'\n');
    lineEnds.Add(U'\r', U'\r');
    return lineEnds.Complement();
  }();
  return wildcard;
}
