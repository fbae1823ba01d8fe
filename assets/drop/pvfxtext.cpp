#include "assets/drop/pvfxtext.h"

#include "engine/settings/pvnamevaluelist.h"

namespace {

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isCommandNameChar(char16_t c) { return isAsciiLetter(c) || std::u16string_view(u"%_.-0123456789").find(c) != std::u16string_view::npos; }
bool isVariableNameChar(char16_t c) { return isAsciiLetter(c) || std::u16string_view(u"%_0123456789").find(c) != std::u16string_view::npos; }

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

template <class IsNameChar>
std::u16string_view takeRun(std::u16string_view& cursor, IsNameChar isNameChar) {
  std::size_t n = 0;
  while (n < cursor.size() && isNameChar(cursor[n])) ++n;
  const std::u16string_view run = cursor.substr(0, n);
  cursor.remove_prefix(n);
  return run;
}

}  // namespace

std::u16string pvFxPercentDecode(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') {
      out += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
    // Not an escape, or one for NUL: kept as written.
    if (high < 0 || low < 0 || high * 16 + low == 0) {
      out += u'%';
      continue;
    }
    out += char16_t(high * 16 + low);
    i += 2;
  }
  return out;
}

std::optional<std::u16string> pvFxReadName(std::u16string_view& cursor) {
  const std::u16string_view run = takeRun(cursor, isCommandNameChar);
  if (run.empty()) return std::nullopt;
  return pvFxPercentDecode(run);
}

std::u16string pvFxReadValue(std::u16string_view& cursor) {
  const std::size_t end = std::min(cursor.find_first_of(u"&;"), cursor.size());
  const std::u16string value = pvFxPercentDecode(cursor.substr(0, end));
  cursor.remove_prefix(end);
  return value;
}

void pvFxSkip(std::u16string_view& cursor, std::u16string_view set) {
  const std::size_t n = cursor.find_first_not_of(set);
  cursor.remove_prefix(n == std::u16string_view::npos ? cursor.size() : n);
}

std::u16string pvFxExpandVariables(std::u16string_view text, const PVFxVariables& variables) {
  std::u16string out;
  out.reserve(text.size());
  while (!text.empty()) {
    if (text.front() != u'$') {
      out += text.front();
      text.remove_prefix(1);
      continue;
    }
    std::u16string_view rest = text.substr(1);
    const std::u16string_view written = takeRun(rest, isVariableNameChar);
    if (written.empty()) {
      out += u'$';
      text.remove_prefix(1);
      continue;
    }
    const std::u16string name = pvFxPercentDecode(written);
    const bool closed = !rest.empty() && rest.front() == u'$';
    if (closed) rest.remove_prefix(1);
    const PVWChar* value = variables.Lookup(name.c_str());
    if (!value) {
      out += u'$' + name + u'$';
    } else if (name == u"PRURL" && std::u16string_view(value) == u".") {
      // The project's URL left at "." adds nothing, not even its separator.
      if (!rest.empty() && (rest.front() == u'/' || rest.front() == u'\\')) rest.remove_prefix(1);
    } else {
      out += value;
    }
    text = rest;
  }
  return out;
}
