/*
 * Converts text to and from percent escapes for the two script functions listed in the table at
 * the end. Both work on single UTF-16 units, so a character outside the basic plane travels as two
 * %u escapes, one for each surrogate. Null comes back as Null instead of being turned into text.
 */
#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"

#include <optional>
#include <string>

// Escape and Unescape: text as "%XX" (a character below 256) and "%uXXXX"
// (any other), the form URLs of older browsers carry.
namespace {

using Args = PVVbFunctionArguments;

constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";

// Letters, digits and @*_+-./ stand for themselves.
bool keptAsItIs(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         std::u16string_view(u"@*_+-./").find(c) != std::u16string_view::npos;
}

// Writes the highest digit first: 0xE9 with two digits shifts by 4, then 0, and gives "E9".
void appendHex(std::u16string& out, unsigned value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

PVVbVariant escape(Args& a) {
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  std::u16string out;
  for (const char16_t c : pvVbTextArgument(a, 0)) {
    if (keptAsItIs(c)) {
      out += c;
    } else if (c < 0x100) {
      out += u'%';
      appendHex(out, c, 2);
    } else {
      out += u"%u";
      appendHex(out, c, 4);
    }
  }
  return PVVbVariant::String(out);
}

// Empty text gives 0, not nullopt, so the caller must check the length itself.
std::optional<unsigned> hexValue(std::u16string_view text) {
  unsigned value = 0;
  for (const char16_t c : text) {
    const char16_t upper = c >= u'a' && c <= u'f' ? static_cast<char16_t>(c - 32) : c;
    const std::size_t digit = std::u16string_view(kHexDigits).find(upper);
    if (digit == std::u16string_view::npos) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

// A "%" that starts no whole escape stays as it is.
PVVbVariant unescape(Args& a) {
  if (a[0].Type() == VT_NULL) return PVVbVariant::Null();
  const std::u16string text = pvVbTextArgument(a, 0);
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::u16string_view rest = std::u16string_view(text).substr(i);
    const bool wide = rest.size() >= 6 && rest[1] == u'u';
    const std::optional<unsigned> code =
        rest.front() != u'%' ? std::nullopt : wide ? hexValue(rest.substr(2, 4)) : hexValue(rest.substr(1, 2));
    // The size test catches a "%" cut short at the end: "%4" parses as 4 but has only one digit.
    if (!code || rest.size() < 3) {
      out += text[i];
      continue;
    }
    out += static_cast<char16_t>(*code);
    // The loop's own ++i passes the last character: 5 + 1 for "%u0041", 2 + 1 for "%41".
    i += wide ? 5 : 2;
  }
  return PVVbVariant::String(out);
}

constexpr PVVbBuiltin kEscapeFunctions[] = {
    {u"Escape", 1, 1, false, escape},
    {u"Unescape", 1, 1, false, unescape},
};

}  // namespace

std::span<const PVVbBuiltin> pvVbEscapeFunctions() { return kEscapeFunctions; }
