/*
 * Translates property names and keywords to numbers and back by searching constant tables from the
 * front. Text is compared without regard to case, and a failed search gives -1 or an empty name.
 * Keyword look-ups first pick the property's table, so the same number can stand for different
 * words under different properties.
 */
#include "style/pvstyleprops.h"

#include "platform/text/pvcase.h"

namespace {

// The number is stored beside the name because the table is not in number order: text-decoration
// (25) follows background-color (6), so a number cannot serve as an index.
struct PropertyName {
  std::u16string_view name;
  int id;
};

// In the program's stored order.
constexpr PropertyName kProperties[] = {
    {u"font-family", 0},       {u"font-style", 1},       {u"font-weight", 2},        {u"font-size", 3},
    {u"font-variant", 4},      {u"color", 5},            {u"background-color", 6},   {u"text-decoration", 25},
    {u"vertical-align", 24},   {u"text-align", 21},      {u"text-indent", 26},       {u"margin-top", 15},
    {u"margin-right", 16},     {u"margin-bottom", 17},   {u"margin-left", 18},       {u"border-style", 7},
    {u"border-width", 8},      {u"border-color", 9},     {u"border-top", 10},        {u"border-right", 11},
    {u"border-bottom", 12},    {u"border-left", 13},     {u"border", 14},            {u"display", 19},
    {u"white-space", 22},      {u"list-style-type", 23}, {u"float", 20},         {u"content", 27},
    {u"counter-reset", 28},    {u"counter-increment", 29}, {u"left-indent", 30},     {u"prefix-format", 32},
};

constexpr PVStyleKeyword kDisplay[] = {{u"block", 0},      {u"inline", 1},        {u"list-item", 2},
                                       {u"table", 3},      {u"table-caption", 4}, {u"table-row", 5},
                                       {u"table-cell", 6}, {u"none", 7}};
constexpr PVStyleKeyword kTextAlign[] = {{u"left", 0}, {u"right", 1}, {u"center", 2}, {u"justify", 3}};
constexpr PVStyleKeyword kFontStyle[] = {{u"normal", 0}, {u"italic", 1}, {u"oblique", 2}};
constexpr PVStyleKeyword kFontVariant[] = {{u"normal", 0}, {u"small-caps", 1}};
// The numeric weights are keywords too, and map to their place in the list rather than to the
// weight: "700" gives 10, while "bold" gives 1.
constexpr PVStyleKeyword kFontWeight[] = {{u"normal", 0}, {u"bold", 1}, {u"bolder", 2}, {u"lighter", 3},
                                          {u"100", 4},    {u"200", 5},  {u"300", 6},    {u"400", 7},
                                          {u"500", 8},    {u"600", 9},  {u"700", 10},   {u"800", 11},
                                          {u"900", 12}};
constexpr PVStyleKeyword kWhiteSpace[] = {{u"normal", 0}, {u"pre", 1}, {u"nowrap", 2}};
// Decimal has to stay 3: PVStyleContentItem uses that number as its default and leaves the style
// out of its text when it finds it. Note that "none" is 8 here, but 7 for display and 0 for float.
constexpr PVStyleKeyword kListStyleType[] = {{u"disc", 0},        {u"circle", 1},      {u"square", 2},
                                             {u"decimal", 3},     {u"upper-roman", 4}, {u"lower-roman", 5},
                                             {u"upper-alpha", 6}, {u"lower-alpha", 7}, {u"none", 8}};
constexpr PVStyleKeyword kFloat[] = {{u"none", 0}, {u"left", 1}, {u"right", 2}};
constexpr PVStyleKeyword kVerticalAlign[] = {{u"bottom", 0}, {u"baseline", 1}, {u"super", 2}, {u"sub", 3}};

}  // namespace

int pvStylePropertyId(std::u16string_view name) {
  for (const PropertyName& p : kProperties)
    if (pvEqualNoCase(p.name, name)) return p.id;
  return -1;
}

std::u16string_view pvStylePropertyName(int id) {
  for (const PropertyName& p : kProperties)
    if (p.id == id) return p.name;
  return {};
}

// Compares with >= 0 because 0 is a real property number, font-family.
bool isStyleProperty(std::u16string_view name) { return pvStylePropertyId(name) >= 0; }

// The spans point at constant tables that last as long as the program, so callers may keep them.
// The empty default makes both keyword look-ups below fail without a special case: asking for
// "left" under kPropColor gives -1.
std::span<const PVStyleKeyword> pvStyleKeywords(int id) {
  switch (id) {
    case kPropDisplay: return kDisplay;
    case kPropTextAlign: return kTextAlign;
    case kPropFontStyle: return kFontStyle;
    case kPropFontVariant: return kFontVariant;
    case kPropFontWeight: return kFontWeight;
    case kPropWhiteSpace: return kWhiteSpace;
    case kPropListStyleType: return kListStyleType;
    case kPropFloat: return kFloat;
    case kPropVerticalAlign: return kVerticalAlign;
    default: return {};
  }
}

int pvStyleKeywordValue(int id, std::u16string_view text) {
  // The text is not trimmed: "Bold" gives 1 for font-weight, but " bold" gives -1.
  for (const PVStyleKeyword& k : pvStyleKeywords(id))
    if (pvEqualNoCase(k.name, text)) return k.value;
  return -1;
}

std::u16string_view pvStyleKeywordName(int id, int value) {
  for (const PVStyleKeyword& k : pvStyleKeywords(id))
    if (k.value == value) return k.name;
  return {};
}
