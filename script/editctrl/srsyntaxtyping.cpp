/*
 * Turns typing keys and the block commands into edits of the text. BlockEdit indents, outdents,
 * comments and uncomments line by line, making its changes through ReplaceRange inside one undo
 * step. OnChar sends a Tab over a selection there and, with autoindent on, repeats the leading
 * blanks of a line broken by Enter. OnKeyDown handles Ctrl with Delete or Backspace and leaves
 * other keys to the base class.
 */
#include "script/editctrl/srsyntaxeditctrl.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/editctrl/srflagscope.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxLineRead = 4095;

bool IsBlank(char16_t ch) { return ch == u'\t' || ch == u' '; }

std::size_t LeadingBlanks(std::u16string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsBlank(text[n])) ++n;
  return n;
}

}  // namespace

void CSRSyntaxEditCtrl::ReplaceRange(int start, int end, std::u16string_view text) {
  SetSel(start, end);
  ReplaceSel(text, true);
}

int CSRSyntaxEditCtrl::OutdentLength(std::u16string_view line) const {
  if (!line.empty() && line[0] == u'\t') return 1;
  // With a tab size of 4, two spaces and a Tab give 3 and six spaces give 4; a Tab behind four
  // spaces stays.
  int n = 0;
  while (n < m_nTabSize && n < static_cast<int>(line.size()) && line[static_cast<std::size_t>(n)] == u' ') ++n;
  if (n < m_nTabSize && n < static_cast<int>(line.size()) && line[static_cast<std::size_t>(n)] == u'\t') ++n;
  return n;
}

void CSRSyntaxEditCtrl::BlockEdit(bool comment, bool add) {
  int s = 0;
  int e = 0;
  GetSel(s, e, true);
  // A caret without a selection can comment its own line, but has nothing to indent.
  if (s == e && !comment) return;
  const int f = LineFromChar(s);
  int l = LineFromChar(e);
  // A selection that ends at the very start of a line holds none of its characters, so that line
  // is left out.
  if (l > f && LineIndex(l) == e) --l;
  SuspendRedraw();
  const std::u16string prefix = GetCommentPrefix();
  int changed = 0;
  {
    const OneUndoStep oneStep(*this);
    const SRFlagScope blockEdit(m_bBlockEdit, true);
    for (int line = f; line <= l; ++line) {
      // Read afresh for each line, because edits to the lines above have moved its start.
      const int p = LineIndex(line);
      const std::u16string text = TextRange(p, p + LineLength(p)).substr(0, kMaxLineRead);
      const std::size_t first = LeadingBlanks(text);
      // The prefix is looked for, and removed, behind the leading blanks, although it is added at
      // column 0.
      const bool hasPrefix = std::u16string_view(text).substr(first).starts_with(prefix);
      if (comment && add && !hasPrefix) {
        ReplaceRange(p, p, prefix);
      } else if (comment && !add && hasPrefix) {
        const int at = p + static_cast<int>(first);
        ReplaceRange(at, at + static_cast<int>(prefix.size()), u"");
      } else if (!comment && add) {
        ReplaceRange(p, p, u"\t");
      } else if (const int n = comment ? 0 : OutdentLength(text); n > 0) {
        ReplaceRange(p, p + n, u"");
      } else {
        continue;
      }
      ++changed;
    }
  }
  const int start = LineIndex(f);
  const int end = LineIndex(l) + LineLength(LineIndex(l));
  if (comment && changed > 0) ColourRange(start, end, false);
  SetSel(start, end);
  ResumeRedraw();
}

void CSRSyntaxEditCtrl::OnChar(char16_t ch, bool shift, bool ctrl) {
  if (ch == u'\t' && !ctrl) {
    if (!TextBlock().HasSelection()) {
      ReplaceSel(u"\t", true);
    } else if (shift) {
      OutdentSelection();
    } else {
      IndentSelection();
    }
    return;
  }
  if (ch != u'\r' || !m_bAutoindent) {
    CSRRichEditCtrl::OnChar(ch, shift, ctrl);
    return;
  }
  int s = 0;
  int e = 0;
  GetSel(s, e, true);
  const int lineStart = LineIndex(LineFromChar(s));
  // The line is read before the break, since afterwards the text behind the caret stands on a new
  // line.
  const std::u16string line = TextRange(lineStart, lineStart + LineLength(lineStart));
  CSRRichEditCtrl::OnChar(ch, shift, ctrl);
  int a = 0;
  int b = 0;
  GetSel(a, b, true);
  if (a != b || a != s + 2) return;  // the break was refused
  const std::size_t offset = static_cast<std::size_t>(s - lineStart);
  // Blanks behind the caret move down with the rest of the line: with four blanks and Enter at
  // column 2, two are added to the two that moved, which gives four again.
  const std::size_t indent = std::min(LeadingBlanks(line), offset);
  if (indent > 0) ReplaceSel(std::u16string_view(line).substr(0, indent), true);
}

void CSRSyntaxEditCtrl::OnKeyDown(std::uint16_t key, bool shift, bool ctrl) {
  if (!ctrl || (key != pvvk::kDelete && key != pvvk::kBack)) {
    CSRRichEditCtrl::OnKeyDown(key, shift, ctrl);
    return;
  }
  int a = 0;
  int b = 0;
  GetSel(a, b, true);
  if (a == b) {
    if (key == pvvk::kDelete) b = TextBlock().CharRight(b);
    if (key == pvvk::kBack) a = TextBlock().CharLeft(a);
  }
  if (a != b) ReplaceRange(a, b, u"");
}
