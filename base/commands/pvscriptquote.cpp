#include "base/commands/pvscriptquote.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/commands/pvmacrorecorder.h"
#include "base/memory/pvwcs.h"
#include "platform/text/pvcase.h"
#include "platform/text/pvprintf.h"

#include <limits>
#include <string>

namespace {

// Worst-case growth per special character, as the recorder sizes its output:
// the two quotes and the terminator, plus this much per special character.
constexpr std::size_t kFixedRoom = 3;
constexpr std::size_t kVBRoomPerSpecial = 16;
constexpr std::size_t kJSRoomPerSpecial = 5;  // \uXXXX for one character

// Control characters other than tab, which both languages take in a
// literal as it stands; line feed and carriage return have their own forms.
bool isControl(PVWChar c) { return (c < 0x20 && c != u'\t') || c == 0x7F; }
// JScript ends a line at these too, which would break the literal.
bool isJSLineSeparator(PVWChar c) { return c == 0x2028 || c == 0x2029; }

std::u16string vbReplacement(PVWChar c) {
  switch (c) {
    case u'<': return u"\"<\"";
    case u'>': return u"\">\"";
    default: return u"chr(" + pvSprintf(u"%d", int(c)) + u")";
  }
}

std::u16string quoteVB(std::u16string_view text, bool quoted) {
  std::u16string out;
  const bool startsSpecial = !text.empty() && pvIsVBSpecial(text.front());
  if (quoted && !startsSpecial) out += u'"';
  bool lastSpecial = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    lastSpecial = pvIsVBSpecial(text[i]);
    if (!lastSpecial) {
      out += text[i];
      continue;
    }
    if (i > 0 || !quoted) out += u"\"+";
    out += vbReplacement(text[i]);
    out += u"+\"";
  }
  if (!quoted) return out;
  if (lastSpecial)
    out.resize(out.size() - 2);  // the "+ and quote opened after the last replacement
  else
    out += u'"';
  return out;
}

std::u16string quoteJS(std::u16string_view text, bool quoted) {
  std::u16string out;
  if (quoted) out += u'"';
  for (PVWChar c : text) {
    switch (c) {
      case u'\n': out += u"\\n"; break;
      case u'\r': out += u"\\r"; break;
      case u'"': out += u"\\\""; break;
      case u'\\': out += u"\\\\"; break;
      default:
        if (isControl(c) || isJSLineSeparator(c))
          out += pvSprintf(u"\\u%04X", unsigned(c));
        else
          out += c;
    }
  }
  if (quoted) out += u'"';
  return out;
}

PVWChar* writeOut(PVWChar* output, std::size_t capacity, std::u16string_view literal) {
  if (!output || capacity == 0) return nullptr;
  if (literal.size() >= capacity) {
    *output = 0;
    return nullptr;
  }
  pvWcsCopyN(output, literal.data(), literal.size());
  output[literal.size()] = 0;
  return output + literal.size();
}

std::u16string_view view(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

bool pvMacroLangIsVBScript() { return pvEqualNoCase(pvMacroLanguageName(), u"vbscript"); }

bool pvIsVBSpecial(PVWChar c) {
  return c == u'"' || c == u'&' || c == u'<' || c == u'>' || isControl(c);
}

bool pvIsJSSpecial(PVWChar c) { return c == u'"' || c == u'\\' || isControl(c) || isJSLineSeparator(c); }

std::size_t pvCountChars(const PVWChar* text, bool (*test)(PVWChar)) {
  std::size_t count = 0;
  for (PVWChar c : view(text))
    if (test(c)) ++count;
  return count;
}

PVWChar* pvScriptQuoteJS(PVWChar* output, std::size_t capacity, const PVWChar* text, bool quoted) {
  return writeOut(output, capacity, quoteJS(view(text), quoted));
}

PVWChar* pvScriptQuoteVB(PVWChar* output, std::size_t capacity, const PVWChar* text, bool quoted) {
  return writeOut(output, capacity, quoteVB(view(text), quoted));
}

PVWChar* pvScriptStringLiteral(const PVWChar* text, bool quoted) {
  if (!text) return nullptr;
  const bool vb = pvMacroLangIsVBScript();
  const std::size_t specials = pvCountChars(text, vb ? pvIsVBSpecial : pvIsJSSpecial);
  const std::size_t perSpecial = vb ? kVBRoomPerSpecial : kJSRoomPerSpecial;
  const std::size_t length = pvWcsLen(text);
  const std::size_t limit = std::numeric_limits<std::size_t>::max() / sizeof(PVWChar);
  if (specials > (limit - length - kFixedRoom) / perSpecial) pvThrowOutOfMemory();
  const std::size_t size = length + kFixedRoom + perSpecial * specials;
  auto* literal = pvCheckAlloc(static_cast<PVWChar*>(pvMalloc(size * sizeof(PVWChar))));
  if (vb)
    pvScriptQuoteVB(literal, size, text, quoted);
  else
    pvScriptQuoteJS(literal, size, text, quoted);
  return literal;
}

PVWChar* pvScriptHeapText(std::u16string_view text) {
  auto* copy = pvCheckAlloc(pvWcsAlloc(text.size()));
  pvWcsCopyN(copy, text.data(), text.size());
  copy[text.size()] = 0;
  return copy;
}
