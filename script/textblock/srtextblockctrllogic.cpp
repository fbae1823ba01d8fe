/*
 * Turns keyboard, mouse and scroll events into calls on the text block and passes the outcome to
 * the view as scroll bars, caret and repaint. BeginUpdate and EndUpdate nest: the outermost
 * BeginUpdate clears the change flags and opens a layout batch, and the matching EndUpdate runs
 * the layout, then refreshes scroll bars, scroll position and caret in that order. Mouse points
 * are client coordinates, to which m_ptScroll is added to reach the document; the caret goes the
 * other way.
 */
#include "script/textblock/srtextblockctrllogic.h"

#include "platform/win/pvvirtualkeys.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Room kept beyond the caret when the view scrolls sideways to show it.
constexpr int kCaretMargin = 40;
constexpr int kHorizontalLine = 10;

}  // namespace

CSRTextBlockCtrlLogic::CSRTextBlockCtrlLogic(ISRTextBlockView& view) : m_view(view) {}

void CSRTextBlockCtrlLogic::BeginUpdate() {
  if (m_nLockCount == 0) {
    m_textBlock.m_bChanged = false;
    m_textBlock.m_bSelChanged = false;
    m_bLayoutChanged = false;
    m_textBlock.BeginBatch();
  }
  ++m_nLockCount;
}

void CSRTextBlockCtrlLogic::EndUpdate() {
  if (--m_nLockCount > 0) return;
  m_nLockCount = 0;
  // Lays out now, since the scroll bars and the caret below are taken from the new extent and
  // positions.
  m_textBlock.EndBatch();
  const bool changed = m_textBlock.m_bChanged;
  const bool selChanged = m_textBlock.m_bSelChanged;
  if (changed || m_bLayoutChanged) UpdateScrollBars();
  if (changed || selChanged || m_bLayoutChanged) {
    // The caret point is recomputed after the new layout.
    if (selChanged) m_textBlock.SetSel(m_textBlock.Anchor(), m_textBlock.Active());
    ScrollCaretIntoView();
    UpdateCaret();
    m_view.Invalidate();
  }
  m_textBlock.m_bChanged = false;
  m_textBlock.m_bSelChanged = false;
  m_bLayoutChanged = false;
}

void CSRTextBlockCtrlLogic::SetSel(int a, int b) {
  BeginUpdate();
  m_textBlock.SetSel(a, b);
  EndUpdate();
}

bool CSRTextBlockCtrlLogic::SetDefaultCharFormat(const CHARFORMATW& cf) {
  m_textBlock.SetDefaultCharFormat(cf);
  BeginUpdate();
  // Set after BeginUpdate, which clears it when outermost, so that EndUpdate refreshes the view
  // although no text changed.
  m_textBlock.m_bChanged = true;
  EndUpdate();
  return true;
}

bool CSRTextBlockCtrlLogic::SetSelectionCharFormat(const CHARFORMATW& cf) {
  if (!CanEdit(SREditKind::CharFormat, 1) || !m_textBlock.SetSelectionCharFormat(cf)) return false;
  m_view.Invalidate();
  return true;
}

bool CSRTextBlockCtrlLogic::SetSelectionParaFormat(const PARAFORMAT& pf) {
  if (!m_textBlock.SetSelectionParaFormat(pf)) return false;
  BeginUpdate();
  m_textBlock.m_bChanged = true;
  EndUpdate();
  return true;
}

void CSRTextBlockCtrlLogic::UpdateCaret() {
  if (!m_view.HasFocus()) return;
  if (m_textBlock.HasSelection()) {
    m_view.ShowCaret(-1);
    // -1 matches no font height, so the caret is shown again with its height once the selection is
    // gone.
    m_nCaretHeight = -1;
    return;
  }
  const int height = m_textBlock.Typing().m_nHeight;
  if (height != m_nCaretHeight) {
    m_view.ShowCaret(height);
    m_nCaretHeight = height;
  }
  const SRPoint caret = m_textBlock.Caret();
  m_view.MoveCaret({caret.x - m_ptScroll.x, caret.y - m_ptScroll.y});
}

void CSRTextBlockCtrlLogic::OnKillFocus() {
  m_view.ShowCaret(-1);
  m_nCaretHeight = -1;
}

// Works out the pages from the client area as if no bar were shown, adding back those that are; an
// axis then loses a bar's thickness only when the other axis overflows. With 16-pixel bars, an
// area of 200 by 100 and an extent of 300 by 150, the pages are 184 and 84. The extent includes
// one extra typing line below the text.
void CSRTextBlockCtrlLogic::UpdateScrollBars() {
  m_sizeExtent = {m_textBlock.m_cx, m_textBlock.m_cy + m_textBlock.Typing().m_nHeight};
  if (!(m_textBlock.m_dwOptions & CSRTextBlock::kScrollBars)) return;
  SRPoint client = m_view.ClientSize();
  const int barHeight = m_view.ScrollBarThickness(SROrient::Horizontal);
  const int barWidth = m_view.ScrollBarThickness(SROrient::Vertical);
  if (m_hbar.Shown()) client.y += barHeight;
  if (m_vbar.Shown()) client.x += barWidth;
  m_hbar.max = m_sizeExtent.x;
  m_hbar.page = client.y < m_sizeExtent.y ? client.x - barWidth : client.x;
  m_vbar.max = m_sizeExtent.y;
  m_vbar.page = client.x < m_sizeExtent.x ? client.y - barHeight : client.y;
  m_view.SetScrollBar(SROrient::Horizontal, m_hbar);
  m_view.SetScrollBar(SROrient::Vertical, m_vbar);
}

void CSRTextBlockCtrlLogic::ScrollTo(int x, int y) {
  const bool bars = m_textBlock.m_dwOptions & CSRTextBlock::kScrollBars;
  const SRPoint client = m_view.ClientSize();
  const int maxX = bars ? m_hbar.max - m_hbar.page - m_hbar.min + 1 : m_sizeExtent.x - client.x + 1;
  const int maxY = bars ? m_vbar.max - m_vbar.page - m_vbar.min + 1 : m_sizeExtent.y - client.y + 1;
  x = std::clamp(x, 0, std::max(maxX, 0));
  y = std::clamp(y, 0, std::max(maxY, 0));
  // Scrolls vertically in whole typing lines: with a height of 15, a y of 40 becomes 30.
  if (const int line = m_textBlock.Typing().m_nHeight; line > 0) y -= y % line;
  // The bars are set even when the scroll point stays, so the view receives the clamped and
  // rounded position.
  if (bars) {
    m_hbar.pos = x;
    m_vbar.pos = y;
    m_view.SetScrollBar(SROrient::Horizontal, m_hbar);
    m_view.SetScrollBar(SROrient::Vertical, m_vbar);
  }
  if (x == m_ptScroll.x && y == m_ptScroll.y) return;
  m_ptScroll = {x, y};
  UpdateCaret();
  m_view.Invalidate();
}

// Tests the caret against the client area and scrolls by the overshoot. With a client width of
// 201, a caret at 250 lies 50 beyond right, and dx is 90 with the margin. Downwards one line
// height is added, because ScrollTo rounds y down and could otherwise leave the caret's line cut
// off.
void CSRTextBlockCtrlLogic::ScrollCaretIntoView() {
  const SRPoint caret = m_textBlock.Caret();
  const SRPoint p{caret.x - m_ptScroll.x, caret.y - m_ptScroll.y};
  const int h = m_textBlock.AttributeAt(std::min(m_textBlock.Active(), m_textBlock.Length()))->m_nHeight;
  const SRPoint client = m_view.ClientSize();
  const int right = client.x - 1;
  const int bottom = client.y - h;
  if (p.x >= 0 && p.x < right && p.y >= 0 && p.y < bottom) return;
  int dx = 0;
  int dy = 0;
  if (p.x < 0) dx = p.x - kCaretMargin;
  else if (p.x >= right) dx = p.x - right + kCaretMargin;
  if (p.y < 0) dy = p.y;
  else if (p.y >= bottom) dy = p.y - bottom + h;
  ScrollTo(m_ptScroll.x + dx, m_ptScroll.y + dy);
}

void CSRTextBlockCtrlLogic::OnSize() {
  BeginUpdate();
  m_bLayoutChanged = true;
  EndUpdate();
}

int CSRTextBlockCtrlLogic::HitPos(SRPoint client) {
  return m_textBlock.HitTest(client.x + m_ptScroll.x, client.y + m_ptScroll.y);
}

// Answers where the caret should go for key; Delete and Backspace edit first, if CanEdit allows
// it, and then answer the caret's place. For other keys handled is false and OnKeyDown leaves the
// selection alone.
int CSRTextBlockCtrlLogic::KeyTarget(std::uint16_t key, bool ctrl, bool& handled) {
  CSRTextBlockEdit& block = m_textBlock;
  const int pos = block.Active();
  const int length = block.Length();
  const SRPoint caret = block.Caret();
  const int line = block.FindLine(pos);
  const int page = m_view.ClientSize().y;
  handled = true;
  switch (key) {
    case pvvk::kPrior: return block.HitTest(caret.x, caret.y - page);
    case pvvk::kNext: return block.HitTest(caret.x, caret.y + page);
    case pvvk::kUp: return line == 0 ? 0 : block.CharAtX(caret.x, line - 1);
    case pvvk::kDown: return line + 1 >= block.GetLineCount() ? length : block.CharAtX(caret.x, line + 1);
    case pvvk::kLeft: return ctrl ? block.WordLeft(pos) : block.CharLeft(pos);
    case pvvk::kRight: return ctrl ? block.WordRight(pos) : block.CharRight(pos);
    case pvvk::kHome: return ctrl ? 0 : block.LineStart(line);
    case pvvk::kEnd: {
      if (ctrl) return length;
      const int next = block.LineStart(line + 1);
      return line + 1 < block.GetLineCount() && next > 0 ? block.CharLeft(next) : next;
    }
    case pvvk::kDelete:
    case pvvk::kBack:
      if (CanEdit(SREditKind::Key, key)) DeleteAtCaret(key == pvvk::kBack);
      return block.Active();
    default: handled = false; return pos;
  }
}

void CSRTextBlockCtrlLogic::DeleteAtCaret(bool backwards) {
  CSRTextBlockEdit& block = m_textBlock;
  if (block.DeleteSelection()) return;
  const int pos = block.Active();
  if (backwards) {
    if (pos == 0) return;
    const int from = block.CharLeft(pos);
    block.Delete(from, pos - from);
    block.SetSel(from, from);
    return;
  }
  block.Delete(pos, block.CharRight(pos) - pos);
}

void CSRTextBlockCtrlLogic::OnKeyDown(std::uint16_t key, bool shift, bool ctrl) {
  BeginUpdate();
  bool handled = false;
  const int target = KeyTarget(key, ctrl, handled);
  // With shift the anchor stays and the selection stretches to target; without it anchor and caret
  // meet there.
  if (handled) m_textBlock.SetSel(shift ? m_textBlock.Anchor() : target, target);
  EndUpdate();
}

void CSRTextBlockCtrlLogic::OnChar(char16_t ch, bool, bool) {
  // Drops control characters other than CR and tab, among them backspace (8), which OnKeyDown
  // handles.
  if ((ch < 32 && ch != u'\r' && ch != u'\t') || ch == 127) return;
  if (!CanEdit(SREditKind::Char, ch)) return;
  BeginUpdate();
  m_textBlock.DeleteSelection();
  const std::u16string_view text = ch == u'\r' ? std::u16string_view(u"\r\n") : std::u16string_view(&ch, 1);
  // Read after DeleteSelection, which can move the caret.
  const int pos = m_textBlock.Active();
  // Insert answers the units that went in, so Enter moves the caret by 2.
  const int end = pos + m_textBlock.Insert(pos, text);
  m_textBlock.SetSel(end, end);
  EndUpdate();
}

// A press soon after the last double click and close to it is a triple click and selects the
// paragraph; the view's double-click time and distance are the limits.
void CSRTextBlockCtrlLogic::OnLButtonDown(SRPoint client, bool shift) {
  const SRPoint slop = m_view.DoubleClickSize();
  const bool tripleClick = m_dwLastDblClk != 0 &&
                           m_view.NowMillis() - m_dwLastDblClk < m_view.DoubleClickMillis() &&
                           std::abs(client.x - m_ptLastDblClk.x) < slop.x &&
                           std::abs(client.y - m_ptLastDblClk.y) < slop.y;
  if (tripleClick) {
    // Cleared so that a fourth quick press counts as a plain click again.
    m_dwLastDblClk = 0;
    m_textBlock.SelectParagraph(HitPos(client), shift);
    ScrollCaretIntoView();
    UpdateCaret();
    m_view.Invalidate();
    return;
  }
  const int pos = HitPos(client);
  SetSel(shift ? m_textBlock.Anchor() : pos, pos);
  // While the capture lasts, OnMouseMove stretches the selection from the anchor set here.
  m_view.CaptureMouse();
  m_view.SetFocus();
}

void CSRTextBlockCtrlLogic::OnMouseMove(SRPoint client) {
  if (!m_view.HasCapture()) return;
  const int pos = HitPos(client);
  if (pos != m_textBlock.Active()) SetSel(m_textBlock.Anchor(), pos);
}

void CSRTextBlockCtrlLogic::OnLButtonUp() {
  if (m_view.HasCapture()) m_view.ReleaseMouse();
}

void CSRTextBlockCtrlLogic::OnLButtonDblClk(SRPoint client, bool shift) {
  // The clock may read 0; a pending double click is never 0.
  m_dwLastDblClk = std::max(m_view.NowMillis(), 1LL);
  m_ptLastDblClk = client;
  BeginUpdate();
  m_textBlock.SelectWord(HitPos(client), shift);
  EndUpdate();
}

const SRScrollBar& CSRTextBlockCtrlLogic::Bar(SROrient orient) const {
  return orient == SROrient::Horizontal ? m_hbar : m_vbar;
}

// Turns a scroll request into a position within the bar's range, which ScrollTo then limits to the
// last page. With min 0, max 150 and page 84, Bottom asks for 150, ScrollTo cuts it to 67, and a
// typing line height of 15 makes that 60.
void CSRTextBlockCtrlLogic::OnScroll(SROrient orient, SRScrollCode code, int trackPos) {
  const SRScrollBar& bar = Bar(orient);
  const bool horizontal = orient == SROrient::Horizontal;
  const int line = horizontal ? kHorizontalLine : m_textBlock.AttributeAt(0)->m_nHeight;
  int pos = bar.pos;
  switch (code) {
    case SRScrollCode::LineUp: pos -= line; break;
    case SRScrollCode::LineDown: pos += line; break;
    case SRScrollCode::PageUp: pos -= bar.page; break;
    case SRScrollCode::PageDown: pos += bar.page; break;
    case SRScrollCode::ThumbPosition:
    case SRScrollCode::ThumbTrack: pos = trackPos; break;
    case SRScrollCode::Top: pos = bar.min; break;
    case SRScrollCode::Bottom: pos = bar.max; break;
    case SRScrollCode::EndScroll: return;
  }
  pos = std::clamp(pos, bar.min, bar.max);
  if (pos == bar.pos) return;
  if (horizontal) {
    ScrollTo(pos, m_ptScroll.y);
  } else {
    ScrollTo(m_ptScroll.x, pos);
  }
}
