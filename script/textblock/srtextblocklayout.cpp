// Fixed-pitch layout of a text block's paragraphs and the mapping between
// positions and points.
#include "script/textblock/srtextblock.h"

#include "script/textblock/srparaformat.h"

#include <algorithm>

// Steps back over the two-character break: with the next line at 5 and a line feed at 4, the text
// ends at 3.
int CSRTextBlock::TextEnd(int nextStart) const {
  if (nextStart > 0 && CharAt(nextStart - 1) == u'\n') return nextStart - 2;
  return nextStart;
}

// Lays each paragraph out as a single line, so p indexes both tables; the entry after p bounds its
// text.
void CSRTextBlock::LayoutParagraph(int p) {
  if (p < 0 || p >= ParaCount()) return;
  SRLINEINFO& line = m_lines[p];
  line.height = m_typing.m_nHeight;
  line.ascent = m_typing.m_nAscent;

  const int start = m_paras[p].start;
  const int next = m_paras[p + 1].start;
  const int end = std::max(start, TextEnd(next));
  const int cell = std::max(m_nCharWidth, 1);
  int x = LineLeft(p);
  for (int i = start; i < end; ++i) {
    // A tab runs to the next stop: with cell 8 and tab size 4, x 8 gives width 24 and x 32 gives a
    // full 32.
    const int width = CharAt(i) == u'\t' ? cell * (m_nTabSize - (x / cell) % m_nTabSize) : cell;
    m_chars[i] = {x, width, m_chars[i].attr};
    x += width;
  }
  // Break characters take no width but hold the x of the text's end, which LineRight and
  // PosFromChar read.
  for (int i = end; i < next; ++i) m_chars[i] = {x, 0, m_chars[i].attr};
}

void CSRTextBlock::UpdateExtent() {
  m_cx = 0;
  m_cy = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    m_cy += m_lines[line].height;
    m_cx = std::max(m_cx, LineRight(line));
  }
}

// Takes the line's right edge and height from before its relayout, and rescans all lines only when
// the line that set the width has shrunk.
void CSRTextBlock::UpdateExtentAfter(int line, int oldRight, int oldHeight) {
  m_cy += m_lines[line].height - oldHeight;
  const int right = LineRight(line);
  if (right >= m_cx) {
    m_cx = right;
  } else if (oldRight == m_cx) {
    UpdateExtent();  // the widest line may have narrowed
  }
}

int CSRTextBlock::LineLeft(int line) const {
  const SRLINEINFO& info = m_lines[line];
  const CSRParaFormat& format = *m_paras[info.para].format;
  // The first-line indent adds to the left one: left 30 and first 10 start the opening line at 40.
  return format.m_nLeft + (info.start == m_paras[info.para].start ? format.m_nFirst : 0);
}

int CSRTextBlock::LineRight(int line) const {
  const int i = m_lines[line + 1].start - 1;
  // An empty last line ends where it starts, not at the break before it.
  if (i < m_lines[line].start) return i < 0 ? 0 : LineLeft(line);
  const SRCHARINFO& slot = m_chars[i];
  if (CharAt(i) == u'\n') return m_chars[i - 1].x;
  // A trailing space doesn't widen the line, except as the very last character of the text.
  if (CharAt(i) == u' ' && i != Length() - 1) return slot.x;
  return slot.x + slot.width;
}

int CSRTextBlock::LineTop(int line) const {
  int top = 0;
  for (int i = 0; i < std::min(line, GetLineCount()); ++i) top += m_lines[i].height;
  return top;
}

SRPoint CSRTextBlock::PosFromChar(int pos) {
  pos = std::clamp(pos, 0, Length());
  const int line = FindLine(pos);
  // Lines up baselines: an attribute with ascent 10 on a line with ascent 12 sits 2 lower.
  const int y = LineTop(line) + m_lines[line].ascent - AttributeAt(pos)->m_nAscent;
  if (pos < Length()) return {m_chars[pos].x, y};
  // The end of the text has no slot of its own, so the last character's right edge serves.
  if (pos > m_lines[line].start) return {m_chars[pos - 1].x + m_chars[pos - 1].width, y};
  return {LineLeft(line), y};
}

int CSRTextBlock::CharAtX(int x, int line) {
  if (line < 0) return 0;
  if (line >= GetLineCount()) return Length();
  const int start = m_lines[line].start;
  if (x <= LineLeft(line)) return start;
  const int end = std::max(start, TextEnd(m_lines[line + 1].start));
  for (int i = start + 1; i <= end; ++i) {
    const int before = PosFromChar(i - 1).x;
    const int after = PosFromChar(i).x;
    // The nearer boundary wins and a tie goes left: between 8 and 16, x 12 picks 8 and x 13 picks
    // 16.
    if (after >= x) return after - x < x - before ? i : i - 1;
  }
  return end;
}

int CSRTextBlock::HitTest(int x, int y) {
  if (y < 0) return 0;
  int bottom = 0;
  for (int line = 0; line < GetLineCount(); ++line) {
    bottom += m_lines[line].height;
    if (bottom > y) return CharAtX(x, line);
  }
  return Length();
}
