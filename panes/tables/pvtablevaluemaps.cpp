/*
 * Translates between the attribute texts of a table record and the list indices the controls show.
 * Reading searches a fixed word array without regard to case; storing takes the index back to the
 * array's own spelling, so a text read as CENTER is stored as center. A text that matches no word
 * gives no choice, is carried along with the choice other, or falls to a default, depending on the
 * attribute. The functions keep no state.
 */
#include "panes/tables/pvtablevaluemaps.h"

#include "engine/tables/pvtablepropsreaders.h"

#include <algorithm>
#include <array>

namespace pvtablemaps {

namespace {

// Folds only A to Z, so other letters must match exactly. The text must end where the word ends:
// neither "cent" nor "centered" matches "center".
bool sameWord(const std::u16string& text, const char16_t* word) {
  std::size_t i = 0;
  for (; word[i]; ++i) {
    if (i >= text.size()) return false;
    const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? char16_t(text[i] - u'A' + u'a') : text[i];
    const char16_t w = word[i] >= u'A' && word[i] <= u'Z' ? char16_t(word[i] - u'A' + u'a') : word[i];
    if (c != w) return false;
  }
  return i == text.size();
}

template <std::size_t N>
int indexOf(const std::u16string& text, const std::array<const char16_t*, N>& words) {
  for (std::size_t i = 0; i < N; ++i)
    if (sameWord(text, words[i])) return int(i);
  return -1;
}

// The range test covers -1 and also kOther, which is 3 and so one past the end of the three-word
// arrays; both give an empty text.
template <std::size_t N>
std::u16string wordAt(int index, const std::array<const char16_t*, N>& words) {
  return index >= 0 && std::size_t(index) < N ? std::u16string(words[index]) : std::u16string();
}

// The position of a word is its index in the list, so reordering changes what a choice stores;
// "char" must stay at kCharAlign.
constexpr std::array<const char16_t*, 5> kCalsAligns{u"left", u"center", u"right", u"justify", u"char"};
constexpr std::array<const char16_t*, 3> kHtmlAligns{u"left", u"center", u"right"};
constexpr std::array<const char16_t*, 3> kVAligns{u"top", u"middle", u"bottom"};
constexpr std::array<const char16_t*, 3> kSections{u"thead", u"tbody", u"tfoot"};
constexpr std::array<const char16_t*, 2> kCellTypes{u"TH", u"TD"};

Choice withOther(const std::u16string& text, int index) {
  if (index >= 0) return {index, {}};
  return {kOther, text};
}

}  // namespace

int CalsAlign(const std::u16string& text) { return indexOf(text, kCalsAligns); }
std::u16string CalsAlignText(int index) { return wordAt(index, kCalsAligns); }

Choice VAlign(const std::u16string& text, bool html) {
  const int index = indexOf(text, kVAligns);
  if (!html) return {index, {}};
  return withOther(text, index);
}

std::u16string VAlignText(const Choice& choice, bool html) {
  if (html && choice.index == kOther) return choice.other;
  return wordAt(choice.index, kVAligns);
}

Choice HtmlAlign(const std::u16string& text) { return withOther(text, indexOf(text, kHtmlAligns)); }

std::u16string HtmlAlignText(const Choice& choice) {
  return choice.index == kOther ? choice.other : wordAt(choice.index, kHtmlAligns);
}

int Section(const std::u16string& text) {
  const int index = indexOf(text, kSections);
  return index < 0 ? 1 : index;
}
std::u16string SectionText(int index) { return wordAt(index, kSections); }

int CellType(const std::u16string& text) { return indexOf(text, kCellTypes); }
std::u16string CellTypeText(int index) { return wordAt(index, kCellTypes); }

int WidthUnit(const std::u16string& unit) { return unit == u"%" ? 0 : 1; }
std::u16string WidthUnitText(int index) { return index == 0 ? u"%" : u""; }

std::pair<std::u16string, std::u16string> ColumnWidth(const std::u16string& number, const std::u16string& unit) {
  return pvSplitColumnWidth(number + unit);
}

// Without a blank find gives npos, and substr then keeps the whole unit.
std::u16string ColumnWidthUnitText(const std::u16string& unit) { return unit.substr(0, unit.find(u' ')); }

std::vector<std::u16string> BorderList(const std::u16string& current) {
  std::vector<std::u16string> list;
  for (int n = 0; n <= 10; ++n) {
    std::u16string text;
    for (char c : std::to_string(n)) text += char16_t(c);
    list.push_back(text);
  }
  const std::u16string shown = BorderShown(current);
  // A value outside the eleven numbers goes last: "12" makes twelve entries, while "5" or an empty
  // text, shown as "1", adds none.
  if (std::find(list.begin(), list.end(), shown) == list.end()) list.push_back(shown);
  return list;
}

std::u16string BorderShown(const std::u16string& text) { return text.empty() ? u"1" : text; }

}  // namespace pvtablemaps
