/*
 * Orders text positions by following the links of the line list and tells where an offset lies in
 * its line. Ordering and ranking both rest on srcEditIsNotAfter.
 */
#include "sourceview/core/srceditpositions.h"

#include <utility>

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v'; }

}  // namespace

bool srcEditIsNotAfter(const SrcEditPos& a, const SrcEditPos& b) {
  if (a.line == b.line) return b.offset >= a.offset;
  if (!a.line) return false;
  // When b's line lies earlier or is null, the walk runs to the end of the list before the answer
  // is false.
  for (const SrcEditLine* line = a.line->next; line; line = line->next)
    if (line == b.line) return true;
  return false;
}

void srcEditOrderPositions(SrcEditPos& a, SrcEditPos& b) {
  if (!srcEditIsNotAfter(a, b)) std::swap(a, b);
}

void srcEditRankPositions(const SrcEditPos (&positions)[4], PVInt32 (&ranks)[4]) {
  for (int i = 0; i < 4; ++i) {
    ranks[i] = 0;
    for (int j = 0; j < 4; ++j) {
      if (j == i) continue;
      // Breaking ties by index keeps the ranks of equal positions distinct: offsets 5, 2, 5, 9 on
      // one line rank 1, 0, 2, 3.
      const bool equal = positions[j] == positions[i];
      if (equal ? j < i : srcEditIsNotAfter(positions[j], positions[i])) ++ranks[i];
    }
  }
}

bool srcEditIsAtLineEnd(const SrcEditLine* line, PVInt32 offset) {
  return line && offset >= line->GetTextLength();
}

bool srcEditIsAtTextEnd(const SrcEditLine* line, PVInt32 offset) {
  return line && !line->next && srcEditIsAtLineEnd(line, offset);
}

// The offset is written only on success, so a caller's value survives a false result.
bool srcEditFirstNonBlank(const SrcEditLine* line, PVInt32& offset) {
  if (!line) return false;
  const PVInt32 end = line->GetTextLength();
  for (PVInt32 i = 0; i < end; ++i) {
    if (!isBlank(line->text[std::size_t(i)])) {
      offset = i;
      return true;
    }
  }
  return false;
}

bool srcEditIsLineInBuffer(const SrcEditBuffer& buffer, const SrcEditLine* line) {
  for (const SrcEditLine* each = buffer.GetFirstLine(); each; each = each->next)
    if (each == line) return true;
  return false;
}
