#pragma once

#include <string>
#include <utility>
#include <vector>

// How the table property pages show record texts as choices and store
// them back. Texts are compared without case; a choice that is none
// (index -1) stores no value.
namespace pvtablemaps {

// A choice with the text kept for the choice "other".
struct Choice {
  int index = -1;
  std::u16string other;
  bool operator==(const Choice&) const = default;
};

// CALS horizontal alignment: left, center, right, justify, char (4).
constexpr int kCharAlign = 4;
int CalsAlign(const std::u16string& text);
std::u16string CalsAlignText(int index);

// Vertical alignment: top, middle, bottom; in HTML anything else is the
// choice other (3), kept as its text; in CALS no choice.
constexpr int kOther = 3;
Choice VAlign(const std::u16string& text, bool html);
std::u16string VAlignText(const Choice& choice, bool html);
// HTML horizontal alignment: left, center, right, else other with its text.
Choice HtmlAlign(const std::u16string& text);
std::u16string HtmlAlignText(const Choice& choice);

// Section: thead, tbody, tfoot; missing or unknown shows tbody.
int Section(const std::u16string& text);
std::u16string SectionText(int index);
// Cell type: TH, TD.
int CellType(const std::u16string& text);
std::u16string CellTypeText(int index);
// Width unit: 0 percent for "%", 1 pixels otherwise; stored as "%" or nothing.
int WidthUnit(const std::u16string& unit);
std::u16string WidthUnitText(int index);

// A CALS colwidth shown as number and unit; stored back with the unit cut
// at its first blank.
std::pair<std::u16string, std::u16string> ColumnWidth(const std::u16string& number, const std::u16string& unit);
std::u16string ColumnWidthUnitText(const std::u16string& unit);

// The border list: "0" to "10" and the current value when it is another;
// no border shows "1".
std::vector<std::u16string> BorderList(const std::u16string& current);
std::u16string BorderShown(const std::u16string& text);

}  // namespace pvtablemaps
