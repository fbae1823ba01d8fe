/*
 * Expands calls embedded in script text and prepares their pieces. pvExpandItemCalls finds each
 * call and gives the raw text between the parentheses to a handler, which can use
 * pvSplitItemCallArguments and pvItemCallIndex to read it. pvEscapeInnerHtml makes text fit for a
 * script string literal. The functions share no state.
 */
#include "assets/items/pvitemcalls.h"

namespace {

constexpr std::u16string_view kWhiteSpace = u" \t\r\n";
constexpr std::u16string_view kCallEnd = u")%";

bool isQuote(char16_t c) { return c == u'\'' || c == u'"'; }
bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

}  // namespace

std::u16string pvExpandItemCalls(std::u16string_view text, std::u16string_view form, const PVItemCallHandler& handler) {
  const std::u16string pattern = std::u16string(form) + u"(";
  std::u16string out;
  while (true) {
    const std::size_t at = text.find(pattern);
    if (at == std::u16string_view::npos) break;
    const std::size_t argumentsAt = at + pattern.size();
    // The first ")%" ends the call, with no regard to nesting or quotes inside the arguments.
    const std::size_t end = text.find(kCallEnd, argumentsAt);
    if (end == std::u16string_view::npos) break;
    out += text.substr(0, at);
    out += handler(text.substr(argumentsAt, end - argumentsAt));
    // Scanning resumes behind the call, so calls in the handler's answer are not expanded.
    text.remove_prefix(end + kCallEnd.size());
  }
  out += text;
  return out;
}

std::u16string pvUnquote(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::u16string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
  // Each end is tested by itself, so 'a" also gives a. A lone quote is used up here, which is why
  // the next line tests for empty again.
  if (!text.empty() && isQuote(text.front())) text.remove_prefix(1);
  if (!text.empty() && isQuote(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

std::vector<std::u16string> pvSplitItemCallArguments(std::u16string_view arguments, int count) {
  std::vector<std::u16string> parts;
  for (int i = 1; i < count; ++i) {
    const std::size_t comma = arguments.find(u',');
    // The unsplit rest is dropped: "a,b" with a count of 3 gives only "a".
    if (comma == std::u16string_view::npos) return parts;
    parts.push_back(pvUnquote(arguments.substr(0, comma)));
    arguments.remove_prefix(comma + 1);
  }
  parts.push_back(pvUnquote(arguments));
  return parts;
}

int pvItemCallIndex(std::u16string_view text) {
  int value = 0;
  for (char16_t c : text) {
    // The limit is tested before multiplying, so the largest result is 1000000009, which fits a
    // 32-bit int.
    if (c < u'0' || c > u'9' || value > 100000000) return 0;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::u16string pvEscapeInnerHtml(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'"' || c == u'\'' || c == u'\\') {
      out += u'\\';
      out += c;
    } else if (isLineBreak(c)) {
      out += u"\\n\\";
      out += c;
      // The breaks of the other kind that follow belong to this one: CR LF
      // is one break, two LF are two.
      while (i + 1 < text.size() && isLineBreak(text[i + 1]) && text[i + 1] != c) out += text[++i];
    } else {
      out += c;
    }
  }
  return out;
}
