#pragma once

#include "base/core/pvtypes.h"
#include "style/pvcolor.h"

#include <cstddef>
#include <string>
#include <string_view>

// The scanning functions over terminated UTF-16 style-sheet text, shared by
// the selector reader, the at-rules and the property-value readers. Each
// takes the address of a text pointer and advances it past what it read only
// when it succeeds; results go to the out-parameters.

// A url value read into a slot: set, malformed or none, with the base name
// (the sheet) that was current when it was read.
struct PVCssUrlValue {
  enum State : int { kSet = 0, kMalformed = 1, kNone = 2 };
  State state = kNone;
  std::u16string url;
  std::u16string base;

  void Set(std::u16string text, std::u16string baseName) {
    state = kSet;
    url = std::move(text);
    base = std::move(baseName);
  }
  void SetNone() {
    state = kNone;
    url.clear();
    base.clear();
  }
};

// Skips the five white-space characters; the number of bytes skipped (0 for
// a null pointer or null text).
std::size_t skipCssWhitespace(const PVWChar** text);
// A backslash and what follows: up to 4 hexadecimal digits, else the next
// character; CR, LF or CR LF give 10, or 0 in string mode. Fails at the end.
bool decodeCssEscape(const PVWChar** text, bool stringMode, char32_t* code);
// A copy of [begin, end) with its escapes resolved (see the .cpp).
bool unescapeCssText(const PVWChar* begin, const PVWChar* end, bool mapWide, bool keepRaw, bool stringMode,
                     std::u16string* out);
// A name whose first character may be any name character / must be a name start.
bool scanCssName(const PVWChar** text, std::u16string* out);
bool scanCssIdent(const PVWChar** text, std::u16string* out);
// A run of ASCII letters, digits and "-" that an identifier scan would end at too.
bool scanCssKeyword(const PVWChar** text, std::u16string* out);
// A single- or double-quoted string; a line end before the closing quote fails.
bool scanCssString(const PVWChar** text, bool mapWide, std::u16string* out);
// White space, a decimal integer, white space; the value clamped to 0..255.
bool scanCssByte(const PVWChar** text, PVUInt16* value);
// One colour notation each: rgb(r, g, b); #rgb or #rrggbb ending at the end
// or at white space; a keyword that pvParseColor knows.
bool parseCssRgb(const PVWChar** text, PVRgb* rgb);
bool parseCssHexColor(const PVWChar** text, PVRgb* rgb);
bool parseCssNamedColor(const PVWChar** text, PVRgb* rgb);
// Any of the three, entered into the program's colour table: the entry id
// of its pair (foreground side), or -1 when there is no colour here.
bool parseCssColorIndex(const PVWChar** text, PVInt32* index);
// "url(" (any case), a quoted string and ")"; on success the slot holds the
// URL and the base, on failure it is marked malformed.
bool parseCssUrl(const PVWChar** text, const std::u16string& baseName, PVCssUrlValue* slot);
// ":before" / ":after" without regard to case; consumed only when asked.
bool isCssBefore(const PVWChar** text, bool consume);
bool isCssAfter(const PVWChar** text, bool consume);

// Whole-string helpers.
// The trimmed text between the first "(" and the first later ")"; without a
// ")" the text after the "("; without "(" the text as it is.
std::u16string cssParenArgument(std::u16string_view text);
// The first word and the rest (reduced with cssParenArgument) of a text such
// as the body of @namespace; without a blank inside, the word is empty and
// the rest is the whole text. withCR counts CR as a blank too.
void splitCssPrefixValue(std::u16string_view text, bool withCR, std::u16string* word, std::u16string* rest);
// A backslash before each "." or ":" that is not the first character and not
// already escaped / every backslash removed.
std::u16string escapeCssSelector(std::u16string_view text);
// The same, the first character included: an XML name with a prefix or a
// dot ("x:y", "a.b") as a selector.
std::u16string escapeCssName(std::u16string_view text);
std::u16string unescapeCssSelector(std::u16string_view text);
