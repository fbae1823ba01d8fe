/*
 * Turns line-end kinds into their character sequences, and finds, measures and rewrites the breaks
 * of a text. The scans rely on pvBreakLengthAt and step over its whole result, so a pair counts as
 * one break. The heap overload looks for a break first and returns early without one; otherwise it
 * converts into a string and copies that back, so the caller's pointer may change.
 */
#include "sourceview/buffer/srceditlineends.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvwcs.h"

std::u16string_view pvLineEndSequence(PVInt32 type) {
  switch (type) {
    case kLineEndCrLf: return u"\r\n";
    case kLineEndLfCr: return u"\n\r";
    case kLineEndLf: return u"\n";
    case kLineEndCr: return u"\r";
    default: return {};
  }
}

PVInt32 pvDetectLineEndType(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = pvBreakLengthAt(text, i);
    if (n == 0) continue;
    if (text[i] == u'\r') return n == 2 ? kLineEndCrLf : kLineEndCr;
    return n == 2 ? kLineEndLfCr : kLineEndLf;
  }
  return -1;
}

std::u16string pvConvertLineEnds(std::u16string_view text, PVInt32 target) {
  const std::u16string_view sequence = pvLineEndSequence(target);
  std::u16string out;
  out.reserve(text.size() + text.size() / 32 + 16);
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = pvBreakLengthAt(text, i)) {
      out += sequence;
      i += n;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::size_t pvConvertLineEnds(PVWChar*& text, std::size_t length, PVInt32 target) {
  const std::u16string_view view(text, length);
  if (pvDetectLineEndType(view) < 0) return length;
  const std::u16string converted = pvConvertLineEnds(view, target);
  // The length is rounded up to 16 and 32 are added, so the terminator has room: 3 characters give
  // 16 + 32 = 48.
  const std::size_t room = ((converted.size() + 15) & ~std::size_t(15)) + 32;
  text = static_cast<PVWChar*>(pvCheckAlloc(pvWcsRealloc(text, room)));
  pvWcsCopyN(text, converted.data(), converted.size());
  text[converted.size()] = 0;
  return converted.size();
}

int pvFirstLineLength(const PVWChar* text, PVInt32* breaks, PVInt32* firstLength, PVInt32* lastLength) {
  if (!text) return -1;
  const std::u16string_view view(text, pvWcsLen(text));
  PVInt32 count = 0;
  std::size_t first = view.size();
  for (std::size_t i = 0; i < view.size();) {
    const std::size_t n = pvBreakLengthAt(view, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (count++ == 0) first = i;
    i += n;
  }
  // Either character of a pair may come last, so the last line starts after it: in "a\r\nb" the
  // find gives 2, and 4 - 2 - 1 = 1.
  const std::size_t lastBreak = view.find_last_of(u"\r\n");
  if (breaks) *breaks = count;
  if (firstLength) *firstLength = PVInt32(first);
  if (lastLength) *lastLength = PVInt32(lastBreak == std::u16string_view::npos ? view.size() : view.size() - lastBreak - 1);
  return 0;
}
