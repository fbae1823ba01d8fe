/*
 * Keeps colours, comment marks and keyword case in step with the text. When the outermost update
 * closes, EndUpdate hands the pending edit to ApplyTrackedChange, which derives the changed range,
 * updates and pairs the comment marks and then recolours the touched lines. ColourRange reads the
 * pairs, so they must be settled before it runs. While m_bBusy is set, EndUpdate does not treat
 * the control's own edits as user changes.
 */
#include "script/editctrl/srsyntaxeditctrl.h"

#include "platform/win/pvvirtualkeys.h"
#include "script/editctrl/srflagscope.h"
#include "script/slformater.h"

#include <algorithm>
#include <span>
#include <utility>

bool CSRSyntaxEditCtrl::GetTextAttributes(std::u16string_view text, std::vector<std::uint16_t>& words) {
  if (!m_formatter) return false;
  words.assign(text.size(), 0);
  m_formatter->Colorize(text, std::span<PVUInt16>(words.data(), words.size()));
  return true;
}

// Positions count from the start of the text passed in, and pair 0 means not yet paired.
void CSRSyntaxEditCtrl::FindCommentMarks(std::u16string_view text, std::vector<SLCOMMENTMARK>& marks) {
  marks.clear();
  if (!m_formatter) return;
  std::vector<SLBlockCommentRange> ranges;
  m_formatter->FindBlockComments(text, ranges);
  for (const SLBlockCommentRange& range : ranges) marks.push_back({range.position, range.length, range.isStart, 0});
}

bool CSRSyntaxEditCtrl::FixKeywordCase(std::u16string& token, std::uint16_t word) {
  return m_formatter && m_formatter->ApplyKeywordCase(token, word);
}

bool CSRSyntaxEditCtrl::SetText(std::u16string_view text) {
  BeginUpdate();
  {
    // CanEditWith returns early while busy, so loading takes no undo step and records no pending
    // change.
    const SRFlagScope quiet(m_bBusy, true);
    CSRRichEditCtrl::SetText(text);
  }
  // The marks describe the new text, not the old one.
  FindCommentMarks(TextBlock().Text(), m_commentMarks);
  {
    const SRFlagScope noCase(m_bKeywordCase, 0);
    PairCommentMarks(false);
    ColourRange(0, GetTextLength(), true);
  }
  SetSel(0, 0);
  EndUpdate();
  return true;
}

void CSRSyntaxEditCtrl::EndUpdate() {
  const bool changed = TextBlock().m_bChanged;
  const bool selChanged = TextBlock().m_bSelChanged;
  CSRRichEditCtrl::EndUpdate();
  if (UpdateDepth() > 0 || m_bBusy) return;
  // The pending change is taken even when the text did not change, so a key that did nothing
  // cannot be matched with a later edit.
  const bool pending = std::exchange(m_bChangePending, false);
  if (changed && pending) ApplyTrackedChange(m_pending);
  if (selChanged && !m_bBulk) NoteCaretLine();
  if (selChanged || changed) {
    UpdateStatusPlace();
    UpdateStatusPane();
    CheckDeferredCaseFix();
  }
}

// The changed range follows from the selection before the change and the
// lengths before and after: a key deletes beside an empty selection, every
// other change replaces the selection by what was inserted.
void CSRSyntaxEditCtrl::ApplyTrackedChange(const PendingChange& change) {
  // Typing one character over 2 to 5 in a text of 10 leaves 8, so inserted is 8 - (10 - 3) = 1.
  // Backspace at 5 leaves 9, so removed is 1 and the range becomes 4 to 5; Delete at 5 gives 5 to
  // 6.
  const int before = change.lengthBefore;
  const int after = GetTextLength();
  int a = change.start;
  int b = change.end;
  if (change.kind == SREditKind::Key) {
    const int removed = std::max(before - after, 0);
    if (removed == 0) return;
    if (a == b && change.key == pvvk::kBack) a = b - removed;
    b = a + removed;
    OnTextChanged(true, a, b);
    UpdateCommentMarks(true, a, b);
    PairCommentMarks(true);
    ColourLines(a, a, false);
    return;
  }
  const int inserted = after - (before - (b - a));
  if (b > a) {
    OnTextChanged(true, a, b);
    UpdateCommentMarks(true, a, b);
  }
  if (inserted > 0) {
    OnTextChanged(false, a, a + inserted);
    UpdateCommentMarks(false, a, a + inserted);
  }
  PairCommentMarks(true);
  // A paste keeps the case it came with; other edits may have keywords corrected.
  ColourLines(a, a + std::max(inserted, 0), change.kind == SREditKind::Paste);
}

void CSRSyntaxEditCtrl::ApplyCharFormat(int start, int n, const SRColourEntry& entry) {
  CHARFORMATW cf = SRMakeCharFormat();
  cf.cbSize = sizeof(CHARFORMATW);
  cf.dwMask = CFM_COLOR | CFM_BOLD | CFM_ITALIC;
  cf.crTextColor = entry.colour;
  cf.dwEffects = (entry.bold ? CFE_BOLD : 0) | (entry.italic ? CFE_ITALIC : 0);
  TextBlock().SetCharFormat(start, n, cf);
}

void CSRSyntaxEditCtrl::ColourLines(int start, int end, bool keepCase) {
  const CSRTextBlockEdit& block = TextBlock();
  const int first = block.Lines()[static_cast<std::size_t>(block.FindLine(start))].start;
  const int last = block.FindLine(end);
  ColourRange(first, block.Lines()[static_cast<std::size_t>(last)].start + LineLength(block.Lines()[static_cast<std::size_t>(last)].start), keepCase);
}

void CSRSyntaxEditCtrl::ColourRange(int start, int end, bool keepCase) {
  start = std::max(start, 0);
  end = std::min(end, GetTextLength());
  if (start >= end || m_bBlockEdit) return;
  m_deferred = {};
  const SRFlagScope busy(m_bBusy, true);
  CSRTextBlockEdit& block = TextBlock();
  const int anchor = block.Anchor();
  const int active = block.Active();
  BeginUpdate();
  const int n = end - start;
  if (!m_bSyntaxColoring || View().KeyPending()) {
    ApplyCharFormat(start, n, m_colours[0]);
    View().Invalidate();
    EndUpdate();
    return;
  }
  // A large range gets the plain format in one call, so the loop below can skip its runs with word
  // 0. Keyword case is left alone there.
  const bool large = n > kLargeRange;
  if (large) {
    CHARFORMATW plain = m_cfDefault;
    plain.crTextColor = m_colours[0].colour;
    plain.dwEffects = (plain.dwEffects & ~(CFE_BOLD | CFE_ITALIC)) | (m_colours[0].bold ? CFE_BOLD : 0) |
                      (m_colours[0].italic ? CFE_ITALIC : 0);
    block.SetCharFormat(start, n, plain);
  }

  // The tokenizer never sees a delimiter of no complete comment.
  std::u16string copy(block.Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(n)));
  // Spaces of the same length replace such a mark, so offsets in the copy still match the text.
  for (const SLCOMMENTMARK& mark : m_commentMarks)
    if (mark.pair == 0 && mark.start >= start && mark.End() <= end)
      std::fill_n(copy.begin() + (mark.start - start), mark.length, u' ');
  std::vector<std::uint16_t> words;
  if (!GetTextAttributes(copy, words)) {
    ApplyCharFormat(start, n, m_colours[0]);
    View().Invalidate();
    EndUpdate();
    return;
  }

  // A comment keeps its colour when its opener lies before the range.
  int open = -1;
  // Further openers are ignored until a closer comes; then the whole comment, cut to the range,
  // gets the word 0x0002. With start 100, an opener at 80 and a closer ending at 120, indexes 0 to
  // 19 are set.
  for (const SLCOMMENTMARK& mark : m_commentMarks) {
    if (mark.pair == 0) {
      open = -1;
    } else if (mark.opener) {
      if (open < 0) open = mark.start;
    } else {
      const int from = std::max(start, open < 0 ? start : open);
      const int to = std::min(mark.End(), end);
      for (int i = from; i < to; ++i) words[static_cast<std::size_t>(i - start)] = 0x0002;
      open = -1;
    }
  }

  for (int g = 0; g < n;) {
    const std::uint16_t w = words[static_cast<std::size_t>(g)];
    int h = g + 1;
    while (h < n && words[static_cast<std::size_t>(h)] == w) ++h;
    if (!(w == 0 && large)) ApplyCharFormat(start + g, h - g, m_colours[static_cast<std::size_t>(SRColourEntryOf(w))]);
    if (m_bKeywordCase && !keepCase && !large && (w & kSRKeywordCaseBits)) {
      // FixCaseOrDefer looks at the caret, so the user's selection has to be back in place before
      // the call.
      block.SetSel(anchor, active);
      FixCaseOrDefer(copy, start, start + g, start + h, w);
    }
    g = h;
  }
  block.SetSel(anchor, active);
  View().Invalidate();
  EndUpdate();
}

// Corrects the keyword at once when the caret is away from it or text is selected. A caret
// touching either end may still be typing the word, so the fix is only noted. The replacement must
// keep the length, since the remaining runs and the comment marks rely on unmoved positions.
void CSRSyntaxEditCtrl::FixCaseOrDefer(std::u16string& copy, int rangeStart, int g, int h, std::uint16_t word) {
  CSRTextBlockEdit& block = TextBlock();
  std::u16string token = copy.substr(static_cast<std::size_t>(g - rangeStart), static_cast<std::size_t>(h - g));
  const int caret = block.Active();
  if (block.HasSelection() || caret < g || caret > h) {
    if (!FixKeywordCase(token, word) || static_cast<int>(token.size()) != h - g) return;
    BeginUpdate();
    const CSRTextAttr* attr = block.Chars()[g].attr;
    // The format is copied before the deletion, because the characters that carry it are about to
    // go.
    const CHARFORMATW cf = attr->m_cf;
    block.Delete(g, h - g);
    block.Insert(g, token);
    block.SetCharFormat(g, h - g, cf);
    EndUpdate();
    std::copy(token.begin(), token.end(), copy.begin() + (g - rangeStart));
    return;
  }
  if (FixKeywordCase(token, word)) m_deferred = {g, h, word};
}

// A negative start means that nothing waits. With a fix for 10 to 14, a caret at 14 still holds it
// back and one at 15 releases it. Recolouring the lines then works out the token anew.
void CSRSyntaxEditCtrl::CheckDeferredCaseFix() {
  if (m_bBusy || m_deferred.start < 0) return;
  const CSRTextBlockEdit& block = TextBlock();
  const int caret = block.Active();
  if (!block.HasSelection() && caret >= m_deferred.start && caret <= m_deferred.end) return;
  const DeferredCaseFix fix = m_deferred;
  m_deferred = {};
  ColourLines(fix.start, fix.end, false);
}

// Moves the marks behind the change and rescans the touched lines. Removing 10 to 13 drops a
// two-character mark at 9 and moves one at 20 to 17; inserting 10 to 13 drops a mark it splits and
// moves those from 10 on by 3.
void CSRSyntaxEditCtrl::UpdateCommentMarks(bool removed, int a, int b) {
  if (a == b) return;
  std::vector<SLCOMMENTMARK>& marks = m_commentMarks;
  if (removed) {
    std::erase_if(marks, [&](const SLCOMMENTMARK& m) { return m.start <= b && m.End() > a; });
    for (SLCOMMENTMARK& m : marks)
      if (m.start >= b) m.start -= b - a;
    b = a;
  } else {
    std::erase_if(marks, [&](const SLCOMMENTMARK& m) { return m.start < a && a < m.End(); });
    for (SLCOMMENTMARK& m : marks)
      if (m.start >= a) m.start += b - a;
  }
  const CSRTextBlockEdit& block = TextBlock();
  const int spanStart = block.Lines()[static_cast<std::size_t>(block.FindLine(a))].start;
  const int lastStart = block.Lines()[static_cast<std::size_t>(block.FindLine(b))].start;
  const int spanEnd = lastStart + LineLength(lastStart);
  if (spanEnd <= spanStart) return;
  const SRFlagScope rescan(m_bCommentRescan, true);
  std::vector<SLCOMMENTMARK> found;
  FindCommentMarks(block.Text().substr(static_cast<std::size_t>(spanStart), static_cast<std::size_t>(spanEnd - spanStart)), found);
  // The merge relies on marks sorted by start and keeps them so. A mark already known at a
  // position keeps its pair value, which PairCommentMarks needs to see what changed; a new one
  // enters with pair 0.
  auto at = std::lower_bound(marks.begin(), marks.end(), spanStart,
                             [](const SLCOMMENTMARK& m, int pos) { return m.start < pos; });
  for (SLCOMMENTMARK mark : found) {
    mark.start += spanStart;
    while (at != marks.end() && at->start < mark.start) ++at;
    if (at != marks.end() && at->start == mark.start) {
      ++at;
      continue;
    }
    at = marks.insert(at, mark) + 1;
  }
}

void CSRSyntaxEditCtrl::RecolourInSteps(int start, int end) {
  for (int from = std::max(start, 0); from < end; from += kCommentSpan)
    ColourLines(from, std::min(from + kCommentSpan, end), false);
}

// Pairs the first opener with the next closer. The pair field is 0 for an unpaired mark, counts up
// from 1 for the openers of a comment and holds their number for its closer: opener, opener,
// closer become 1, 2, 2. The old values show which text needs new colours.
void CSRSyntaxEditCtrl::PairCommentMarks(bool recolour) {
  const SRFlagScope noCase(m_bKeywordCase, 0);
  std::vector<SLCOMMENTMARK>& marks = m_commentMarks;
  const auto previousEnd = [&](std::size_t i) { return i == 0 ? 0 : marks[i - 1].End(); };
  std::vector<std::pair<int, int>> recolours;
  std::size_t open = marks.size();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    SLCOMMENTMARK& mark = marks[i];
    if (mark.opener) {
      if (open != marks.size()) continue;
      open = i;
      if (mark.pair > 1) recolours.emplace_back(std::max({mark.start - kCommentSpan, 0, previousEnd(i)}), mark.start);
      continue;
    }
    if (open == marks.size()) {
      if (mark.pair != 0) {
        mark.pair = 0;
        recolours.emplace_back(std::max({mark.End() - kCommentSpan, 0, previousEnd(i)}), mark.End());
      }
      continue;
    }
    // A closer this far from its opener makes no comment, so the marks from one to the other
    // become unpaired.
    if (mark.start - marks[open].start >= kCommentSpan) {
      bool lost = false;
      for (std::size_t j = open; j <= i; ++j) {
        lost = lost || marks[j].pair != 0;
        marks[j].pair = 0;
      }
      if (lost) recolours.emplace_back(marks[open].start, mark.End());
    } else {
      // Recolouring starts at the earliest mark that had no pair. If an opener at 10 was paired
      // and the closer right after it, at 40 to 42, is new, from becomes 10. If no mark is new,
      // from stays at the closer's end and nothing is queued.
      int from = mark.End();
      for (std::size_t j = open; j < i; ++j) {
        if (marks[j].pair == 0) from = std::min(from, marks[j].start);
        marks[j].pair = static_cast<int>(j - open) + 1;
      }
      if (mark.pair == 0) from = std::min(from, i > 0 ? marks[i - 1].start : 0);
      mark.pair = static_cast<int>(i - open);
      if (from < mark.End()) recolours.emplace_back(from, mark.End());
    }
    open = marks.size();
  }
  // An opener is left without a closer, so the marks from it on are all openers and lose their
  // pairs. Each stretch of formerly paired ones is recoloured.
  if (open != marks.size()) {
    int runStart = -1;
    int lastLost = -1;
    for (std::size_t j = open; j < marks.size(); ++j) {
      if (marks[j].pair == 0) {
        if (runStart >= 0) recolours.emplace_back(runStart, marks[j].start);
        runStart = -1;
        continue;
      }
      if (runStart < 0) runStart = marks[j].start;
      lastLost = marks[j].start;
      marks[j].pair = 0;
    }
    if (runStart >= 0) recolours.emplace_back(runStart, lastLost + kCommentSpan);
  }
  if (!recolour) return;
  // Colouring waits until here because ColourRange reads the pair values, which are settled only
  // now.
  for (const auto& [from, to] : recolours) RecolourInSteps(from, std::min(to, GetTextLength()));
}
