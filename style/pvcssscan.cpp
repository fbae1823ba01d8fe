/*
 * Reads the small pieces of CSS text: names, strings, escapes, colours, url values and
 * prefix-value pairs. The scan and parse functions take the address of a pointer into
 * zero-terminated text and move it past what they read; on failure it stays put, so a caller can
 * try one form after another. Names and strings take two passes: one finds the end, then
 * unescapeCssText makes the copy, both relying on decodeCssEscape. The functions at the end work
 * on string views instead.
 */
#include "style/pvcssscan.h"

#include "base/encoding/pvcharrefs.h"
#include "platform/text/pvcase.h"
#include "style/pvcolortable.h"
#include "style/pvcsschars.h"

namespace {

// Whether the text at p starts with the ASCII word, without regard to case.
bool startsNoCase(const PVWChar* p, std::u16string_view word) {
  // Only the text is folded, so the word must be given in lower case.
  for (PVWChar w : word) {
    if (!*p || pvToLower(*p) != w) return false;
    ++p;
  }
  return true;
}

// Moves p past a name: the first character a name start (ident) or any name
// character, or an escape of code 32 or more; then name characters and such
// escapes. False when not even the first character qualifies.
bool skipName(const PVWChar*& p, bool ident) {
  const PVWChar* q = p;
  bool first = true;
  for (;;) {
    if (*q == u'\\') {
      const PVWChar* e = q;
      char32_t code = 0;
      // An escaped line end has code 10 here and so ends the name. Escapes are not put to the
      // name-start test, even in first place.
      if (!decodeCssEscape(&e, false, &code) || code < 32) break;
      q = e;
    } else if (*q && (first && ident ? isCssNameStart(*q) : isCssNameChar(*q))) {
      ++q;
    } else {
      break;
    }
    first = false;
  }
  if (q == p) return false;
  p = q;
  return true;
}

bool scanNameAs(const PVWChar** text, bool ident, std::u16string* out) {
  if (!text || !*text) return false;
  const PVWChar* p = *text;
  if (!skipName(p, ident)) return false;
  std::u16string name;
  // Stricter than skipName: an escape of code 256 or more passes there but makes the whole name
  // fail here.
  if (!unescapeCssText(*text, p, false, false, false, &name)) return false;
  *out = std::move(name);
  *text = p;
  return true;
}

// A prefix test only: what follows the word is left to the caller.
bool isCssBeforeOrAfter(const PVWChar** text, std::u16string_view word, bool consume) {
  if (!text || !*text || !startsNoCase(*text, word)) return false;
  if (consume) *text += word.size();
  return true;
}

// Without withCR a carriage return counts as text and stops the trimming.
std::u16string_view trimmed(std::u16string_view text, bool withCR) {
  auto blank = [&](PVWChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || (withCR && c == u'\r');
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::size_t skipCssWhitespace(const PVWChar** text) {
  if (!text || !*text) return 0;
  const PVWChar* start = *text;
  while (isCssSpace(**text)) ++*text;
  // The result is in bytes, not characters: two spaces give 4.
  return std::size_t(*text - start) * sizeof(PVWChar);
}

bool decodeCssEscape(const PVWChar** text, bool stringMode, char32_t* code) {
  const PVWChar* p = *text;
  // A backslash at the very end of the text is no escape.
  if (*p != u'\\' || !p[1]) return false;
  ++p;
  if (isCssHexDigit(*p)) {
    char32_t value = 0;
    // Four digits at most, so the code fits 16 bits: \00e9a gives 0xE9 and leaves the a.
    for (int n = 0; n < 4 && isCssHexDigit(*p); ++n, ++p) value = value * 16 + char32_t(cssHexDigitValue(*p));
    *code = value;
  } else if (*p == u'\r' || *p == u'\n') {
    // CR LF counts as one line end. In a string the code becomes 0, which unescapeCssText drops,
    // so the string runs on across the lines.
    if (*p == u'\r' && p[1] == u'\n') ++p;
    ++p;
    *code = stringMode ? 0 : 10;
  } else {
    *code = *p++;
  }
  *text = p;
  return true;
}

// A code below 256 is kept (0 dropped); a wider one is kept when mapWide is
// set and it fits one unit; else with keepRaw the escape's own characters
// are copied; else the whole copy fails.
bool unescapeCssText(const PVWChar* begin, const PVWChar* end, bool mapWide, bool keepRaw, bool stringMode,
                     std::u16string* out) {
  std::u16string result;
  result.reserve(std::size_t(end - begin));
  // The end must not fall inside an escape, because decodeCssEscape stops at the terminator and
  // does not know the end.
  for (const PVWChar* p = begin; p < end;) {
    if (*p != u'\\') {
      result += *p++;
      continue;
    }
    const PVWChar* escape = p;
    char32_t code = 0;
    if (!decodeCssEscape(&p, stringMode, &code)) return false;
    if (code < 256) {
      if (code) result += PVWChar(code);
    } else if (mapWide && toUcs2Char(PVInt32(code))) {
      result += PVWChar(code);
    } else if (keepRaw) {
      // For instance \20ac without mapWide stays as these five characters.
      result.append(escape, p);
    } else {
      return false;
    }
  }
  *out = std::move(result);
  return true;
}

bool scanCssName(const PVWChar** text, std::u16string* out) { return scanNameAs(text, false, out); }
bool scanCssIdent(const PVWChar** text, std::u16string* out) { return scanNameAs(text, true, out); }

bool scanCssKeyword(const PVWChar** text, std::u16string* out) {
  if (!text || !*text) return false;
  const PVWChar* p = *text;
  while (*p && *p < 128 && (isCssNameChar(*p) && *p != u'_')) ++p;
  if (p == *text) return false;
  const PVWChar* identEnd = *text;
  // Both scans must end at the same place, so a name with an underscore, an escape or a non-ASCII
  // character is refused whole: red_1 does not pass as red.
  if (!skipName(identEnd, true) || identEnd != p) return false;
  out->assign(*text, p);
  *text = p;
  return true;
}

bool scanCssString(const PVWChar** text, bool mapWide, std::u16string* out) {
  if (!text || !*text) return false;
  const PVWChar quote = **text;
  if (quote != u'"' && quote != u'\'') return false;
  const PVWChar* p = *text + 1;
  const PVWChar* start = p;
  for (;;) {
    // A bare line end breaks the string off; an escaped one is consumed below.
    if (!*p || *p == u'\r' || *p == u'\n') return false;
    if (*p == quote) break;
    // Stepping over the whole escape keeps an escaped quote from closing the string.
    if (*p == u'\\') {
      char32_t code = 0;
      if (!decodeCssEscape(&p, true, &code)) return false;
      continue;
    }
    ++p;
  }
  std::u16string contents;
  // With keepRaw set, a wide escape is copied as written instead of failing the string.
  if (!unescapeCssText(start, p, mapWide, true, true, &contents)) return false;
  *out = std::move(contents);
  *text = p + 1;
  return true;
}

bool scanCssByte(const PVWChar** text, PVUInt16* value) {
  if (!text || !*text) return false;
  const PVWChar* p = *text;
  skipCssWhitespace(&p);
  bool negative = false;
  if (*p == u'-' || *p == u'+') negative = *p++ == u'-';
  if (*p < u'0' || *p > u'9') return false;
  long number = 0;
  // Further digits are consumed but not added once the number reaches 256, so it stays below 2560
  // and cannot overflow.
  for (; *p >= u'0' && *p <= u'9'; ++p)
    if (number < 256) number = number * 10 + (*p - u'0');
  // Takes the space behind the number too, so that parseCssRgb finds the comma or parenthesis at
  // once.
  skipCssWhitespace(&p);
  *value = negative ? 0 : PVUInt16(number > 255 ? 255 : number);
  *text = p;
  return true;
}

// Out-of-range parts are clamped: rgb(300, -5, 7) gives 255, 0, 7. Percentages fail, as a comma or
// parenthesis must follow the digits.
bool parseCssRgb(const PVWChar** text, PVRgb* rgb) {
  if (!text || !*text || !startsNoCase(*text, u"rgb(")) return false;
  const PVWChar* p = *text + 4;
  PVUInt16 parts[3];
  for (int i = 0; i < 3; ++i) {
    if (!scanCssByte(&p, &parts[i])) return false;
    if (*p++ != (i < 2 ? u',' : u')')) return false;
  }
  *rgb = PVRgb{parts[0], parts[1], parts[2]};
  *text = p;
  return true;
}

bool parseCssHexColor(const PVWChar** text, PVRgb* rgb) {
  if (!text || !*text || **text != u'#') return false;
  const PVWChar* p = *text + 1;
  int digits[6];
  int count = 0;
  // Counting goes on past six digits while storing stops, so a longer run is refused below without
  // overrunning the array.
  for (; isCssHexDigit(*p); ++p, ++count)
    if (count < 6) digits[count] = cssHexDigitValue(*p);
  if (*p && !isCssSpace(*p)) return false;
  // Times 17 doubles a digit: 8 becomes 0x88, or 136, so #f80 equals #ff8800.
  if (count == 3) {
    *rgb = PVRgb{PVUInt16(digits[0] * 17), PVUInt16(digits[1] * 17), PVUInt16(digits[2] * 17)};
  } else if (count == 6) {
    *rgb = PVRgb{PVUInt16(digits[0] * 16 + digits[1]), PVUInt16(digits[2] * 16 + digits[3]),
                 PVUInt16(digits[4] * 16 + digits[5])};
  } else {
    return false;
  }
  *text = p;
  return true;
}

bool parseCssNamedColor(const PVWChar** text, PVRgb* rgb) {
  const PVWChar* p = text ? *text : nullptr;
  std::u16string keyword;
  if (!scanCssKeyword(&p, &keyword) || !pvParseColor(keyword, rgb)) return false;
  *text = p;
  return true;
}

bool parseCssColorIndex(const PVWChar** text, PVInt32* index) {
  *index = -1;
  PVRgb rgb;
  // A form that fails leaves the text unmoved, so the next starts at the same place.
  if (!parseCssRgb(text, &rgb) && !parseCssHexColor(text, &rgb) && !parseCssNamedColor(text, &rgb)) return false;
  PVUInt16 foreground = PVColorTable::kNoEntry, background = PVColorTable::kNoEntry;
  bool foregroundGiven = false, backgroundGiven = false;
  pvColorTable().DefinePair(pvColorText(rgb), u"", &foreground, &background, &foregroundGiven, &backgroundGiven);
  *index = foreground == PVColorTable::kNoEntry ? -1 : foreground;
  // True means that a colour was read; the index is still -1 if the table gave no entry.
  return true;
}

bool parseCssUrl(const PVWChar** text, const std::u16string& baseName, PVCssUrlValue* slot) {
  const PVWChar* p = text ? *text : nullptr;
  std::u16string url;
  bool ok = p && startsNoCase(p, u"url(");
  if (ok) {
    p += 4;
    skipCssWhitespace(&p);
    // Only a quoted address is accepted; url(a.png) is malformed.
    ok = scanCssString(&p, true, &url);
  }
  if (ok) {
    skipCssWhitespace(&p);
    ok = *p++ == u')';
  }
  if (!ok) {
    // The slot changes even on failure, while the text pointer does not.
    slot->state = PVCssUrlValue::kMalformed;
    return false;
  }
  slot->Set(std::move(url), baseName);
  *text = p;
  return true;
}

bool isCssBefore(const PVWChar** text, bool consume) { return isCssBeforeOrAfter(text, u":before", consume); }
bool isCssAfter(const PVWChar** text, bool consume) { return isCssBeforeOrAfter(text, u":after", consume); }

std::u16string cssParenArgument(std::u16string_view text) {
  const std::size_t open = text.find(u'(');
  // Text without a parenthesis is returned whole and untrimmed.
  if (open == std::u16string_view::npos) return std::u16string(text);
  std::u16string_view inner = text.substr(open + 1);
  const std::size_t close = inner.find(u')');
  if (close != std::u16string_view::npos) inner = inner.substr(0, close);
  return std::u16string(trimmed(inner, true));
}

void splitCssPrefixValue(std::u16string_view text, bool withCR, std::u16string* word, std::u16string* rest) {
  text = trimmed(text, withCR);
  std::size_t cut = 0;
  while (cut < text.size() && !(text[cut] == u' ' || text[cut] == u'\t' || text[cut] == u'\n' ||
                                text[cut] == u'\f' || (withCR && text[cut] == u'\r')))
    ++cut;
  // The text is trimmed, so this means a single word or nothing: it counts as the value, and the
  // prefix is empty.
  if (cut == text.size()) {
    word->clear();
    *rest = cssParenArgument(text);
    return;
  }
  *word = std::u16string(text.substr(0, cut));
  *rest = cssParenArgument(trimmed(text.substr(cut), withCR));
}

namespace {

std::u16string escapeDotsAndColons(std::u16string_view text, std::size_t from) {
  std::u16string out;
  out.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PVWChar c = text[i];
    // Characters already escaped are skipped, so a second run changes nothing. The test for 0
    // keeps text[i - 1] in range.
    if ((c == u'.' || c == u':') && i >= from && (i == 0 || text[i - 1] != u'\\')) out += u'\\';
    out += c;
  }
  return out;
}

}  // namespace

// Starting at 1 spares a leading dot or colon, which is selector syntax: .a.b becomes .a\.b,
// whereas escapeCssName gives \.a\.b.
std::u16string escapeCssSelector(std::u16string_view text) { return escapeDotsAndColons(text, 1); }

std::u16string escapeCssName(std::u16string_view text) { return escapeDotsAndColons(text, 0); }

// Drops backslashes without decoding: a\.b gives a.b, but \41 gives 41, not A.
std::u16string unescapeCssSelector(std::u16string_view text) {
  std::u16string out;
  for (PVWChar c : text)
    if (c != u'\\') out += c;
  return out;
}
