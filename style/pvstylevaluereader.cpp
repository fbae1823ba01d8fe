/*
 * Turns property texts into typed value objects, either one value for a property number or name,
 * or several for a shorthand declaration. expandStyleDeclaration sends "margin" and "border" to
 * their own expanders and other names to createStyleValue, whose switch picks a reader by property
 * number and otherwise looks the text up among the property's keywords. The low-level readers walk
 * a zero-terminated text through a pointer to the caller's position and move it only on success,
 * so a caller can try another reader at the same place. Several of them stop right after their
 * value, which leaves the caller to check what follows.
 */
#include "style/pvstylevaluereader.h"

#include "platform/text/pvcase.h"
#include "style/pvcsschars.h"
#include "style/pvcssscan.h"
#include "style/pvfontfamilies.h"
#include "style/pvstyleprops.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using ValuePtr = std::unique_ptr<PVStylePropValue>;

constexpr std::size_t kMaxIntegerDigits = 30;

// Takes the position by value, so the caller's own pointer does not move past the trailing white
// space.
bool atEndAfterSpace(const PVWChar* p) {
  skipCssWhitespace(&p);
  return *p == 0;
}

// A prefix test that lowers only the text, so word must be given in lower case. The check for the
// terminator refuses a text shorter than word without reading past its end. What follows the
// prefix is left to the caller: "thickness" starts with "thick".
bool startsNoCase(const PVWChar* p, std::u16string_view word) {
  for (PVWChar w : word) {
    if (!*p || pvToLower(*p) != w) return false;
    ++p;
  }
  return true;
}

// An optional sign, digits (sign and integer digits at most 30 characters),
// an optional "." with digits; at least one digit. zero tells that the
// number was written exactly "0".
bool parseStyleNumber(const PVWChar** text, float* value, bool* zero) {
  const PVWChar* p = *text;
  skipCssWhitespace(&p);
  std::string ascii;
  if (*p == u'+' || *p == u'-') ascii += char(*p++);
  std::size_t digits = 0;
  for (; *p >= u'0' && *p <= u'9'; ++p, ++digits) ascii += char(*p);
  // The sign counts too: 30 digits pass, a sign with 30 digits does not. Fraction digits are not
  // limited.
  if (ascii.size() > kMaxIntegerDigits) return false;
  std::size_t fraction = 0;
  // The point is taken only with a digit after it. ".5" reads as 0.5, but "1." stops before the
  // point, and parseStyleUnit then finds no unit there and fails.
  if (*p == u'.' && p[1] >= u'0' && p[1] <= u'9') {
    ascii += char(*p++);
    for (; *p >= u'0' && *p <= u'9'; ++p, ++fraction) ascii += char(*p);
  }
  if (digits + fraction == 0) return false;
  *value = float(std::strtod(ascii.c_str(), nullptr));
  *zero = ascii == "0";
  *text = p;
  return true;
}

enum Unit : int { kNoUnit = 0, kIn = 1, kMm = 2, kCm = 3, kPt = 4, kPc = 5, kPx = 6, kPercent = 7, kEm = 8, kEx = 9 };

// Expects the position directly after the number. The end or white space means no unit and counts
// as success, so "2 cm" reads as a bare 2 and parseStyleLength refuses it.
bool parseStyleUnit(const PVWChar** text, int* unit) {
  const PVWChar* p = *text;
  if (!*p || isCssSpace(*p)) {
    *unit = kNoUnit;
    return true;
  }
  if (*p == u'%') {
    if (p[1] && !isCssSpace(p[1])) return false;
    *unit = kPercent;
    *text = p + 1;
    return true;
  }
  std::u16string word;
  // Digits and hyphens join the word so that "12px2" yields "px2" and matches nothing. Any other
  // character ends it: "12px;" gives px and leaves the ";" for the caller to refuse.
  while ((*p >= u'a' && *p <= u'z') || (*p >= u'A' && *p <= u'Z') || (*p >= u'0' && *p <= u'9') || *p == u'-')
    word += pvToLower(*p++);
  static constexpr std::pair<std::u16string_view, int> kUnits[] = {{u"in", kIn}, {u"mm", kMm}, {u"cm", kCm},
                                                                   {u"pt", kPt}, {u"pc", kPc}, {u"px", kPx},
                                                                   {u"em", kEm}, {u"ex", kEx}};
  for (const auto& [name, code] : kUnits)
    if (word == name) {
      *unit = code;
      *text = p;
      return true;
    }
  return false;
}

// A parsed length before it is tied to a property. The number is already scaled for its kind, so a
// percentage is held as a fraction.
struct Length {
  float number;
  PVLengthKind kind;
};

// A length whose percentages and em/ex lengths take the caller's kinds; a
// number without unit is refused unless it is exactly "0".
bool parseStyleLength(const PVWChar** text, PVLengthKind percentKind, PVLengthKind emKind, Length* out) {
  const PVWChar* p = *text;
  float number = 0;
  bool zero = false;
  int unit = kNoUnit;
  if (!parseStyleNumber(&p, &number, &zero) || !parseStyleUnit(&p, &unit)) return false;
  Length length{number, kLengthInvalid};
  switch (unit) {
    // Only the exact text "0" sets zero and becomes 0 mm. "0.0", "+0" and "12" keep the invalid
    // kind and are refused below.
    case kNoUnit: length = zero ? Length{0, kLengthMillimetres} : Length{number, kLengthInvalid}; break;
    case kIn: length.kind = kLengthInches; break;
    case kMm: length.kind = kLengthMillimetres; break;
    case kCm: length.kind = kLengthCentimetres; break;
    case kPt: length.kind = kLengthPoints; break;
    case kPc: length.kind = kLengthPicas; break;
    case kPx: length.kind = kLengthPixels; break;
    // "150%" becomes 1.5 of whatever the caller's percentKind refers to.
    case kPercent: length = Length{float(number * 0.01), percentKind}; break;
    case kEm: length.kind = emKind; break;
    // An ex counts as half an em: "3ex" becomes 1.5 of emKind.
    case kEx: length = Length{float(number * 0.5), emKind}; break;
  }
  // This also lets a caller switch a form off: passing kLengthInvalid as percentKind or emKind
  // makes such lengths fail here.
  if (length.kind == kLengthInvalid) return false;
  *out = length;
  *text = p;
  return true;
}

// A whole text that is one length (white space around it allowed).
ValuePtr wholeLength(int property, const std::u16string& text, PVLengthKind percentKind, PVLengthKind emKind) {
  const PVWChar* p = text.c_str();
  Length length;
  if (!parseStyleLength(&p, percentKind, emKind, &length) || !atEndAfterSpace(p)) return nullptr;
  return std::make_unique<PVStyleLengthValue>(property, length.number, length.kind);
}

ValuePtr fontSize(const std::u16string& text) {
  // Percent and em share one kind here, so "150%" and "1.5em" both give the factor 1.5.
  if (ValuePtr length = wholeLength(kPropFontSize, text, kLengthFactor, kLengthFactor)) return length;
  static constexpr std::pair<std::u16string_view, int> kSizes[] = {
      {u"xx-small", -3}, {u"x-small", -2}, {u"small", -1},   {u"medium", 0},
      {u"large", 1},     {u"x-large", 2},  {u"xx-large", 3},
  };
  // Each step multiplies 12 points by 1.2: "large" gives 14.4 points and "x-small" 12 / 1.44,
  // about 8.33.
  for (const auto& [name, step] : kSizes)
    if (pvEqualNoCase(name, text))
      return std::make_unique<PVStyleLengthValue>(kPropFontSize, float(12.0 * std::pow(1.2, step)), kLengthPoints);
  // The relative words give a factor and no points, because the size they refer to is not known at
  // this stage.
  if (pvEqualNoCase(u"larger", text)) return std::make_unique<PVStyleLengthValue>(kPropFontSize, 1.2f, kLengthFactor);
  if (pvEqualNoCase(u"smaller", text))
    return std::make_unique<PVStyleLengthValue>(kPropFontSize, float(1 / 1.2), kLengthFactor);
  return nullptr;
}

// border-width at a position: a non-negative length without percent, or
// thin, medium, thick (1, 3, 5 points).
ValuePtr borderWidthAt(const PVWChar** text) {
  const PVWChar* p = *text;
  Length length;
  if (parseStyleLength(&p, kLengthInvalid, kLengthEm, &length)) {
    // A negative width ends the attempt at once, as a text that reads as a length cannot be one of
    // the keywords below.
    if (length.number < 0) return nullptr;
    *text = p;
    return std::make_unique<PVStyleLengthValue>(kPropBorderWidth, length.number, length.kind);
  }
  static constexpr std::pair<std::u16string_view, float> kWidths[] = {
      {u"thin", 1}, {u"medium", 3}, {u"thick", 5}};
  // The failed length left p at the token, so the keywords are tried from the same place. The
  // check after the name refuses longer words such as "thickness".
  for (const auto& [name, points] : kWidths)
    if (startsNoCase(p, name) && (!p[name.size()] || isCssSpace(p[name.size()]))) {
      *text = p + name.size();
      return std::make_unique<PVStyleLengthValue>(kPropBorderWidth, points, kLengthPoints);
    }
  return nullptr;
}

// Takes everything up to white space as one word, so "solid;" is unknown and refused. "none" and
// "hidden" are known words too and give a value with hasBorder false, not null.
ValuePtr borderStyleAt(const PVWChar** text) {
  const PVWChar* p = *text;
  std::u16string word;
  while (*p && !isCssSpace(*p)) word += pvToLower(*p++);
  static constexpr std::u16string_view kNoBorder[] = {u"none", u"hidden"};
  static constexpr std::u16string_view kBorder[] = {u"solid", u"dashed", u"dotted", u"double",
                                                    u"groove", u"ridge",  u"inset",  u"outset"};
  bool known = false, hasBorder = false;
  for (std::u16string_view k : kNoBorder) known = known || word == k;
  for (std::u16string_view k : kBorder)
    if (word == k) known = hasBorder = true;
  if (!known) return nullptr;
  *text = p;
  // Narrowing loses nothing, since word equals one of the ASCII names above by now.
  return std::make_unique<PVStyleBorderStyleValue>(hasBorder, std::string(word.begin(), word.end()));
}

ValuePtr borderColorAt(const PVWChar** text) {
  const PVWChar* p = *text;
  // 11 is the length of "transparent". The word is handled before the colour parser and stored as
  // index -1.
  if (startsNoCase(p, u"transparent") && (!p[11] || isCssSpace(p[11]))) {
    *text = p + 11;
    return std::make_unique<PVStyleBorderColorValue>(-1);
  }
  PVInt32 index = -1;
  if (!parseCssColorIndex(&p, &index)) return nullptr;
  *text = p;
  return std::make_unique<PVStyleBorderColorValue>(index);
}

// One of the "at a position" readers over a whole text.
ValuePtr whole(ValuePtr (*reader)(const PVWChar**), const std::u16string& text) {
  // The border readers for styles, colours and width keywords expect to stand on a token, so
  // leading space is skipped first. A value with more text behind it is dropped: "solid dashed"
  // gives null.
  const PVWChar* p = text.c_str();
  skipCssWhitespace(&p);
  ValuePtr value = reader(&p);
  return value && atEndAfterSpace(p) ? std::move(value) : nullptr;
}

ValuePtr color(int property, const std::u16string& text) {
  const PVWChar* p = text.c_str();
  PVInt32 index = -1;
  if (!parseCssColorIndex(&p, &index) || !atEndAfterSpace(p)) return nullptr;
  // The value holds an unsigned 16-bit index, so a negative one is stored as 0xFFFF, while
  // PVStyleBorderColorValue is given the signed index.
  return std::make_unique<PVStyleColorValue>(property, index < 0 ? PVUInt16(0xFFFF) : PVUInt16(index));
}

// Quotes are removed wherever they stand and the whole list is looked up at once, commas included.
ValuePtr fontFamily(const std::u16string& text) {
  std::u16string names;
  for (PVWChar c : text)
    if (c != u'"' && c != u'\'') names += c;
  const int index = pvFontFamilyResolver().FindFamilyList(names);
  if (index < 0) return nullptr;
  return std::make_unique<PVStyleFamilyValue>(PVInt16(index));
}

// Collects flags from anywhere in the text and never gives null: "none" or an empty text yields a
// record without flags. Init comes first so that the line colours start at the default foreground.
ValuePtr decoration(const std::u16string& text) {
  PVTextDecoration record;
  record.Init();
  struct Keyword {
    std::u16string_view word;
    PVUInt8 PVTextDecoration::*flag;
  };
  static constexpr Keyword kKeywords[] = {
      {u"double-overline", &PVTextDecoration::doubleOverline}, {u"double-underline", &PVTextDecoration::doubleUnderline},
      {u"hidden", &PVTextDecoration::hidden},                  {u"line-through", &PVTextDecoration::lineThrough},
      {u"overline", &PVTextDecoration::overline},              {u"underline", &PVTextDecoration::underline},
  };
  for (const PVWChar* p = text.c_str(); *p;) {
    bool matched = false;
    for (const Keyword& k : kKeywords) {
      if (pvToLower(*p) != k.word[0] || !startsNoCase(p, k.word)) continue;
      record.*k.flag = 1;
      // Jumping past the whole word keeps "double-underline" from setting the plain underline flag
      // as well.
      p += k.word.size();
      matched = true;
      break;
    }
    if (!matched) ++p;
  }
  return std::make_unique<PVStyleDecorationValue>(record);
}

// An optional ", keyword" of list-style-type before the closing ")".
bool listStyleArgument(const PVWChar** text, PVInt32* listStyle) {
  const PVWChar* p = *text;
  skipCssWhitespace(&p);
  // Without a comma the caller's default style stays and the call succeeds. With one, a keyword
  // that is known must follow.
  if (*p == u',') {
    ++p;
    skipCssWhitespace(&p);
    std::u16string keyword;
    if (!scanCssKeyword(&p, &keyword)) return false;
    *listStyle = pvStyleKeywordValue(kPropListStyleType, keyword);
    if (*listStyle < 0) return false;
    skipCssWhitespace(&p);
  }
  *text = p;
  return true;
}

// The "(" must directly follow the name, so "counters(" is not taken for "counter(". On success
// the position is at the first argument.
bool functionStart(const PVWChar** text, std::u16string_view name) {
  if (!startsNoCase(*text, name) || (*text)[name.size()] != u'(') return false;
  *text += name.size() + 1;
  skipCssWhitespace(text);
  return true;
}

// Reads one item and appends it only once it is complete. The first character picks the form, and
// the function names are matched from a lower-case "a" or "c".
bool contentItem(const PVWChar** text, std::vector<PVStyleContentItem>& items) {
  const PVWChar* p = *text;
  std::u16string word;
  if (*p == u'"' || *p == u'\'') {
    if (!scanCssString(&p, true, &word)) return false;
    items.emplace_back(PVStyleContentItem::kString, std::move(word));
  } else if (*p == u'a') {
    if (!functionStart(&p, u"attr") || !scanCssIdent(&p, &word)) return false;
    skipCssWhitespace(&p);
    if (*p++ != u')') return false;
    items.emplace_back(PVStyleContentItem::kAttr, std::move(word));
  } else if (*p == u'c') {
    const PVWChar* q = p;
    PVInt32 style = 3;
    if (functionStart(&q, u"counter") && scanCssIdent(&q, &word) && listStyleArgument(&q, &style) && *q == u')') {
      items.emplace_back(PVStyleContentItem::kCounter, std::move(word), std::u16string(), style);
      p = q + 1;
    } else {
      // The attempt at "counter(" may have moved q into the arguments, so "counters(" starts again
      // from the item. It needs a separator string after the name, which the single form does not
      // have.
      q = p;
      std::u16string separator;
      if (!functionStart(&q, u"counters") || !scanCssIdent(&q, &word)) return false;
      skipCssWhitespace(&q);
      if (*q++ != u',') return false;
      skipCssWhitespace(&q);
      if (!scanCssString(&q, true, &separator) || !listStyleArgument(&q, &style) || *q != u')') return false;
      items.emplace_back(PVStyleContentItem::kCounters, std::move(word), std::move(separator), style);
      p = q + 1;
    }
  } else {
    return false;
  }
  *text = p;
  return true;
}

// Items need no space between them: "\"(\"counter(n)\")\"" gives three. One bad item rejects the
// whole text, and so does an empty list.
ValuePtr content(const std::u16string& text) {
  std::vector<PVStyleContentItem> items;
  const PVWChar* p = text.c_str();
  for (;;) {
    skipCssWhitespace(&p);
    if (!*p) break;
    if (!contentItem(&p, items)) return nullptr;
  }
  if (items.empty()) return nullptr;
  return std::make_unique<PVStyleContentValue>(std::move(items));
}

ValuePtr counters(int property, const std::u16string& text) {
  const PVWChar* p = text.c_str();
  skipCssWhitespace(&p);
  std::vector<PVStyleCounterValue::Pair> pairs;
  // "none" on its own is a valid value with no pairs, whereas an empty text ends as null below.
  if (startsNoCase(p, u"none") && atEndAfterSpace(p + 4))
    return std::make_unique<PVStyleCounterValue>(property, std::move(pairs));
  // The number used for a name without one. For the increment property "a b 2" gives a 1 and b 2;
  // for reset, a would get 0.
  const PVInt32 defaultNumber = property == kPropCounterReset ? 0 : 1;
  while (*p) {
    std::u16string name;
    if (!scanCssIdent(&p, &name)) return nullptr;
    skipCssWhitespace(&p);
    PVInt32 number = defaultNumber;
    if (*p >= u'0' && *p <= u'9') {
      long value = 0;
      for (; *p >= u'0' && *p <= u'9'; ++p)
        if (value < 0x7FFFFFFF / 10) value = value * 10 + (*p - u'0');
      number = PVInt32(value);
      skipCssWhitespace(&p);
    }
    pairs.push_back({std::move(name), number});
  }
  if (pairs.empty()) return nullptr;
  return std::make_unique<PVStyleCounterValue>(property, std::move(pairs));
}

// Reads leading digits and ignores what follows, so it never gives null: "12abc" is 12 and a text
// without digits is 0.
ValuePtr integer(const std::u16string& text) {
  const PVWChar* p = text.c_str();
  while (*p == u' ' || (*p >= u'\t' && *p <= u'\r')) ++p;
  bool negative = false;
  if (*p == u'+' || *p == u'-') negative = *p++ == u'-';
  long long value = 0;
  // Once the value reaches 2^31, further digits are consumed but not added, which keeps it far
  // inside long long however long the text is.
  for (; *p >= u'0' && *p <= u'9'; ++p)
    if (value < 0x80000000LL) value = value * 10 + (*p - u'0');
  // Clamps to the 32-bit range: "3000000000" gives 2147483647, and with a minus sign -2147483648.
  if (value > 0x7FFFFFFFLL) value = negative ? 0x80000000LL : 0x7FFFFFFFLL;
  return std::make_unique<PVStyleIntegerValue>(PVInt32(negative ? -value : value));
}

ValuePtr prefixFormat(std::u16string text) {
  if (!text.empty() && text.front() == u'"') {
    text.erase(0, 1);
    if (text.empty()) return nullptr;
    // A closing quote is removed only after an opening one. A lone quote or an empty pair leaves
    // nothing and gives null.
    if (text.back() == u'"') text.pop_back();
  }
  if (text.empty()) return nullptr;
  return std::make_unique<PVStyleStringValue>(std::move(text));
}

// Up to four lengths: top, right (top), bottom (top), left (right).
void expandMargin(const std::u16string& text, PVStylePropArray& values) {
  const PVWChar* p = text.c_str();
  std::vector<Length> lengths;
  // Lengths are gathered first and appended after the loop, so a bad token among the first four
  // adds nothing at all. Text after the fourth length is not read.
  for (skipCssWhitespace(&p); *p && lengths.size() < 4; skipCssWhitespace(&p)) {
    Length length;
    if (!parseStyleLength(&p, kLengthFraction, kLengthEm, &length)) return;
    // The unit reader can stop before punctuation, so this refuses texts such as "1cm,2cm".
    if (*p && !isCssSpace(*p)) return;
    lengths.push_back(length);
  }
  if (lengths.empty()) return;
  const Length top = lengths[0];
  const Length right = lengths.size() > 1 ? lengths[1] : top;
  const Length bottom = lengths.size() > 2 ? lengths[2] : top;
  const Length left = lengths.size() > 3 ? lengths[3] : right;
  // The increment relies on the margin property numbers being consecutive in the order top, right,
  // bottom, left. "1cm 2cm" gives 1, 2, 1, 2.
  int property = kPropMarginTop;
  for (const Length& l : {top, right, bottom, left})
    values.push_back(std::make_unique<PVStyleLengthValue>(property++, l.number, l.kind));
}

// Colour, style and width parsers, each used at most once, tried in that
// order at each token; the scan ends at a token that none accepts.
void expandBorder(const std::u16string& text, PVStylePropArray& values) {
  using Reader = ValuePtr (*)(const PVWChar**);
  Reader readers[] = {borderColorAt, borderStyleAt, borderWidthAt};
  const PVWChar* p = text.c_str();
  skipCssWhitespace(&p);
  while (*p) {
    bool accepted = false;
    // Taken by reference, because setting reader to null below has to change the array; that is
    // what limits each part to one use.
    for (Reader& reader : readers) {
      if (!reader) continue;
      if (ValuePtr value = reader(&p)) {
        values.push_back(std::move(value));
        reader = nullptr;
        accepted = true;
        break;
      }
    }
    // Unlike margin, values found before a refused token stay appended: "solid dashed" keeps
    // solid, since the style reader is used up by then.
    if (!accepted || (*p && !isCssSpace(*p))) return;
    skipCssWhitespace(&p);
  }
}

}  // namespace

std::unique_ptr<PVStylePropValue> createStyleValue(int property, std::u16string_view view) {
  // The copy supplies the terminating zero that the readers stop at; a string_view does not
  // promise one.
  const std::u16string text(view);
  switch (property) {
    case kPropFontFamily: return fontFamily(text);
    case kPropFontSize: return fontSize(text);
    case kPropColor:
    case kPropBackgroundColor: return color(property, text);
    case kPropBorderStyle: return whole(borderStyleAt, text);
    case kPropBorderWidth: return whole(borderWidthAt, text);
    case kPropBorderColor: return whole(borderColorAt, text);
    case kPropMarginTop:
    case kPropMarginRight:
    case kPropMarginBottom:
    case kPropMarginLeft:
    case kPropTextIndent:
    case kPropLeftIndent: return wholeLength(property, text, kLengthFraction, kLengthEm);
    case kPropTextDecoration: return decoration(text);
    case kPropContent: return content(text);
    case kPropCounterReset:
    case kPropCounterIncrement: return counters(property, text);
    case kPropInteger31: return integer(text);
    case kPropPrefixFormat: return prefixFormat(text);
    case kPropVerticalAlign:
      // A length or percentage is tried first; em and ex are refused through kLengthInvalid. Other
      // texts go on to the keyword lookup after the switch.
      if (ValuePtr raise = wholeLength(property, text, kLengthFraction, kLengthInvalid)) return raise;
      break;
    default: break;
  }
  // Properties without keywords end here, including numbers that the switch does not know.
  if (pvStyleKeywords(property).empty()) return nullptr;
  const int keyword = pvStyleKeywordValue(property, text);
  if (keyword < 0) return nullptr;
  return std::make_unique<PVStyleKeywordValue>(property, keyword);
}

std::unique_ptr<PVStylePropValue> createStyleValueByName(std::u16string_view name, std::u16string_view text) {
  const int property = pvStylePropertyId(name);
  return property < 0 ? nullptr : createStyleValue(property, text);
}

void expandStyleDeclaration(std::u16string_view name, std::u16string_view text, PVStylePropArray& values) {
  // The shorthands are tested before the name lookup because they append several values or none,
  // not one.
  if (pvEqualNoCase(name, u"margin")) return expandMargin(std::u16string(text), values);
  if (pvEqualNoCase(name, u"border")) return expandBorder(std::u16string(text), values);
  ValuePtr value = pvEqualNoCase(name, u"background")   ? createStyleValue(kPropBackgroundColor, text)
                   : pvEqualNoCase(name, u"list-style") ? createStyleValue(kPropListStyleType, text)
                                                        : createStyleValueByName(name, text);
  if (value) values.push_back(std::move(value));
}
