/*
 * Supplies the sets of code points behind a pattern's category, block, escape and wildcard
 * classes. Each set is built on first use into a function-level static and shared from then on, so
 * callers get pointers or references that stay valid while the program runs and must not free
 * them. An unknown name or letter gives null, which the caller has to test. Several escapes are
 * derived from categories or as complements of one another.
 */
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
  // ICU's short category names have two letters. A category without a name gives an empty string,
  // which addRun finds in no set and skips.
  return name ? std::u16string(name, name + 2) : std::u16string();
}

// Every category and its one-letter group, from ICU's runs of code points
// of one category.
std::map<std::u16string, PVDvCodePointSet> BuildCategories() {
  std::map<std::u16string, PVDvCodePointSet> sets;
  for (std::u16string_view name : kCategories) {
    // Indexing alone creates the empty sets, so a listed category is found even if no run falls
    // into it, and addRun can treat a missing name as one to leave out.
    sets[std::u16string(name)];
    sets[std::u16string(name.substr(0, 1))];
  }
  const auto addRun = [](const void* context, UChar32 start, UChar32 limit, UCharCategory category) -> UBool {
    auto& all = *static_cast<std::map<std::u16string, PVDvCodePointSet>*>(const_cast<void*>(context));
    const std::u16string name = CategoryName(category);
    if (auto it = all.find(name); it != all.end()) {
      // ICU's limit is one past the run, while Add takes the last member.
      it->second.Add(char32_t(start), char32_t(limit - 1));
      all[name.substr(0, 1)].Add(char32_t(start), char32_t(limit - 1));
    }
    // Returning false would stop the enumeration early.
    return true;
  };
  u_enumCharTypes(addRun, &sets);
  return sets;
}

template <class Predicate>
PVDvCodePointSet SetOf(Predicate inClass) {
  PVDvCodePointSet set;
  for (char32_t c = 0; c <= PVDvCodePointSet::kLast; ++c) {
    if (!inClass(c)) continue;
    // Gathers neighbouring members into one range, so the set receives runs rather than single
    // code points. The bound in the inner loop keeps the predicate from being asked beyond kLast.
    const char32_t first = c;
    while (c < PVDvCodePointSet::kLast && inClass(c + 1)) ++c;
    set.Add(first, c);
  }
  return set;
}

PVDvCodePointSet Space() {
  PVDvCodePointSet space;
  for (char32_t c : {U' ', U'\t', U'\n', U'\r'}) space.Add(c, c);
  return space;
}

PVDvCodePointSet NotWord() {
  // Works on a copy, as the category sets are shared. The three names are groups that
  // BuildCategories always creates, so the pointers are not null.
  PVDvCodePointSet notWord = *pvDvCategoryClass(u"P");
  notWord.Add(*pvDvCategoryClass(u"Z"));
  notWord.Add(*pvDvCategoryClass(u"C"));
  return notWord;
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
    // A name that occurs more than once in the table collects all its ranges in one set.
    for (std::size_t i = 0; i < gDvUnicodeBlockCount; ++i)
      sets[gDvUnicodeBlocks[i].name].Add(gDvUnicodeBlocks[i].first, gDvUnicodeBlocks[i].last);
    return sets;
  }();
  const auto it = blocks.find(std::u16string(name));
  return it == blocks.end() ? nullptr : &it->second;
}

// Each class is made the first time a pattern uses it: a schema that
// checks names pays nothing for the categories behind \w.
const PVDvCodePointSet* pvDvEscapeClass(char32_t letter) {
  switch (letter) {
    case U's': { static const PVDvCodePointSet set = Space(); return &set; }
    // The inner call initialises the static of another case, never this one, so the initialisation
    // does not re-enter itself. The other complements work the same way.
    case U'S': { static const PVDvCodePointSet set = pvDvEscapeClass(U's')->Complement(); return &set; }
    case U'i': {
      static const PVDvCodePointSet set = SetOf([](char32_t c) { return isXmlNameStart(PVInt32(c)); });
      return &set;
    }
    case U'I': { static const PVDvCodePointSet set = pvDvEscapeClass(U'i')->Complement(); return &set; }
    case U'c': {
      static const PVDvCodePointSet set = SetOf([](char32_t c) { return isXmlNameChar(PVInt32(c)); });
      return &set;
    }
    case U'C': { static const PVDvCodePointSet set = pvDvEscapeClass(U'c')->Complement(); return &set; }
    // The digit escape needs no set of its own and shares the category's.
    case U'd': return pvDvCategoryClass(u"Nd");
    case U'D': { static const PVDvCodePointSet set = pvDvCategoryClass(u"Nd")->Complement(); return &set; }
    case U'w': { static const PVDvCodePointSet set = NotWord().Complement(); return &set; }
    case U'W': { static const PVDvCodePointSet set = NotWord(); return &set; }
    default: return nullptr;
  }
}

// The dot stands for any character but a line feed or a carriage return.
const PVDvCodePointSet& pvDvWildcardClass() {
  static const PVDvCodePointSet wildcard = [] {
    PVDvCodePointSet lineEnds;
    lineEnds.Add(U'\n', U'\n');
    lineEnds.Add(U'\r', U'\r');
    return lineEnds.Complement();
  }();
  return wildcard;
}
