#include "base/core/pvformat.h"

#include "base/memory/pvwcs.h"
#include "platform/text/pvmsgformat.h"
#include "platform/text/pvprintf.h"
#include "platform/text/pvutf.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

std::u16string gReflowBuffer;
std::u16string gJoinBuffer;
std::array<PVWChar, 257> gErrorTextBuffer;

constexpr std::size_t kPositionalWorkSize = 600;
constexpr int kMaxPositionalConversions = 9;

bool isBreakCandidate(PVWChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

enum class ArgKind { Integer, Double, String };

std::optional<ArgKind> kindOfConversion(char16_t letter) {
  switch (letter) {
    case u'X': case u'c': case u'd': case u'o': case u'u': case u'x': return ArgKind::Integer;
    case u'e': case u'f': case u'g': return ArgKind::Double;
    case u's': return ArgKind::String;
    default: return std::nullopt;
  }
}

bool argumentFits(const PVFormatArg& arg, ArgKind kind) {
  switch (kind) {
    case ArgKind::Integer: return arg.isInteger();
    case ArgKind::Double: return arg.isInteger() || arg.type() == PVFormatArg::Type::Double;
    case ArgKind::String: return arg.isString();
  }
  return false;
}

// A piece of a positional format: literal text ended by at most one conversion.
struct PositionalSegment {
  std::u16string text;  // the conversion with its position and "$" dropped
  int position = 0;     // 0 for the trailing literal piece
};

bool isSpecCharacter(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u' ' || c == u'#';
}

// Cuts the format into segments; false for a bad format.
bool splitPositional(std::u16string_view format, std::vector<PositionalSegment>& segments,
                     std::array<std::optional<ArgKind>, 10>& kinds) {
  PositionalSegment current;
  for (std::size_t i = 0; i < format.size();) {
    const char16_t c = format[i++];
    if (c != u'%') {
      current.text += c;
      continue;
    }
    if (i < format.size() && format[i] == u'%') {
      current.text += u"%%";
      ++i;
      continue;
    }
    if (i + 1 >= format.size() || format[i] < u'1' || format[i] > u'9' || format[i + 1] != u'$')
      return false;
    const int position = format[i] - u'0';
    i += 2;
    current.text += u'%';
    while (i < format.size() && isSpecCharacter(format[i])) current.text += format[i++];
    if (i >= format.size()) return false;
    const auto kind = kindOfConversion(format[i]);
    if (!kind) return false;
    current.text += format[i++];
    if (kinds[position] && *kinds[position] != *kind) return false;
    kinds[position] = kind;
    current.position = position;
    segments.push_back(std::move(current));
    current = {};
    if (segments.size() > kMaxPositionalConversions) return false;
  }
  segments.push_back(std::move(current));
  return true;
}

}  // namespace

PVWChar* pvFormatMessageV(const PVWChar* format, PVFormatArgs args, unsigned flags) {
  std::u16string out;
  if (!format || !pvFormatInserts(out, pvU16View(format), args, flags & 0xFF)) return nullptr;
  PVWChar* block = pvWcsAlloc(out.size());
  if (!block) return nullptr;
  pvWcsCopyN(block, out.data(), out.size());
  block[out.size()] = 0;
  return block;
}

std::u16string pvFormatMessageToString(const PVWChar* format, PVFormatArgs args) {
  std::u16string out;
  if (!format || !pvFormatInserts(out, pvU16View(format), args)) out.clear();
  return out;
}

void pvFormatMessageInto(std::span<PVWChar> buffer, std::size_t size, const PVWChar* format,
                         PVFormatArgs args) {
  if (buffer.empty()) return;
  buffer[0] = 0;
  const std::size_t room = size > 0 && size < buffer.size() ? size : buffer.size();
  const std::u16string out = pvFormatMessageToString(format, args);
  const std::size_t n = std::min(out.size(), room - 1);
  pvWcsCopyN(buffer.data(), out.data(), n);
  buffer[n] = 0;
}

int pvFormatPositional(std::u16string& out, const PVWChar* format, PVFormatArgs args) {
  out.clear();
  const std::u16string_view text = pvU16View(format);
  if (text.size() >= kPositionalWorkSize) return -1;
  std::vector<PositionalSegment> segments;
  std::array<std::optional<ArgKind>, 10> kinds;
  if (!splitPositional(text, segments, kinds)) return -1;
  int count = 0;
  for (int p = 1; p <= kMaxPositionalConversions; ++p)
    if (kinds[p]) count = p;
  if (static_cast<std::size_t>(count) > args.size()) return -1;
  for (int p = 1; p <= count; ++p)
    if (!kinds[p] || !argumentFits(args[p - 1], *kinds[p])) return -1;
  for (const PositionalSegment& segment : segments) {
    const PVFormatArgs one = segment.position ? args.subspan(segment.position - 1, 1) : PVFormatArgs();
    if (!pvAppendFormatted(out, segment.text, one)) return -1;
  }
  return static_cast<int>(out.size());
}

const PVWChar* pvReflowText(const PVWChar* text, std::size_t width, std::size_t limit) {
  if (limit <= 1 || !text) return text;
  const std::u16string_view in = pvU16View(text);
  gReflowBuffer.clear();
  std::size_t lineStart = 0;
  std::optional<std::size_t> candidate;
  std::size_t column = 0;
  std::size_t breaks = 0;
  std::size_t cursor = 0;
  for (; cursor < in.size(); ++cursor) {
    const PVWChar c = in[cursor];
    const bool forced = c == u'\n';
    if (isBreakCandidate(c)) candidate = cursor;
    if (column < width && !forced) {
      ++column;
      continue;
    }
    if (breaks > 0) gReflowBuffer += u'\n';
    if (candidate && *candidate >= lineStart) {
      gReflowBuffer.append(in.substr(lineStart, *candidate - lineStart));
      lineStart = *candidate + 1;
    } else {
      gReflowBuffer.append(in.substr(lineStart, cursor - lineStart));
      lineStart = cursor;
    }
    column = cursor + 1 - lineStart;
    if (++breaks == limit) break;
  }
  if (breaks > 0) gReflowBuffer += u'\n';
  if (cursor > lineStart) gReflowBuffer.append(in.substr(lineStart, cursor - lineStart));
  return gReflowBuffer.c_str();
}

const PVWChar* pvJoinReflowed(std::size_t count, const PVWChar* const* texts) {
  gJoinBuffer.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (!texts[i]) continue;
    if (i > 0) gJoinBuffer += u'\n';
    gJoinBuffer += pvU16View(pvReflowText(texts[i], 70, 30));
  }
  return gJoinBuffer.c_str();
}

const PVWChar* pvErrnoText(const char* text) {
  std::size_t n = 0;
  for (; text && text[n] && n < gErrorTextBuffer.size() - 1; ++n)
    gErrorTextBuffer[n] = static_cast<unsigned char>(text[n]);
  gErrorTextBuffer[n] = 0;
  return gErrorTextBuffer.data();
}
