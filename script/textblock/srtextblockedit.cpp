/*
 * Keeps a selection over the base text block as an anchor and an active end, with the caret point
 * at the active end. Every change of the ends goes through SetSel, which clamps them and refreshes
 * the typing attribute and caret point. The character and word moves only compute positions and
 * leave the selection alone. Word and paragraph selection work out a range and hand it to
 * ExtendOrSelect, which calls SetSel.
 */
#include "script/textblock/srtextblockedit.h"

#include <algorithm>
#include <cwctype>

CSRTextBlockEdit::CSRTextBlockEdit() = default;

void CSRTextBlockEdit::Reset() {
  // SetSel looks up the attribute and caret point at 0, so it runs on the text as it stands before
  // the base reset.
  SetSel(0, 0);
  CSRTextBlock::Reset();
}

// Only active treats −1 as the end; an anchor of −1 clamps to 0, so (−1, −1) selects everything.
void CSRTextBlockEdit::SetSel(int anchor, int active) {
  anchor = std::clamp(anchor, 0, Length());
  active = active == -1 ? Length() : std::clamp(active, 0, Length());
  if (anchor != m_nAnchor || active != m_nActive) m_bSelChanged = true;
  m_nAnchor = anchor;
  m_nActive = active;
  // Refreshed even when the ends are unchanged, since the text or layout under them may differ.
  m_typing.CopyFrom(*AttributeAt(active));
  m_ptCaret = PosFromChar(active);
}

bool CSRTextBlockEdit::GetSel(int& a, int& b, bool ordered) const {
  a = m_nAnchor;
  b = m_nActive;
  if (ordered && a > b) std::swap(a, b);
  return a != b;
}

bool CSRTextBlockEdit::DeleteSelection() {
  int start = 0;
  int end = 0;
  if (!GetSel(start, end, true)) return false;
  // The text goes first, so SetSel clamps and measures against what remains.
  Delete(start, end - start);
  SetSel(start, start);
  return true;
}

bool CSRTextBlockEdit::SetSelectionCharFormat(const CHARFORMATW& cf) {
  int start = 0;
  int end = 0;
  if (cf.dwMask == 0 || !GetSel(start, end, true)) return false;
  return SetCharFormat(start, end - start, cf);
}

bool CSRTextBlockEdit::SetSelectionParaFormat(const PARAFORMAT& pf) {
  int start = 0;
  int end = 0;
  // The result is ignored on purpose: with an empty selection both ends hold the caret, and a zero
  // length is passed on.
  GetSel(start, end, true);
  return SetParaFormat(start, end - start, pf);
}

int CSRTextBlockEdit::LineOf(int pos) const {
  return FindLine(pos == -1 ? std::min(m_nAnchor, m_nActive) : pos);
}

int CSRTextBlockEdit::LineStart(int line) const {
  if (line == -1) line = FindLine(m_nActive);
  // The line table has one entry past the last line, so GetLineCount() is a valid index.
  return Lines()[std::clamp(line, 0, GetLineCount())].start;
}

bool CSRTextBlockEdit::IsWordChar(int pos) const {
  const char16_t ch = CharAt(pos);
  return ch == u'_' || std::iswalnum(static_cast<std::wint_t>(ch));
}

int CSRTextBlockEdit::CharLeft(int pos) const {
  if (pos <= 0) return 0;
  // A break is two characters: in "ab\r\ncd" position 4 steps left to 2, and CharRight takes 2
  // back to 4.
  return CharAt(pos - 1) == u'\n' ? std::max(pos - 2, 0) : pos - 1;
}

int CSRTextBlockEdit::CharRight(int pos) const {
  if (pos >= Length()) return Length();
  return std::min(CharAt(pos) == u'\r' ? pos + 2 : pos + 1, Length());
}

// Skips separators, then the word before them: in "foo, bar" 5 goes to 0. WordRight goes from 0 to
// 5.
int CSRTextBlockEdit::WordLeft(int pos) const {
  pos = std::clamp(pos, 0, Length());
  while (pos > 0 && !IsWordChar(pos - 1)) --pos;
  while (pos > 0 && IsWordChar(pos - 1)) --pos;
  return pos;
}

int CSRTextBlockEdit::WordRight(int pos) const {
  pos = std::clamp(pos, 0, Length());
  while (pos < Length() && IsWordChar(pos)) ++pos;
  while (pos < Length() && !IsWordChar(pos)) ++pos;
  return pos;
}

void CSRTextBlockEdit::ExtendOrSelect(int pos, int start, int end, bool extend) {
  if (!extend) {
    SetSel(start, end);
    return;
  }
  // The anchor stays and the active end takes the far side: with anchor 10, a word at 2 to 6 gives
  // 10 to 2.
  SetSel(m_nAnchor, pos < m_nAnchor ? start : end);
}

void CSRTextBlockEdit::SelectWord(int pos, bool extend) {
  pos = std::clamp(pos, 0, Length());
  int start = pos;
  while (start > 0 && IsWordChar(start - 1)) --start;
  // Starting one past start selects at least one character unless the text ends there.
  int end = std::min(start + 1, Length());
  while (end < Length() && IsWordChar(end)) ++end;
  ExtendOrSelect(pos, start, end, extend);
}

void CSRTextBlockEdit::SelectParagraph(int pos, bool extend) {
  pos = std::clamp(pos, 0, Length());
  const int para = Lines()[FindLine(pos)].para;
  ExtendOrSelect(pos, Paras()[para].start, Paras()[para + 1].start, extend);
}

std::vector<SRRect> CSRTextBlockEdit::SelectionRects(const SRRect& clip) {
  std::vector<SRRect> rects;
  int start = 0;
  int end = 0;
  if (!GetSel(start, end, true)) return rects;
  const int first = FindLine(start);
  const int last = FindLine(end);
  int y = LineTop(first);
  for (int line = first; line <= last && y < clip.bottom; ++line) {
    const int bottom = y + Lines()[line].height;
    if (bottom > clip.top) {
      int left = line == first ? PosFromChar(start).x : 0;
      // A line selected through its break gets one cell more, so even an empty line shows.
      int right = line == last ? PosFromChar(end).x : LineRight(line) + CharWidth();
      left = std::max(left, clip.left);
      right = std::min(right, clip.right);
      if (left < right) rects.push_back({left - clip.left, y - clip.top, right - clip.left, bottom - clip.top});
    }
    y = bottom;
  }
  return rects;
}
