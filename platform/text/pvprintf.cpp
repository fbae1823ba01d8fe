/*
 * Formats printf-style text from typed arguments. pvAppendFormatted copies plain characters; for a
 * conversion, parseSpec reads the specification and appendConversion writes the value, both fed in
 * order from one ArgumentCursor. Number, character and string conversions check the type of their
 * argument. A mismatch, a missing argument or an unknown letter fails the whole call, while
 * surplus arguments are ignored.
 */
#include "platform/text/pvprintf.h"

#include "platform/text/pvutf.h"

#include <cstdio>
#include <optional>

namespace {

struct ConversionSpec {
  std::string flags;
  std::optional<int> width;  // from digits or "*"
  std::optional<int> precision;
  bool narrowString = false;  // h or S: the string or character argument is narrow
  char16_t conversion = 0;
};

class ArgumentCursor {
public:
  explicit ArgumentCursor(std::span<const PVFormatArg> args) : args_(args) {}
  // Null once the arguments have run out; the callers turn that into a failure.
  const PVFormatArg* next() { return index_ < args_.size() ? &args_[index_++] : nullptr; }

private:
  std::span<const PVFormatArg> args_;
  std::size_t index_ = 0;
};

bool isFlag(char16_t c) { return c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads digits or "*" at format[i]; "*" takes an integer argument.
bool readCount(std::u16string_view format, std::size_t& i, ArgumentCursor& args,
               std::optional<int>& value) {
  if (i < format.size() && format[i] == u'*') {
    ++i;
    const PVFormatArg* a = args.next();
    if (!a || !a->isInteger()) return false;
    value = static_cast<int>(a->asSigned());
    return true;
  }
  if (i < format.size() && isDigit(format[i])) {
    int n = 0;
    while (i < format.size() && isDigit(format[i])) {
      n = n * 10 + (format[i++] - u'0');
      // Tested after each digit, so n is at most 100000 before it is multiplied and cannot
      // overflow.
      if (n > 100000) return false;
    }
    value = n;
  }
  // Finding no count is no failure: the value stays as the caller set it.
  return true;
}

// Parses the conversion that starts after a '%' at format[i]; i ends after its letter.
bool parseSpec(std::u16string_view format, std::size_t& i, ArgumentCursor& args,
               ConversionSpec& spec) {
  while (i < format.size() && isFlag(format[i])) spec.flags += static_cast<char>(format[i++]);
  if (!readCount(format, i, args, spec.width)) return false;
  if (i < format.size() && format[i] == u'.') {
    ++i;
    // A point without digits means precision 0, so %.s prints nothing.
    spec.precision = 0;
    if (!readCount(format, i, args, spec.precision)) return false;
  }
  while (i < format.size()) {
    const char16_t c = format[i];
    // The size prefixes are only skipped, since integers are stored in 64 bits and appendNumber
    // adds a length of its own. Of them h alone leaves a trace, and it matters only to a character
    // conversion.
    if (c == u'h') { spec.narrowString = true; ++i; }
    else if (c == u'l' || c == u'L' || c == u'z' || c == u'j' || c == u't') { ++i; }
    else if (format.substr(i, 3) == u"I64" || format.substr(i, 3) == u"I32") { i += 3; }
    else break;
  }
  // The format ended before a conversion letter.
  if (i >= format.size()) return false;
  spec.conversion = format[i++];
  if (spec.conversion == u'S' || spec.conversion == u'C') spec.narrowString = true;
  return true;
}

void appendPadded(std::u16string& out, std::u16string_view text, const ConversionSpec& spec) {
  // Precision cuts before the width pads, both counted in UTF-16 units: %-5.2s of "abc" gives "ab"
  // and three blanks. A negative precision becomes a huge size here and cuts nothing.
  if (spec.precision && text.size() > static_cast<std::size_t>(*spec.precision))
    text = text.substr(0, *spec.precision);
  const std::size_t width = spec.width && *spec.width > 0 ? static_cast<std::size_t>(*spec.width) : 0;
  const std::size_t pad = width > text.size() ? width - text.size() : 0;
  const bool left = spec.flags.find('-') != std::string::npos || (spec.width && *spec.width < 0);
  if (!left) out.append(pad, u' ');
  out.append(text);
  if (left) out.append(pad, u' ');
}

// Numbers go through the C library's narrow printf; its output is ASCII.
template <class T>
void appendNumber(std::u16string& out, const ConversionSpec& spec, const char* length, T value) {
  // The specification is built anew with the length that fits the value really passed: %05hd
  // becomes %05lld for a long long. A wrong length would make snprintf misread its argument.
  std::string f = "%" + spec.flags;
  // A negative width from * brings its own minus sign, which the C library reads as the left-align
  // flag.
  if (spec.width) f += std::to_string(*spec.width);
  if (spec.precision) f += "." + std::to_string(*spec.precision);
  f += length;
  f += static_cast<char>(spec.conversion);
  char small[128];
  const int n = std::snprintf(small, sizeof small, f.c_str(), value);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, small + n);
    return;
  }
  // snprintf reports the full length even when it had to cut, so a long result, such as %f of
  // 1e300, is written again into a buffer of that size plus the terminator.
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), f.c_str(), value);
  out.append(big.begin(), big.begin() + n);
}

bool appendConversion(std::u16string& out, const ConversionSpec& spec, const PVFormatArg* a) {
  if (!a) return false;
  switch (spec.conversion) {
    case u'd': case u'i':
      if (!a->isInteger()) return false;
      appendNumber(out, spec, "ll", static_cast<long long>(a->asSigned()));
      return true;
    case u'u': case u'o': case u'x': case u'X':
      if (!a->isInteger()) return false;
      appendNumber(out, spec, "ll", static_cast<unsigned long long>(a->asUnsigned()));
      return true;
    case u'e': case u'E': case u'f': case u'F': case u'g': case u'G': case u'a': case u'A':
      if (!a->isInteger() && a->type() != PVFormatArg::Type::Double) return false;
      appendNumber(out, spec, "", a->asDouble());
      return true;
    case u'c': case u'C': {
      if (!a->isInteger()) return false;
      // A narrow character keeps only its low byte: 0x141 becomes 0x41, the letter A.
      const char16_t c = spec.narrowString ? static_cast<unsigned char>(a->asUnsigned())
                                           : static_cast<char16_t>(a->asUnsigned());
      // Precision is left out, so %.0c still prints its character.
      appendPadded(out, std::u16string_view(&c, 1), ConversionSpec{spec.flags, spec.width, {}, false, 0});
      return true;
    }
    case u's': case u'S': {
      // A null untyped pointer counts as a null string; any other is refused, since nothing tells
      // how wide its characters are.
      if (!a->isString() && !(a->type() == PVFormatArg::Type::Pointer && !a->pointer())) return false;
      // The argument's own type decides how it is read, so %s and %S both take narrow and wide
      // text. A null string of either type ends in the last branch.
      if (a->narrow()) {
        appendPadded(out, pvFromUtf8(a->narrow()), spec);
      } else if (a->wide()) {
        appendPadded(out, pvU16View(a->wide()), spec);
      } else {
        appendPadded(out, u"(null)", spec);
      }
      return true;
    }
    case u'p': {
      char text[32];
      // The C library chooses the look of an address, so it can differ between platforms.
      std::snprintf(text, sizeof text, "%p", a->pointer());
      std::u16string wide(text, text + std::char_traits<char>::length(text));
      appendPadded(out, wide, ConversionSpec{spec.flags, spec.width, {}, false, 0});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool pvAppendFormatted(std::u16string& out, std::u16string_view format,
                       std::span<const PVFormatArg> args) {
  // What the caller already had in out stays: a failure takes back only what this call appended.
  const std::size_t start = out.size();
  ArgumentCursor cursor(args);
  for (std::size_t i = 0; i < format.size();) {
    const char16_t c = format[i++];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (i < format.size() && format[i] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    ConversionSpec spec;
    // The order matters: parseSpec takes the * arguments before next() fetches the value, so %*d
    // with 5 and 42 prints 42 in a field of 5.
    if (!parseSpec(format, i, cursor, spec) || !appendConversion(out, spec, cursor.next())) {
      out.resize(start);
      return false;
    }
  }
  return true;
}
