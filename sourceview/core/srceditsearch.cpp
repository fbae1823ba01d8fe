/*
 * Walks the line list from a starting place and asks a matcher about one line at a time until one
 * matches. A match therefore cannot span two lines. Both directions report through ask, which
 * alone calls the matcher and fills in the result.
 */
#include "sourceview/core/srceditsearch.h"

#include <algorithm>

namespace {

std::size_t clampedOffset(const SrcEditLine& line, PVInt32 offset) {
  return std::size_t(std::clamp<PVInt32>(offset, 0, line.Length()));
}

bool ask(const SrcEditBuffer& buffer, SrcEditTextMatcher& matcher, const SrcEditLine* line, std::u16string_view text, std::size_t shift,
         SrcEditFound& found) {
  // The matcher writes to locals, so whatever it leaves there on failure does not reach found.
  std::size_t start = 0, end = 0;
  if (!matcher.Match(text, start, end)) return false;
  // The shift turns offsets within a cut text back into line offsets: a match at 2 to 5 in text
  // cut at 10 becomes 12 to 15.
  found = {buffer.LineNumberOf(line), PVInt32(start + shift), PVInt32(end + shift)};
  return true;
}

}  // namespace

bool srcEditFindForward(const SrcEditBuffer& buffer, const SrcEditLine* line, PVInt32 offset, SrcEditTextMatcher& matcher, bool wrap,
                        SrcEditFound& found) {
  if (!line) return false;
  const std::size_t from = clampedOffset(*line, offset);
  if (ask(buffer, matcher, line, line->text.View().substr(from), from, found)) return true;
  for (const SrcEditLine* each = line->next; each; each = each->next)
    if (ask(buffer, matcher, each, each->text, 0, found)) return true;
  if (!wrap) return false;
  for (const SrcEditLine* each = buffer.GetFirstLine(); each;
       each = each->next) {
    // The starting line is asked again with its whole text, which catches a match lying before the
    // offset or across it.
    if (ask(buffer, matcher, each, each->text, 0, found)) return true;
    if (each == line) break;
  }
  return false;
}

bool srcEditFindBackward(const SrcEditBuffer& buffer, const SrcEditLine* line, PVInt32 offset, SrcEditTextMatcher& matcher, bool wrap,
                         SrcEditFound& found) {
  if (!line) return false;
  const std::size_t before = clampedOffset(*line, offset);
  // At offset 0 nothing precedes the start, so the matcher is not asked about an empty text. The
  // prefix begins at the line's start and needs no shift.
  if (before > 0 && ask(buffer, matcher, line, line->text.View().substr(0, before), 0, found)) return true;
  for (const SrcEditLine* each = line->previous; each; each = each->previous)
    if (ask(buffer, matcher, each, each->text, 0, found)) return true;
  if (!wrap) return false;
  for (const SrcEditLine* each = SrcEditBuffer::LastLineOf(buffer.GetFirstLine()); each;
       each = each->previous) {
    if (ask(buffer, matcher, each, each->text, 0, found)) return true;
    if (each == line) break;
  }
  return false;
}
