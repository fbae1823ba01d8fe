/*
 * Gives the text block of the base class a rich-edit style interface for formatting, searching,
 * line queries, replacing and printing. Changes run between BeginUpdate and EndUpdate, and the
 * outermost EndUpdate tells the owner what the event mask asks for. CanEditWith is the gate an
 * edit passes first: it refuses ranges that reach the header or footer, then lets the owner
 * refuse. The line functions turn character positions into line numbers and back, and need Lines()
 * to hold one closing entry after the last line.
 */
#include "script/editctrl/srricheditctrl.h"

#include "platform/text/pvcase.h"
#include "platform/win/pvvirtualkeys.h"

#include <algorithm>

namespace {

// Beyond ASCII a character counts as a letter when its lower and upper forms differ, so characters
// without case, such as CJK ideographs, end a word.
bool IsWordChar(char16_t ch) {
  return (ch >= u'0' && ch <= u'9') || ch == u'_' || pvToLower(ch) != pvToUpper(ch) ||
         (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

unsigned MessageOf(SREditKind kind) {
  switch (kind) {
    case SREditKind::Key: return WM_KEYDOWN;
    case SREditKind::Char: return WM_CHAR;
    case SREditKind::CharFormat: return EM_SETCHARFORMAT;
    case SREditKind::Cut: return WM_CUT;
    case SREditKind::Clear: return WM_CLEAR;
    case SREditKind::Paste: return WM_PASTE;
    case SREditKind::ReplaceSel: return EM_REPLACESEL;
  }
  return 0;
}

}  // namespace

CSRRichEditCtrl::CSRRichEditCtrl(ISRTextBlockView& view, int controlId)
    : CSRTextBlockCtrl(view), m_nControlId(controlId) {
  TextBlock().SetOptions(CSRTextBlock::kFixedPitch | CSRTextBlock::kScrollBars);
}

void CSRRichEditCtrl::EndUpdate() {
  // Both flags are read before the base class closes the update, so the notices do not depend on
  // what it does to them.
  const bool changed = TextBlock().m_bChanged;
  const bool selChanged = TextBlock().m_bSelChanged;
  CSRTextBlockCtrl::EndUpdate();
  if (UpdateDepth() > 0 || !m_owner) return;
  if (selChanged && (m_dwEventMask & ENM_SELCHANGE)) {
    SELCHANGE notice;
    notice.nmhdr = Header(EN_SELCHANGE);
    notice.chrg = {TextBlock().Anchor(), TextBlock().Active()};
    notice.seltyp = notice.chrg.cpMin != notice.chrg.cpMax ? SEL_TEXT : SEL_EMPTY;
    m_owner->OnSelChange(notice);
  }
  if (changed && (m_dwEventMask & ENM_CHANGE)) m_owner->OnChange(m_nControlId);
}

bool CSRRichEditCtrl::CanEditWith(SREditKind kind, std::uintptr_t wParam, std::intptr_t lParam) {
  // Formats change no text: colouring reaches the header and footer too.
  if ((m_nHeaderLength > 0 || m_nFooterLength > 0) && kind != SREditKind::CharFormat &&
      ReachesProtectedText(ProtectionNotice(kind, wParam, lParam).chrg))
    return false;
  // Without an owner or the ENM_PROTECTED bit nobody is asked and the edit goes ahead; otherwise a
  // nonzero answer refuses it.
  if (!m_owner || !(m_dwEventMask & ENM_PROTECTED)) return true;
  return m_owner->OnProtected(ProtectionNotice(kind, wParam, lParam)) == 0;
}

bool CSRRichEditCtrl::ReachesProtectedText(const CHARRANGE& range) const {
  const int first = std::min(range.cpMin, range.cpMax);
  const int last = std::max(range.cpMin, range.cpMax);
  // The two characters before a footer are protected with it. With 100 characters and a footer of
  // 10 this is 88: a range ending at 88 passes, one ending at 89 does not. Without a footer it is
  // the text length, which blocks nothing.
  const int footerStart = GetTextLength() - m_nFooterLength - (m_nFooterLength > 0 ? 2 : 0);
  return first < m_nHeaderLength || last > footerStart;
}

ENPROTECTED CSRRichEditCtrl::ProtectionNotice(SREditKind kind, std::uintptr_t wParam, std::intptr_t lParam) const {
  int a = 0;
  int b = 0;
  GetSel(a, b, true);
  // A bare caret covers no text, so Backspace and Delete are widened to the character beside it.
  // With a header of 5 and the caret at 5, Backspace gives 4 to 5 and is refused, while typing
  // there is allowed.
  if (kind == SREditKind::Key && a == b) {
    if (wParam == pvvk::kBack) a = std::max(a - 1, 0);
    if (wParam == pvvk::kDelete) b = std::min(b + 1, GetTextLength());
  }
  ENPROTECTED notice;
  notice.nmhdr = Header(EN_PROTECTED);
  notice.msg = MessageOf(kind);
  notice.wParam = wParam;
  notice.lParam = lParam;
  notice.chrg = {a, b};
  return notice;
}

bool CSRRichEditCtrl::SetCharFormat(unsigned flags, const CHARFORMATW& cf) {
  BeginUpdate();
  bool result = false;
  // SCF_DEFAULT is zero, so it can only be recognised by equality and must be tested before the
  // bits.
  if (flags == SCF_DEFAULT) {
    result = SetDefaultCharFormat(cf);
  } else if (flags & SCF_SELECTION) {
    result = SetSelectionCharFormat(cf);
  } else if (flags & SCF_ALL) {
    // SCF_ALL formats the existing text and then the default as well; the result tells only about
    // the default.
    if (GetTextLength() > 0) TextBlock().SetCharFormat(0, GetTextLength(), cf);
    result = SetDefaultCharFormat(cf);
  }
  EndUpdate();
  return result;
}

int CSRRichEditCtrl::ScrollCaret() {
  ScrollCaretIntoView();
  UpdateCaret();
  return 1;
}

// Searches forward only, within chrg. A hit fills chrgText and returns its start; on -1 chrgText
// is left as it was.
int CSRRichEditCtrl::FindTextEx(unsigned flags, FINDTEXTEXW& find) const {
  const std::u16string_view pattern = find.lpstrText;
  const std::u16string_view text = TextBlock().Text();
  const int n = static_cast<int>(pattern.size());
  if (n == 0) return -1;
  const bool matchCase = flags & FR_MATCHCASE;
  const bool wholeWord = flags & FR_WHOLEWORD;
  // A whole-word search for a pattern holding any other character, such as "a.b", finds nothing.
  if (wholeWord && !std::all_of(pattern.begin(), pattern.end(), IsWordChar)) return -1;

  const char16_t first = pattern[0];
  // The first character in its two case forms is a cheap filter before the full comparison, and
  // for a one-character pattern it is the whole comparison.
  const char16_t firstOther = matchCase ? first : (pvToLower(first) == first ? pvToUpper(first) : pvToLower(first));
  const int from = std::max(find.chrg.cpMin, 0);
  const int last = std::min(find.chrg.cpMax, static_cast<int>(text.size())) - n;
  for (int start = from; start <= last; ++start) {
    const char16_t ch = text[static_cast<std::size_t>(start)];
    if (ch != first && ch != firstOther) continue;
    if (wholeWord) {
      // A match at cpMin or at the last possible start passes on that side without a look at its
      // neighbour: searching 3 to 6 of "foobar" finds "bar" as a whole word.
      const bool before = start == find.chrg.cpMin || !IsWordChar(text[static_cast<std::size_t>(start - 1)]);
      const bool after = start == last || !IsWordChar(text[static_cast<std::size_t>(start + n)]);
      if (!before || !after) continue;
    }
    if (n > 1) {
      const std::u16string_view candidate = text.substr(static_cast<std::size_t>(start), pattern.size());
      if (matchCase ? candidate != pattern : !pvEqualNoCase(candidate, pattern)) continue;
    }
    find.chrgText = {start, start + n};
    return start;
  }
  return -1;
}

// Replaces everything without asking CanEditWith, and leaves the header and footer lengths as they
// are.
bool CSRRichEditCtrl::SetText(std::u16string_view text) {
  BeginUpdate();
  CSRTextBlockEdit& block = TextBlock();
  block.Delete(0, -1);
  block.Insert(0, text);
  ScrollTo(0, 0);
  block.SetSel(0, 0);
  EndUpdate();
  return true;
}

// Turning redraw on first catches up scroll bars, caret and painting; turning it off only informs
// the callback.
void CSRRichEditCtrl::SetRedraw(bool on) {
  if (on) {
    UpdateScrollBars();
    ScrollCaretIntoView();
    UpdateCaret();
    View().Invalidate();
  }
  if (m_onSetRedraw) m_onSetRedraw(on);
}

int CSRRichEditCtrl::LineIndex(int line) const {
  if (line == -1) line = TextBlock().LineOf(TextBlock().Active());
  // The line count itself is allowed and gives the closing entry's start, which FormatRange
  // returns once the last line is printed.
  line = std::clamp(line, 0, GetLineCount());
  return TextBlock().Lines()[static_cast<std::size_t>(line)].start;
}

int CSRRichEditCtrl::LineFromChar(int pos) const { return TextBlock().LineOf(pos); }

// Takes a character position, not a line number; -1 means the line of the caret.
int CSRRichEditCtrl::LineLength(int pos) const {
  const CSRTextBlockEdit& block = TextBlock();
  const int line = pos == -1 ? block.LineOf(block.Active()) : block.FindLine(pos);
  const int start = block.Lines()[static_cast<std::size_t>(line)].start;
  const int length = block.Lines()[static_cast<std::size_t>(line) + 1].start - start;
  // The line break counts as two characters and is left out: "ab\r\n" has length 2.
  if (length > 1 && block.CharAt(start + length - 1) == u'\n') return length - 2;
  return length;
}

int CSRRichEditCtrl::GetFirstVisibleLine() {
  const SRPoint scroll = GetScrollPos();
  // The scroll position is the document point at the window's top left corner.
  return LineFromChar(TextBlock().HitTest(scroll.x, scroll.y));
}

SRPoint CSRRichEditCtrl::PosFromChar(int pos) {
  const SRPoint p = TextBlock().PosFromChar(pos);
  const SRPoint scroll = GetScrollPos();
  return {p.x - scroll.x, p.y - scroll.y};
}

// Accepts the ends in either order and clamps them to the text. A negative end means 0, not the
// end of the text.
std::u16string CSRRichEditCtrl::TextRange(int start, int end) const {
  if (start > end) std::swap(start, end);
  const std::u16string_view text = TextBlock().Text();
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  end = std::clamp(end, 0, static_cast<int>(text.size()));
  return std::u16string(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::u16string CSRRichEditCtrl::GetSelText() const {
  int a = 0;
  int b = 0;
  if (!GetSel(a, b, true)) return {};
  return TextRange(a, b);
}

int CSRRichEditCtrl::GetLine(int line, char16_t* buf, int max) const {
  if (max < 1 || buf == nullptr) return 0;
  const int start = LineIndex(line);
  const int n = LineLength(start);
  // A line break is added even to a last line that has none. For "abc" and max 10, five characters
  // are copied and 5 is returned; for max 4, four are copied and 3 is returned. No terminator is
  // written.
  const std::u16string copy = TextRange(start, start + n) + u"\r\n";
  const int count = std::min(n + 2, max);
  std::copy_n(copy.begin(), count, buf);
  return std::min(count, max - 1);
}

int CSRRichEditCtrl::ReplaceSel(std::u16string_view text, bool canUndo) {
  if (!CanEditWith(SREditKind::ReplaceSel, canUndo, reinterpret_cast<std::intptr_t>(text.data()))) return 0;
  BeginUpdate();
  CSRTextBlockEdit& block = TextBlock();
  block.DeleteSelection();
  // Read after the deletion, because the caret then stands where the selection was; the new caret
  // follows from the length Insert reports.
  const int pos = block.Active();
  const int end = pos + block.Insert(pos, text);
  block.SetSel(end, end);
  EndUpdate();
  return 1;
}

// Paints the lines from cpMin that fit the page and returns where the next page starts, for the
// caller to pass as the next cpMin.
int CSRRichEditCtrl::FormatRange(const FORMATRANGE* fr, bool /*display*/) {
  if (fr == nullptr || fr->hdc == nullptr) return 0;
  const CSRTextBlockEdit& block = TextBlock();
  const int dpiX = fr->hdc->LogPixelsX();
  const int dpiY = fr->hdc->LogPixelsY();
  // At 600 dpi, 720 twips become 300 pixels; the product is 64-bit so that it cannot overflow.
  const auto scale = [](int twips, int dpi) { return static_cast<int>(static_cast<long long>(twips) * dpi / 1440); };
  // The rendering rectangle within the page.
  const SRRect page{scale(fr->rc.left, dpiX), scale(fr->rc.top, dpiY), scale(fr->rc.right, dpiX),
                    scale(fr->rc.bottom, dpiY)};
  const int first = LineFromChar(fr->chrg.cpMin);
  const int top = block.LineTop(first);
  SRRect doc{0, top, page.right - page.left, top + page.bottom - page.top};
  const int count = GetLineCount();
  const int last = fr->chrg.cpMax == -1 ? count : LineFromChar(fr->chrg.cpMax);
  int line = first;
  for (int bottom = top + block.Lines()[static_cast<std::size_t>(line)].height; line < count && bottom <= doc.bottom;
       bottom += block.Lines()[static_cast<std::size_t>(line)].height)
    ++line;
  const int end = line >= count ? last : line;
  // Cuts the rectangle just above the next page's first line, so that no part of it is painted
  // here.
  doc.bottom = block.LineTop(end) - 1;
  fr->hdc->PaintTextBlock(block, doc, {-page.left, -page.top});
  return LineIndex(end);
}
